// The windows as a Linux desktop shows them: the program icon on each, titles
// as the windows set them, the frames of their layouts, and their places.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "app/entry.h"
#include "common/my_messages.h"
#include "common/settings.h"
#include "dialogs/about_box.h"
#include "dialogs/config_wizard_dialog.h"
#include "dialogs/delete_profile_dialog.h"
#include "dialogs/example_advice_dialog.h"
#include "dialogs/examples_dialog.h"
#include "dialogs/lesson_list_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/profile_name_dialog.h"
#include "dialogs/see_you_later_dialog.h"
#include "dialogs/wait_dialog.h"
#include "platform/exec_modal.h"
#include "platform/first_use.h"
#include "platform/message_box.h"
#include "platform/message_box_ui.h"
#include "platform/window_frame_ui.h"
#include "scheduler/scheduler_form.h"
#include "study/add_entry_dialog.h"
#include "study/edit_entry_form.h"
#include "study/main_window.h"
#include "tests/support/test_support.h"

namespace {

using platform::Frame;

class DesktopWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = settings.DictionaryDirectory;
        settings.DictionaryDirectory.clear();
        settings.First_Run = false;
        myMessages.SetLanguage("eng");
        previousModal_ = platform::SetExecModalHandler([](QDialog*) { return 0; });
        PrepareApplication();
        CreateWindows();
        // Every window, as the learner's first use of each makes it.
        auto make = [](auto*&... windows) { (platform::Created(windows), ...); };
        make(AboutBox, frmDeleteProfile, OptionsForm, OpenVocs, frmProfileName, dlgSeeYouLater,
             dlgDreamExample, dlgExampleAdvice, dlgAddEntry, dlgConfigWizard, dlgWait,
             SchedulerForm);
    }
    void TearDown() override {
        DestroyWindows();
        platform::SetExecModalHandler(previousModal_);
        settings.DictionaryDirectory = saved_;
    }

    testing_support::ScriptedMessageBoxes boxes;

private:
    std::string saved_;
    platform::ExecModalHandler previousModal_;
};

QImage IconImage(const QWidget& window) {
    return window.windowIcon().pixmap(32).toImage();
}

// A real message box, answered by its first button once it shows; its frame
// and icon as it showed.
struct ShownBox {
    std::optional<Frame> frame;
    Qt::WindowFlags flags;
    QImage icon;
    QString title;  // as the desktop shows it
};

ShownBox ShowRealBox(platform::MbButtons buttons, const QString& caption = "Caption") {
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = {platform::WindowFrameOf(box), box->windowFlags(), IconImage(*box),
                 box->windowHandle()->title()};
        box->buttons().front()->click();
    });
    platform::MessageBoxRequest request;
    request.text = "Text";
    request.caption = caption;
    request.buttons = buttons;
    platform::ShowQtMessageBox(request);
    return shown;
}

TEST_F(DesktopWindowsTest, EveryWindowHasTheProgramIconAndTitlesGetNoAddedName) {
    const QImage icon = TForm1::ProgramIcon().pixmap(32).toImage();
    for (QWidget* window : ApplicationWindows())
        EXPECT_EQ(IconImage(*window), icon) << window->objectName().toStdString();
    TEditEntryForm editor;  // made for each use
    EXPECT_EQ(IconImage(editor), icon);
    EXPECT_EQ(ShowRealBox(platform::MbButtons::Ok).icon, icon);
    // A display name of the application would be added to every title by
    // the desktop ("Mnemorion - lesson — Mnemorion"): there is none.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(Form1->windowTitle(), settings.ProductTitle);
    EXPECT_EQ(dlgConfigWizard->windowTitle(), settings.ProductTitle + " Configuration Wizard");
}

