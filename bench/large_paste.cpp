// A large paste into Edit1 of the real window, as the user makes it with
// Ctrl+V, and what it costs: how long until the window has painted again,
// how much memory the paste took at its peak, how long one more key takes
// with the text in the field, how much processor time the idle window
// takes with the caret blinking in that field, and how much memory stays
// held after Ctrl+A and Delete. One size a run, so that each starts from a
// fresh process:
//   large_paste MEBIBYTES [KEYS]
// prints one line of figures; memory is resident memory against the idle
// window with the same text already on the clipboard.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>

#include "app/testing/window_controls.h"
#include "app/window/uMain.h"

namespace skorvik {
namespace {

using Clock = std::chrono::steady_clock;

// A figure of /proc/self/status in kB, e.g. "VmRSS" or "VmHWM".
long StatusKb(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == std::string(name) + ':') {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

// Makes VmHWM start again from the present resident memory.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The window has taken the event and painted the field again.
void Settle(QWidget& field) {
    QApplication::processEvents();
    field.repaint();
}

}  // namespace
}  // namespace skorvik

int main(int argc, char** argv) {
    using namespace skorvik;
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: large_paste MEBIBYTES [KEYS]\n");
        return 2;
    }
    const double mebibytes = std::atof(argv[1]);
    const int keys = argc > 2 ? std::atoi(argv[2]) : 10;
    const auto characters = static_cast<qsizetype>(mebibytes * 1024 * 1024);

    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form)) return 1;
    QWindow* window = form.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, Find<TEdit>(form, "Edit1")->geometry().center());
    QGuiApplication::clipboard()->setText(QString(characters, u'7'));
    QTest::qWait(200);
    const long idleKb = StatusKb("VmRSS");

    ResetPeak();
    const auto pasteStart = Clock::now();
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    Settle(*Find<TEdit>(form, "Edit1"));
    const double pasteSeconds = SecondsSince(pasteStart);
    const long peakKb = StatusKb("VmHWM") - idleKb;
    if (Find<TEdit>(form, "Edit1")->text().size() != characters) {
        std::fprintf(stderr, "large_paste: the field holds %lld characters, not %lld\n",
                     static_cast<long long>(Find<TEdit>(form, "Edit1")->text().size()),
                     static_cast<long long>(characters));
        return 1;
    }

    std::vector<double> keySeconds;
    QTest::keyClick(window, Qt::Key_End);
    for (int i = 0; i < keys; ++i) {
        const auto start = Clock::now();
        QTest::keyClick(window, Qt::Key_1);
        Settle(*Find<TEdit>(form, "Edit1"));
        keySeconds.push_back(SecondsSince(start));
    }
    std::sort(keySeconds.begin(), keySeconds.end());
    const double keyMedian = keySeconds.empty() ? 0 : keySeconds[keySeconds.size() / 2];

    const double cpuBefore = CpuSeconds();
    const auto idleStart = Clock::now();
    QTest::qWait(3000);
    const double idleShare = (CpuSeconds() - cpuBefore) / SecondsSince(idleStart);

    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Delete);
    Settle(*Find<TEdit>(form, "Edit1"));
    QTest::qWait(200);
    const long heldKb = StatusKb("VmRSS") - idleKb;

    std::printf(
        "%6.1f MiB pasted: painted again after %7.3f s, peak +%6ld MB, a key %7.1f ms, idle "
        "%5.1f%% of a core, +%6ld MB held after clearing\n",
        mebibytes, pasteSeconds, peakKb / 1000, keyMedian * 1000, idleShare * 100, heldKb / 1000);
    return Find<TEdit>(form, "Edit1")->text().isEmpty() ? 0 : 1;
}
