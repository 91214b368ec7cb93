// Run with the user's locale set to Russian (LC_ALL=ru_RU.UTF-8 from CTest):
// with the toolkit's translations loaded as at start-up, the context menus
// of the fields and panes speak Russian like the rest of the window, and so
// does the close button of the program's own frame.
#include "app/desktop/toolkit_translations.h"

#include <QMenu>
#include <QToolButton>
#include <QWindow>

#include "app/desktop/own_window_frame.h"
#include "app/testing/form1_fixture.h"

namespace skorvik {
namespace {

class ToolkitTranslationsTest : public Form1Test {
protected:
    static void SetUpTestSuite() { LoadToolkitTranslations(*QCoreApplication::instance()); }

    // Right-clicks `control` through the window and reads the menu that
    // opens, without the shortcuts; then closes it with Escape.
    QStringList ContextMenuOf(QWidget* control) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          control->mapTo(form.get(), control->rect().center()));
        QMenu* menu = nullptr;
        if (!QTest::qWaitFor([&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr;
            }))
            return {};
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
        if (QTest::qWaitForWindowExposed(menu))
            QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        return texts;
    }
};

TEST_F(ToolkitTranslationsTest, TheFieldsMenuIsRussian) {
    ASSERT_EQ(QLocale::system().language(), QLocale::Russian)
        << "the test expects a Russian locale";
    EXPECT_EQ(ContextMenuOf(Find<TEdit>(*form, "Edit1")),
              QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                           "В&ставить", "Удалить", "Выделить всё"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape closed the menu";
}

TEST_F(ToolkitTranslationsTest, ThePanesMenuIsRussian) {
    EXPECT_EQ(ContextMenuOf(Find<TMemo>(*form, "Memo2")),
              QStringList({"&Копировать", "Выделить всё"}));
}

// The frame the program draws where a Wayland compositor draws none names
// its close button with the toolkit's own word for it.
TEST_F(ToolkitTranslationsTest, TheOwnFramesCloseButtonIsNamedInRussian) {
    OwnWindowFrame frame(*form);
    const auto* close = frame.findChild<QToolButton*>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->accessibleName(), "Закрыть");
    EXPECT_EQ(close->toolTip(), "Закрыть");
}

}  // namespace
}  // namespace skorvik