TEST_F(DesktopWindowsTest, FramesAsTheLayoutsSay) {
    struct Case {
        QWidget* window;
        Frame frame;
    };
    const Case cases[] = {
        {SchedulerForm, Frame::DialogCloseOnly},    {OptionsForm, Frame::DialogCloseOnly},
        {frmDeleteProfile, Frame::DialogCloseOnly}, {dlgConfigWizard, Frame::DialogCloseOnly},
        {dlgAddEntry, Frame::DialogCloseOnly},      {OpenVocs, Frame::SizeableCloseOnly},
        {dlgDreamExample, Frame::DialogNoButtons},  {dlgSeeYouLater, Frame::DialogNoButtons},
        {AboutBox, Frame::SizeableNoButtons},       {frmProfileName, Frame::SizeableNoButtons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        EXPECT_EQ(platform::WindowFrameOf(c.window), c.frame);
        const Qt::WindowFlags flags = c.window->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), platform::FrameHasCloseBox(c.frame));
        EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), platform::FrameHasCloseBox(c.frame));
    }
    EXPECT_TRUE(dlgSeeYouLater->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(platform::WindowFrameOf(Form1), std::nullopt);  // an ordinary main window

    // A fixed frame cannot be resized once shown; a sizeable one can.
    for (QWidget* fixed :
         {static_cast<QWidget*>(SchedulerForm), static_cast<QWidget*>(dlgSeeYouLater),
          static_cast<QWidget*>(dlgConfigWizard)}) {
        fixed->show();
        EXPECT_EQ(fixed->minimumSize(), fixed->maximumSize()) << fixed->objectName().toStdString();
        EXPECT_EQ(fixed->size(), fixed->minimumSize());
        fixed->hide();
    }
    AboutBox->show();
    EXPECT_NE(AboutBox->minimumSize(), AboutBox->maximumSize());
    EXPECT_EQ(AboutBox->windowHandle()->title(), AboutBox->windowTitle());
    AboutBox->hide();
    // The examples dialog has no title, and shows none.
    dlgDreamExample->show();
    EXPECT_TRUE(dlgDreamExample->windowTitle().isEmpty());
    EXPECT_EQ(dlgDreamExample->windowHandle()->title(), " ");
    dlgDreamExample->hide();

    // Message boxes: a question without Cancel has no close box.
    const ShownBox question = ShowRealBox(platform::MbButtons::YesNo, QString());
    EXPECT_EQ(question.frame, Frame::DialogNoButtons);
    EXPECT_FALSE(question.flags & Qt::WindowCloseButtonHint);
    // An empty caption shows empty, not the program's file name.
    EXPECT_EQ(question.title, " ");
    const ShownBox notice = ShowRealBox(platform::MbButtons::Ok);
    EXPECT_EQ(notice.frame, Frame::DialogCloseOnly);
    EXPECT_FALSE(notice.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// A fixed frame grows with contents that need more room while it shows.
TEST_F(DesktopWindowsTest, AFixedFrameGrowsWithItsContents) {
    dlgSeeYouLater->show();
    const QSize before = dlgSeeYouLater->size();
    dlgSeeYouLater->lblFarewell->setText(QString(120, 'w'));
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(dlgSeeYouLater->width(), before.width());
    EXPECT_EQ(dlgSeeYouLater->minimumSize(), dlgSeeYouLater->maximumSize());
    dlgSeeYouLater->hide();
}

TEST_F(DesktopWindowsTest, DialogsOpenCentredOverTheMainWindowAndKeepTheirPlace) {
    // Inside the test screen, so that no window is held onto it.
    Form1->setGeometry(120, 60, 620, 560);
    Form1->show();
    auto centredOver = [](QWidget* window, QWidget* over) {
        const QPoint gap = window->geometry().center() - over->geometry().center();
        return std::abs(gap.x()) <= 1 && std::abs(gap.y()) <= 1;
    };

    // The wizard, the first time and after.
    for (int showing = 0; showing < 3; ++showing) {
        dlgConfigWizard->show();
        EXPECT_TRUE(centredOver(dlgConfigWizard, Form1)) << showing;
        dlgConfigWizard->hide();
    }

    // The options dialog, as the menu opens it, in the same place each time.
    Form1->Options->setEnabled(true);
    std::vector<QPoint> places;
    platform::SetExecModalHandler([&](QDialog* dialog) {
        dialog->show();
        places.push_back(dialog->pos());
        EXPECT_TRUE(centredOver(dialog, Form1));
        dialog->hide();
        return 0;
    });
    for (int showing = 0; showing < 3; ++showing) Form1->OptionsClick();
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);

    // The profile-name window over the options dialog.
    OptionsForm->show();
    places.clear();
    for (int showing = 0; showing < 3; ++showing) {
        OptionsForm->miSaveProfileClick();
        places.push_back(frmProfileName->pos());
        EXPECT_TRUE(centredOver(frmProfileName, OptionsForm)) << showing;
        frmProfileName->hide();
    }
    EXPECT_EQ(places[2], places[0]);
    OptionsForm->hide();

    // The review window over the main window it replaces.
    places.clear();
    for (int showing = 0; showing < 3; ++showing) {
        Form1->ShowScheduler();
        places.push_back(SchedulerForm->pos());
        EXPECT_TRUE(centredOver(SchedulerForm, Form1)) << showing;
        SchedulerForm->close();  // brings the main window back
        ASSERT_FALSE(Form1->isHidden());
    }
    EXPECT_EQ(places[2], places[0]);
}

}  // namespace
