#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <utility>

#include "platform/exec_modal.h"
#include "platform/message_box_ui.h"
#include "tests/support/test_support.h"

// A box's text may end in a path or a name from a file: it shows as it stands.
TEST(QtMessageBox, ShowsItsTextAsItStands) {
    QMessageBox box;
    platform::MessageBoxRequest request;
    request.text = "File not found: /home/a/<b>words</b>.lesx";
    request.caption = "Error";
    request.buttons = platform::MbButtons::YesNo;
    request.icon = platform::MbIcon::Warning;
    platform::SetUpQtMessageBox(box, request);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.text(), request.text);
    EXPECT_EQ(box.windowTitle(), "Error");
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
}

// While the desktop session ends no one is there to answer: a box or a modal
// dialog would hold the program until the session manager kills it.
TEST(QtMessageBox, WhileTheDesktopSessionEndsNothingWaitsAndQuestionsAreDeclined) {
    int handled = 0;
    auto previousBox = platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest&) {
        ++handled;
        return platform::MbResult::Yes;
    });
    auto previousModal = platform::SetExecModalHandler([&](QDialog*) {
        ++handled;
        return int(QDialog::Accepted);
    });
    using platform::MbButtons;
    using platform::MbResult;
    const std::pair<MbButtons, MbResult> kAnswers[] = {
        {MbButtons::Ok, MbResult::Ok},
        {MbButtons::OkCancel, MbResult::Cancel},
        {MbButtons::YesNo, MbResult::No},
        {MbButtons::YesNoCancel, MbResult::No},
    };
    {
        testing_support::ScopedDesktopSessionEnd ending;
        for (const auto& [buttons, answer] : kAnswers) {
            testing::internal::CaptureStderr();
            EXPECT_EQ(platform::MessageBox(nullptr, "Replace it?", "Lesson", buttons), answer);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "Lesson: Replace it?\n");
        }
        QDialog dialog;
        EXPECT_EQ(platform::ExecModal(&dialog), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(handled, 0);
    }
    // A new run asks again.
    EXPECT_EQ(platform::MessageBox(nullptr, "Replace it?", "Lesson", MbButtons::YesNo),
              MbResult::Yes);
    QDialog dialog;
    EXPECT_EQ(platform::ExecModal(&dialog), QDialog::Accepted);
    EXPECT_EQ(handled, 2);
    platform::SetMessageBoxHandler(previousBox);
    platform::SetExecModalHandler(previousModal);
}
