// A field of the window worked as a person works it, keys and mouse sent to
// the window: editing, selecting, scrolling, undo, the clipboard, what an
// input method sees, and ten mebibytes pasted in.
#include <functional>
#include <vector>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QWindow>

#include "app/testing/form1_fixture.h"

namespace skorvik {
namespace {

// Sends keys and clicks to the window rather than to the field, so the toolkit's focus handling
// decides who receives them. The tests therefore depend on Edit1 holding the focus from the start.
class Form1FieldTest : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        field = Find<TEdit>(*form, "Edit1");
        // A fatal failure here keeps the test body from running, so no test types into some other
        // control.
        ASSERT_EQ(Focused(), field);
    }

    QWindow* Window() const { return form->windowHandle(); }
    // A point of the field in the window's coordinates.
    QPoint At(QPoint local) const { return field->mapTo(form.get(), local); }
    // The window point on the left half of the character at `offset`.
    QPoint OnCharacter(int offset) const {
        // A quarter of the width in is nearer the character's left edge than its right, so a click
        // there puts the caret in front of it: OnCharacter(1) gives cursor position 1.
        const QRect character = field->CharacterRect(offset);
        return At(QPoint(character.left() + character.width() / 4, character.center().y()));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window(), key, modifiers);
    }
    void Type(const QString& text) {
        // One click per character, as from a keyboard. toLatin1 limits this to Latin-1 text, which
        // is enough for the digits, commas and blanks typed here.
        for (const QChar c : text) QTest::keyClick(Window(), c.toLatin1());
    }
    // The caret shows inside the field.
    bool CaretShows() const {
        // Tests the centre of the caret's rectangle, so a caret slightly cut at the field's edge
        // still counts as showing.
        return field->rect().contains(
            field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    }

    // Belongs to the form and is looked up again for each test; it must not be used after the form
    // is replaced.
    TEdit* field = nullptr;
};

struct KeyStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// One row: `typed` goes into the emptied field, `keys` follow in order, and the last three members
// are the state expected afterwards. With a selection, `cursor` is its moving end: Shift+Left
// twice after "123" selects "23" and leaves 1.
struct KeyCase {
    const char* what;
    const char* typed;
    std::vector<KeyStep> keys;
    QString text;
    QString selected;
    int cursor;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// The word cases start with the caret at 5, behind "12 34". Ctrl+Left goes to 3, the start of
// "34", and Ctrl+Backspace removes those two digits but keeps the blank.
TEST_F(Form1FieldTest, KeysEditMoveAndSelectAsInALineEdit) {
    const KeyCase cases[] = {
        {"typing", "1,5", {}, "1,5", "", 3},
        {"Backspace", "123", {{Qt::Key_Backspace, kNone}}, "12", "", 2},
        {"Delete after Left", "123", {{Qt::Key_Left, kNone}, {Qt::Key_Delete, kNone}}, "12", "", 2},
        {"Home then typing", "23", {{Qt::Key_Home, kNone}, {Qt::Key_1, kNone}}, "123", "", 1},
        {"End after Home", "23", {{Qt::Key_Home, kNone}, {Qt::Key_End, kNone}}, "23", "", 2},
        {"Shift+Left selects",
         "123",
         {{Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}},
         "123",
         "23",
         1},
        {"Shift+Home selects to the start",
         "123",
         {{Qt::Key_Left, kNone}, {Qt::Key_Home, kShift}},
         "123",
         "12",
         0},
        {"Right ends a selection at its end",
         "123",
         {{Qt::Key_Home, kNone}, {Qt::Key_Right, kShift}, {Qt::Key_Right, kNone}},
         "123",
         "",
         1},
        {"Ctrl+Left goes back a word", "12 34", {{Qt::Key_Left, kCtrl}}, "12 34", "", 3},
        {"Ctrl+Right goes on a word",
         "12 34",
         {{Qt::Key_Home, kNone}, {Qt::Key_Right, kCtrl}},
         "12 34",
         "",
         3},
        {"Ctrl+Shift+Left selects a word", "12 34", {{Qt::Key_Left, kCtrlShift}}, "12 34", "34", 3},
        {"Ctrl+A", "123", {{Qt::Key_A, kCtrl}}, "123", "123", 3},
        {"typing over a selection", "123", {{Qt::Key_A, kCtrl}, {Qt::Key_7, kNone}}, "7", "", 1},
        {"Ctrl+Backspace takes a word", "12 34", {{Qt::Key_Backspace, kCtrl}}, "12 ", "", 3},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one field, so each starts by emptying it; otherwise the text of the row
        // before would be part of the result.
        field->clear();
        Type(c.typed);
        for (const KeyStep& step : c.keys) Key(step.key, step.modifiers);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->selectedText(), c.selected);
        EXPECT_EQ(field->cursorPosition(), c.cursor);
    }
}

