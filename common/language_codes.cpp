#include "common/language_codes.h"

LanguageCodes::LanguageCodes(int displayColumn) : DisplayColumn(displayColumn) {}

QString LanguageCodes::NameOf(const QString& code) const { return code; }

QString LanguageCodes::CodeOf(const QString& name) const { return name; }

void LanguageCodes::SetDisplayColumn(int column) { DisplayColumn = column; }
