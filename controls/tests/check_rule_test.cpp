// The check rule and the group broadcast, driven by code and by clicks.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QWidget>

#include "controls/vekCheckBox.h"

#include "check_box_events.h"

namespace skorvik {
namespace {

// Drives real TvekCheckBox objects through SetChecked, the Checked property, Click and mouse
// events, and checks the state, the CheckedChanged signals and the OnClick calls separately. The
// rows of kRuleCases run once by code and once by mouse; the group tests then put several boxes
// under one parent and follow what checking one does to the others. Parent and group index
// together decide who is affected. Boxes are brought to their starting state before a log or spy
// is attached, so only the step under test is counted.
struct RuleCase {
    const char* name;
    int groupIndex;
    bool allowAllUp;
    bool from;
    bool to;
    bool expected;
};

// The rule itself is tested on its own (check_box_rules_test.cpp); these rows
// show that the box hands it its own group, all-up setting and state, and
// reports what the rule decided.
const RuleCase kRuleCases[] = {
    {"independent checks", 0, true, false, true, true},
    {"group with all-up unchecks", 2, true, true, false, false},
    {"group without all-up refuses to uncheck", 2, false, true, false, true},
    {"latch refuses to uncheck", -1, true, true, false, true},
};

// A box alone under a parent, brought to `from` before the group is set.
std::unique_ptr<TvekCheckBox> BoxFor(QWidget& parent, const RuleCase& c) {
    auto box = std::make_unique<TvekCheckBox>(&parent);
    box->SetChecked(c.from);
    box->SetGroupIndex(c.groupIndex);
    box->SetAllowAllUp(c.allowAllUp);
    return box;
}

TEST(CheckRule, SettingCheckedByCode) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        // Both `parent` and the unique_ptr own the box. Because `box` is declared later it is
        // destroyed first and leaves the parent's child list; in the other order it would be
        // deleted twice.
        auto box = BoxFor(parent, c);
        test::ClickLog log(*box);
        QSignalSpy changes(box.get(), &TvekCheckBox::CheckedChanged);
        box->SetChecked(c.to);
        EXPECT_EQ(box->Checked(), c.expected);
        EXPECT_EQ(log.count(), 0) << "setting by code is no click";
        // `expected` differs from `from` just when the rule took the value: the first two rows
        // give one signal, the two refusing rows none.
        EXPECT_EQ(changes.count(), c.expected != c.from ? 1 : 0)
            << "a change is reported once, a refusal or the same value not at all";
    }
}

TEST(CheckRule, TheCheckedPropertyGoesThroughTheRule) {
    QWidget parent;
    auto* latch = new TvekCheckBox(&parent);
    latch->SetGroupIndex(-1);
    QSignalSpy changes(latch, &TvekCheckBox::CheckedChanged);
    // setProperty returns true only for a declared property. For an unknown name it would add a
    // dynamic property, return false and leave the box as it was.
    ASSERT_TRUE(latch->setProperty("Checked", true));
    EXPECT_TRUE(latch->property("Checked").toBool());
    latch->setProperty("Checked", false);
    EXPECT_TRUE(latch->Checked()) << "a latch does not uncheck through its property either";
    // Two writes but one signal: it comes from the checking, so its argument is true, and the
    // refused uncheck adds none.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toBool(), true);
}

TEST(CheckRule, ClickingRunsTheRuleAndAlwaysNotifies) {
    // `to` is not read here. A click asks for the opposite of the current state, and in each row
    // `to` is the opposite of `from`, so `expected` holds for both tests. A row with equal values
    // would suit only the test by code.
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        test::BoxInWindow shown;
        TvekCheckBox& box = *shown.box;
        box.SetChecked(c.from);
        box.SetGroupIndex(c.groupIndex);
        box.SetAllowAllUp(c.allowAllUp);
        ASSERT_TRUE(shown.Show());
        test::ClickLog log(box);
        test::Press(box, {5, 5});
        test::Release(box, {5, 5});
        EXPECT_EQ(box.Checked(), c.expected);
        // ASSERT and not EXPECT, because checkedSeen[0] is read next and needs an entry.
        ASSERT_EQ(log.count(), 1) << "OnClick runs also when the rule refused";
        EXPECT_EQ(log.checkedSeen[0], c.expected) << "OnClick sees the new state";
    }
}

// Three boxes of one group under one parent, with other children between.
struct Group {
    // The children belong to `parent` and die with it; `boxes` holds plain pointers. The labels
    // make sure that the parent's children include widgets that are not check boxes, before and
    // after the members.
    explicit Group(bool allowAllUp, int group = 1) {
        new QLabel(QStringLiteral("not a check box"), &parent);
        for (int i = 0; i < 3; ++i) {
            boxes.push_back(new TvekCheckBox(&parent));
            boxes.back()->SetGroupIndex(group);
            boxes.back()->SetAllowAllUp(allowAllUp);
        }
        new QLabel(QStringLiteral("after the boxes"), &parent);
    }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (auto* box : boxes) states.push_back(box->Checked());
        return states;
    }
    QWidget parent;
    std::vector<TvekCheckBox*> boxes;
};

