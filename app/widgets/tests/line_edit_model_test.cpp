// The field's editing model on its own: which edits Ctrl+Z takes back
// together, what the history keeps, and where the caret's steps land.
#include "app/widgets/line_edit_model.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/widgets/line_cursor_moves.h"

namespace skorvik {
namespace {

using Kind = LineEditModel::Kind;

// Inserts one unit at a time, as key presses arrive, so that joining the letters into one step is
// left to the model.
void Type(LineEditModel& model, const QString& keys) {
    for (const QChar key : keys) model.Insert(QString(key), Kind::Typing);
}

// `texts` fixes the number of steps as well as their content: a run split in two, or two steps
// joined, gives a list of another length.
struct UndoCase {
    const char* what;
    std::function<void(LineEditModel&)> edit;
    // The text after the edits, then after each Ctrl+Z until none is left.
    std::vector<QString> texts;
};

TEST(LineEditModel, CtrlZTakesBackTheSameStepsAsALineEdit) {
    const UndoCase cases[] = {
        {"a typed run is one step", [](LineEditModel& m) { Type(m, "123"); }, {"123", ""}},
        {"moving the caret ends a run",
         [](LineEditModel& m) {
             Type(m, "12");
             m.MoveCursor(1, false);
             // The "5" goes in at 1, while the first run ended at 2, so it opens a second step.
             Type(m, "5");
         },
         {"152", "12", ""}},
        {"Backspace after typing is a step of its own",
         [](LineEditModel& m) {
             Type(m, "123");
             m.Backspace();
             // The second Backspace joins the first, and one Undo brings back "23" together. The
             // typed run below it is a step of another kind.
             m.Backspace();
         },
         {"1", "123", ""}},
        {"a run of Delete is one step",
         [](LineEditModel& m) {
             Type(m, "1234");
             m.MoveCursor(0, false);
             m.Delete();
             // The caret stays at 0 while the text closes up, so both deletions share a position
             // and their texts add up to "12".
             m.Delete();
         },
         {"34", "1234", ""}},
        {"a paste stands apart from the typing around it",
         [](LineEditModel& m) {
             Type(m, "4");
             m.Insert("10", Kind::Other);
             // The paste is of Kind::Other, which nothing joins, so the "5" starts a new step
             // although it directly follows the pasted text.
             Type(m, "5");
         },
         {"4105", "410", "4", ""}},
        {"typing over a selection is one step with what follows",
         [](LineEditModel& m) {
             Type(m, "123");
             m.MoveCursor(0, false);
             m.SetSelection(0, 2);
             // The "7" replaces "12" and opens a step of length 1 at 0. The "8" goes in at 1, just
             // where that step ends, and joins it, so one Undo swaps "78" for "12".
             Type(m, "78");
         },
         {"783", "123", ""}},
        {"removing a selection is a step",
         [](LineEditModel& m) {
             Type(m, "123");
             m.SelectAll();
             m.RemoveSelection();
         },
         {"", "123", ""}},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.what);
        LineEditModel model;
        c.edit(model);
        std::vector<QString> seen{model.Text()};
        while (model.IsUndoAvailable()) {
            model.Undo();
            seen.push_back(model.Text());
        }
        EXPECT_EQ(seen, c.texts);
        // Redo walks the same steps forward again.
        std::vector<QString> redone{model.Text()};
        while (model.IsRedoAvailable()) {
            model.Redo();
            // Redo starts from the oldest text, so each result goes in front to give the order of
            // `texts`.
            redone.insert(redone.begin(), model.Text());
        }
        EXPECT_EQ(redone, c.texts);
    }
}

TEST(LineEditModel, UndoPutsBackTheSelectionThatWasTypedOver) {
    LineEditModel model;
    model.SetText("12345");
    model.SetSelection(1, 3);
    // The selection is [1, 4) with the caret at 4. The step notes caret and anchor before the "9"
    // collapses them, and Undo sets both again.
    Type(model, "9");
    ASSERT_EQ(model.Text(), "195");
    model.Undo();
    EXPECT_EQ(model.Text(), "12345");
    EXPECT_EQ(model.SelectionStart(), 1);
    EXPECT_EQ(model.SelectionEnd(), 4);
    EXPECT_EQ(model.SelectedText(), "234");
}

TEST(LineEditModel, ANewEditForgetsWhatRedoWouldHaveDone) {
    LineEditModel model;
    Type(model, "12");
    model.Undo();
    ASSERT_TRUE(model.IsRedoAvailable());
    // The undone step would put "12" back at 0, into a text that now holds "3".
    Type(model, "3");
    EXPECT_FALSE(model.IsRedoAvailable());
    EXPECT_EQ(model.Text(), "3");
}

TEST(LineEditModel, SetTextForgetsTheHistory) {
    LineEditModel model;
    Type(model, "12");
    model.SetText("7");
    EXPECT_FALSE(model.IsUndoAvailable());
    // The caret follows the new text's end, 1, and not the 2 where typing left it.
    EXPECT_EQ(model.Cursor(), 1);
}

TEST(LineEditModel, TheHistoryKeepsRemovedTextOnlyAndOneStepPerEdit) {
    const QString large(1 << 20, u'7');
    LineEditModel model;
    model.Insert(large, Kind::Other);
    EXPECT_EQ(model.HistoryUnits(), 0) << "an insert is known by its length";
    // The paste cannot be joined, so these letters make the second step, and the removal below
    // makes the third.
    Type(model, "123");
    model.SelectAll();
    model.RemoveSelection();
    // The removal keeps the whole text, 1048576 + 3 units, while the two insertions before it
    // still keep nothing.
    EXPECT_EQ(model.HistoryUnits(), large.size() + 3) << "the text taken out is kept once";
    model.Undo();
    EXPECT_EQ(model.Text(), large + "123");
    model.Undo();
    EXPECT_EQ(model.Text(), large);
    model.Undo();
    EXPECT_EQ(model.Text(), "");
    EXPECT_FALSE(model.IsUndoAvailable()) << "three steps in all";
    // Undone, the steps have swapped roles: the removal keeps nothing, the typing keeps "123" and
    // the paste keeps the large text, which gives the same sum.
    EXPECT_EQ(model.HistoryUnits(), large.size() + 3) << "redo keeps what undo took out";
}

TEST(LineEditModel, BackspaceAndDeleteKeepASurrogatePairWhole) {
    const QString face = QString::fromUcs4(
        U"1\U0001F600"
        U"2");
    LineEditModel model;
    model.SetText(face);
    // The text has four units, as the face takes two, at 1 and 2. Position 3 is just after the
    // pair and position 1, used for Delete, just before it. Taking out a single unit would leave
    // half a pair in the text.
    model.MoveCursor(3, false);
    model.Backspace();
    EXPECT_EQ(model.Text(), "12");
    model.SetText(face);
    model.MoveCursor(1, false);
    model.Delete();
    EXPECT_EQ(model.Text(), "12");
}

// `move` is the function under test, called with `text` and `from`; `to` is the position it must
// return.
struct MoveCase {
    const char* text;
    int from;
    std::function<int(const QString&, int)> move;
    int to;
};

TEST(LineCursorMoves, CaretStepsLandWhereALineEditPutsThem) {
    const MoveCase cases[] = {
        {"12 34", 0, NextWordPosition, 3},
        {"12 34", 3, NextWordPosition, 5},
        {"12 34", 5, PreviousWordPosition, 3},
        {"12 34", 3, PreviousWordPosition, 0},
        {"1,5 2", 0, NextWordPosition, 1},
        {"1,5 2", 1, NextWordPosition, 2},
        {"1,5 2", 2, NextWordPosition, 4},
        {"1,5 2", 4, PreviousWordPosition, 2},
        {"ab  ", 0, NextWordPosition, 4},
        {"a", 1, NextCharacterPosition, 1},
        {"a", 0, PreviousCharacterPosition, 0},
        {"e\u0301x", 0, NextCharacterPosition, 2},
        {"e\u0301x", 2, PreviousCharacterPosition, 0},
    };
    // The cases cover both ends of the text, where a step stays put, trailing spaces, which a word
    // step crosses to the end, and a letter with a combining mark, which counts as two units but
    // one step.
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.from));
        EXPECT_EQ(c.move(QString::fromUtf8(c.text), c.from), c.to);
    }
    const QString face = QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(NextCharacterPosition(face, 0), 2);
    EXPECT_EQ(PreviousCharacterPosition(face, 2), 0);
}

TEST(LineCursorMoves, ADoubleClickTakesTheWordWithoutTheSpacesAfterIt) {
    const QString text = "12 34";
    EXPECT_EQ(WordAt(text, 0).start, 0);
    EXPECT_EQ(WordAt(text, 0).end, 2);
    // Position 4 is the last character, so the search starts from the end of the text, 5, and goes
    // back to 3.
    EXPECT_EQ(WordAt(text, 4).start, 3);
    EXPECT_EQ(WordAt(text, 4).end, 5);
    // The comma is a word of its own, so neither digit beside it is taken.
    EXPECT_EQ(WordAt("1,5", 1).start, 1);
    EXPECT_EQ(WordAt("1,5", 1).end, 2);
}

}  // namespace
}  // namespace skorvik
