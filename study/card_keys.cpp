#include "study/card_keys.h"

bool AnswerKeyMatches(const std::string& setting, const QString& typed) {
    if (setting.empty() || typed.isEmpty()) return false;
    const auto first = static_cast<unsigned char>(setting[0]);
    if (first >= 0x80) return false;
    return typed[0].unicode() == first;
}

bool IsCopyKey(int key, Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ControlModifier) && key == Qt::Key_C;
}

QString CardClipboardText(const card& c) {
    return c.question + ' ' + c.transcription + ' ' + c.answer;
}
