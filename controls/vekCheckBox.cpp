#include "controls/vekCheckBox.h"

TvekCheckBox::TvekCheckBox(QWidget* parent) : QWidget(parent)
{
    resize(100, 17);
    setFocusPolicy(Qt::StrongFocus);
}

TvekCheckBox::~TvekCheckBox() = default;

bool TvekCheckBox::Checked() const { return checked_; }
void TvekCheckBox::SetChecked(bool value) { checked_ = value; update(); }
bool TvekCheckBox::AutoSize() const { return autoSize_; }
void TvekCheckBox::SetAutoSize(bool value) { autoSize_ = value; }
TvekCBAlignment TvekCheckBox::Alignment() const { return alignment_; }
void TvekCheckBox::SetAlignment(TvekCBAlignment value) { alignment_ = value; update(); }
int TvekCheckBox::GroupIndex() const { return groupIndex_; }
void TvekCheckBox::SetGroupIndex(int value) { groupIndex_ = value; }
bool TvekCheckBox::AllowAllUp() const { return allowAllUp_; }
void TvekCheckBox::SetAllowAllUp(bool value) { allowAllUp_ = value; }
const QImage& TvekCheckBox::GlyphChecked() const { return glyphChecked_; }
void TvekCheckBox::SetGlyphChecked(const QImage& glyph) { glyphChecked_ = glyph.copy(); update(); }
const QImage& TvekCheckBox::GlyphUnChecked() const { return glyphUnChecked_; }
void TvekCheckBox::SetGlyphUnChecked(const QImage& glyph) { glyphUnChecked_ = glyph.copy(); update(); }
int TvekCheckBox::Style() const { return style_; }
void TvekCheckBox::SetStyle(int value) { style_ = value; update(); }
QString TvekCheckBox::Caption() const { return caption_; }
void TvekCheckBox::SetCaption(const QString& caption) { caption_ = caption; update(); }
QColor TvekCheckBox::Color() const { return colorSet_ ? color_ : palette().color(QPalette::Window); }
void TvekCheckBox::SetColor(const QColor& color) { color_ = color; colorSet_ = true; update(); }
void TvekCheckBox::Click() { SetChecked(!checked_); emit OnClick(); setFocus(Qt::OtherFocusReason); }
void TvekCheckBox::NotifyGroup() {}
void TvekCheckBox::FitToContent() {}
