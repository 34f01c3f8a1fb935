// The keys the main window watches in every window of the program: F2
// pronounces, Shift switches the special characters to capitals, Ctrl+C
// copies the current card, and the flash-card page's three answer keys.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "common/settings.h"
#include "dialogs/examples_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/latin_keys_ui.h"
#include "study/card_keys.h"
#include "study/main_window.h"

namespace {

class ApplicationEvents : public QObject {
public:
    explicit ApplicationEvents(TForm1* form) : QObject(form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        form_->ApplicationEvents1Message(watched, event);
        return false;  // every key goes on to its window as usual
    }

private:
    TForm1* form_;
};

bool ShiftDown() {
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

}  // namespace

void TForm1::InstallApplicationEvents() {
    ApplicationEvents1 = new ApplicationEvents(this);
    ApplicationEvents1->setObjectName("ApplicationEvents1");
    qApp->installEventFilter(ApplicationEvents1);
}

void TForm1::ApplicationEvents1Message(QObject* watched, QEvent* event) {
    // A key from the keyboard reaches the window system's window of the
    // active window first and is then passed on from widget to widget, each
    // step showing it to this filter again: taking it at the window only
    // acts once per press.
    if (!watched->isWindowType()) return;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* active = QApplication::activeWindow();
        if (key->key() == Qt::Key_F2 &&
            (active == this || (dlgDreamExample && active == dlgDreamExample)))
            btnPlaySoundClick();
        const bool shift = ShiftDown();
        if (shift) ShowCapitalSymbols();
        // The letter keys answer as the Latin letters at their places, in
        // whatever layout is active.
        const platform::KeyPress latin = platform::LatinKeyPress(*key);
        if (IsCopyKey(latin.key, key->modifiers())) CopyCardToClipboard();
        if (!shift) ShowSmallSymbols();
        // A character typed with Ctrl or Alt is a command, not an answer.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            PressAnswerKeys(latin.typed);
    } else if (event->type() == QEvent::KeyRelease) {
        if (!ShiftDown()) ShowSmallSymbols();
    }
}

void TForm1::CopyCardToClipboard() {
    // Only while a lesson is studied and its current card exists. The key
    // goes on, so an edit box with a selection copies its selection after.
    if (pnlStudy->isHidden()) return;
    const card* current = CurrentCard();
    if (!current) return;
    QGuiApplication::clipboard()->setText(CardClipboardText(*current));
}

void TForm1::PressAnswerKeys(const QString& typed) {
    if (settings.IKnow_Shortcut.empty() || settings.IDontKnow_Shortcut.empty() ||
        settings.ShowAnswer_Shortcut.empty())
        return;
    if (QApplication::activeWindow() != this) return;
    // Each test sees the page as the press before it left it.
    auto flashCardPage = [this] {
        return TabSheet2->isVisible() && !(OptionsForm && !OptionsForm->isHidden());
    };
    if (AnswerKeyMatches(settings.IKnow_Shortcut, typed) && flashCardPage() &&
        btnShowAnswerForFlashCards->isHidden())
        SpeedButton1Click();
    if (AnswerKeyMatches(settings.IDontKnow_Shortcut, typed) && flashCardPage() &&
        btnShowAnswerForFlashCards->isHidden())
        SpeedButton2Click();
    if (AnswerKeyMatches(settings.ShowAnswer_Shortcut, typed) && flashCardPage())
        btnShowAnswerForFlashCardsClick();
}
