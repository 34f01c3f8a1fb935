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

// One masked word of a card hint. Of a word of n characters the first
// 1 + n * keepTenths / 10 (rounded down) stay; every later one becomes "*"
// unless it is one of the punctuation marks ( ) " ' . , ! ? < > : ; / \ |,
// which always stay. A word of one character becomes "*" whatever it is; the
// empty word stays empty. A surrogate pair is one character: it is kept or
// masked whole, never split.
QString MaskWordKeeping(const QString& word, int keepTenths);

// A hint of a whole text: the text split at every blank (empty pieces kept)
// and each piece masked as above and followed by one blank, so the empty
// text gives one blank.
QString MaskWordsKeeping(const QString& text, int keepTenths);
