#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class TvekCheckBox;
class TBevel;
class TButton;
class TMemo;
class TRadioGroup;

// The program's one window. It holds every input field, the opinion switch,
// the who-is-stronger choice, the compute button and the two result panes;
// the controls are built from the layout table (form1_layout.h) and are
// public so that the table can bind them by member pointer.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Yields the user's locale decimal point as the locale states it
    // (possibly several characters, possibly empty).
    using DecimalPointSource = std::function<QString()>;

    // The real window reads QLocale::system(); another source is for tests
    // that need to change the locale while the window runs.
    explicit TForm1(QWidget* parent = nullptr,
                    DecimalPointSource decimalPoint = SystemDecimalPoint);
    ~TForm1() override;

    static QString SystemDecimalPoint();

    // The separator the next forecast writes with.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }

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
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    TButton* Button1 = nullptr;
    QLabel* Label14 = nullptr;
    TBevel* Bevel3 = nullptr;
    QLineEdit* Edit21 = nullptr;
    QLineEdit* Edit22 = nullptr;
    TBevel* Bevel4 = nullptr;
    QLineEdit* Edit23 = nullptr;
    QLineEdit* Edit24 = nullptr;
    TBevel* Bevel5 = nullptr;
    QLineEdit* Edit25 = nullptr;
    QLineEdit* Edit26 = nullptr;
    TBevel* Bevel6 = nullptr;
    QLineEdit* Edit27 = nullptr;
    QLineEdit* Edit28 = nullptr;
    TBevel* Bevel7 = nullptr;
    QLineEdit* Edit29 = nullptr;
    QLineEdit* Edit30 = nullptr;
    TBevel* Bevel8 = nullptr;
    QLineEdit* Edit31 = nullptr;
    QLineEdit* Edit32 = nullptr;
    TBevel* Bevel9 = nullptr;
    QLineEdit* Edit33 = nullptr;
    QLineEdit* Edit34 = nullptr;
    TBevel* Bevel10 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QLineEdit* Edit36 = nullptr;
    TBevel* Bevel11 = nullptr;
    QLineEdit* Edit37 = nullptr;
    QLineEdit* Edit38 = nullptr;
    TBevel* Bevel12 = nullptr;
    QLineEdit* Edit39 = nullptr;
    QLineEdit* Edit40 = nullptr;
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
    // Memo3, each replacing its pane as a whole.
    void RunForecasts();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message,
                     qintptr* result) override;

private:
    void ReadDecimalSeparator();

    DecimalPointSource decimalPoint_;
    std::string decimalSeparator_;
    bool centredOnce_ = false;
};
