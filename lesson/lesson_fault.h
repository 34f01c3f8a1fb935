// Why a lesson file cannot be read: told to the learner in the interface
// language, written to stderr in English.
#pragma once

#include <QString>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A catalogue text and the values that go into it in place of %1, %2, ...
struct LessonFault {
    struct Value {
        enum Kind {
            Plain,   // as it stands: a number, an attribute's name
            Quoted,  // a text of the file, in double quotes
            Word,    // a catalogue key: its text in lower case, in double quotes
        };
        Value(std::string text, Kind kind = Quoted) : text(std::move(text)), kind(kind) {}
        Value(const char* text, Kind kind = Quoted) : text(text), kind(kind) {}
        std::string text;  // UTF-8 (a key for Word)
        Kind kind;
    };
    static Value Number(long long n) { return Value(std::to_string(n), Value::Plain); }

    std::string key;  // empty: no reason is known
    std::vector<Value> values;
    int card = 0;  // the card it was found in, counted from 1; 0: none

    // In English, taken from the catalogue itself so that any thread may
    // build it; texts of the file go in as the bytes they are.
    std::string English() const;
    // In the interface language (the message lookup's, on the GUI thread).
    QString Text() const;
};

// A lesson file that cannot be read, with its reason; what() is the English
// text of the reason unless another is given.
class LessonError : public std::runtime_error {
public:
    explicit LessonError(LessonFault fault)
        : LessonError(std::make_shared<const LessonFault>(std::move(fault))) {}
    LessonError(LessonFault fault, const std::string& what)
        : std::runtime_error(what), fault_(std::make_shared<const LessonFault>(std::move(fault))) {}
    const LessonFault& Fault() const { return *fault_; }

private:
    explicit LessonError(std::shared_ptr<const LessonFault> fault)
        : std::runtime_error(fault->English()), fault_(std::move(fault)) {}
    std::shared_ptr<const LessonFault> fault_;
};

// The reason of an error a lesson reader caught: a LessonError's own, "not
// enough memory" for a failed allocation, none known for anything else.
LessonFault FaultOf(const std::exception& error);
