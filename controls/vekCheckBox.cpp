#include "controls/vekCheckBox.h"

#include <cmath>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/check_box_accessible.h"
#include "controls/check_box_geometry.h"
#include "controls/check_box_rules.h"
#include "controls/focus_outline.h"
#include "controls/glyph_sheet.h"
#include "controls/glyph_state.h"
#include "controls/keyed_glyph.h"
#include "controls/paint_buffer.h"

namespace {

// The module's start: load the shared glyph sheet and make the check box
// known to assistive technology. It runs when the application object is
// created, so before any window exists. A startup function rather than a
// plain static initialiser because loading a picture from the resource system
// is safer once Qt's own statics are up; it cannot be dropped by the linker
// because it lives in the same object file as the class every user of the
// check box needs. GlyphSheet() also loads on first use, so nothing depends
// on the order alone. The sheet and the paint buffer are plain images that
// the runtime frees after main() returns, when every check box is gone.
void StartCheckBoxModule() {
    skorvik::GlyphSheet();
    skorvik::InstallCheckBoxAccessibility();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartCheckBoxModule)

namespace skorvik {

TvekCheckBox::TvekCheckBox(QWidget* parent) : QWidget(parent) {
    resize(100, 17);
    // A tab stop, but a mouse press does not take the focus: only Click()
    // does, after OnClick has run, so OnClick still sees the control that
    // had the focus before, and a press released elsewhere or a right or
    // middle click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Every pixel comes from the paint buffer: no background erase before a
    // paint, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

bool TvekCheckBox::Checked() const { return checked_; }

void TvekCheckBox::SetChecked(bool value) {
    if (!CheckRuleTakes(checked_, value, groupIndex_, allowAllUp_)) return;
    const bool changed = value != checked_;
    checked_ = value;
    update();
    AnnounceCheckedChange(*this);
    if (changed) emit CheckedChanged(checked_);
    if (groupIndex_ > 0 && checked_) NotifyGroup();
}

bool TvekCheckBox::AutoSize() const { return autoSize_; }

void TvekCheckBox::SetAutoSize(bool value) {
    if (value == autoSize_) return;
    autoSize_ = value;
    if (autoSize_) FitToContent();
}

TvekCBAlignment TvekCheckBox::Alignment() const { return alignment_; }

void TvekCheckBox::SetAlignment(TvekCBAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    update();
}

int TvekCheckBox::GroupIndex() const { return groupIndex_; }
void TvekCheckBox::SetGroupIndex(int value) { groupIndex_ = value; }
bool TvekCheckBox::AllowAllUp() const { return allowAllUp_; }
void TvekCheckBox::SetAllowAllUp(bool value) { allowAllUp_ = value; }

const QImage& TvekCheckBox::GlyphChecked() const { return glyphChecked_; }

void TvekCheckBox::SetGlyphChecked(const QImage& glyph) {
    glyphChecked_ = glyph.copy();
    if (autoSize_) FitToContent();
    update();
}

const QImage& TvekCheckBox::GlyphUnChecked() const { return glyphUnChecked_; }

void TvekCheckBox::SetGlyphUnChecked(const QImage& glyph) {
    glyphUnChecked_ = glyph.copy();
    if (autoSize_) FitToContent();
    update();
}

int TvekCheckBox::Style() const { return style_; }

void TvekCheckBox::SetStyle(int value) {
    style_ = ClampStyle(value, StyleCount(GlyphSheet()));
    update();
}

QString TvekCheckBox::Caption() const { return caption_; }

void TvekCheckBox::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    // Only once the widget is created: before that the owner is still laying
    // out its window and sets the size it wants.
    if (autoSize_ && testAttribute(Qt::WA_WState_Created)) FitToContent();
    update();
    AnnounceNameChange(*this);
}

QColor TvekCheckBox::Color() const {
    return colorSet_ ? color_ : palette().color(QPalette::Window);
}

void TvekCheckBox::SetColor(const QColor& color) {
    color_ = color;
    colorSet_ = true;
    update();
}

void TvekCheckBox::Click() {
    QPointer<TvekCheckBox> self(this);
    SetChecked(!checked_);
    emit OnClick();
    if (self) setFocus(Qt::OtherFocusReason);
}

void TvekCheckBox::NotifyGroup() {
    if (groupIndex_ == 0 || parentWidget() == nullptr) return;
    // Every child hears it, this one included, in the parent's child order.
    const QObjectList siblings = parentWidget()->children();
    for (QObject* child : siblings) {
        if (auto* box = qobject_cast<TvekCheckBox*>(child))
            box->GroupMemberChecked(groupIndex_, this);
    }
}

void TvekCheckBox::GroupMemberChecked(int group, const TvekCheckBox* sender) {
    // Unchecked directly, past the check rule: AllowAllUp must not keep two
    // members of a group checked.
    if (group != groupIndex_ || sender == this || !checked_) return;
    checked_ = false;
    update();
    AnnounceCheckedChange(*this);
    emit CheckedChanged(false);
}

QSize TvekCheckBox::GlyphBox() const {
    const QImage& sheet = GlyphSheet();
    const QSize cell = sheet.isNull() ? QSize(0, 0) : QSize(sheet.height(), sheet.height());
    const auto source = [&](const QImage& user) { return user.isNull() ? cell : user.size(); };
    return GlyphBoxSize(source(glyphChecked_), source(glyphUnChecked_));
}

QSize TvekCheckBox::sizeHint() const {
    const QFontMetrics metrics(font());
    return FittedSize(GlyphBox(), metrics.horizontalAdvance(caption_), metrics.height());
}

void TvekCheckBox::FitToContent() {
    resize(sizeHint());
    updateGeometry();
}

bool TvekCheckBox::OwnEnabled() const {
    // Qt's isEnabled() is also false inside a disabled parent; the look
    // follows the control's own setting only.
    return !testAttribute(Qt::WA_ForceDisabled);
}

QPalette::ColorGroup TvekCheckBox::EnabledColourGroup() const {
    // Inside a disabled parent the palette's current group is the disabled
    // one; an enabled control keeps its enabled colours there.
    return isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

void TvekCheckBox::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    QImage& buffer = PaintBufferFor(size(), ratio);
    PaintInto(buffer);
    QPainter screen(this);
    screen.drawImage(QRectF(rect()), buffer, QRectF(0, 0, width() * ratio, height() * ratio));
}

QImage TvekCheckBox::CurrentGlyph() const {
    const QImage& user = checked_ ? glyphChecked_ : glyphUnChecked_;
    if (!user.isNull()) return user;
    const QImage& sheet = GlyphSheet();
    if (sheet.isNull()) return {};
    return sheet.copy(SheetCell(sheet, style_, GlyphStateOf(checked_, OwnEnabled())));
}

// A disabled caption is engraved: drawn in the shadow colour over a copy in
// the highlight colour one pixel lower right, the same on every desktop.
constexpr QColor kDisabledCaptionHighlight(255, 255, 255);
constexpr QColor kDisabledCaptionShadow(128, 128, 128);

struct TvekCheckBox::Look {
    QRect area;
    QColor background;
    QImage glyph;  // already keyed to the background; null: none
    QRect glyphPlace;
    QString caption;  // empty: no caption drawn
    QFont font;
    QRect captionClip;
    QPointF captionOrigin;
    bool engraved = false;
    QColor captionColour;
    bool focusOutline = false;  // around the caption rectangle
    QRect captionRect;
};

TvekCheckBox::Look TvekCheckBox::CurrentLook() const {
    Look look;
    look.area = rect();
    look.background = Color();

    const QSize box = GlyphBox();
    const QImage glyph = CurrentGlyph();
    if (!glyph.isNull()) {
        look.glyph = KeyedGlyph(glyph, look.background);
        look.glyphPlace = GlyphPlace(GlyphBoxRect(alignment_, size(), box), glyph.size());
    }

    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(caption_), metrics.height());
    const QRect captionRect = CaptionRect(alignment_, size(), box.width(), text);
    const QRect inner = captionRect.adjusted(1, 1, -1, -1);
    if (inner.isValid() && !caption_.isEmpty()) {
        look.caption = caption_;
        look.font = font();
        look.captionClip = inner;
        look.captionOrigin = QPointF(inner.left(), inner.top() + metrics.ascent());
        look.engraved = !OwnEnabled();
        look.captionColour = look.engraved
                                 ? kDisabledCaptionShadow
                                 : palette().color(EnabledColourGroup(), QPalette::WindowText);
    }
    look.captionRect = captionRect;
    look.focusOutline = hasFocus() && !caption_.isEmpty();
    return look;
}

void TvekCheckBox::PaintInto(QImage& buffer) const {
    const Look look = CurrentLook();
    QPainter painter(&buffer);
    painter.fillRect(look.area, look.background);
    // At a device pixel ratio above 1 the painter scales the glyph without
    // smoothing, pixel by pixel, as pixel art must be.
    if (!look.glyph.isNull()) painter.drawImage(look.glyphPlace, look.glyph);
    if (!look.caption.isEmpty()) {
        painter.setFont(look.font);
        painter.setClipRect(look.captionClip);
        if (look.engraved) {
            painter.setPen(kDisabledCaptionHighlight);
            painter.drawText(look.captionOrigin + QPointF(1, 1), look.caption);
        }
        painter.setPen(look.captionColour);
        painter.drawText(look.captionOrigin, look.caption);
    }
    painter.end();
    if (look.focusOutline) InvertDottedOutline(buffer, look.captionRect);
}

// Resizing, focus and changes of enabled, font and palette repaint through
// QWidget's own handlers.
void TvekCheckBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) pressPending_ = false;
    if (event->type() == QEvent::FontChange && autoSize_) FitToContent();
}

void TvekCheckBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressPending_ = true;
    event->accept();
}

void TvekCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPointF at = event->position();
    const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    const bool clicks = pressPending_ && rect().contains(pixel);
    pressPending_ = false;
    event->accept();
    if (clicks) Click();
}

void TvekCheckBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The second press of a double click clicks at once; the release after it
    // must not click again.
    pressPending_ = false;
    event->accept();
    Click();
}

void TvekCheckBox::keyPressEvent(QKeyEvent* event) {
    // The space bar clicks on release only; pressing and auto-repeat do nothing.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TvekCheckBox::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    int key = event->key();
    QPointer<TvekCheckBox> self(this);
    if (OnKeyUp) OnKeyUp(*this, key, event->modifiers());
    if (!self) return;
    if (key == Qt::Key_Space) {
        event->accept();
        Click();
    } else {
        event->ignore();
    }
}

}  // namespace skorvik
