#include "app/TRadioGroup.h"

#include <QRadioButton>

namespace {
constexpr int kItemLeft = 8;
constexpr int kFirstItemTop = 14;
constexpr int kItemWidth = 207;
constexpr int kItemHeight = 21;
}  // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

QRadioButton* TRadioGroup::AddItem(const QString& text) {
    auto* button = new QRadioButton(text, this);
    button->setGeometry(kItemLeft, kFirstItemTop + Count() * kItemHeight, kItemWidth,
                        kItemHeight);
    button->setAutoExclusive(true);
    buttons_.append(button);
    connect(button, &QRadioButton::toggled, this, &TRadioGroup::UpdateTabStops);
    UpdateTabStops();
    return button;
}

int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (buttons_[i]->isChecked())
            return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) {
        buttons_[index]->setChecked(true);  // auto-exclusive: clears the other
        return;
    }
    // An auto-exclusive button refuses to uncheck itself; lift that for a moment.
    for (QRadioButton* button : buttons_) {
        if (!button->isChecked())
            continue;
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    UpdateTabStops();
}

void TRadioGroup::UpdateTabStops() {
    // Qt's own rule leaves every button a tab stop while none is checked;
    // here the group is then skipped, as it has no choice to land on.
    for (QRadioButton* button : buttons_)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
