#pragma once

#include <QGroupBox>
#include <QList>
#include <QRadioButton>

namespace skorvik {

// An item of TRadioGroup: the whole item answers the mouse, not only its
// circle and text.
class TRadioItem : public QRadioButton {
    Q_OBJECT

public:
    explicit TRadioItem(QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};

// A captioned frame holding one column of radio buttons, with the selected
// item as an index: -1 for none, else 0 .. Count()-1.
//
// Keyboard: only the selected button is a tab stop (none while nothing is
// selected). Up and Left choose the previous item, Down and Right the next,
// wrapping around at both ends, and the focus moves with the choice. Disabling
// the group greys and disables every button and keeps the selection.
//
// Drawn as an etched frame whose top line runs through the middle of the
// caption, the caption standing on it 8 pixels from the left, so the items
// at their fixed places sit inside the frame.
//
// The caption names the group for assistive technology, which reads the
// items as the group's members. It is not QGroupBox's title: Qt labels every
// item with the title, and a screen reader then says the caption again
// with each item the arrows choose.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // Takes the radio buttons made inside the group, in the order they were
    // made, as its items; the window's form places them.
    void CollectItems();

    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Button(int index) const { return buttons_.at(index); }

    int ItemIndex() const;
    // Selects that item's button and clears the previous one; any index
    // outside 0 .. Count()-1 selects none.
    void SetItemIndex(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Takes the arrow keys from the items.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTabStops();
    // Chooses and focuses the item `step` places from item `from`, wrapping.
    void MoveChoice(int from, int step);

    QString caption_;
    QList<QRadioButton*> buttons_;
};

}  // namespace skorvik
