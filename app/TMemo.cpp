#include "app/TMemo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}
