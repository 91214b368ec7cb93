#include "app/window/uMain.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include "forecast/forecast.h"

#include "controls/vekCheckBox.h"

#include "app/accessible/form1_accessible.h"
#include "app/accessible/result_notice.h"
#include "app/desktop/fixed_size_hints.h"
#include "app/desktop/main_icon.h"
#include "app/desktop/regional_settings.h"
#include "app/desktop/window_fonts.h"
#include "app/desktop/window_placement.h"
#include "app/layout/form1_layout.h"
#include "app/widgets/TBevel.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TMemo.h"
#include "app/widgets/TRadioGroup.h"
#include "app/window/form1_members.h"

namespace skorvik {
namespace {

// The pale green of the result panes.
constexpr QColor kPaneColour(214, 233, 214);

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect GeometryOf(const Form1ControlRow& row) {
    const Form1Geometry& g = row.geometry;
    return {g.left, g.top, g.width, g.height};
}

void SetCommon(QWidget& control, const Form1ControlRow& row) {
    control.setObjectName(FromUtf8(row.name));
    if (!row.accessibleName.empty()) control.setAccessibleName(FromUtf8(row.accessibleName));
    if (row.pointingHandCursor) control.setCursor(Qt::PointingHandCursor);
}

void Configure(QLabel& label, const Form1ControlRow& row) {
    label.setTextFormat(Qt::PlainText);
    label.setText(FromUtf8(row.text));
    label.move(row.geometry.left, row.geometry.top);
    label.adjustSize();
}

void Configure(TEdit& edit, const Form1ControlRow& row) {
    // Qt's line edit already selects all its text when entered by Tab or
    // Shift+Tab and not when entered by a mouse click.
    edit.setGeometry(GeometryOf(row));
}

void Configure(TMemo& pane, const Form1ControlRow& row) {
    pane.setGeometry(GeometryOf(row));
    pane.setFont(PaneFont());
    pane.SetBackground(kPaneColour);
    pane.setReadOnly(true);
    // Read-only panes still show a caret and let the user select and copy.
    pane.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane.setTabChangesFocus(true);
    pane.setPlainText(FromUtf8(row.text));
}

void Configure(TButton& button, const Form1ControlRow& row) {
    button.setGeometry(GeometryOf(row));
    button.setText(FromUtf8(row.text));
}

void Configure(TRadioGroup& group, const Form1ControlRow& row) {
    group.setGeometry(GeometryOf(row));
    group.SetCaption(FromUtf8(row.text));
    for (const Form1RadioItem& item : RadioGroup1Items()) {
        QRadioButton* button = group.AddItem(FromUtf8(item.text));
        button->setAccessibleName(FromUtf8(item.accessibleName));
    }
}

void Configure(TBevel& bevel, const Form1ControlRow& row) { bevel.setGeometry(GeometryOf(row)); }

void Configure(TvekCheckBox& box, const Form1ControlRow& row) {
    box.setGeometry(GeometryOf(row));
    box.SetCaption(FromUtf8(row.text));
    // The box took the window's font when it was created, before it had a
    // caption, and a caption fits only once the box is on screen: fit now,
    // or a font wider than the stored size assumes cuts the caption.
    if (box.AutoSize()) box.FitToContent();
}

// Every row names a member of its kind: a row without one is a fault of the
// program itself, which no user could get round.
Form1Member MemberFor(const Form1ControlRow& row) {
    const std::optional<Form1Member> member = Form1MemberFor(row);
    if (!member)
        qFatal("TForm1 has no member %.*s of the layout's kind", static_cast<int>(row.name.size()),
               row.name.data());
    return *member;
}

// The widgets that take part in Tab and Shift+Tab, in tab order. A radio
// group contributes its buttons; which of them is a tab stop is its own
// business.
std::vector<QWidget*> TabChain(TForm1& form) {
    std::vector<std::pair<int, QWidget*>> numbered;
    for (const Form1ControlRow& row : Form1Layout()) {
        if (row.tabOrder == 0) continue;
        QWidget* control =
            std::visit([&](auto member) -> QWidget* { return form.*member; }, MemberFor(row));
        numbered.emplace_back(row.tabOrder, control);
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<QWidget*> chain;
    for (const auto& [order, control] : numbered) {
        if (auto* group = qobject_cast<TRadioGroup*>(control)) {
            for (int i = 0; i < group->Count(); ++i) chain.push_back(group->Button(i));
        } else {
            chain.push_back(control);
        }
    }
    return chain;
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
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(FromUtf8(kForm1Caption));
    setWindowIcon(MainIcon());
    setFont(WindowFont());
    setFixedSize(kForm1ClientWidth, kForm1ClientHeight);

    for (const Form1ControlRow& row : Form1Layout()) {
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                auto* control = new Control(this);
                this->*member = control;
                SetCommon(*control, row);
                Configure(*control, row);
            },
            MemberFor(row));
    }

    const std::vector<QWidget*> chain = TabChain(*this);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);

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
    const std::array<QLineEdit*, 12> seasonEdits = {Edit1, Edit2, Edit3, Edit4,  Edit5,  Edit6,
                                                    Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
    const std::array<QLineEdit*, 20> lastFiveEdits = {
        Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit27, Edit28, Edit29, Edit30,
        Edit31, Edit32, Edit33, Edit34, Edit35, Edit36, Edit37, Edit38, Edit39, Edit40};

    std::array<std::string, 12> seasonTexts;
    for (std::size_t i = 0; i < seasonEdits.size(); ++i)
        seasonTexts[i] = seasonEdits[i]->text().toStdString();
    std::array<std::string, 20> lastFiveTexts;
    for (std::size_t i = 0; i < lastFiveEdits.size(); ++i)
        lastFiveTexts[i] = lastFiveEdits[i]->text().toStdString();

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
