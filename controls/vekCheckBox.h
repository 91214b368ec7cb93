#pragma once

// TvekCheckBox: the program's own two-state switch. It shows a glyph, taken
// from the built-in glyph sheet (14 styles, four pictures each) or from two
// pictures the owner assigns, next to a one-line caption. It toggles on a
// left click, on the second press of a double click and on release of the
// space bar, tells its owner through OnClick, can join an exclusive group with
// sibling switches, sizes itself to glyph and caption, and paints through one
// shared off-screen buffer so it never flickers.

#include <functional>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace skorvik {

enum TvekCBAlignment { taLeftJustify = 0, taRightJustify = 1 };

class TvekCheckBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked NOTIFY CheckedChanged)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TvekCheckBox(QWidget* parent = nullptr);

    // Setting goes through the check rule:
    //   GroupIndex 0            : any change is taken.
    //   GroupIndex > 0          : checking unchecks the other checked siblings
    //                             of the same group; unchecking is refused
    //                             unless AllowAllUp.
    //   GroupIndex < 0 (latch)  : checking is taken, unchecking is refused.
    // A refused change is silent: no state change, no repaint.
    bool Checked() const;
    void SetChecked(bool value);

    // Turning it on fits the size at once; turning it off keeps the size.
    bool AutoSize() const;
    void SetAutoSize(bool value);

    // taRightJustify: glyph at the left edge, caption to its right.
    // taLeftJustify: caption at the left edge, glyph at the right edge.
    TvekCBAlignment Alignment() const;
    void SetAlignment(TvekCBAlignment value);

    // Only stored: no repaint, no member of the old or new group changes.
    int GroupIndex() const;
    void SetGroupIndex(int value);
    bool AllowAllUp() const;
    void SetAllowAllUp(bool value);

    // The control keeps its own copy; a null image returns that state to the
    // glyph sheet. Setting fits while AutoSize, then repaints.
    const QImage& GlyphChecked() const;
    void SetGlyphChecked(const QImage& glyph);
    const QImage& GlyphUnChecked() const;
    void SetGlyphUnChecked(const QImage& glyph);

    // 1-based style of the glyph sheet, clamped to 1 .. style count
    // (0 -> 1, -5 -> 1, 15 -> 14, 100 -> 14). With no sheet loaded it is 1.
    int Style() const;
    void SetStyle(int value);

    // The caption is drawn as one line of plain text ("&" is not a mnemonic).
    // A new caption refits while AutoSize only once the widget is created
    // (Qt::WA_WState_Created, set when its window is first shown); a new font,
    // the box's own or one inherited from the parent, refits while AutoSize
    // at any time.
    QString Caption() const;
    void SetCaption(const QString& caption);

    // Follows the parent's window colour until set, then stays.
    QColor Color() const;
    void SetColor(const QColor& color);

    // Toggle through the check rule, run OnClick (also when the rule refused),
    // then take the keyboard focus.
    void Click();
    // Tells every sibling of the same group that this one became checked.
    void NotifyGroup();
    // The fitted size: width = caption width + glyph box width + 4;
    // height = max(glyph box height, text height of "Wg" + 2).
    QSize sizeHint() const override;
    // Takes the fitted size and tells a layout, if any, that it changed.
    void FitToContent();

    // Runs on every key release that reaches the control, before the space bar
    // clicks; setting `key` to 0 cancels that click. A callback rather than a
    // signal: the one owner's handler answers through `key`, which a signal
    // with any number of receivers could not do.
    std::function<void(TvekCheckBox& sender, int& key, Qt::KeyboardModifiers modifiers)> OnKeyUp;

signals:
    // The user clicked (through Click()), also when the check rule refused.
    void OnClick();
    // The state changed, whoever changed it: the user, the program or
    // another member of the group.
    void CheckedChanged(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // A sibling of group `group` became checked.
    void GroupMemberChecked(int group, const TvekCheckBox* sender);
    QSize GlyphBox() const;
    // The control's own Enabled setting, whatever its parents say.
    bool OwnEnabled() const;
    QPalette::ColorGroup EnabledColourGroup() const;
    // What one paint shows, decided before any drawing (vekCheckBox.cpp).
    struct Look;
    Look CurrentLook() const;
    void PaintInto(QImage& buffer) const;
    // The picture the glyph box shows now: the user glyph of the checked
    // state, else the sheet's cell of style and state, else a null image.
    QImage CurrentGlyph() const;

    bool pressPending_ = false;
    bool checked_ = false;
    bool autoSize_ = true;
    TvekCBAlignment alignment_ = taRightJustify;
    int groupIndex_ = 0;
    bool allowAllUp_ = true;
    QImage glyphChecked_;
    QImage glyphUnChecked_;
    int style_ = 1;
    QString caption_;
    QColor color_;
    bool colorSet_ = false;
};

}  // namespace skorvik
