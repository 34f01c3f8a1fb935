// Header readers of the older lesson formats, built by later work; each does
// the least its callers need until then.
#include "dialogs/lesson_list_dialog.h"

// For now: reads nothing; the file gets no row.
bool TOpenVocs::ReadUnivocHeader(const std::string&, vocabinfo*) {
    return false;
}

// For now: reads nothing; the file gets no row.
bool TOpenVocs::ReadLutHeader(const std::string&, vocabinfo*) {
    return false;
}
