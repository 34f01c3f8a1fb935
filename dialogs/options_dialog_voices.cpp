// The voice page: automatic pronunciation and a voice for each of eight
// languages, tried on a test sentence.
#include <type_traits>

#include "common/my_messages.h"
#include "common/settings.h"
#include "common/speech.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_rules.h"
#include "platform/shell.h"
#include "study/main_window.h"

namespace {

// Selects a voice through select; true when it was selected. The engine's
// selection may report nothing, a success flag or a result code (negative
// on failure).
template <typename Select>
bool Selected(Select select, int index) {
    using Result = std::invoke_result_t<Select, int>;
    if constexpr (std::is_void_v<Result>) {
        select(index);
        return true;
    } else if constexpr (std::is_same_v<Result, bool>) {
        return select(index);
    } else {
        return select(index) >= 0;
    }
}

}  // namespace

void TOptionsForm::BuildVoiceCalls() {
    SelectVoice = [](int index) { return Selected(SpeechSelectVoice, index); };
    Speak = [](const std::string& text) { SpeechSpeak(text); };
}

void TOptionsForm::ShowVoicePage() {
    // Whether speech works is settled once, when the main window sets it up.
    if (!Form1) return;
    Form1->EnsurePronunciation();
    if (!Form1->SpeechAvailable) return;
    gbSelectLanguages->setEnabled(true);
    txtTTSWarning->setText(myMessages.Lookup("Download_Speech_Components"));
    const std::vector<int> order = VoiceListOrder(Form1->VoiceList);
    for (int i = 0; i < 8; ++i) {
        QComboBox* list = Voices[i].List;
        list->clear();
        for (int item : order) list->addItem(Form1->VoiceList[item], item);
        ShowVoiceItem(i, settings.EngineIndex[i]);
    }
}

int TOptionsForm::VoiceItemOf(int language) const {
    const QComboBox* list = Voices[language].List;
    return list->currentIndex() < 0 ? -1 : list->currentData().toInt();
}

void TOptionsForm::ShowVoiceItem(int language, int item) {
    QComboBox* list = Voices[language].List;
    list->setCurrentIndex(item >= 0 ? list->findData(item) : -1);
}

void TOptionsForm::StoreVoiceIndexes() {
    for (int i = 0; i < 8; ++i)
        settings.EngineIndex[i] = VoiceIndexToStore(VoiceItemOf(i), settings.EngineIndex[i]);
}

void TOptionsForm::VoiceListChange(int language) {
    // Item 0 stands for "no voice"; item i for the engine's voice i - 1.
    int item = VoiceItemOf(language);
    if (item > 0) SelectVoice(item - 1);
}

void TOptionsForm::TestButtonClick(int language) {
    TestVoice(VoiceItemOf(language), Voices[language].TestEdit->text().toUtf8().toStdString());
}

void TOptionsForm::TestVoice(int item, const std::string& text) {
    if (item > 0 && SelectVoice(item - 1)) Speak(text);
}

void TOptionsForm::lbDownloadSpeechClick() {
    platform::ShellOpen(myMessages.Lookup("Downloads_Page"));
}

void TOptionsForm::cbEnglishChange() {
    VoiceListChange(0);
}
void TOptionsForm::cbGermanChange() {
    VoiceListChange(1);
}
void TOptionsForm::cbFrenchChange() {
    VoiceListChange(2);
}
void TOptionsForm::cbSpanishChange() {
    VoiceListChange(3);
}
void TOptionsForm::cbItalianChange() {
    VoiceListChange(4);
}
void TOptionsForm::cbPortugueseChange() {
    VoiceListChange(5);
}
void TOptionsForm::cbRussianChange() {
    VoiceListChange(6);
}
void TOptionsForm::cbDutchChange() {
    VoiceListChange(7);
}
void TOptionsForm::btnTestEnglishClick() {
    TestButtonClick(0);
}
void TOptionsForm::btnTestGermanClick() {
    TestButtonClick(1);
}
void TOptionsForm::btnTestFrenchClick() {
    TestButtonClick(2);
}
void TOptionsForm::btnTestSpanishClick() {
    TestButtonClick(3);
}
void TOptionsForm::btnTestItalianClick() {
    TestButtonClick(4);
}
void TOptionsForm::btnTestPortugueseClick() {
    TestButtonClick(5);
}
void TOptionsForm::btnTestRussianClick() {
    TestButtonClick(6);
}
void TOptionsForm::btnTestDutchClick() {
    TestButtonClick(7);
}
