#pragma once

class QCoreApplication;

namespace skorvik {

// Installs the toolkit's own translations (the edit fields' and panes'
// context menus, standard texts) for the user's locale, from the toolkit's
// translations folder; the window's own texts are Russian already. Without
// a translation for the locale the toolkit's texts stay English.
void LoadToolkitTranslations(QCoreApplication& application);

}  // namespace skorvik
