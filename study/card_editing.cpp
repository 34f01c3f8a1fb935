#include "study/card_editing.h"

#include <algorithm>

#include "lesson/lesson_files.h"

namespace card_editing {

namespace {

// The field of a column (nullptr outside 0..2), for const and non-const examples.
template <typename Example>
auto Field(Example& e, int column) -> decltype(&e.value) {
    switch (column) {
        case 0:
            return &e.value;
        case 1:
            return &e.translation;
        case 2:
            return &e.comment;
        default:
            return nullptr;
    }
}

int ExampleCount(const card& c) {
    return static_cast<int>(c.examples.size());
}

}  // namespace

int ExampleRowCount(const card& c) {
    return c.examples.empty() ? 2 : ExampleCount(c) + 1;
}

QString ExampleCellText(const card& c, int row, int column) {
    if (row < 1 || row > ExampleCount(c)) return {};
    const QString* field = Field(c.examples[row - 1], column);
    return field ? *field : QString();
}

bool StoreExampleCell(card& c, int row, int column, const QString& text) {
    if (column < 0 || column >= kExampleColumns || row < 1) return false;
    if (c.examples.empty() && row == 1) c.examples.emplace_back();
    if (row > ExampleCount(c)) return false;
    *Field(c.examples[row - 1], column) = text;
    return true;
}

int AppendExample(card& c, int currentRow) {
    c.examples.emplace_back();
    int lastRow = ExampleRowCount(c) - 1;
    return currentRow < lastRow ? currentRow + 1 : currentRow;
}

bool RemoveExampleAtRow(card& c, int row) {
    if (row < 1 || row > ExampleCount(c)) return false;
    c.examples.erase(c.examples.begin() + (row - 1));
    return true;
}

void TakeOverEdit(card& target, const card& edited) {
    target.question = LessonFiles::TrimText(edited.question);
    target.answer = LessonFiles::TrimText(edited.answer);
    target.transcription = LessonFiles::TrimText(edited.transcription);
    target.question_comment = LessonFiles::TrimText(edited.question_comment);
    target.answer_comment = LessonFiles::TrimText(edited.answer_comment);
    target.examples = edited.examples;
}

int NewCardIndex(const OpenLesson& lesson) {
    int size = static_cast<int>(lesson.Cards.size());
    return std::clamp(lesson.StageLast[0] + 1, 0, size);
}

int InsertNewCard(OpenLesson& lesson, const QString& question, const QString& answer,
                  const QString& transcription) {
    card added;
    added.question = question;
    added.answer = answer;
    added.transcription = transcription;
    int index = NewCardIndex(lesson);
    lesson.Cards.insert(lesson.Cards.begin() + index, std::move(added));
    return index;
}

}  // namespace card_editing
