/*
 * Works out caret positions from the characters alone: the functions keep no state and hand back a
 * new index. The character steps move one unit and then go on while they stand inside a pair or
 * before a mark. The word steps sort characters into spaces, separators and the rest, and cross
 * one run of a single class. Going forward also crosses the spaces after the run, going back
 * crosses the spaces before it first, so both land on the start of a word.
 */
#include "app/widgets/line_cursor_moves.h"

#include <algorithm>

namespace skorvik {
namespace {

bool IsSpace(const QString& text, int at) { return text.at(at).isSpace(); }

// The characters QLineEdit's word steps treat as words of their own.
bool IsSeparator(const QString& text, int at) {
    static const QString kSeparators = QStringLiteral(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\");
    return kSeparators.contains(text.at(at));
}

bool IsWordCharacter(const QString& text, int at) {
    return !IsSpace(text, at) && !IsSeparator(text, at);
}

bool ContinuesCharacter(const QString& text, int at) {
    const QChar c = text.at(at);
    return c.isMark() || (c.isLowSurrogate() && at > 0 && text.at(at - 1).isHighSurrogate());
}

}  // namespace

int NextCharacterPosition(const QString& text, int position) {
    const int size = static_cast<int>(text.size());
    if (position >= size) return size;
    ++position;
    while (position < size && ContinuesCharacter(text, position)) ++position;
    return position;
}

int PreviousCharacterPosition(const QString& text, int position) {
    if (position <= 0) return 0;
    --position;
    while (position > 0 && ContinuesCharacter(text, position)) --position;
    return position;
}

int NextWordPosition(const QString& text, int position) {
    const int size = static_cast<int>(text.size());
    position = std::clamp(position, 0, size);
    while (position < size && IsSpace(text, position)) ++position;
    // In "1,5 2" a step from 2 passes "5" to 3, then the space to 4.
    if (position < size && IsSeparator(text, position)) {
        while (position < size && IsSeparator(text, position)) ++position;
    } else {
        while (position < size && IsWordCharacter(text, position)) ++position;
    }
    while (position < size && IsSpace(text, position)) ++position;
    return position;
}

int PreviousWordPosition(const QString& text, int position) {
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    while (position > 0 && IsSpace(text, position - 1)) --position;
    if (position > 0 && IsSeparator(text, position - 1)) {
        while (position > 0 && IsSeparator(text, position - 1)) --position;
    } else {
        while (position > 0 && IsWordCharacter(text, position - 1)) --position;
    }
    return position;
}

// Starting the backward step one past `position` keeps a word's first character in its own word.
// In "12 34" position 3 steps back from 4 to 3, where a step from 3 would give 0.
WordRange WordAt(const QString& text, int position) {
    const int size = static_cast<int>(text.size());
    const int next = std::min(position + 1, size);
    const int start = PreviousWordPosition(text, next);
    int end = NextWordPosition(text, start);
    while (end > position && end > start && IsSpace(text, end - 1)) --end;
    return {start, end};
}

}  // namespace skorvik