struct UndoKeysCase {
    const char* what;
    KeyStep undo;
    KeyStep redo;
};

// Typing, pasting and typing again must make three undo steps, not one run. Both redo shortcuts go
// through the same sequence.
TEST_F(Form1FieldTest, CtrlZTakesBackATypedRunAndAPasteAsStepsOfTheirOwn) {
    const UndoKeysCase cases[] = {
        {"Ctrl+Shift+Z redoes", {Qt::Key_Z, kCtrl}, {Qt::Key_Z, kCtrlShift}},
        {"Ctrl+Y redoes", {Qt::Key_Z, kCtrl}, {Qt::Key_Y, kCtrl}},
    };
    for (const UndoKeysCase& c : cases) {
        SCOPED_TRACE(c.what);
        field->clear();
        Type("12");
        // The line break at the end of the clipboard text does not reach the field, hence "12345"
        // after the last key.
        QGuiApplication::clipboard()->setText("34\n");
        Key(Qt::Key_V, kCtrl);
        Type("5");
        ASSERT_EQ(field->text(), "12345");
        // Undo takes back the typed "5", then the pasted "34" as a whole, then the typed "12".
        const QString steps[] = {"1234", "12", ""};
        for (const QString& expected : steps) {
            Key(c.undo.key, c.undo.modifiers);
            EXPECT_EQ(field->text(), expected);
        }
        // Redo replays the same three steps forwards, so the typed "12" comes back in one press.
        const QString again[] = {"12", "1234", "12345"};
        for (const QString& expected : again) {
            Key(c.redo.key, c.redo.modifiers);
            EXPECT_EQ(field->text(), expected);
        }
    }
}

// Covers both sets of shortcuts, Ctrl+C, X and V and the older Ctrl+Insert, Shift+Delete and
// Shift+Insert, in one running text where each step builds on the last.
TEST_F(Form1FieldTest, TheClipboardKeysCopyCutAndPaste) {
    field->clear();
    Type("123");
    Key(Qt::Key_Left, kShift);
    Key(Qt::Key_C, kCtrl);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
    // Copying leaves the selection standing, so this extends it from "3" to "23" instead of
    // starting a new one.
    Key(Qt::Key_Left, kShift);
    Key(Qt::Key_Insert, kCtrl);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "23");
    Key(Qt::Key_X, kCtrl);
    EXPECT_EQ(field->text(), "1");
    // The caret stands behind "1" after the cut, and each paste leaves it behind the inserted
    // text, so "23" twice gives "12323".
    Key(Qt::Key_V, kCtrl);
    Key(Qt::Key_Insert, kShift);
    EXPECT_EQ(field->text(), "12323");
    Key(Qt::Key_Left, kShift);
    Key(Qt::Key_Delete, kShift);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
    EXPECT_EQ(field->text(), "1232");
}

TEST_F(Form1FieldTest, TheMousePlacesTheCaretAndSelects) {
    field->clear();
    Type("12 34");
    Key(Qt::Key_Home);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, OnCharacter(1));
    EXPECT_EQ(field->cursorPosition(), 1);
    EXPECT_FALSE(field->hasSelectedText());

    // Shift keeps the caret's old place, 1, as the fixed end and moves the other to 3, which takes
    // in the "2" and the blank.
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::ShiftModifier, OnCharacter(3));
    EXPECT_EQ(field->selectedText(), "2 ");

    // The drag ends on the left half of character 2, so the selection covers offsets 0 to 2 and
    // leaves the blank out.
    const QPoint from = OnCharacter(0);
    const QPoint to = OnCharacter(2);
    QTest::mousePress(Window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Window(), to);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    EXPECT_EQ(field->selectedText(), "12");

    // The plain click drops the dragged selection first; the double click then takes the whole
    // word around offset 4.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, OnCharacter(4));
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, OnCharacter(4));
    EXPECT_EQ(field->selectedText(), "34");
}

