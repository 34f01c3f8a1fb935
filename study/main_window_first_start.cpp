// The configuration wizard opens by itself once, at the program's first
// start, over the main window.
#include <QEvent>
#include <QTimer>

#include "common/settings.h"
#include "study/main_window.h"

namespace {

// Waits for the window's first showing, then runs the wizard from the event
// loop (so the window is drawn beneath it) and removes itself.
class FirstShowing : public QObject {
public:
    explicit FirstShowing(TForm1* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, window_, [window = window_] { window->miConfigWizardClick(); });
            deleteLater();
        }
        return false;
    }

private:
    TForm1* window_;
};

}  // namespace

void TForm1::OfferFirstStartWizard() {
    FirstStart = settings.First_Run;
    if (FirstStart) installEventFilter(new FirstShowing(this));
}
