// How a check box presents itself to assistive technology.

#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "controls/check_box_accessible.h"
#include "controls/vekCheckBox.h"

namespace skorvik {
namespace {

// The part of an event that is copied out inside the sink, so that no test has to hold on to the
// event itself.
struct Announcement {
    QObject* object;
    QAccessible::Event type;
    bool checkedChanged;
};

// Lives at namespace scope because the sink is a plain function pointer and cannot carry a log of
// its own.
std::vector<Announcement> announcements;

void Record(QAccessibleEvent* event) {
    bool checkedChanged = false;
    // Only a StateChanged event may be cast to the state-change class; events of other types are
    // logged with false.
    if (event->type() == QAccessible::StateChanged)
        checkedChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
    announcements.push_back({event->object(), event->type(), checkedChanged});
}

// Adds up comparisons as 0 or 1. State changes that do not concern the checked flag are left out.
int CheckedAnnouncementsFor(QObject* object) {
    int count = 0;
    for (const Announcement& a : announcements)
        count += a.object == object && a.type == QAccessible::StateChanged && a.checkedChanged;
    return count;
}

// Sends announcements to Record while a test runs. The log is emptied first, and the sink found at
// the start is put back at the end so that later tests do not inherit this one.
class CheckBoxAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        announcements.clear();
        previous = SetAnnouncementSink(Record);
    }
    void TearDown() override { SetAnnouncementSink(previous); }
    AnnouncementSink previous = nullptr;
};

TEST_F(CheckBoxAccessibility, IsACheckBoxNamedByItsCaptionWithItsState) {
    QWidget parent;
    auto* box = new TvekCheckBox(&parent);
    box->SetCaption(QStringLiteral("Личное мнение"));
    // The same interface is asked again after every change below, so its answers have to follow
    // the box.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::CheckBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Личное мнение"));
    EXPECT_TRUE(face->state().checkable);
    EXPECT_FALSE(face->state().checked);

    box->Click();
    EXPECT_TRUE(face->state().checked);
    EXPECT_EQ(CheckedAnnouncementsFor(box), 1);

    // With group index -1 a checked box is a latch, so the second click leaves it checked and the
    // count stays at 1.
    box->SetGroupIndex(-1);
    box->Click();
    EXPECT_EQ(CheckedAnnouncementsFor(box), 1) << "a refused change is not announced";

    box->SetCaption(QStringLiteral("Кто сильнее"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Кто сильнее"));
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // logged.
    ASSERT_FALSE(announcements.empty());
    EXPECT_EQ(announcements.back().type, QAccessible::NameChanged);
}

TEST_F(CheckBoxAccessibility, GroupUncheckIsAnnouncedAndTheToggleActionClicks) {
    QWidget parent;
    auto* first = new TvekCheckBox(&parent);
    auto* second = new TvekCheckBox(&parent);
    first->SetGroupIndex(1);
    second->SetGroupIndex(1);
    first->SetChecked(true);
    second->SetChecked(true);
    EXPECT_FALSE(first->Checked());
    // One announcement came from checking first, the other from second taking over the group.
    EXPECT_EQ(CheckedAnnouncementsFor(first), 2);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(first);
    ASSERT_NE(face, nullptr);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    int clicks = 0;
    // Connected only after the setup above, so the count covers nothing but the toggle action.
    QObject::connect(first, &TvekCheckBox::OnClick, [&] { ++clicks; });
    // At this point first is unchecked and second is checked, so one toggle has to change both
    // boxes.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(first->Checked());
    EXPECT_FALSE(second->Checked());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace skorvik
