// Drives the program's real window from outside, with no hook in the program:
// runs the program's own window start-up (RunMainWindow) and, at the window's
// first paint, types both tables, turns the opinion switch on, presses
// "Вычислить", checks that both panes hold a six-line report, and closes the
// window. The memory check runs this under valgrind.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <utility>
#include <vector>

#include "app/TButton.h"
#include "app/TMemo.h"
#include "app/run_program.h"
#include "app/uMain.h"
#include "controls/vekCheckBox.h"
#include "first_paint.h"

namespace skorvik {
namespace {

// Season table: record A at home, record B away; then the two last-five grids.
std::vector<std::pair<QLineEdit*, const char*>> Entries(TForm1& form) {
    return {
        {form.Edit1, "10"}, {form.Edit2, "10"},  {form.Edit3, "6"},  {form.Edit4, "3"},
        {form.Edit5, "2"},  {form.Edit6, "3"},   {form.Edit7, "2"},  {form.Edit8, "4"},
        {form.Edit9, "18"}, {form.Edit10, "12"}, {form.Edit11, "9"}, {form.Edit12, "15"},
        {form.Edit21, "2"}, {form.Edit22, "1"},  {form.Edit23, "0"}, {form.Edit24, "0"},
        {form.Edit25, "3"}, {form.Edit26, "1"},  {form.Edit27, "1"}, {form.Edit28, "2"},
        {form.Edit29, "1"}, {form.Edit30, "1"},  {form.Edit31, "0"}, {form.Edit32, "1"},
        {form.Edit33, "1"}, {form.Edit34, "1"},  {form.Edit35, "2"}, {form.Edit36, "0"},
        {form.Edit37, "0"}, {form.Edit38, "2"},  {form.Edit39, "1"}, {form.Edit40, "3"},
    };
}

int LineCount(const QPlainTextEdit& pane) { return pane.document()->blockCount(); }

// True when both panes got a six-line report.
bool ComputeThroughTheWindow(TForm1& form) {
    for (auto [edit, text] : Entries(form)) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    QTest::mouseClick(form.vekCheckBox1, Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const bool both = LineCount(*form.Memo2) == 6 && LineCount(*form.Memo3) == 6;
    if (!both) {
        std::fprintf(stderr, "window-session: a pane holds no forecast report:\n%s\n---\n%s\n",
                     form.Memo2->toPlainText().toUtf8().constData(),
                     form.Memo3->toPlainText().toUtf8().constData());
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
