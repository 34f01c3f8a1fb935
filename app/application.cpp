#include "app/application.h"

#include <QWidget>
#include <exception>

#include "platform/message_box.h"

QString TApplication::Title;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The program ends when its main window closes, not when the last
    // visible window does (the main window hides during breaks).
    setQuitOnLastWindowClosed(false);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}

void TApplication::ShowException(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && !text.endsWith('.')) text += '.';
    platform::MessageBox(activeWindow(), text, Title, platform::MbButtons::Ok, platform::MbIcon::Stop);
}
