// Mouse and keys as they arrive from the window system, sent to the window
// itself so the toolkit's own focus handling runs: what takes the focus when
// the opinion switch is pressed, what a pasted text leaves in a field, and
// how the arrow keys move the who-is-stronger choice.
#include <functional>
#include <vector>

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QWindow>

#include "controls/vekCheckBox.h"

#include "app/testing/form1_fixture.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TRadioGroup.h"

namespace skorvik {
namespace {

// Aims events at the window by position or by focus, so a test sees which control the toolkit
// picks, including any change of focus a click causes.
class Form1InputTest : public Form1Test {
protected:
    QWindow* Window() const { return form->windowHandle(); }

    // A point of `control` in the window's coordinates.
    QPoint At(const QWidget* control, QPoint local) const {
        // mapTo needs the control to be a descendant of the form, as those found through Find are.
        return control->mapTo(form.get(), local);
    }
    QPoint Centre(const QWidget* control) const { return At(control, control->rect().center()); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window(), key, modifiers);
    }
    void Type(const char* text) {
        // Stops at the terminating zero, so the empty `typedBefore` of a paste case sends no key.
        for (const char* c = text; *c != 0; ++c) QTest::keyClick(Window(), *c);
    }

    QRadioButton* Item(int index) const {
        return Find<TRadioGroup>(*form, "RadioGroup1")->Button(index);
    }
};

// What happened around each OnClick of the switch.
struct SwitchLog {
    // Both lists grow by one entry per OnClick, so their size is the number of clicks and equal
    // indexes belong to the same click.
    std::vector<bool> checkedSeen;
    std::vector<QWidget*> focusSeen;
};

// `act` receives window coordinates, one point on the switch and one on bare window. `clicks` is
// how many OnClick signals the action must cause.
struct FocusCase {
    const char* what;
    std::function<void(QWindow* window, QPoint onSwitch, QPoint elsewhere)> act;
    int clicks;
    bool switchFocusedAfter;
};

TEST_F(Form1InputTest, OnlyAClickMovesTheFocusToTheSwitchAndOnlyAfterOnClick) {
    const FocusCase cases[] = {
        {"left click",
         [](QWindow* w, QPoint on, QPoint) { QTest::mouseClick(w, Qt::LeftButton, {}, on); }, 1,
         true},
        {"left press dragged away and released outside",
         [](QWindow* w, QPoint on, QPoint away) {
             // Press and release happen at different places: letting go outside the switch cancels
             // the click, so neither state nor focus changes.
             QTest::mousePress(w, Qt::LeftButton, {}, on);
             QTest::mouseMove(w, away);
             QTest::mouseRelease(w, Qt::LeftButton, {}, away);
         },
         0, false},
        {"right click",
         [](QWindow* w, QPoint on, QPoint) { QTest::mouseClick(w, Qt::RightButton, {}, on); }, 0,
         false},
        {"middle click",
         [](QWindow* w, QPoint on, QPoint) { QTest::mouseClick(w, Qt::MiddleButton, {}, on); }, 0,
         false},
        {"left press without its release",
         [](QWindow* w, QPoint on, QPoint) { QTest::mousePress(w, Qt::LeftButton, {}, on); }, 0,
         false},
        {"double click",
         [](QWindow* w, QPoint on, QPoint) { QTest::mouseDClick(w, Qt::LeftButton, {}, on); }, 2,
         true},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The old window is destroyed and a new one opened, so every case starts with the switch
        // off and the focus in Edit1.
        form.reset();
        Open();
        ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
        SwitchLog log;
        // The lambda refers to this pass's log, and the form as context ends the connection when
        // it is destroyed. Nothing may click the switch between the end of a pass and the next
        // reset.
        QObject::connect(
            Find<TvekCheckBox>(*form, "vekCheckBox1"), &skorvik::TvekCheckBox::OnClick, form.get(),
            [&] {
                log.checkedSeen.push_back(Find<TvekCheckBox>(*form, "vekCheckBox1")->Checked());
                log.focusSeen.push_back(Focused());
            });

        // Below the switch, left of the group: plain window.
        c.act(Window(), Centre(Find<TvekCheckBox>(*form, "vekCheckBox1")), QPoint(20, 430));

        EXPECT_EQ(log.checkedSeen.size(), static_cast<std::size_t>(c.clicks));
        // Each click flips the switch, which starts off: one leaves it on, two bring it back to
        // off.
        EXPECT_EQ(Find<TvekCheckBox>(*form, "vekCheckBox1")->Checked(), c.clicks % 2 == 1);
        if (c.clicks > 0) {
            EXPECT_TRUE(log.checkedSeen[0]) << "OnClick sees the new state";
            EXPECT_EQ(log.focusSeen[0], Find<TEdit>(*form, "Edit1"))
                << "OnClick still sees the previous focus";
        }
        // The casts give both branches of the conditional one type, since a switch pointer and a
        // field pointer have no conversion to each other.
        EXPECT_EQ(Focused(), c.switchFocusedAfter
                                 ? static_cast<QWidget*>(Find<TvekCheckBox>(*form, "vekCheckBox1"))
                                 : static_cast<QWidget*>(Find<TEdit>(*form, "Edit1")));
        // A double click is two full clicks, so the handler sees on and then off.
        if (c.clicks == 2) {
            EXPECT_EQ(log.checkedSeen, (std::vector<bool>{true, false}));
        }
    }
}

// The keyboard path differs from the mouse path: the switch already has the focus when OnClick
// comes, so the log must show the switch itself and not the field before it.
TEST_F(Form1InputTest, TabStillReachesTheSwitchAndItsSpaceClicksOnRelease) {
    SwitchLog log;
    QObject::connect(
        Find<TvekCheckBox>(*form, "vekCheckBox1"), &skorvik::TvekCheckBox::OnClick, form.get(),
        [&] {
            log.checkedSeen.push_back(Find<TvekCheckBox>(*form, "vekCheckBox1")->Checked());
            log.focusSeen.push_back(Focused());
        });
    // The switch comes just before Edit1 in tab order, so one step back from the starting focus
    // reaches it.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), Find<TvekCheckBox>(*form, "vekCheckBox1"));
    QTest::keyPress(Window(), Qt::Key_Space);
    EXPECT_TRUE(log.checkedSeen.empty()) << "the press alone does nothing";
    QTest::keyRelease(Window(), Qt::Key_Space);
    EXPECT_EQ(log.checkedSeen, (std::vector<bool>{true}));
    EXPECT_EQ(log.focusSeen, (std::vector<QWidget*>{Find<TvekCheckBox>(*form, "vekCheckBox1")}));
    // Turning the switch on also enables the group of choices.
    EXPECT_TRUE(Find<TRadioGroup>(*form, "RadioGroup1")->isEnabled());
}

// One row: `typedBefore` is typed, the caret moved, `clipboard` pasted, and `fieldAfter` is the
// whole text expected. With "ab", one step left and "10\n20", the paste lands between the letters
// and gives "a10b".
struct PasteCase {
    const char* what;
    const char* typedBefore;
    int caretLeft;  // caret moved this many characters left of the end
    QString clipboard;
    QString fieldAfter;
};

TEST_F(Form1InputTest, CtrlVKeepsWhatComesBeforeTheFirstLineBreak) {
    // Longer than the 32767 characters a QLineEdit takes by default, so a field left with that
    // limit would cut it.
    const QString longNumber(40000, QLatin1Char('7'));
    const PasteCase cases[] = {
        {"one spreadsheet cell: a line end", "", 0, "10\n", "10"},
        {"carriage return and line feed", "", 0, "10\r\n", "10"},
        {"a lone carriage return", "", 0, "10\r20", "10"},
        {"several lines", "", 0, "10\n20\n30\n", "10"},
        {"a tab stays for the reading rule to judge", "", 0, "1\t0\n", "1\t0"},
        {"into the middle of a typed text", "ab", 1, "10\n20", "a10b"},
        {"nothing before the line break", "5", 0, "\n10", "5"},
        {"no length limit", "", 0, longNumber, longNumber},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Also puts the caret at 0, so after typing it stands at the end and `caretLeft` counts
        // from there.
        Find<TEdit>(*form, "Edit1")->clear();
        Type(c.typedBefore);
        for (int i = 0; i < c.caretLeft; ++i) Key(Qt::Key_Left);
        QGuiApplication::clipboard()->setText(c.clipboard);
        Key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
        EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), c.fieldAfter);
    }

    // The paste is one step to undo of its own, as with any paste.
    Find<TEdit>(*form, "Edit1")->clear();
    Type("4");
    QGuiApplication::clipboard()->setText("10\n");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "410");
    // Undo removes the pasted "10" but not the "4" typed just before it, which shows the two were
    // not merged.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "4");
}

