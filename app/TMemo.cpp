/*
 * Constructs the pane with QPlainTextEdit's defaults; read-only mode is not set here.
 */
#include "app/TMemo.h"

namespace skorvik {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

}  // namespace skorvik
