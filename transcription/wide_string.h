// Small UTF-16 text helpers shared by the transcriber, the card pages and the
// review window.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Clears `out` and fills it with the fields of `text` cut at every
// `separator`. Empty fields are kept: a text with n separators always gives
// n + 1 fields (the empty text gives one empty field). Returns the number of
// fields.
int SplitWideString(QStringList& out, const QString& text, QChar separator);

// The text with the capital letters A to Z turned into small letters; every
// other code unit (accented capitals too) is left alone, whatever the locale.
QString LowerWideString(QString text);
