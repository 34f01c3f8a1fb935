#include "transcription/wide_string.h"

int SplitWideString(QStringList& out, const QString& text, QChar separator) {
    out.clear();
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0) {
            out.append(text.mid(start));
            break;
        }
        out.append(text.mid(start, at - start));
        start = at + 1;
    }
    return static_cast<int>(out.size());
}

QString LowerWideString(QString text) {
    // Only touch the text when it holds a capital, so that a lower-case word
    // (the usual case) is not copied.
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !(data[i].unicode() >= u'A' && data[i].unicode() <= u'Z')) ++i;
    if (i == n) return text;
    QChar* w = text.data();
    for (; i < n; ++i) {
        const char16_t c = w[i].unicode();
        if (c >= u'A' && c <= u'Z') w[i] = QChar(char16_t(c + 32));
    }
    return text;
}