// Relies on CharacterRect giving an empty rectangle for a character scrolled out of view. The
// forty digits are too wide for the field, so one end is hidden whenever the caret is at the
// other.
TEST_F(Form1FieldTest, TheLineScrollsToKeepTheCaretInViewBothWays) {
    field->clear();
    const QString digits = "1234567890123456789012345678901234567890";
    Type(digits);
    EXPECT_TRUE(CaretShows());
    EXPECT_TRUE(field->CharacterRect(0).isEmpty()) << "the start scrolled out of view";
    EXPECT_TRUE(field->rect().contains(field->CharacterRect(digits.size() - 1)));
    Key(Qt::Key_Home);
    EXPECT_TRUE(CaretShows());
    EXPECT_TRUE(field->rect().contains(field->CharacterRect(0)));
    EXPECT_TRUE(field->CharacterRect(digits.size() - 1).isEmpty()) << "the end scrolled out";
    // A click on the last character that shows, then Right keys walk on.
    for (int i = 0; i < 20; ++i) Key(Qt::Key_Right);
    // Twenty steps from the start put the caret at 20, directly behind character 19.
    EXPECT_TRUE(CaretShows());
    EXPECT_TRUE(field->rect().contains(field->CharacterRect(19)));
    // Ten deletions from the end leave 30 characters, so character 29 is the last and must have
    // come into view with the caret.
    Key(Qt::Key_End);
    for (int i = 0; i < 10; ++i) Key(Qt::Key_Backspace);
    EXPECT_TRUE(CaretShows());
    EXPECT_TRUE(field->rect().contains(field->CharacterRect(29)));
}

TEST_F(Form1FieldTest, AnInputMethodComposesAndSeesABoundedWindowOfText) {
    field->clear();
    // A preedit string is shown while composing but is not part of the text; the commit event
    // below inserts "34" in its place.
    Type("12");
    QInputMethodEvent composing("3", {});
    QApplication::sendEvent(field, &composing);
    EXPECT_EQ(field->text(), "12") << "a text being composed is not yet the field's";
    QInputMethodEvent commit;
    commit.setCommitString("34");
    QApplication::sendEvent(field, &commit);
    EXPECT_EQ(field->text(), "1234");

    const QString large(100000, u'7');
    field->setText(large);
    field->setCursorPosition(50000);
    // The cursor reported is an offset into this excerpt, not into the whole text, so the excerpt
    // from there on must match the full text from 50000 on.
    const QString around = field->inputMethodQuery(Qt::ImSurroundingText).toString();
    const int cursor = field->inputMethodQuery(Qt::ImCursorPosition).toInt();
    EXPECT_LE(around.size(), 4096);
    EXPECT_GT(cursor, 0);
    EXPECT_EQ(around.mid(cursor), large.mid(50000, around.size() - cursor));
    EXPECT_EQ(field->inputMethodQuery(Qt::ImTextBeforeCursor).toString(), around.left(cursor));
    EXPECT_TRUE(CaretShows());
}

TEST_F(Form1FieldTest, TenMebibytesPastedAreKeptWholeAndEditRight) {
    const QString large(10 * 1024 * 1024, u'7');
    field->clear();
    QGuiApplication::clipboard()->setText(large);
    Key(Qt::Key_V, kCtrl);
    // The lengths are compared first and fatally, so a shortened paste is reported as two numbers
    // rather than by printing millions of characters.
    ASSERT_EQ(field->text().size(), large.size());
    EXPECT_EQ(field->text(), large);
    EXPECT_TRUE(CaretShows());

    // The caret is behind the paste, so "1" goes to the end; after Home, "2" goes to the front.
    Key(Qt::Key_1);
    Key(Qt::Key_Home);
    Key(Qt::Key_2);
    EXPECT_TRUE(CaretShows());
    EXPECT_EQ(field->text(), "2" + large + "1");

    Key(Qt::Key_A, kCtrl);
    Key(Qt::Key_Delete);
    EXPECT_EQ(field->text(), "");
    // A single undo must bring back all 10,485,762 characters deleted at once.
    Key(Qt::Key_Z, kCtrl);
    EXPECT_EQ(field->text(), "2" + large + "1");
}

}  // namespace
}  // namespace skorvik
