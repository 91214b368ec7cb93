// The yardstick for the program's start-up: a plain Qt window of the same
// client size and title, shown, painted once, closed.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    WatchFirstPaint([](QWidget& window) { window.close(); });
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("Skorvik: Прогнозирование футбольных матчей"));
    window.setFixedSize(737, 463);
    window.show();
    return QApplication::exec();
}
