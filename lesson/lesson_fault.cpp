#include "lesson/lesson_fault.h"

#include <new>

#include "catalogue/catalogue.h"
#include "common/my_messages.h"
#include "platform/utf8.h"

namespace {

char16_t Unit(char c) {
    return static_cast<unsigned char>(c);
}
char16_t Unit(QChar c) {
    return c.unicode();
}

// pattern with %1 to %9 replaced by the values, in one pass: a value that
// holds "%2" stays as it is.
template <typename Text>
Text Filled(const Text& pattern, const std::vector<Text>& values) {
    Text out;
    for (decltype(pattern.size()) i = 0; i < pattern.size(); ++i) {
        if (Unit(pattern[i]) == u'%' && i + 1 < pattern.size()) {
            const int n = Unit(pattern[i + 1]) - u'1';
            if (n >= 0 && n < 9 && static_cast<size_t>(n) < values.size()) {
                out += values[static_cast<size_t>(n)];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

// The catalogue's English text of key, read from the table itself.
QString EnglishText(const std::string& key) {
    for (const catalogue::CatalogueEntry& entry : catalogue::CatalogueEntries())
        if (key == entry.key) return QString::fromUtf16(entry.eng);
    return {};
}

std::string Quoted(const std::string& text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

// The fault's text, the values put in by value and the texts of keys taken
// by text.
template <typename Text, typename PutValue, typename TextOf>
Text Told(const LessonFault& fault, PutValue value, TextOf text) {
    std::vector<Text> values;
    values.reserve(fault.values.size());
    for (const LessonFault::Value& v : fault.values) values.push_back(value(v));
    Text reason = Filled(text(fault.key), values);
    if (fault.card > 0)
        reason = Filled(text("Lesson_Card"), {value(LessonFault::Number(fault.card)), reason});
    return reason;
}

}  // namespace

std::string LessonFault::English() const {
    auto text = [](const std::string& key) { return EnglishText(key).toStdString(); };
    auto value = [](const Value& v) -> std::string {
        switch (v.kind) {
            case Value::Plain:
                return v.text;
            case Value::Quoted:
                return Quoted(v.text);
            case Value::Word:
                return Quoted(EnglishText(v.text).toLower().toStdString());
        }
        return v.text;
    };
    return Told<std::string>(*this, value, text);
}

QString LessonFault::Text() const {
    auto text = [](const std::string& key) { return myMessages.Lookup(key); };
    auto value = [](const Value& v) -> QString {
        switch (v.kind) {
            case Value::Plain:
                return platform::Utf8Decode(v.text);
            case Value::Quoted:
                return u'"' + platform::Utf8Decode(v.text) + u'"';
            case Value::Word:
                return u'"' + myMessages.Lookup(v.text).toLower() + u'"';
        }
        return platform::Utf8Decode(v.text);
    };
    return Told<QString>(*this, value, text);
}

LessonFault FaultOf(const std::exception& error) {
    if (const auto* lesson = dynamic_cast<const LessonError*>(&error)) return lesson->Fault();
    if (dynamic_cast<const std::bad_alloc*>(&error) ||
        dynamic_cast<const std::length_error*>(&error))
        return {"Lesson_Out_Of_Memory", {}, 0};
    return {};
}
