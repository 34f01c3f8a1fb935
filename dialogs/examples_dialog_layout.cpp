// The examples dialog's controls and their English captions.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/examples_dialog.h"
#include "dialogs/layout_helpers_ui.h"
#include "platform/link_label_ui.h"
#include "platform/window_frame_ui.h"

namespace {

using dialog_layout::Named;
using dialog_layout::u;

platform::HtmlViewer* Viewer(QWidget* parent, const char* name, int width, int height) {
    // A fixed-size viewer named for lookup, with its parent set so Qt's ownership frees it with
    // the page.
    auto* viewer = Named(new platform::HtmlViewer(parent), name);
    // The pages are as high as the viewer less 15 pixels, so its size stays.
    viewer->setFixedSize(width, height);
    return viewer;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QPushButton(caption, parent), name);
}

// A label over its edit box.
QLineEdit* LabelledEdit(QWidget* parent, QVBoxLayout* layout, QLabel*& label, const char* labelName,
                        const char* caption, const char* editName) {
    // The caption goes through u before display.
    label = Named(new QLabel(u(caption), parent), labelName);
    auto* edit = Named(new QLineEdit(parent), editName);
    // The label's mnemonic moves the focus into its box.
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    return edit;
}

}  // namespace

// The pages are built before any connect below, because the connects use the button and box
// pointers that the page builders set.
void TdlgDreamExample::BuildLayout() {
    // No title and no close box: the learner leaves through the pages.
    setWindowTitle(QString());
    // The window frame has no buttons, so the learner leaves only through the pages' buttons or
    // Esc, which runs Done.
    platform::SetWindowFrame(this, platform::Frame::DialogNoButtons);

    auto* layout = new QVBoxLayout(this);
    TntPageControl1 = Named(new QTabWidget(this), "TntPageControl1");
    // Neither the tab widget nor its bar takes the focus, so Tab moves between the page's controls
    // and never stops on the tabs.
    TntPageControl1->setFocusPolicy(Qt::NoFocus);
    TntPageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    TntTabSheet1 = Named(BuildAnswerPage(), "TntTabSheet1");
    TntTabSheet2 = Named(BuildReadingPage(), "TntTabSheet2");
    shtAddExamples = Named(BuildAddPage(), "shtAddExamples");
    // The Russian captions are the defaults; SetEnglishCaptions replaces them only for "eng".
    TntPageControl1->addTab(TntTabSheet1, u("Правильный ответ"));
    TntPageControl1->addTab(TntTabSheet2, u("Прочитайте примеры"));
    TntPageControl1->addTab(shtAddExamples, u("Добавьте примеры"));
    layout->addWidget(TntPageControl1, 1);

    chkOfferToAddExamples = Named(new QCheckBox(u("Предлагать добавление своих примеров"), this),
                                  "chkOfferToAddExamples");
    layout->addWidget(chkOfferToAddExamples);

    connect(btnNextTab1, &QPushButton::clicked, this, &TdlgDreamExample::btnNextTab1Click);
    connect(btnNextExample, &QPushButton::clicked, this, &TdlgDreamExample::btnNextExampleClick);
    connect(btnPreviousExample, &QPushButton::clicked, this,
            &TdlgDreamExample::btnPreviousExampleClick);
    // A click, also on the entry already selected, and a selection made
    // with the keys.
    connect(lstExamples, &QListWidget::itemClicked, this, [this] { lstExamplesClick(); });
    // Clearing the list or its selection also fires this signal; the row test skips those cases,
    // so the boxes are not reloaded when nothing is selected.
    connect(lstExamples, &QListWidget::itemSelectionChanged, this, [this] {
        if (SelectedExampleRow() >= 0) lstExamplesClick();
    });
    connect(btnAddExample, &QPushButton::clicked, this, &TdlgDreamExample::btnAddExampleClick);
    connect(btnReplace, &QPushButton::clicked, this, &TdlgDreamExample::btnReplaceClick);
    connect(btnDelete, &QPushButton::clicked, this, &TdlgDreamExample::btnDeleteClick);
    connect(btnDone, &QPushButton::clicked, this, &TdlgDreamExample::btnOKClick);
    // The link label has no click signal of its own; OnClick attaches the handler.
    OnClick(lblShowExampleAdvice, this, [this] { lblShowExampleAdviceClick(); });
    // toggled also fires when LoadDialogSettings and FormShow set the box from the settings, which
    // writes the same value back.
    connect(chkOfferToAddExamples, &QCheckBox::toggled, this,
            &TdlgDreamExample::chkOfferToAddExamplesClick);
    // The filter on these three boxes turns Enter into an add and switches the keyboard language
    // when a box gains the focus.
    for (QLineEdit* edit : {edtExample, translation, literal_translation})
        edit->installEventFilter(this);

    // The window is at least 368 by 429, and larger if the laid-out contents need more.
    resize(sizeHint().expandedTo(QSize(368, 429)));
}

