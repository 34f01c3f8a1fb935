// The new-profile window: asks for a name and saves the options dialog's
// current values under it. Shown without being modal over the options
// dialog; keeps the name typed last.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

class TfrmProfileName : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProfileName(QWidget* owner = nullptr);

    // Creation handler: the English captions when the interface is English.
    void TntFormCreate();
    // The English texts for "eng"; nothing for any other language.
    void SetEnglishCaptions(const std::string& language);
    // Saves under the typed name, trimmed; an empty name or one the file
    // cannot hold gets a message and the window stays open.
    void btnOKClick();
    void btnCancelClick();

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // Esc and closing press btnCancel.
    void reject() override;

protected:
    // The name is ready to be typed over.
    void showEvent(QShowEvent* event) override;
};

extern TfrmProfileName* frmProfileName;
