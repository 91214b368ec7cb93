// The window as the user first sees it: its controls, where they stand, its
// frame, fonts and colours and the fresh state. What assistive technology is
// told about them: app/accessible/tests/form1_accessible_test.cpp.
#include <string>

#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "controls/vekCheckBox.h"

#include "app/testing/form1_fixture.h"
#include "app/testing/window_form.h"
#include "app/widgets/TBevel.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TRadioGroup.h"

namespace skorvik {
namespace {

using Form1WindowTest = Form1Test;

// What uic and the window could still get wrong of the form is checked
// here: every control built from the form, in its order, each once, inside
// the window, where the form puts it, labels sized to their text, and no
// two controls on top of each other (the etched lines cross on purpose).
TEST_F(Form1WindowTest, EveryControlStandsInsideTheWindowWhereTheFormPutsIt) {
    const WindowForm& stored = TheWindowForm();
    // QObject keeps children in the order they were added, so this list shows the order in which
    // the controls were created. Children that are not widgets are skipped, which also makes the
    // static_cast below valid.
    QStringList created;
    QList<QWidget*> children;
    for (QObject* child : form->children()) {
        if (!child->isWidgetType()) continue;
        created << child->objectName();
        children << static_cast<QWidget*>(child);
    }
    QStringList formOrder;
    for (const FormControl& control : stored.controls) formOrder << control.name;
    // Comparing the whole lists catches a missing, extra, doubled or misplaced control at once.
    EXPECT_EQ(created, formOrder) << "one control for each of the form's, in the form's order";
    EXPECT_EQ(form->objectName(), "Form1");

    for (const FormControl& control : stored.controls) {
        SCOPED_TRACE(control.name.toStdString());
        // The search covers direct children only, so a control of the same name nested inside
        // another one cannot stand in for the missing one.
        auto* widget = form->findChild<QWidget*>(control.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(widget, nullptr);
        // The meta object gives the widget's runtime class, so a plain base class in place of the
        // form's own class fails here.
        EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), control.className);
        EXPECT_EQ(widget->parentWidget(), form.get());
        EXPECT_EQ(widget->pos(), control.geometry.topLeft());
        EXPECT_TRUE(form->rect().contains(widget->geometry())) << "clipped by the window";
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            EXPECT_EQ(label->size(), label->sizeHint()) << "labels size themselves to their text";
            EXPECT_EQ(label->text(), control.strings.value("text"));
        } else if (widget != Find<TvekCheckBox>(*form, "vekCheckBox1")) {
            EXPECT_EQ(widget->size(), control.geometry.size());
        }
    }

    for (QWidget* a : children) {
        for (QWidget* b : children) {
            // Comparing the pointers skips a control paired with itself and takes each pair once,
            // not twice. A pair with a bevel in it is exempt.
            if (a >= b || qobject_cast<TBevel*>(a) || qobject_cast<TBevel*>(b)) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
        }
    }

    // Positions are relative to the group box. The items start at y = 14, 35 and 56, each 21
    // pixels high, so they stack with no gap and no overlap.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->Button(i)->geometry(),
                  QRect(8, 14 + 21 * i, 207, 21));
}

TEST_F(Form1WindowTest, TextsAreTheProgramsOwn) {
    EXPECT_EQ(form->windowTitle(), "Skorvik: Прогнозирование футбольных матчей");
    EXPECT_EQ(Find<TButton>(*form, "Button1")->text(), "Вычислить");
    EXPECT_EQ(Find<TvekCheckBox>(*form, "vekCheckBox1")->Caption(), "Личное мнение");
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->Caption(), "Кто сильнее");
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->Count(), 3);
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->Button(0)->text(), "Хозяева");
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->Button(1)->text(), "Гости");
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->Button(2)->text(), "Равенство");
    EXPECT_EQ(Find<QLabel>(*form, "Label31")->text(), "Расчет результата по общей статистике");
    EXPECT_EQ(Find<QLabel>(*form, "Label32")->text(), "Расчет результата за последние 5 матчей");

    // split keeps empty parts, so the blank second line counts as one of the five. The size is
    // asserted first because the lines below index up to version[4].
    const QStringList version = Find<QLabel>(*form, "Label14")->text().split('\n');
    ASSERT_EQ(version.size(), 5);
    EXPECT_EQ(version[0], "Версия программы: 2.0  (12 декабря 2016г)");
    EXPECT_EQ(version[1], "");
    EXPECT_EQ(version[2], "Программа распространяется АБСОЛЮТНО БЕСПЛАТНО.");
    EXPECT_EQ(version[3], "Если Вы её купили, значит Вас обманули.");
    EXPECT_TRUE(version[4].startsWith("Сайт программы: "));
    EXPECT_TRUE(version[4].endsWith(".example.org")) << version[4].toStdString();
}

