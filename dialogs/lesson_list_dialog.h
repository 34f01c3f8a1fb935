// The lesson-list dialog: the learner browses the disk for lesson files (the
// file grid shows each by its header), puts together the lesson list (the
// lesson grid: add, remove, mark, move), chooses how the list is worked
// through and opens the first marked lesson with OK. The main window shows
// it without making it modal and fills the lesson grid from the list.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <map>
#include <string>
#include <vector>

#include "common/vocabinfo.h"
#include "dialogs/lesson_list_rules.h"
#include "study/lesson_queue.h"

class FolderListBox;

class TOpenVocs : public QDialog {
    Q_OBJECT
public:
    explicit TOpenVocs(QWidget* owner = nullptr);

    // The grid property holding the column widths of the layout.
    static constexpr const char* kLeastWidths = "leastWidths";
    // The grid property holding the width its last column's header and
    // texts need.
    static constexpr const char* kTextWidth = "textWidth";

    // Creation: English captions, the size of the last run.
    void FormCreate();
    void SetEnglishCaptions(const std::string& language);
    // Showing selects the queue mode of the settings; hiding stores the
    // window's place and size.
    void TntFormShow();
    void TntFormHide();
    // The last column of each grid takes the rest of its width.
    void TntFormResize();

    // The disk browser.
    // Moves the folder list to folder; the file grid follows. False (nothing
    // changes) when the folder does not exist.
    bool SetFolder(const std::string& folder);
    void DriveComboBox1Change();
    void lblMyVocabsClick();
    // Reads the headers of the lesson files of the folder on show into the
    // file grid.
    void FileListBox1Change();

    // The lesson grid.
    void btnAddToListClick() { AddSelectedFile(); }
    void DrawGrid1DblClick() { AddSelectedFile(); }
    void btnRemoveFromListClick() { RemoveSelectedLesson(); }
    void DrawGrid2DblClick() { RemoveSelectedLesson(); }
    // A right-button press on a lesson row marks or unmarks it.
    void DrawGrid2MouseDown(Qt::MouseButton button, const QPoint& position);
    void btnMoveUpClick() { MoveSelectedLesson(-1); }
    void btnMoveDownClick() { MoveSelectedLesson(+1); }
    void AddSelectedFile();
    void RemoveSelectedLesson();
    void ToggleLessonFlag();
    void MoveSelectedLesson(int delta);
    // The grids anew from FileColumns and LessonColumns.
    void DrawGrid1DrawCell();
    void DrawGrid2DrawCell();

    // The queue mode: written to the settings at once.
    void rgModesClick(int item);
    // OK: with a marked lesson, the lesson list from the lesson grid, and the
    // first marked lesson opened in the main window; otherwise "Select_Lesson".
    // When that lesson cannot be read, the dialog is in front again for a new
    // choice.
    void BitBtn1Click();
    // Cancel: the dialog hides; the lesson list stays as it was.
    void BitBtn2Click();

    // Makes the dialog's window transient for owner's, so that window
    // managers keep it in front of owner (without one it is transient for
    // the program's hidden leader window, and may end up behind owner).
    void KeepInFrontOf(QWidget* owner);
    // Shows the dialog in front of owner, as the active window.
    void ShowInFrontOf(QWidget* owner);

    // Header readers of the older formats: the title, author, languages and
    // date of the ".univoc" or ".lut" file at path into header. False (after
    // a box owned by this dialog) when the file cannot be opened; header is
    // then untouched.
    bool ReadUnivocHeader(const std::string& path, vocabinfo* header);
    bool ReadLutHeader(const std::string& path, vocabinfo* header);
    // The three header readers, each bound to the window that owns its boxes
    // (".lesx" the main window, the older formats this dialog). A ".lesx"
    // header read before is taken again while its file is unchanged.
    HeaderReaders LessonHeaderReaders();

    // The files of the folder on show whose header was read (row k of the
    // file grid shows entry k), and the lesson list being edited.
    std::vector<FileRow> FileColumns;
    std::vector<LessonRow> LessonColumns;

    QFrame* Bevel1 = nullptr;
    QLabel* lblMyVocabs = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    FolderListBox* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr;  // never seen: the lesson files of the folder
    QGroupBox* rgModes = nullptr;
    QButtonGroup* rgModesItems = nullptr;
    QTableWidget* DrawGrid1 = nullptr;
    QToolButton* btnAddToList = nullptr;
    QToolButton* btnRemoveFromList = nullptr;
    QTableWidget* DrawGrid2 = nullptr;
    QWidget* TntPanel1 = nullptr;
    QToolButton* btnMoveUp = nullptr;
    QToolButton* btnMoveDown = nullptr;
    QProgressBar* ctrlLoadProgress = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc and the close box press Cancel.
    void reject() override;

private:
    void BuildLayout();
    void ConnectHandlers();
    // Shows rows of texts in grid under the catalogue texts of keys, with
    // rowCount rows below the header and the current row at current.
    void ShowTexts(QTableWidget* grid, const char* const* keys,
                   const std::vector<QStringList>& rows, int rowCount, int current);
    // Widens the grid's columns to their headers and texts.
    void FitColumns(QTableWidget* grid);
    // Sets the column as wide as its header and its widest text need, as
    // QTableView::resizeColumnToContents would, measuring one cell only.
    static void FitColumnToTexts(QTableWidget* grid, int column);
    void FillDriveBox();
    // Shows the volume of the folder on show in the drive box.
    void ShowDriveOfFolder();
    // Puts the lesson grid's current row back onto lesson index.
    void SelectLesson(int index);
    // The texts of "Learn_Lesson" and "Skip_Lesson", looked up once.
    const QString& StatusText(const std::string& flag);

    std::map<std::string, std::string> folderOfVolume_;  // the last folder seen on each volume
    HeaderCache headerCache_;
    QString learnText_, skipText_;
    bool statusTextsLooked_ = false;
    bool shownBefore_ = false;
};

extern TOpenVocs* OpenVocs;
