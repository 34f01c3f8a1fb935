// The delete-profiles window: lists the named profiles and deletes the one
// selected after a question. Shown without being modal over the options
// dialog.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

class TfrmDeleteProfile : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDeleteProfile(QWidget* owner = nullptr);

    // Creation handler: the English captions when the interface is English.
    void TntFormCreate();
    // The English texts for "eng"; nothing for any other language.
    void SetEnglishCaptions(const std::string& language);
    // Deletes the selected profile after the learner confirms.
    void btnDeleteProfileClick();
    void btnOKClick();

    // Shows the profile list, in its order.
    void ShowProfiles(const std::vector<QString>& names);

    QListWidget* ListBox1 = nullptr;
    QPushButton* btnDeleteProfile = nullptr;
    QPushButton* btnOK = nullptr;  // hidden: the close box closes the window

protected:
    void showEvent(QShowEvent* event) override;
    // Esc does nothing: the window has no button it presses.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool placed_ = false;
};

extern TfrmDeleteProfile* frmDeleteProfile;
