// The yardstick for the program's start-up: a plain Qt window of the same
// client size and title, shown, painted once, closed. Built a second time with
// SKORVIK_YARDSTICK_WITH_TEXT as text_window, which also shows one line of
// text: that makes the toolkit load its font configuration before the first
// paint, as any window with text must (the bare window does so only when it
// shuts down), so the comparison can tell that cost from the rest.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    skorvik::WatchFirstPaint([](QWidget& window) { window.close(); });
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("Skorvik: Прогнозирование футбольных матчей"));
    window.setFixedSize(737, 463);
#ifdef SKORVIK_YARDSTICK_WITH_TEXT
    QLabel text(QString::fromUtf8("Результат"), &window);
    text.move(512, 8);
#endif
    window.show();
    return QApplication::exec();
}
