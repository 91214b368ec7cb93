#pragma once

namespace skorvik {

// Makes the toolkit look for its plugins (platform, styles, image formats,
// accessibility) only in its own plugin folder and in the folders of
// QT_PLUGIN_PATH, never in the program's folder, where any file dropped
// beside the program would otherwise be loaded as a plugin. Before the
// application object is made, which loads the platform plugin.
void LoadPluginsOnlyFromToolkitFolders();

}  // namespace skorvik
