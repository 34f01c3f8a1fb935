// The examples dialog's pages: the answer pages and reading the examples one
// at a time, each pronounced as it appears.
#include <algorithm>

#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/example_pages.h"
#include "dialogs/examples_dialog.h"
#include "study/main_window.h"

namespace {

// The reading page goes through this many examples at most.
constexpr int kMostShownExamples = 5;

const card& CardOrEmpty(const card* c) {
    static const card empty;
    return c ? *c : empty;
}

}  // namespace

void TdlgDreamExample::BuildCorrectAnswerPage() {
    htmlCorrectAnswer->LoadFromString(BuildCorrectAnswerHtml(
        CardOrEmpty(CurrentCard()), LessonFaces(), htmlCorrectAnswer->height()));
}

void TdlgDreamExample::BuildCompactAnswerPage() {
    htmlCorrectAnswer2->LoadFromString(BuildCompactAnswerHtml(
        CardOrEmpty(CurrentCard()), LessonFaces(), htmlCorrectAnswer2->height()));
}

int TdlgDreamExample::ShownExampleCount() {
    const card* current = CurrentCard();
    if (!current) return 0;
    return std::min(static_cast<int>(current->examples.size()), kMostShownExamples);
}

void TdlgDreamExample::ShowReadingPage() {
    ExampleIndex = 0;
    ShowOnlyTab(TntTabSheet2);
    btnNextExample->setFocus();
    ExampleProgress->setRange(0, ShownExampleCount());
    ShowExample(0);
    SpeakExample(0);
}

void TdlgDreamExample::ShowExample(int index) {
    ExampleProgress->setValue(index + 1);
    const card* current = CurrentCard();
    if (!current || index < 0 || index >= static_cast<int>(current->examples.size())) return;
    const QString language = Form1 ? Form1->Lesson.QuestionLanguage : QString();
    htmlExampleViewer->LoadFromString(BuildExampleHtml(current->examples[index], LessonFaces(),
                                                       language, htmlExampleViewer->height()));
}

void TdlgDreamExample::SpeakExample(int index) {
    if (!settings.Auto_Speak || !Form1) return;
    const card* current = Form1->CurrentCard();
    if (!current || index < 0 || index >= static_cast<int>(current->examples.size())) return;
    // Examples are spoken in the lesson's question language.
    const QString text = current->examples[index].value;
    const QString language = Form1->Lesson.QuestionLanguage;
    if (!Form1->PlayCardAudio(text, language)) Form1->SpeakText(text, language);
}

void TdlgDreamExample::btnNextExampleClick() {
    const int shown = ShownExampleCount();
    const int i = ++ExampleIndex;
    if (i < shown) {
        ShowExample(i);
        SpeakExample(i);
        if (i > 0) btnPreviousExample->setEnabled(true);
    }
    if (i == shown - 1) btnNextExample->setText(myMessages.Lookup("Continue"));
    if (i >= shown) {
        ExampleIndex = 0;
        if (chkOfferToAddExamples->isChecked()) {
            ShowAddPage();
            btnNextExample->setText(myMessages.Lookup("Next_Example"));
        } else {
            CloseDialog();
        }
    }
}

void TdlgDreamExample::btnPreviousExampleClick() {
    const int i = --ExampleIndex;
    if (i < 0) {
        ExampleIndex = 0;
        return;
    }
    ShowExample(i);
    SpeakExample(i);
    if (i == 0) {
        btnPreviousExample->setEnabled(false);
        btnNextExample->setEnabled(true);
        btnNextExample->setFocus();
    }
    btnNextExample->setText(myMessages.Lookup("Next_Example"));
}
