// The table of lesson languages: code, English name, Russian name.
#pragma once

#include <QString>

class LanguageCodes {
public:
    explicit LanguageCodes(int displayColumn = 2);
    QString NameOf(const QString& code) const;
    QString CodeOf(const QString& name) const;
    void SetDisplayColumn(int column);

    int DisplayColumn;
};

extern LanguageCodes languageCodes;
