#pragma once

#include <functional>
#include <string>

#include <QMargins>
#include <QString>
#include <QWidget>

#include "app/widgets/TEdit.h"

class QLabel;

namespace skorvik {

class TBevel;
class TButton;
class TMemo;
class TRadioGroup;
class TvekCheckBox;
class ResultNotice;

// The program's one window. It holds every input field, the opinion switch,
// the who-is-stronger choice, the compute button and the two result panes;
// the controls are built from the layout table (app/layout/form1_layout.h),
// each bound to the member of its name (form1_members.h), and are public so
// that the binding can name them.
class TForm1 : public QWidget {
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

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit* Edit9 = nullptr;
    TEdit* Edit10 = nullptr;
    TEdit* Edit11 = nullptr;
    TEdit* Edit12 = nullptr;
    TButton* Button1 = nullptr;
    QLabel* Label14 = nullptr;
    TBevel* Bevel3 = nullptr;
    TEdit* Edit21 = nullptr;
    TEdit* Edit22 = nullptr;
    TBevel* Bevel4 = nullptr;
    TEdit* Edit23 = nullptr;
    TEdit* Edit24 = nullptr;
    TBevel* Bevel5 = nullptr;
    TEdit* Edit25 = nullptr;
    TEdit* Edit26 = nullptr;
    TBevel* Bevel6 = nullptr;
    TEdit* Edit27 = nullptr;
    TEdit* Edit28 = nullptr;
    TBevel* Bevel7 = nullptr;
    TEdit* Edit29 = nullptr;
    TEdit* Edit30 = nullptr;
    TBevel* Bevel8 = nullptr;
    TEdit* Edit31 = nullptr;
    TEdit* Edit32 = nullptr;
    TBevel* Bevel9 = nullptr;
    TEdit* Edit33 = nullptr;
    TEdit* Edit34 = nullptr;
    TBevel* Bevel10 = nullptr;
    TEdit* Edit35 = nullptr;
    TEdit* Edit36 = nullptr;
    TBevel* Bevel11 = nullptr;
    TEdit* Edit37 = nullptr;
    TEdit* Edit38 = nullptr;
    TBevel* Bevel12 = nullptr;
    TEdit* Edit39 = nullptr;
    TEdit* Edit40 = nullptr;
    TBevel* Bevel13 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label16 = nullptr;
    TBevel* Bevel1 = nullptr;
    TMemo* Memo2 = nullptr;
    TMemo* Memo3 = nullptr;
    TBevel* Bevel2 = nullptr;
    TvekCheckBox* vekCheckBox1 = nullptr;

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
