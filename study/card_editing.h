// The card editors' rules without a window: the rows of the examples grid,
// storing an edited cell, adding and removing examples, taking an edit over
// into the lesson card, and placing a new card in the stage-0 group.
//
// Grid rows are counted as the grid shows them: row 0 is the blank header,
// row r (1 and up) shows example r - 1, in columns 0 (value), 1 (translation)
// and 2 (comment).
#pragma once

#include <QString>

#include "lesson/card.h"
#include "lesson/open_lesson.h"

namespace card_editing {

constexpr int kExampleColumns = 3;

// N + 1 for N examples; 2 (one empty line) when there is none.
int ExampleRowCount(const card& c);
// The text of a cell; empty for the header, rows without an example and
// columns outside 0..2.
QString ExampleCellText(const card& c, int row, int column);
// Stores an edited cell at once. A row with an example takes the text in the
// column's field; typing into the single empty line of an empty list creates
// the first example. Any other cell is ignored (false).
bool StoreExampleCell(card& c, int row, int column, const QString& text);
// Enter: an empty example is appended at the end of the list (not after the
// current row). Returns the row the cursor moves to: one down, unless it is
// on the last row already.
int AppendExample(card& c, int currentRow);
// Ctrl+Del: removes the example of the row (the following ones move up);
// false when there is none to remove.
bool RemoveExampleAtRow(card& c, int row);

// The editor's OK: the five texts, trimmed, and the examples as they are
// replace those of target; its id, rating and stage stay.
void TakeOverEdit(card& target, const card& edited);

// Index at which the add-card dialog inserts: right after the last stage-0
// card as the stage bounds last stood, within the card list.
int NewCardIndex(const OpenLesson& lesson);
// Inserts a new stage-0 card with rating 0, no comments and no examples at
// NewCardIndex (the texts as typed; the third is the transcription).
// Returns the index. The stage bounds are not recomputed, so cards added one
// after another land at the same index, each in front of the one before.
int InsertNewCard(OpenLesson& lesson, const QString& question, const QString& answer,
                  const QString& transcription);

}  // namespace card_editing