TEST(CheckBoxGroup, WithoutAllUpTheCheckedMemberStaysAndAnotherTakesOver) {
    Group group(false);
    group.boxes[0]->SetChecked(true);
    test::ClickLog first(*group.boxes[0]);
    test::ClickLog third(*group.boxes[2]);
    QSignalSpy firstChanges(group.boxes[0], &TvekCheckBox::CheckedChanged);

    // Box 0 is already checked and all-up is off, so the click is refused, yet its OnClick still
    // runs.
    group.boxes[0]->Click();
    EXPECT_EQ(group.States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(first.count(), 1);

    // The broadcast has to uncheck box 0 although a direct SetChecked(false) on it would be
    // refused, so it cannot go through the same rule.
    group.boxes[2]->Click();
    EXPECT_EQ(group.States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(third.count(), 1);
    EXPECT_EQ(first.count(), 1) << "the member unchecked by its group gets no OnClick";
    ASSERT_EQ(firstChanges.count(), 1) << "but it reports its change";
    EXPECT_EQ(firstChanges.at(0).at(0).toBool(), false);
}

TEST(CheckBoxGroup, WithAllUpTheGroupCanBeLeftEmpty) {
    Group group(true);
    group.boxes[1]->Click();
    EXPECT_EQ(group.States(), (std::vector<bool>{false, true, false}));
    group.boxes[1]->Click();
    EXPECT_EQ(group.States(), (std::vector<bool>{false, false, false}));
}

TEST(CheckBoxGroup, CheckingByCodeUnchecksEveryOtherCheckedMember) {
    // Joining a group does not touch anybody: three checked members share it
    // until the next one becomes checked.
    Group group(false, 0);
    group.boxes[0]->SetChecked(true);
    group.boxes[2]->SetChecked(true);
    // Created after Group's constructor has run, so it follows the trailing label in the parent's
    // child list.
    auto* last = new TvekCheckBox(&group.parent);
    last->SetChecked(true);
    for (auto* box : group.boxes) box->SetGroupIndex(4);
    last->SetGroupIndex(4);
    EXPECT_EQ(group.States(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(last->Checked());

    group.boxes[1]->SetChecked(true);
    EXPECT_EQ(group.States(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(last->Checked()) << "the broadcast reaches the last child too";
}

TEST(CheckBoxGroup, OtherGroupsLatchesAndOtherParentsAreUntouched) {
    QWidget parent;
    QWidget otherParent;
    auto* member = new TvekCheckBox(&parent);
    auto* otherGroup = new TvekCheckBox(&parent);
    auto* latch = new TvekCheckBox(&parent);
    auto* independent = new TvekCheckBox(&parent);
    auto* elsewhere = new TvekCheckBox(&otherParent);
    member->SetGroupIndex(1);
    otherGroup->SetGroupIndex(2);
    latch->SetGroupIndex(-1);
    elsewhere->SetGroupIndex(1);
    // No two of these share a group under one parent, so all four can be checked side by side.
    // `elsewhere` has the index of `member` but another parent.
    for (auto* box : {otherGroup, latch, independent, elsewhere}) box->SetChecked(true);

    member->SetChecked(true);
    EXPECT_TRUE(otherGroup->Checked());
    EXPECT_TRUE(latch->Checked());
    EXPECT_TRUE(independent->Checked());
    EXPECT_TRUE(elsewhere->Checked()) << "groups under different parents are independent";

    // Checking a latch broadcasts nothing.
    auto* secondLatch = new TvekCheckBox(&parent);
    // Both latches carry -1, so comparing indices alone would uncheck the first one. A negative
    // index must not count as a shared group.
    secondLatch->SetGroupIndex(-1);
    secondLatch->SetChecked(true);
    EXPECT_TRUE(latch->Checked());
    EXPECT_TRUE(member->Checked());
}

TEST(CheckBoxGroup, NotifyingWithoutGroupOrParentDoesNothing) {
    TvekCheckBox orphan;
    orphan.SetGroupIndex(1);
    orphan.SetChecked(true);
    // The box is in group 1 but has no parent, so there are no siblings to look through and the
    // call must cope with that.
    orphan.NotifyGroup();
    EXPECT_TRUE(orphan.Checked());

    QWidget parent;
    auto* sender = new TvekCheckBox(&parent);
    auto* checked = new TvekCheckBox(&parent);
    checked->SetChecked(true);
    // Both boxes still have the index 0, so a broadcast that took 0 for a group would uncheck
    // `checked`.
    sender->NotifyGroup();
    EXPECT_TRUE(checked->Checked()) << "group 0 is no group";
}

}  // namespace
}  // namespace skorvik
