#include <gtest/gtest.h>

#include <QMessageBox>

#include "platform/message_box_ui.h"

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
