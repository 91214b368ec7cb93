#include "app/desktop/own_window_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

#include "app/desktop/readable_colours.h"

namespace skorvik {
namespace {

// Above and below the title's line.
constexpr int kBarPadding = 6;
// How far the bar's shade stands from the client's background, in HSL
// lightness (0 to 255).
constexpr int kBarShade = 28;

// The bar a shade darker than the client's background on a light desktop and
// a shade lighter on a dark one, so that the two part; its text the
// desktop's own where that reads on the shade, else black or white.
QPalette BarColours(const QPalette& desktop) {
    QPalette bar = desktop;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor window = desktop.color(group, QPalette::Window).toHsl();
        const int lightness = window.lightness() >= 128 ? window.lightness() - kBarShade
                                                        : window.lightness() + kBarShade;
        const QColor background =
            QColor::fromHsl(window.hslHue(), window.hslSaturation(), lightness);
        const QColor text = ReadableOn(background, desktop.color(group, QPalette::WindowText));
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            bar.setColor(group, role, background);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            bar.setColor(group, role, text);
    }
    return bar;
}

// The bar itself: a press on it starts a move of the window.
class TitleBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        event->accept();
        QWindow* platformWindow = window()->windowHandle();
        if (platformWindow != nullptr && platformWindow->startSystemMove()) return;
        // A platform without a move of its own (offscreen): the window
        // follows the mouse until the button is released.
        dragOffset_ = event->globalPosition().toPoint() - window()->pos();
        dragging_ = true;
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dragging_) return QWidget::mouseMoveEvent(event);
        window()->move(event->globalPosition().toPoint() - dragOffset_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) dragging_ = false;
        QWidget::mouseReleaseEvent(event);
    }

private:
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace

OwnWindowFrame::OwnWindowFrame(QWidget& client)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      client_(&client),
      clientFlags_(client.windowFlags()) {
    setObjectName(QStringLiteral("OwnWindowFrame"));
    setFont(client.font());
    setWindowIcon(client.windowIcon());

    titleBar_ = new TitleBar(this);
    titleBar_->setObjectName(QStringLiteral("TitleBar"));
    titleBar_->setAutoFillBackground(true);
    titleBar_->setPalette(BarColours(palette()));
    title_ = new QLabel(titleBar_);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setTextFormat(Qt::PlainText);
    closeButton_ = new QToolButton(titleBar_);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setAutoRaise(true);
    closeButton_->setFocusPolicy(Qt::NoFocus);
    // The toolkit's own name for a title bar's close button, in the
    // user's language where the toolkit has a translation.
    const QString close = QCoreApplication::translate("QMdiSubWindow", "Close");
    closeButton_->setAccessibleName(close);
    closeButton_->setToolTip(close);
    closeButton_->setText(QStringLiteral("×"));
    const int bar = TitleBarHeight();
    QFont glyph = font();
    glyph.setPixelSize(bar * 3 / 4);
    closeButton_->setFont(glyph);

    const int width = client.width();
    titleBar_->setGeometry(0, 0, width, bar);
    title_->setGeometry(kBarPadding, 0, width - bar - kBarPadding, bar);
    closeButton_->setGeometry(width - bar, 0, bar, bar);

    // Reparenting takes the focus from the client; it goes back where it was.
    QWidget* focused = client.focusWidget();
    client.setParent(this, Qt::Widget);
    client.move(0, bar);
    client.show();
    if (focused != nullptr) focused->setFocus();
    setFixedSize(width, client.height() + bar);

    ShowTitle(client.windowTitle());
    connect(&client, &QWidget::windowTitleChanged, this, &OwnWindowFrame::ShowTitle);
    connect(&client, &QWidget::windowIconChanged, this, &QWidget::setWindowIcon);
    connect(closeButton_, &QToolButton::clicked, this, &OwnWindowFrame::CloseWindow);
}

OwnWindowFrame::~OwnWindowFrame() {
    if (client_ != nullptr) client_->setParent(nullptr, clientFlags_);
}

int OwnWindowFrame::TitleBarHeight() const { return fontMetrics().height() + 2 * kBarPadding; }

void OwnWindowFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) titleBar_->setPalette(BarColours(palette()));
    QWidget::changeEvent(event);
}

void OwnWindowFrame::ShowTitle(const QString& title) {
    setWindowTitle(title);
    title_->setText(title);
}

void OwnWindowFrame::CloseWindow() {
    if (QWindow* platformWindow = windowHandle()) {
        platformWindow->close();
    } else {
        close();
    }
}

}  // namespace skorvik
