#include "app/widgets/TRadioGroup.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

namespace skorvik {
namespace {
constexpr int kCaptionLeft = 8;

// -1 for the keys that choose the previous item, +1 for the next, else 0.
int ArrowStep(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Left: return -1;
        case Qt::Key_Down:
        case Qt::Key_Right: return 1;
        default: return 0;
    }
}

}  // namespace

TRadioItem::TRadioItem(QWidget* parent) : QRadioButton(parent) {}

bool TRadioItem::hitButton(const QPoint& pos) const { return rect().contains(pos); }

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

void TRadioGroup::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void TRadioGroup::CollectItems() {
    for (QRadioButton* button : findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (buttons_.contains(button)) continue;
        // Qt's own arrow handling goes by geometry: in one column Left and
        // Right find nothing and Down stops at the last item.
        button->installEventFilter(this);
        buttons_.append(button);
        connect(button, &QRadioButton::toggled, this, &TRadioGroup::UpdateTabStops);
    }
    UpdateTabStops();
}

int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (buttons_[i]->isChecked()) return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) {
        buttons_[index]->setChecked(true);  // auto-exclusive: clears the other
        return;
    }
    // An auto-exclusive button refuses to uncheck itself; lift that for a moment.
    for (QRadioButton* button : buttons_) {
        if (!button->isChecked()) continue;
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

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int step = ArrowStep(static_cast<QKeyEvent*>(event)->key());
        const auto item = std::find(buttons_.cbegin(), buttons_.cend(), watched);
        if (step != 0 && item != buttons_.cend()) {
            MoveChoice(static_cast<int>(item - buttons_.cbegin()), step);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void TRadioGroup::MoveChoice(int from, int step) {
    const int to = ((from + step) % Count() + Count()) % Count();
    QRadioButton* item = buttons_[to];
    item->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // As a click on it: checked, the others cleared.
    item->click();
}

void TRadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    painter.setPen(shadow);
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(highlight);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));

    if (caption_.isEmpty()) return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(caption_) + 2, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace skorvik
