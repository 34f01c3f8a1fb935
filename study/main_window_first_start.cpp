// The configuration wizard opens by itself once, at the program's first
// start, over the main window.
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "common/settings.h"
#include "study/main_window.h"

namespace {

// Waits for the window's first showing and then for the desktop to put it on
// screen (only then is its place known: the wizard is centred over it), runs
// the wizard from the event loop (so the window is drawn beneath it) and
// removes itself.
class FirstShowing : public QObject {
public:
    explicit FirstShowing(TForm1* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            QWindow* handle = window_->windowHandle();
            if (handle && !handle->isExposed())
                handle->installEventFilter(this);
            else
                OpenWizard();
        } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
                   window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            OpenWizard();
        }
        return false;
    }

private:
    void OpenWizard() {
        QTimer::singleShot(0, window_, [window = window_] { window->miConfigWizardClick(); });
        deleteLater();
    }

    TForm1* window_;
};

}  // namespace

void TForm1::OfferFirstStartWizard() {
    FirstStart = settings.First_Run;
    if (FirstStart) installEventFilter(new FirstShowing(this));
}
