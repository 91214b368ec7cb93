#pragma once

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include "app/testing/window_controls.h"
#include "app/widgets/TMemo.h"
#include "app/window/uMain.h"

#include "test_support/fixed_texts.h"

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
    constexpr qsizetype kShown = 60;
    *out << '"' << text.left(kShown).toStdString() << '"';
    if (text.size() > kShown) *out << "... (" << text.size() << " characters)";
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << 'x' << size.height();
}

// A shown, active TForm1 that a test drives with keyboard and mouse events.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    void Open(skorvik::TForm1::DecimalPointSource source = skorvik::TForm1::SystemDecimalPoint) {
        form = std::make_unique<skorvik::TForm1>(nullptr, std::move(source));
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override { form.reset(); }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    // Presses a key where the keyboard focus is, as the user would.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // Types text where the keyboard focus is, then moves on with Tab.
    static void TypeAndTab(const QString& text) {
        QWidget* target = Focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
    }

    static QStringList Lines(const QPlainTextEdit* pane) {
        const QString text = pane->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
    }

    std::unique_ptr<skorvik::TForm1> form;
};

// The shared fixed texts (test_support/fixed_texts.h) as Qt strings.
template <class Texts>
QStringList ToQStringList(const Texts& texts) {
    QStringList list;
    for (const auto& text : texts)
        list << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return list;
}

inline const QStringList kErrorReport = ToQStringList(skorvik::test::kErrorReport);

// A report's first line: the score line, or the error report's first line.
inline QString FirstLine(const skorvik::test::ReportLines& report) {
    return QString::fromStdString(report.front());
}

// One line of a forecast report: a label of fixed_texts.h and its value.
inline QString ReportLine(std::string_view label, std::string_view value) {
    return QString::fromUtf8(std::string(label).append(value));
}

// The worked example that fills every field: team A at home against team B
// in the season table, and the two five-game grids. Typed in tab order
// starting in Edit1, with the opinion switch off (Tab after Edit12 lands on
// Button1).
inline const QStringList kSeasonInTabOrder = ToQStringList(
    skorvik::test::SeasonEdits(skorvik::test::kSeasonRecordA, skorvik::test::kSeasonRecordB));
inline const QStringList kLastFiveInTabOrder = ToQStringList(
    skorvik::test::LastFiveEdits(skorvik::test::kLastFiveHome, skorvik::test::kLastFiveAway));
