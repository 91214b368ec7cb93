// Drives the program's real window from outside, with no hook in the program:
// runs the program's own window start-up (RunMainWindow) and, at the window's
// first paint, types both tables, turns the opinion switch on, presses
// "Вычислить", checks that both panes hold a six-line report, and closes the
// window. The memory check runs this under valgrind.
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "controls/vekCheckBox.h"

#include "app/testing/window_controls.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TMemo.h"
#include "app/window/run_program.h"
#include "app/window/uMain.h"

#include "test_support/fixed_texts.h"

#include "first_paint.h"

namespace skorvik {
namespace {

// The worked example: record A at home and record B away in the season
// table, then the two last-five grids, each field with its text.
std::vector<std::pair<TEdit*, std::string>> Entries(TForm1& form) {
    const std::array<TEdit*, 12> seasonEdits = {
        Find<TEdit>(form, "Edit1"),  Find<TEdit>(form, "Edit2"),  Find<TEdit>(form, "Edit3"),
        Find<TEdit>(form, "Edit4"),  Find<TEdit>(form, "Edit5"),  Find<TEdit>(form, "Edit6"),
        Find<TEdit>(form, "Edit7"),  Find<TEdit>(form, "Edit8"),  Find<TEdit>(form, "Edit9"),
        Find<TEdit>(form, "Edit10"), Find<TEdit>(form, "Edit11"), Find<TEdit>(form, "Edit12")};
    const std::array<TEdit*, 20> lastFiveEdits = {
        Find<TEdit>(form, "Edit21"), Find<TEdit>(form, "Edit22"), Find<TEdit>(form, "Edit23"),
        Find<TEdit>(form, "Edit24"), Find<TEdit>(form, "Edit25"), Find<TEdit>(form, "Edit26"),
        Find<TEdit>(form, "Edit27"), Find<TEdit>(form, "Edit28"), Find<TEdit>(form, "Edit29"),
        Find<TEdit>(form, "Edit30"), Find<TEdit>(form, "Edit31"), Find<TEdit>(form, "Edit32"),
        Find<TEdit>(form, "Edit33"), Find<TEdit>(form, "Edit34"), Find<TEdit>(form, "Edit35"),
        Find<TEdit>(form, "Edit36"), Find<TEdit>(form, "Edit37"), Find<TEdit>(form, "Edit38"),
        Find<TEdit>(form, "Edit39"), Find<TEdit>(form, "Edit40")};
    const auto seasonTexts = test::SeasonEdits(test::kSeasonRecordA, test::kSeasonRecordB);
    const auto lastFiveTexts = test::LastFiveEdits(test::kLastFiveHome, test::kLastFiveAway);
    std::vector<std::pair<TEdit*, std::string>> entries;
    for (std::size_t i = 0; i < seasonEdits.size(); ++i)
        entries.emplace_back(seasonEdits[i], seasonTexts[i]);
    for (std::size_t i = 0; i < lastFiveEdits.size(); ++i)
        entries.emplace_back(lastFiveEdits[i], lastFiveTexts[i]);
    return entries;
}

int LineCount(const QPlainTextEdit& pane) { return pane.document()->blockCount(); }

// True when both panes got a six-line report.
bool ComputeThroughTheWindow(TForm1& form) {
    for (const auto& [edit, text] : Entries(form)) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
    QTest::mouseClick(Find<TvekCheckBox>(form, "vekCheckBox1"), Qt::LeftButton);
    QTest::mouseClick(Find<TButton>(form, "Button1"), Qt::LeftButton);
    const bool both =
        LineCount(*Find<TMemo>(form, "Memo2")) == 6 && LineCount(*Find<TMemo>(form, "Memo3")) == 6;
    if (!both) {
        std::fprintf(stderr, "window-session: a pane holds no forecast report:\n%s\n---\n%s\n",
                     Find<TMemo>(form, "Memo2")->toPlainText().toUtf8().constData(),
                     Find<TMemo>(form, "Memo3")->toPlainText().toUtf8().constData());
    }
    return both;
}

}  // namespace
}  // namespace skorvik

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bool computed = false;
    skorvik::WatchFirstPaint([&computed](QWidget& window) {
        if (auto* form = qobject_cast<skorvik::TForm1*>(&window))
            computed = skorvik::ComputeThroughTheWindow(*form);
        window.close();
    });
    const int loop = skorvik::RunMainWindow();
    return loop != 0 ? loop : computed ? 0 : 1;
}
