#include "app/window/uMain.h"

#include <array>
#include <utility>

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include "controls/vekCheckBox.h"

#include "app/accessible/form1_accessible.h"
#include "app/accessible/result_notice.h"
#include "app/desktop/fixed_size_hints.h"
#include "app/desktop/main_icon.h"
#include "app/desktop/regional_settings.h"
#include "app/desktop/window_fonts.h"
#include "app/desktop/window_placement.h"
#include "app/widgets/TBevel.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TMemo.h"
#include "app/widgets/TRadioGroup.h"

namespace skorvik {
namespace {

// The window's fields numbered from `first` on: Edit<first>, Edit<first+1>, ...
// A field the form lacks is a fault of the program itself, which no user
// could get round.
template <std::size_t Count>
std::array<TEdit*, Count> NumberedEdits(const QWidget& form, int first) {
    std::array<TEdit*, Count> edits{};
    for (std::size_t i = 0; i < Count; ++i) {
        const QString name = QStringLiteral("Edit%1").arg(first + static_cast<int>(i));
        edits[i] = form.findChild<TEdit*>(name, Qt::FindDirectChildrenOnly);
        if (edits[i] == nullptr) qFatal("the window's form has no field %s", qPrintable(name));
    }
    return edits;
}

// The pane's name and the first line of its report: the forecast score or
// the first line of the error report.
QString NamedFirstLine(const QPlainTextEdit& pane) {
    return pane.accessibleName() + QStringLiteral(": ") + pane.document()->firstBlock().text();
}

void ReplaceLines(QPlainTextEdit& pane, const Report& lines) {
    pane.clear();
    for (const std::string& line : lines) pane.appendPlainText(QString::fromStdString(line));
    // Show the report from its first line, caret at the start.
    pane.moveCursor(QTextCursor::Start);
}

}  // namespace

TForm1::TForm1(QWidget* parent, DecimalPointSource decimalPoint)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      decimalPoint_(std::move(decimalPoint)) {
    InstallForm1Accessibility(staticMetaObject);
    setupUi(this);
    setWindowIcon(MainIcon());

    // The form gives the fonts in points; the window is laid out in pixels.
    setFont(WindowFont(font()));
    for (TMemo* pane : {Memo2, Memo3}) pane->setFont(PaneFont(pane->font()));
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) label->adjustSize();
    // The box took its caption before the window's font, and a caption fits
    // only once the box is on screen: fit now, or a font wider than the
    // form's cuts the caption.
    if (vekCheckBox1->AutoSize()) vekCheckBox1->FitToContent();
    RadioGroup1->CollectItems();

    seasonEdits_ = NumberedEdits<kSeasonFieldCount>(*this, 1);
    lastFiveEdits_ = NumberedEdits<kLastFiveFieldCount>(*this, 21);

    resultNotice_ = new ResultNotice(this);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(vekCheckBox1, &TvekCheckBox::OnClick, this, &TForm1::vekCheckBox1Click);

    ReadDecimalPoint();
    FormCreate();
    Edit1->setFocus();
}

QString TForm1::SystemDecimalPoint() { return UserDecimalPoint(); }

void TForm1::FormCreate() {
    RadioGroup1->setEnabled(false);
    RadioGroup1->SetItemIndex(0);
    Memo2->clear();
    Memo3->clear();
}

void TForm1::Button1Click() { RunForecasts(); }

void TForm1::vekCheckBox1Click() { RadioGroup1->setEnabled(vekCheckBox1->Checked()); }

void TForm1::RunForecasts() {
    std::array<std::string, kSeasonFieldCount> seasonTexts;
    for (std::size_t i = 0; i < seasonEdits_.size(); ++i)
        seasonTexts[i] = seasonEdits_[i]->text().toStdString();
    std::array<std::string, kLastFiveFieldCount> lastFiveTexts;
    for (std::size_t i = 0; i < lastFiveEdits_.size(); ++i)
        lastFiveTexts[i] = lastFiveEdits_[i]->text().toStdString();

    const Opinion opinion = OpinionFrom(vekCheckBox1->Checked(), RadioGroup1->ItemIndex());

    ReplaceLines(*Memo2, SeasonForecast(seasonTexts, opinion, localeDecimalPoint_));
    ReplaceLines(*Memo3, LastFiveForecast(lastFiveTexts, opinion, localeDecimalPoint_));
    resultNotice_->Announce(NamedFirstLine(*Memo2) + u'\n' + NamedFirstLine(*Memo3));
}

void TForm1::ReadDecimalPoint() { localeDecimalPoint_ = decimalPoint_().toStdString(); }

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalPoint();
    QWidget::changeEvent(event);
}

bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (IsSettingsChangeNotice(eventType, message)) ReadDecimalPoint();
    return QWidget::nativeEvent(eventType, message, result);
}

void TForm1::setVisible(bool visible) {
    if (!visible || isVisible() || !isWindow()) {
        QWidget::setVisible(visible);
        return;
    }
    MapWithFixedSizeHints(*this, [this] { QWidget::setVisible(true); });
}

void TForm1::showEvent(QShowEvent* event) {
    // Inside a frame of the program's own (own_window_frame.h) the frame is
    // the window, and the Wayland compositor places it.
    if (!centredOnce_ && isWindow()) {
        centredOnce_ = true;
        CentreOnScreen();
        // On X11 the window manager adds the frame only after the window is
        // mapped, so this first centring may have seen the client area
        // alone; look again as the window comes on screen and is framed.
        if (QWindow* window = windowHandle()) window->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    QWindow* window = windowHandle();
    const bool placed = event->type() == QEvent::Expose || event->type() == QEvent::Move;
    if (watched == window && placed) {
        // The frame may arrive after the first expose (a busy window
        // manager); centre again once it is known, then stop looking, so a
        // window the user moves afterwards stays where it was put.
        const QMargins frame = FrameMargins();
        if (!frame.isNull()) window->removeEventFilter(this);
        if (frame != centredWithFrame_) CentreOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

QMargins TForm1::FrameMargins() const {
    const QWindow* window = windowHandle();
    return window != nullptr ? SettledFrame(window->frameMargins()) : QMargins();
}

void TForm1::CentreOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    centredWithFrame_ = FrameMargins();
    // Placed by the frame just read. move() would take the frame from the
    // widget's own copy, which the toolkit refreshes only after the window's
    // next move event: placed from an expose that brought the frame, the
    // window landed one frame too high and left.
    setGeometry(QRect(CentredClientTopLeft(screen->geometry(), size(), centredWithFrame_), size()));
}

}  // namespace skorvik
