// The lesson-list dialog's controls and their English captions.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/lesson_list_dialog.h"
#include "platform/folder_list_ui.h"
#include "platform/link_label_ui.h"
#include "platform/window_frame_ui.h"

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// A grid of texts: one header row, rows 18 pixels high, whole rows selected,
// columns resizable by dragging, nothing edited in place.
QTableWidget* Grid(QWidget* parent, const char* name, std::initializer_list<int> widths) {
    auto* grid = Named(new QTableWidget(1, static_cast<int>(widths.size()), parent), name);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setMinimumSectionSize(2);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    int column = 0;
    for (int width : widths) grid->setColumnWidth(column++, width);
    return grid;
}

QToolButton* SpeedButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture) {
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

void TOpenVocs::BuildLayout() {
    setWindowTitle(u("Выбрать словари для изучения"));
    platform::SetWindowFrame(this, platform::Frame::SizeableCloseOnly);
    setSizeGripEnabled(true);
    setMinimumSize(600, 460);
    resize(805, 527);

    auto* panel = new QGridLayout(this);
    panel->setContentsMargins(4, 4, 4, 4);

    // The left column: the cards-folder link, the drive box, the folder list
    // and the queue mode.
    Bevel1 = Named(new QFrame(this), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setFixedWidth(237);
    auto* left = new QVBoxLayout(Bevel1);
    left->setContentsMargins(6, 6, 6, 6);
    lblMyVocabs = LinkLabel(Bevel1, "lblMyVocabs", u("Мои уроки"));
    left->addWidget(lblMyVocabs, 0, Qt::AlignHCenter);
    DriveComboBox1 = Named(new QComboBox(Bevel1), "DriveComboBox1");
    left->addWidget(DriveComboBox1);
    DirectoryListBox1 = Named(new FolderListBox(Bevel1), "DirectoryListBox1");
    left->addWidget(DirectoryListBox1, 1);
    FileListBox1 = Named(new QListWidget(Bevel1), "FileListBox1");
    FileListBox1->hide();
    rgModes = Named(new QGroupBox(u("Как учить словари"), Bevel1), "rgModes");
    rgModesItems = new QButtonGroup(rgModes);
    auto* modes = new QVBoxLayout(rgModes);
    const char* items[3] = {"Все в один сеанс", "Один за сеанс", "По очереди"};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(u(items[i]), rgModes);
        item->setObjectName(QString("rgModesItem%1").arg(i));
        rgModesItems->addButton(item, i);
        modes->addWidget(item);
    }
    rgModesItems->button(0)->setChecked(true);
    left->addWidget(rgModes);
    panel->addWidget(Bevel1, 0, 0, 4, 1);

    // The file grid, the add and remove buttons, the lesson grid with the
    // move buttons beside it.
    DrawGrid1 = Grid(this, "DrawGrid1", {2, 228, 129, 90, 76, 2});
    panel->addWidget(DrawGrid1, 0, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    btnAddToList = SpeedButton(this, "btnAddToList", QStyle::SP_ArrowDown);
    btnAddToList->setToolTip(u("Добавить словарь в список словарей для изучения"));
    btnRemoveFromList = SpeedButton(this, "btnRemoveFromList", QStyle::SP_DialogDiscardButton);
    btnRemoveFromList->setToolTip(u("Удалить выбранный словарь из списка словарей для изучения"));
    for (QToolButton* button : {btnAddToList, btnRemoveFromList}) {
        button->setFixedSize(222, 25);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    buttons->addWidget(btnAddToList);
    buttons->addStretch(1);
    buttons->addWidget(btnRemoveFromList);
    panel->addLayout(buttons, 1, 1, 1, 2);
    DrawGrid2 = Grid(this, "DrawGrid2", {53, 64, 135, 64, 64, 64, 64});
    panel->addWidget(DrawGrid2, 2, 1);
    TntPanel1 = Named(new QWidget(this), "TntPanel1");
    TntPanel1->setFixedWidth(33);
    auto* move = new QVBoxLayout(TntPanel1);
    move->setContentsMargins(6, 0, 6, 0);
    btnMoveUp = SpeedButton(TntPanel1, "btnMoveUp", QStyle::SP_ArrowUp);
    btnMoveDown = SpeedButton(TntPanel1, "btnMoveDown", QStyle::SP_ArrowDown);
    move->addStretch(1);
    move->addWidget(btnMoveUp);
    move->addWidget(btnMoveDown);
    move->addStretch(1);
    panel->addWidget(TntPanel1, 2, 2);
    panel->setRowStretch(0, 1);
    panel->setRowStretch(2, 1);

    // The progress of header reading and the two buttons.
    auto* bottom = new QHBoxLayout;
    ctrlLoadProgress = Named(new QProgressBar(this), "ctrlLoadProgress");
    ctrlLoadProgress->setRange(0, 100);
    ctrlLoadProgress->setValue(0);
    ctrlLoadProgress->setTextVisible(false);
    ctrlLoadProgress->setFixedHeight(17);
    bottom->addWidget(ctrlLoadProgress, 1);
    BitBtn1 = Named(new QPushButton("OK", this), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2 = Named(new QPushButton(u("Отмена"), this), "BitBtn2");
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (QPushButton* button : {BitBtn1, BitBtn2}) {
        button->setFixedSize(80, 24);
        bottom->addWidget(button);
    }
    panel->addLayout(bottom, 3, 1, 1, 2);

    // Cancel comes first in the tab order.
    setTabOrder(BitBtn2, DrawGrid1);
    setTabOrder(DrawGrid1, btnAddToList);
    setTabOrder(btnAddToList, btnRemoveFromList);
    setTabOrder(btnRemoveFromList, DrawGrid2);
    setTabOrder(DrawGrid2, BitBtn1);
    setTabOrder(BitBtn1, DriveComboBox1);
    setTabOrder(DriveComboBox1, DirectoryListBox1);
}

void TOpenVocs::SetEnglishCaptions(const std::string& language) {
    if (language != "eng") return;
    setWindowTitle("Select Lesson to Learn");
    BitBtn1->setText("OK");
    BitBtn2->setText("Cancel");
    btnAddToList->setToolTip("Add lesson to the list of lesson to learn");
    btnRemoveFromList->setToolTip("Remove selected lesson from the list of lessons to learn");
    lblMyVocabs->setText("My Lessons");
    rgModes->setTitle("How to learn lessons");
    const char* items[3] = {"All in one session", "One lesson in a session", "Queue Up"};
    for (int i = 0; i < 3; ++i) rgModesItems->button(i)->setText(items[i]);
}