QWidget* TdlgDreamExample::BuildAnswerPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // For example, 297 pixels high gives a 282-pixel page table.
    htmlCorrectAnswer = Viewer(page, "htmlCorrectAnswer", 333, 297);
    layout->addWidget(htmlCorrectAnswer, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    auto* strip = new QHBoxLayout;
    btnNextTab1 = Button(page, "btnNextTab1", u("Далее"));
    strip->addStretch(1);
    strip->addWidget(btnNextTab1);
    layout->addLayout(strip);
    return page;
}

QWidget* TdlgDreamExample::BuildReadingPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // 274 pixels high gives a 259-pixel page table.
    htmlExampleViewer = Viewer(page, "htmlExampleViewer", 333, 274);
    layout->addWidget(htmlExampleViewer, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    ExampleProgress = Named(new QProgressBar(page), "ExampleProgress");
    // A range of 0 to 0 shows a busy bar until a maximum is set.
    ExampleProgress->setRange(0, 0);
    // The bar shows the value over the maximum, such as "2 / 5".
    ExampleProgress->setFormat("%v / %m");
    layout->addWidget(ExampleProgress);
    auto* strip = new QHBoxLayout;
    btnPreviousExample = Button(page, "btnPreviousExample", u("Предыдущий пример"));
    // Reading starts at the first example, so there is nothing before it.
    btnPreviousExample->setEnabled(false);
    btnNextExample = Button(page, "btnNextExample", u("Следующий пример"));
    strip->addWidget(btnPreviousExample);
    strip->addStretch(1);
    strip->addWidget(btnNextExample);
    layout->addLayout(strip);
    return page;
}

QWidget* TdlgDreamExample::BuildAddPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(3);
    // The small viewer of the add page: 103 pixels high gives an 88-pixel table for the compact
    // page.
    htmlCorrectAnswer2 = Viewer(page, "htmlCorrectAnswer2", 344, 103);
    layout->addWidget(htmlCorrectAnswer2, 0, Qt::AlignHCenter);
    lstExamples = Named(new QListWidget(page), "lstExamples");
    QFont listFont = lstExamples->font();
    listFont.setPointSize(10);
    lstExamples->setFont(listFont);
    // A single selection keeps SelectedExampleRow's first-item read the same as the one chosen
    // row.
    lstExamples->setSelectionMode(QAbstractItemView::SingleSelection);
    lstExamples->setMinimumHeight(60);
    layout->addWidget(lstExamples, 1);
    edtExample =
        LabelledEdit(page, layout, lblEnterExample, "lblEnterExample", "Пример", "edtExample");
    translation = LabelledEdit(page, layout, lblEnterTranslation, "lblEnterTranslation",
                               "Перевод (необязателен)", "translation");
    literal_translation =
        LabelledEdit(page, layout, lblEnterLiteralTranslation, "lblEnterLiteralTranslation",
                     "Комментарий, дословный перевод (необязателен)", "literal_translation");
    lblShowExampleAdvice =
        MakeLinkLabel(page, "lblShowExampleAdvice", u("Не можете придумать пример? Жмите сюда!"));
    layout->addWidget(lblShowExampleAdvice);
    auto* row = new QHBoxLayout;
    btnDelete = Button(page, "btnDelete", u("Удалить"));
    btnReplace = Button(page, "btnReplace", u("Заменить"));
    btnAddExample = Button(page, "btnAddExample", u("Добавить пример"));
    btnDone = Button(page, "btnDone", u("Готово"));
    // These stay disabled until lstExamplesClick loads an entry into the boxes.
    btnDelete->setEnabled(false);
    btnReplace->setEnabled(false);
    for (QPushButton* b : {btnDelete, btnReplace, btnAddExample, btnDone}) row->addWidget(b);
    layout->addLayout(row);
    return page;
}

void TdlgDreamExample::SetEnglishCaptions(const std::string& language) {
    // Any other language keeps the Russian captions set when the layout is built.
    if (language != "eng") return;
    TntPageControl1->setTabText(TntPageControl1->indexOf(TntTabSheet1), "Correct Answer");
    TntPageControl1->setTabText(TntPageControl1->indexOf(TntTabSheet2), "Read Examples");
    TntPageControl1->setTabText(TntPageControl1->indexOf(shtAddExamples), "Add Examples");
    btnNextTab1->setText("Continue");
    btnPreviousExample->setText("Previous example");
    // FormShow sets this button's text again from myMessages on each showing, so this caption can
    // be replaced at once.
    btnNextExample->setText("Next example");
    lblEnterExample->setText("Example");
    lblEnterTranslation->setText("Translation (optional)");
    lblEnterLiteralTranslation->setText("Comment, literal translation (optional)");
    lblShowExampleAdvice->setText("Can't think of an example? Click here!");
    btnDelete->setText("Delete");
    btnReplace->setText("Replace");
    btnAddExample->setText("Add an example");
    btnDone->setText("Done");
    chkOfferToAddExamples->setText("Offer to add your own examples");
}