TEST_F(Form1InputTest, ASpreadsheetCellPastedFromTheContextMenuReadsAsItsNumber) {
    QGuiApplication::clipboard()->setText("10\r\n");
    QTest::mouseClick(Window(), Qt::RightButton, {}, Centre(Find<TEdit>(*form, "Edit1")));
    QMenu* menu = nullptr;
    // The menu may open only after further events have run, so the wait keeps processing them
    // until a popup is active.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QAction* paste = nullptr;
    // The label may carry its shortcut behind the name, so only the beginning is matched, with the
    // ampersand that marks the mnemonic. This needs the English label.
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&Paste")) paste = action;
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    // The menu is a window of its own and gets the click through its own handle, so it must be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      menu->actionGeometry(paste).center());
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "10");

    // With all 32 fields filled this way the forecast reads the numbers.
    for (TEdit* edit : form->findChildren<TEdit*>()) {
        // Edit1 was filled from the menu; pasting again could turn its "10" into "1010".
        if (edit == Find<TEdit>(*form, "Edit1")) continue;
        edit->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(edit->text(), "10") << edit->objectName().toStdString();
    }
    QTest::mouseClick(Window(), Qt::LeftButton, {}, Centre(Find<TButton>(*form, "Button1")));
    // Line count and first line together tell the two reports apart, so a field that kept its line
    // break would show up here as an error report.
    for (const QPlainTextEdit* pane : {Find<TMemo>(*form, "Memo2"), Find<TMemo>(*form, "Memo3")}) {
        EXPECT_EQ(Lines(pane).size(), 6) << "the forecast report, not the error report";
        EXPECT_NE(Lines(pane).value(0), kErrorReport.front());
    }
}

