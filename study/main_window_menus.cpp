// Menu items, links and the welcome pages.
#include "platform/first_use.h"
#include "study/main_window.h"

#include <QFile>
#include <QPointer>

#include "common/language_codes.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/about_box.h"
#include "dialogs/config_wizard_dialog.h"
#include "platform/exec_modal.h"
#include "platform/message_box.h"
#include "platform/qt_translations.h"
#include "platform/shell.h"
#include "platform/utf8.h"
#include "study/help_window_ui.h"
#include "study/welcome_page.h"

// Decodes the UTF-8 page from WelcomePageHtml into htmlWelcome, whose links go to
// htmlWelcomeHotSpotClick.
void TForm1::BuildWelcomePage() {
    htmlWelcome->setHtml(platform::Utf8Decode(WelcomePageHtml()));
}

// The name is stored before the file is tried, so a language switch reloads the same document even
// after a failed load. The path is ProgramFolder joined, with no separator added, to the
// language's document path. A missing or unreadable file leaves the browser empty.
void TForm1::LoadWelcomeDocument(const std::string& name) {
    WelcomeDocument = name;
    QFile file(QString::fromStdString(ProgramFolder +
                                      WelcomeDocumentPath(name, settings.InterfaceLanguage)));
    if (!file.open(QIODevice::ReadOnly)) {
        rvWelcomeScreen->clear();
        return;
    }
    rvWelcomeScreen->setHtml(QString::fromUtf8(file.readAll()));
}

void TForm1::ShowHelp() {
    // In the desktop's browser; where there is none, or the desktop fails to
    // open the guide, in a window of the program.
    const QString help = QString::fromStdString(ProgramFolder) + "Help/help.html";
    // The callback can run after this method returns; the guarded pointer makes it do nothing once
    // the window is gone.
    QPointer<TForm1> self(this);
    auto inWindow = [self, help] {
        if (self) HelpWindow::Open(self, help, settings.InterfaceLanguage);
    };
    // A not-found result shows an error. Any other result of 32 or less opens the guide in a
    // program window at once. A callback reporting that the browser did not open it does the same
    // later.
    const int result = platform::ShellBrowse(help, [inWindow](bool opened) {
        if (!opened) inWindow();
    });
    if (result == platform::kShellFileNotFound)
        platform::MessageBox(this, myMessages.Lookup("Help_Not_Found"), myMessages.Lookup("Error"));
    else if (result <= 32)
        inWindow();
}

void TForm1::ShowIntroduction() {
    if (platform::ShellStart(QString::fromStdString(ProgramFolder) + "Demos/quick-start") ==
        platform::kShellFileNotFound)
        platform::MessageBox(this, myMessages.Lookup("Intro_Not_Found"),
                             myMessages.Lookup("Error"));
}

void TForm1::Exit1_oldClick() {
    close();
}

void TForm1::AboutClick() {
    if (platform::Created(AboutBox)) platform::ExecModal(AboutBox);
}

void TForm1::N6Click() {
    ShowHelp();
}

void TForm1::Bug_ReportClick() {
    platform::ShellOpen("mailto:" + settings.SupportEmail);
}

void TForm1::QuartolyVocsClick() {
    platform::ShellOpen(myMessages.Lookup("Lessons_Page"));
}

void TForm1::miConfigWizardClick() {
    if (platform::Created(dlgConfigWizard)) platform::ExecModal(dlgConfigWizard);
}

void TForm1::miShowIntroClick() {
    ShowIntroduction();
}

// Switches settings, messages, the language-code display column (1 here, 2 in the Russian handler)
// and Qt's translations, then reloads the current welcome document. The other captions stay as
// they are, so the user is told to restart.
void TForm1::miEnglishInterfaceClick() {
    settings.InterfaceLanguage = "eng";
    myMessages.SetLanguage("eng");
    languageCodes.SetDisplayColumn(1);
    platform::UseQtTranslations("eng");
    LoadWelcomeDocument(WelcomeDocument);
    platform::MessageBox(this, myMessages.Lookup("Restart_Application"), QString());
}

void TForm1::miRussianInterfaceClick() {
    settings.InterfaceLanguage = "rus";
    myMessages.SetLanguage("rus");
    languageCodes.SetDisplayColumn(2);
    platform::UseQtTranslations("rus");
    LoadWelcomeDocument(WelcomeDocument);
    platform::MessageBox(this, myMessages.Lookup("Restart_Application"), QString());
}

void TForm1::lblAboutCourseClick() {
    LoadWelcomeDocument("About_Product");
}

void TForm1::lblIntroVideoClick() {
    ShowIntroduction();
}

void TForm1::lblHelpClick() {
    ShowHelp();
}

void TForm1::lblAboutAuthorsClick() {
    LoadWelcomeDocument("About_Authors");
}

void TForm1::lblFeedbackClick() {
    Bug_ReportClick();
}

// Only the whole link texts load_wordlists and show_scheduler do anything; any other link is
// ignored.
void TForm1::htmlWelcomeHotSpotClick(const QUrl& link) {
    QString target = link.toString();
    if (target == "load_wordlists")
        pgcMain->setCurrentWidget(tsSelectLesson);
    else if (target == "show_scheduler")
        ShowScheduler();
}

void TForm1::btnSchedulerClick() {
    // The flash-card countdown is stopped before the review window shows.
    PauseFlashCountdown();
    ShowScheduler();
}
