// The examples dialog, shown after a failed card: the right answer, the
// card's usage examples one at a time (pronounced, with a transcription in
// English lessons), and a page to add, replace and delete the card's
// examples. It works on the main window's current card in place; the lesson
// is saved by the main window as usual.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "lesson/card.h"
#include "platform/html_viewer_ui.h"
#include "scheduler/card_html.h"  // CardPageFamilies

class TdlgDreamExample : public QDialog {
    Q_OBJECT
public:
    explicit TdlgDreamExample(QWidget* owner = nullptr);

    // Creation: the stored flag, the offer box, the English captions.
    void TntFormCreate();
    // Each showing: the pages of the current card and the first page by the
    // exercise (the correct answer after multiple choice, else the examples,
    // or the add page when the card has none).
    void FormShow();

    // Handlers.
    void btnNextTab1Click();
    void btnNextExampleClick();
    void btnPreviousExampleClick();
    void lstExamplesClick();
    void btnAddExampleClick();
    void btnReplaceClick();
    void btnDeleteClick();
    // Enter (with or without modifier keys) in one of the three boxes adds
    // the example; true when the key was Enter.
    bool edtExampleKeyDown(int key);
    void edtExampleEnter();
    void translationEnter();
    void literal_translationEnter();
    void lblShowExampleAdviceClick();
    void chkOfferToAddExamplesClick();
    // Done: writes the stored flag, resets the pages and closes. Esc comes
    // here too, so no way out skips these steps.
    void btnOKClick();

    // Operations.
    void LoadDialogSettings();
    // Writes the stored flag back; a failure is shown and the dialog goes on.
    void SaveDialogSettings();
    void SetEnglishCaptions(const std::string& language);
    void BuildCorrectAnswerPage();
    void BuildCompactAnswerPage();
    void ApplyLessonFonts();
    void FillExampleList();
    void ShowReadingPage();
    void ShowExample(int index);
    void SpeakExample(int index);
    // Below 0 appends the typed example to the card, else overwrites the
    // example at index; an empty sentence is refused with a message.
    void StoreExample(int index);
    void DeleteSelectedExample();
    // The examples the reading page goes through: the card's, at most 5.
    int ShownExampleCount();

    // Index of the example on the reading page.
    int ExampleIndex = 0;
    // "Automatically Close Example Dialog" of "config.ini", kept as read and
    // written back unchanged by Done; it has no other effect.
    bool CloseAutomatically = false;

    // Controls.
    QTabWidget* TntPageControl1 = nullptr;
    QWidget* TntTabSheet1 = nullptr;  // the correct answer
    platform::HtmlViewer* htmlCorrectAnswer = nullptr;
    QPushButton* btnNextTab1 = nullptr;
    QWidget* TntTabSheet2 = nullptr;  // reading the examples
    platform::HtmlViewer* htmlExampleViewer = nullptr;
    QProgressBar* ExampleProgress = nullptr;
    QPushButton* btnPreviousExample = nullptr;
    QPushButton* btnNextExample = nullptr;
    QWidget* shtAddExamples = nullptr;  // adding examples
    platform::HtmlViewer* htmlCorrectAnswer2 = nullptr;
    QListWidget* lstExamples = nullptr;
    QLabel* lblEnterExample = nullptr;
    QLineEdit* edtExample = nullptr;
    QLabel* lblEnterTranslation = nullptr;
    QLineEdit* translation = nullptr;
    QLabel* lblEnterLiteralTranslation = nullptr;
    QLineEdit* literal_translation = nullptr;
    QLabel* lblShowExampleAdvice = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnAddExample = nullptr;
    QPushButton* btnDone = nullptr;
    QCheckBox* chkOfferToAddExamples = nullptr;

    // Esc and the window manager's close run Done.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildAnswerPage();
    QWidget* BuildReadingPage();
    QWidget* BuildAddPage();
    // Shows the tab of page alone and makes it the active page.
    void ShowOnlyTab(QWidget* page);
    // The add page alone, the focus in the example box.
    void ShowAddPage();
    // Ends the showing.
    void CloseDialog();
    // The main window's current card; nullptr when there is none.
    card* CurrentCard();
    // The face names of the open lesson's fonts.
    CardPageFamilies LessonFaces() const;
    // The row of the list's selected entry; -1 when none is selected.
    int SelectedExampleRow() const;
};

extern TdlgDreamExample* dlgDreamExample;
