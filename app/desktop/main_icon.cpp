/*
 * Builds the icon from two embedded pictures, each registered with its size.
 */
#include "app/desktop/main_icon.h"

namespace skorvik {

QIcon MainIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/MAINICON/16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/MAINICON/32.png"), QSize(32, 32));
    return icon;
}

}  // namespace skorvik
