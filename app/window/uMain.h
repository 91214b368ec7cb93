#pragma once

#include <array>
#include <functional>
#include <string>

#include <QMargins>
#include <QString>
#include <QWidget>

#include "forecast/forecast.h"

#include "ui_uMain.h"

namespace skorvik {

class ResultNotice;

// The program's one window. It holds every input field, the opinion switch,
// the who-is-stronger choice, the compute button and the two result panes,
// as the window's form (form/uMain.ui) places and names them.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT

public:
    // Yields the user's locale decimal point as the locale states it
    // (possibly several characters, possibly empty).
    using DecimalPointSource = std::function<QString()>;

    // The real window asks the platform (app/desktop/regional_settings.h); another source
    // is for tests that need to change the locale while the window runs.
    explicit TForm1(QWidget* parent = nullptr,
                    DecimalPointSource decimalPoint = SystemDecimalPoint);

    static QString SystemDecimalPoint();

    void FormCreate();
    void Button1Click();
    void vekCheckBox1Click();

    // Runs the season forecast into Memo2, then the last-five forecast into
    // Memo3, each replacing its pane as a whole, and has a screen reader say
    // the first line of each where the user is.
    void RunForecasts();

    // Shows the window with size hints of a fixed-size window alone
    // (app/desktop/fixed_size_hints.h); hiding is the toolkit's own, and so
    // is showing inside a frame of the program's own.
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void ReadDecimalPoint();
    // Centres the window, frame included, on its screen.
    void CentreOnScreen();
    // The frame the window system puts around the client area; none while
    // it is not known yet.
    QMargins FrameMargins() const;

    // The fields each forecast reads, in the order it takes them: the
    // season's Edit1 .. Edit12, the last five games' Edit21 .. Edit40.
    std::array<TEdit*, kSeasonFieldCount> seasonEdits_{};
    std::array<TEdit*, kLastFiveFieldCount> lastFiveEdits_{};
    // Tells a screen reader's user the forecasts without moving the focus.
    ResultNotice* resultNotice_ = nullptr;
    DecimalPointSource decimalPoint_;
    // As the system gave it; the forecasts make a separator of it.
    std::string localeDecimalPoint_;
    bool centredOnce_ = false;
    // The frame the window was last centred with.
    QMargins centredWithFrame_;
};

}  // namespace skorvik
