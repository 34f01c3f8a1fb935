// The OpenVocs window.
#pragma once

#include <QDialog>
#include <string>

#include "common/vocabinfo.h"

class TOpenVocs : public QDialog {
    Q_OBJECT
public:
    explicit TOpenVocs(QWidget* owner = nullptr);

    // Creation handler: runs once the window is built.
    void FormCreate();

    // Header readers of the older formats: the title, author, languages and
    // date of the ".univoc" or ".lut" file at path into header. False (after
    // a box owned by this dialog) when the file cannot be opened; header is
    // then untouched.
    bool ReadUnivocHeader(const std::string& path, vocabinfo* header);
    bool ReadLutHeader(const std::string& path, vocabinfo* header);
};

extern TOpenVocs* OpenVocs;
