// The lesson-list dialog's lesson grid: adding files, removing, marking and
// moving lessons.
#include <QMouseEvent>
#include <algorithm>

#include "common/my_messages.h"
#include "dialogs/lesson_list_dialog.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"

namespace {
// The keys of the grid's seven columns, in the same order as the texts of each row built in
// DrawGrid2DrawCell; both go to ShowTexts together.
const char* const kLessonGridKeys[] = {"Status",          "File_Name",        "Lesson_Title",
                                       "Lesson_Author",   "Lesson_Languages", "Lesson_Created_At",
                                       "Lesson_Full_Path"};
}

// Both texts are looked up once, on the first call, and kept in members. Any flag other than
// exactly "true" (also "", "True") shows the skip text.
const QString& TOpenVocs::StatusText(const std::string& flag) {
    if (!statusTextsLooked_) {
        statusTextsLooked_ = true;
        learnText_ = myMessages.Lookup("Learn_Lesson");
        skipText_ = myMessages.Lookup("Skip_Lesson");
    }
    return flag == "true" ? learnText_ : skipText_;
}

// Rebuilds every row from LessonColumns, so each edit below only changes the list and then calls
// this; the current row is passed on to ShowTexts.
void TOpenVocs::DrawGrid2DrawCell() {
    std::vector<QStringList> rows;
    for (const LessonRow& lesson : LessonColumns)
        rows.push_back({StatusText(lesson.flag), lesson.fileName, lesson.title, lesson.author,
                        lesson.languages, lesson.date, PathText(lesson.path)});
    // An empty list keeps one empty row.
    const int rowCount = std::max<int>(static_cast<int>(LessonColumns.size()), 1);
    ShowTexts(DrawGrid2, kLessonGridKeys, rows, rowCount, DrawGrid2->currentRow());
}

void TOpenVocs::SelectLesson(int index) {
    // An index outside the grid, such as the -1 a failed move returns, leaves the selection as it
    // was.
    if (index >= 0 && index < DrawGrid2->rowCount()) DrawGrid2->setCurrentCell(index, 0);
}

void TOpenVocs::AddSelectedFile() {
    const int index = DrawGrid1->currentRow();
    // Returns when no file row is selected or the selected row lies beyond FileColumns.
    if (index < 0 || index >= static_cast<int>(FileColumns.size())) return;
    // The lesson list is kept in the settings file, which cannot hold a line
    // break.
    const std::string& path = FileColumns[index].path;
    if (!platform::IniFile::CanStore(path)) {
        platform::MessageBox(this,
                             myMessages.Lookup("Lesson_Path_Line_Break") + "\n\n" + PathText(path),
                             myMessages.Lookup("Error"));
        return;
    }
    // A path already in the list (letter case aside) adds nothing, and the grid is not redrawn.
    if (!AddLessonRow(LessonColumns, FileColumns[index])) return;
    DrawGrid2DrawCell();
    // The new lesson is always the last row, so it is selected there.
    SelectLesson(static_cast<int>(LessonColumns.size()) - 1);
}

void TOpenVocs::RemoveSelectedLesson() {
    if (!RemoveLessonRow(LessonColumns, DrawGrid2->currentRow())) return;
    DrawGrid2DrawCell();
}

void TOpenVocs::ToggleLessonFlag() {
    if (::ToggleLessonFlag(LessonColumns, DrawGrid2->currentRow())) DrawGrid2DrawCell();
}

void TOpenVocs::MoveSelectedLesson(int delta) {
    // When the move fails, moved is -1: the grid is still redrawn, and SelectLesson(-1) changes no
    // selection.
    const int moved = MoveLessonRow(LessonColumns, DrawGrid2->currentRow(), delta);
    DrawGrid2DrawCell();
    SelectLesson(moved);
}

void TOpenVocs::DrawGrid2MouseDown(Qt::MouseButton button, const QPoint& position) {
    if (button != Qt::RightButton) return;
    const int row = DrawGrid2->rowAt(position.y());
    // A click below the last lesson (rowAt gives -1), or on the empty row an empty list keeps,
    // does nothing.
    if (row < 0 || row >= static_cast<int>(LessonColumns.size())) return;
    // Selects first because ToggleLessonFlag acts on the current row.
    SelectLesson(row);
    ToggleLessonFlag();
}

bool TOpenVocs::eventFilter(QObject* watched, QEvent* event) {
    const bool onFiles = watched == DrawGrid1->viewport();
    const bool onLessons = watched == DrawGrid2->viewport();
    // Objects other than the two viewports go to the base filter.
    if (!onFiles && !onLessons) return QDialog::eventFilter(watched, event);
    // Events other than presses and double clicks pass on to the viewport untouched.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A right press or right double click on the lesson grid is consumed, so the view never
    // handles it itself.
    if (onLessons && mouse->button() == Qt::RightButton) {
        DrawGrid2MouseDown(mouse->button(), mouse->position().toPoint());
        return true;
    }
    // Only a left double click is consumed; a single left press returns false so the view still
    // selects the row.
    if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
        if (onFiles)
            DrawGrid1DblClick();
        else
            DrawGrid2DblClick();
        return true;
    }
    return false;
}
