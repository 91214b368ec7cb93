// Writes the program's icon files into the folder given as the only
// argument: skorvik-<size>.png for 16, 32, 48, 64, 128 and 256 pixels, and
// skorvik.ico with the pictures Windows shows, 16, 24, 32, 48 and 256
// pixels. The committed files under app/icons are this tool's output; a test
// checks they still match.
#include <cstdio>

#include <QDir>
#include <QFile>

#include "tools/icon/ico_file.h"
#include "tools/icon/main_icon_art.h"
#include "tools/icon/main_icon_files.h"

int main(int argc, char** argv) {
    using namespace skorvik::icon;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int size : kMainIconSizes) {
        const QString path = folder.filePath(MainIconPngName(size));
        if (!ScaledMainIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QFile ico(folder.filePath(kMainIconIcoName));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(IcoFile(WindowsIconPictures())) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ico.fileName()));
        return 1;
    }
    return 0;
}
