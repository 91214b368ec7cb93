#include "app/desktop/plugin_folders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

namespace skorvik {
namespace {

// The folder the toolkit calls the program's own: that of the running
// program file, links resolved.
QString ProgramFolder() {
#if defined(Q_OS_LINUX)
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
#else
    return {};
#endif
}

}  // namespace

void LoadPluginsOnlyFromToolkitFolders() {
    const QString programFolder = ProgramFolder();
    if (programFolder.isEmpty()) return;
    // When the application object is made, the toolkit adds the program's
    // folder to its list and then takes out only what was taken out of the
    // list it had before. So the folder goes into that earlier list, through
    // QT_PLUGIN_PATH for the one reading, and is taken out of it; the
    // toolkit's own folder and the user's QT_PLUGIN_PATH stay.
    const bool pathWasSet = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray pluginPath = qgetenv("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH",
            QFile::encodeName(programFolder + QDir::listSeparator()) + pluginPath);
    QStringList folders = QCoreApplication::libraryPaths();
    if (pathWasSet)
        qputenv("QT_PLUGIN_PATH", pluginPath);
    else
        qunsetenv("QT_PLUGIN_PATH");
    folders.removeAll(programFolder);
    QCoreApplication::setLibraryPaths(folders);
}

}  // namespace skorvik