TEST_F(Form1InputTest, ADroppedTextKeepsItsFirstLine) {
    // The offscreen platform has no drag and drop of its own, so the drop
    // arrives as the toolkit delivers it to the field.
    QMimeData data;
    // Only "12" may arrive: the text is cut at the first line break, here a carriage return.
    data.setText("12\r\n15\r\n");
    const QPointF at = Find<TEdit>(*form, "Edit2")->rect().center();
    // A real drag offers the drop only to a widget that accepted the enter event, so that
    // acceptance is required before the drop is sent.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Find<TEdit>(*form, "Edit2"), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Find<TEdit>(*form, "Edit2"), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // A move would tell the source to delete its text; a copy leaves it alone.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(Find<TEdit>(*form, "Edit2")->text(), "12");
}

TEST_F(Form1InputTest, ArrowKeysWalkTheGroupBothWaysAndWrap) {
    // The group is disabled until the switch is on, and disabled items cannot take the focus.
    QTest::mouseClick(Window(), Qt::LeftButton, {},
                      Centre(Find<TvekCheckBox>(*form, "vekCheckBox1")));
    ASSERT_TRUE(Find<TRadioGroup>(*form, "RadioGroup1")->isEnabled());
    // Into the group by keyboard, from Edit12.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, Centre(Find<TEdit>(*form, "Edit12")));
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Item(0));

    struct Step {
        Qt::Key key;
        int index;
    };
    // The steps run on from one another, starting at item 0, so each index depends on the row
    // before. Down from 2 wraps to 0 and Up from 0 wraps to 2; the last step leaves item 1 chosen.
    const Step steps[] = {
        {Qt::Key_Down, 1},  {Qt::Key_Down, 2},  {Qt::Key_Down, 0}, {Qt::Key_Right, 1},
        {Qt::Key_Right, 2}, {Qt::Key_Right, 0}, {Qt::Key_Up, 2},   {Qt::Key_Up, 1},
        {Qt::Key_Left, 0},  {Qt::Key_Left, 2},  {Qt::Key_Left, 1},
    };
    int n = 0;
    for (const Step& step : steps) {
        // The number goes into the failure message, since several steps share the same key.
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        Key(step.key);
        EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), step.index);
        EXPECT_EQ(Focused(), Item(step.index)) << "the focus moves with the choice";
    }
    // The chosen item is the group's one tab stop.
    Key(Qt::Key_Tab);
    // One Tab leaves the group from item 1 without stopping at item 2, and Shift+Tab returns to
    // the chosen item rather than to the first or last.
    EXPECT_EQ(Focused(), Find<TButton>(*form, "Button1"));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), Item(1));
}

}  // namespace
}  // namespace skorvik