TEST_F(Form1WindowTest, FreshStateAfterStartUp) {
    for (TEdit* edit : form->findChildren<TEdit*>())
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    // findChildren searches at every depth. The count also makes sure that the loop above looked
    // at real fields and did not pass on an empty list.
    EXPECT_EQ(form->findChildren<TEdit*>().size(), 32);
    EXPECT_TRUE(Find<TMemo>(*form, "Memo2")->toPlainText().isEmpty());
    EXPECT_TRUE(Find<TMemo>(*form, "Memo3")->toPlainText().isEmpty());
    EXPECT_FALSE(Find<TvekCheckBox>(*form, "vekCheckBox1")->Checked());
    // The group starts disabled but already has its first item selected, so turning the switch on
    // gives a valid choice without a further click.
    EXPECT_FALSE(Find<TRadioGroup>(*form, "RadioGroup1")->isEnabled());
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), 0);
    EXPECT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
}

TEST_F(Form1WindowTest, WindowIsFixedInSizeCentredAndCannotBeMaximised) {
    const QSize fixed = TheWindowForm().size;
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(form->size(), fixed);
    EXPECT_EQ(form->minimumSize(), fixed);
    EXPECT_EQ(form->maximumSize(), fixed);
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

    // Centring is measured on the whole screen, not on the area left free by panels, and with the
    // window's frame included. The halves are cut to whole pixels: a frame 737 wide on a screen
    // 1920 wide starts at (1920 - 737) / 2 = 591.
    const QRect screen = form->screen()->geometry();
    const QRect outer = form->frameGeometry();
    EXPECT_EQ(outer.left(), screen.left() + (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top(), screen.top() + (screen.height() - outer.height()) / 2);

    // Minimising and restoring keeps what the window shows.
    QTest::keyClicks(Find<TEdit>(*form, "Edit1"), "10");
    QTest::mouseClick(Find<TButton>(*form, "Button1"), Qt::LeftButton);
    // The pane's text is taken before minimising, so the comparison below does not depend on the
    // report's wording.
    const QString shown = Find<TMemo>(*form, "Memo2")->toPlainText();
    form->showMinimized();
    form->showNormal();
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "10");
    EXPECT_EQ(Find<TMemo>(*form, "Memo2")->toPlainText(), shown);
    EXPECT_EQ(form->size(), fixed);
}

TEST_F(Form1WindowTest, FontsColoursAndIcon) {
    // QFontInfo describes the font that was really found, while the QFont itself only holds what
    // was asked for. A substituted family would show up here.
    const QFontInfo windowFont(form->font());
    EXPECT_EQ(windowFont.pixelSize(), 11);
    EXPECT_FALSE(windowFont.fixedPitch());
    EXPECT_EQ(QFontInfo(Find<TEdit>(*form, "Edit1")->font()).family(), windowFont.family());

    for (const QPlainTextEdit* pane : {Find<TMemo>(*form, "Memo2"), Find<TMemo>(*form, "Memo3")}) {
        const QFontInfo paneFont(pane->font());
        EXPECT_TRUE(paneFont.fixedPitch()) << paneFont.family().toStdString();
        EXPECT_EQ(paneFont.pixelSize(), 12);
        const QFontMetrics metrics(pane->font());
        // Both strings have seven characters, one mostly Cyrillic and one mostly digits. Equal
        // widths mean that both scripts are drawn at the same pitch, which a fallback font for
        // Cyrillic alone could break.
        EXPECT_EQ(metrics.horizontalAdvance("гости: "), metrics.horizontalAdvance("2.843 :"))
            << "report columns line up only in a fixed-pitch font";
        EXPECT_EQ(pane->palette().color(QPalette::Base), QColor(214, 233, 214));
        EXPECT_TRUE(pane->isReadOnly());
        EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Tab pressed in a pane moves the focus on, so the pane does not trap someone walking the
        // controls by keyboard.
        EXPECT_TRUE(pane->tabChangesFocus());
    }

    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Both sizes must be in the icon, in this order.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
}

TEST_F(Form1WindowTest, BevelsPaintAnEtchedLoweredBox) {
    // grab paints the widget into a pixmap, so the checks below read the pixels that its paint
    // code really draws.
    const QImage dash = Find<TBevel>(*form, "Bevel4")->grab().toImage();
    ASSERT_EQ(dash.size(), QSize(6, 2));
    const QRgb s = Find<TBevel>(*form, "Bevel4")->palette().color(QPalette::Dark).rgb();
    const QRgb l = Find<TBevel>(*form, "Bevel4")->palette().color(QPalette::Light).rgb();
    // With equal colours the pixel comparison could not tell the dark edges from the light ones.
    ASSERT_NE(s, l);
    // The top and left edges are dark, the bottom and right ones light. In a box only two pixels
    // high the top row is dark up to its last pixel, which belongs to the right edge, and the
    // bottom row is light after its first, which belongs to the left edge.
    const QRgb expected[2][6] = {{s, s, s, s, s, l}, {s, l, l, l, l, l}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dash.pixel(x, y), expected[y][x]) << x << "," << y;

    const QImage divider = Find<TBevel>(*form, "Bevel3")->grab().toImage();
    ASSERT_EQ(divider.size(), QSize(2, 438));
    // Row 200 is far from both ends of the 438 pixel line, so only the left and right edges matter
    // there: dark, then light.
    EXPECT_EQ(divider.pixel(0, 200), s);
    EXPECT_EQ(divider.pixel(1, 200), l);
    EXPECT_EQ(Find<TBevel>(*form, "Bevel3")->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace skorvik
