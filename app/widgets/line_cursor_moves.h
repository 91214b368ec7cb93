#pragma once

#include <QString>

namespace skorvik {

// Where the caret of a one-line field goes, as QLineEdit moves it, looking
// only at the characters it passes: a character step keeps a surrogate pair
// and the combining marks after a letter together, a word step (Ctrl+arrows)
// goes to the start of the next or previous word, where punctuation runs
// count as words of their own.
int NextCharacterPosition(const QString& text, int position);
int PreviousCharacterPosition(const QString& text, int position);
int NextWordPosition(const QString& text, int position);
int PreviousWordPosition(const QString& text, int position);

// The word at `position` that a double click selects: [start, end), the
// spaces after it left out.
struct WordRange {
    int start;
    int end;
};
WordRange WordAt(const QString& text, int position);

}  // namespace skorvik
