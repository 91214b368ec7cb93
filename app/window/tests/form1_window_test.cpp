// The window as the user first sees it: its controls, where they stand, its
// frame, fonts and colours and the fresh state. What assistive technology is
// told about them: app/accessible/tests/form1_accessible_test.cpp.
#include <optional>
#include <string>
#include <variant>

#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "controls/vekCheckBox.h"

#include "app/layout/form1_layout.h"
#include "app/testing/form1_fixture.h"
#include "app/widgets/TBevel.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TRadioGroup.h"
#include "app/window/form1_members.h"

namespace skorvik {
namespace {

using Form1WindowTest = Form1Test;

QString Text(std::string_view text) {
    // The view goes over by pointer and length, so it needs no terminating zero; UTF-8 decoding
    // keeps the Cyrillic captions whole.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Looks up the row's control through the pointer-to-member that Form1MemberFor holds for it, and
// returns null when the row matches no member, so the caller must check before using the result.
QWidget* MemberOf(TForm1& form, const Form1ControlRow& row) {
    const std::optional<Form1Member> member = Form1MemberFor(row);
    if (!member) return nullptr;
    // The variant's alternatives point to members of different control types; the lambda's stated
    // QWidget* return type gives std::visit the one common result type it requires.
    return std::visit([&form](auto pointer) -> QWidget* { return form.*pointer; }, *member);
}

// The numbers live in the layout table; what the table could still get wrong
// is checked here: every control built from its row, in the table's order,
// each once, inside the window, labels sized to their text, and no two
// controls on top of each other (the etched lines cross on purpose).
TEST_F(Form1WindowTest, EveryControlStandsInsideTheWindowWhereItsRowPutsIt) {
    QStringList created;
    QList<QWidget*> children;
    // children() lists widgets in creation order as long as none is raised or lowered, which is
    // what lets this list be compared with the table's.
    for (QObject* child : form->children()) {
        if (!child->isWidgetType()) continue;
        created << child->objectName();
        children << static_cast<QWidget*>(child);
    }
    QStringList rows;
    for (const Form1ControlRow& row : Form1Layout()) rows << Text(row.name);
    // Comparing whole lists catches a missing, doubled or misplaced control at once; the loop
    // below, going by rows, would not notice an extra one.
    EXPECT_EQ(created, rows) << "one control for each row, created in the table's order";
    EXPECT_EQ(form->objectName(), "Form1");

    for (const Form1ControlRow& row : Form1Layout()) {
        SCOPED_TRACE(std::string(row.name));
        QWidget* control = MemberOf(*form, row);
        // Stops the test here, since the checks below dereference the control.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), Text(row.name));
        EXPECT_EQ(control->parentWidget(), form.get());
        EXPECT_EQ(control->pos(), QPoint(row.geometry.left, row.geometry.top));
        EXPECT_TRUE(form->rect().contains(control->geometry())) << "clipped by the window";
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            // A label's row gives only its position: Configure moves it and then calls adjustSize,
            // so the size is compared with the hint and not with the row.
            EXPECT_EQ(label->size(), label->sizeHint()) << "labels size themselves to their text";
            EXPECT_EQ(label->text(), Text(row.text));
        } else if (control != form->vekCheckBox1) {
            // The switch is left out because FitToContent may resize it from its row's size to
            // suit the font.
            EXPECT_EQ(control->size(), QSize(row.geometry.width, row.geometry.height));
        }
    }

    for (QWidget* a : children) {
        for (QWidget* b : children) {
            // Comparing the pointers takes each pair once and skips a control paired with itself:
            // three controls give nine combinations, of which three are tested.
            if (a >= b || qobject_cast<TBevel*>(a) || qobject_cast<TBevel*>(b)) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
        }
    }

    // The tops come to 14, 35 and 56, so with a height of 21 each item starts exactly where the
    // one above it ends.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(form->RadioGroup1->Button(i)->geometry(), QRect(8, 14 + 21 * i, 207, 21));
}

// The wording is spelled out here and not read from the layout table, so a changed caption in the
// table fails this test although the row-by-row comparison still passes.
TEST_F(Form1WindowTest, TextsAreTheProgramsOwn) {
    EXPECT_EQ(form->windowTitle(), "Skorvik: Прогнозирование футбольных матчей");
    EXPECT_EQ(form->Button1->text(), "Вычислить");
    EXPECT_EQ(form->vekCheckBox1->Caption(), "Личное мнение");
    EXPECT_EQ(form->RadioGroup1->Caption(), "Кто сильнее");
    EXPECT_EQ(form->RadioGroup1->Count(), 3);
    EXPECT_EQ(form->RadioGroup1->Button(0)->text(), "Хозяева");
    EXPECT_EQ(form->RadioGroup1->Button(1)->text(), "Гости");
    EXPECT_EQ(form->RadioGroup1->Button(2)->text(), "Равенство");
    EXPECT_EQ(form->Label31->text(), "Расчет результата по общей статистике");
    EXPECT_EQ(form->Label32->text(), "Расчет результата за последние 5 матчей");

    const QStringList version = form->Label14->text().split('\n');
    // The lines are indexed up to 4 below, so a wrong count must end the test. split() keeps empty
    // parts, which is why the blank second line counts.
    ASSERT_EQ(version.size(), 5);
    EXPECT_EQ(version[0], "Версия программы: 2.0  (12 декабря 2016г)");
    EXPECT_EQ(version[1], "");
    EXPECT_EQ(version[2], "Программа распространяется АБСОЛЮТНО БЕСПЛАТНО.");
    EXPECT_EQ(version[3], "Если Вы её купили, значит Вас обманули.");
    EXPECT_TRUE(version[4].startsWith("Сайт программы: "));
    EXPECT_TRUE(version[4].endsWith(".example.org")) << version[4].toStdString();
}

TEST_F(Form1WindowTest, FreshStateAfterStartUp) {
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    // 12 season fields and 20 last-five fields. Without the count, the loop above would also pass
    // if it found no fields.
    EXPECT_EQ(form->findChildren<QLineEdit*>().size(), 32);
    EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(form->Memo3->toPlainText().isEmpty());
    EXPECT_FALSE(form->vekCheckBox1->Checked());
    EXPECT_FALSE(form->RadioGroup1->isEnabled());
    // FormCreate selects the first item even though the group is disabled, so turning the switch
    // on gives a definite choice straight away.
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Focused(), form->Edit1);
}

TEST_F(Form1WindowTest, WindowIsFixedInSizeCentredAndCannotBeMaximised) {
    const QSize fixed(kForm1ClientWidth, kForm1ClientHeight);
    EXPECT_EQ(form->size(), fixed);
    EXPECT_EQ(form->minimumSize(), fixed);
    EXPECT_EQ(form->maximumSize(), fixed);
    // The constructor passes CustomizeWindowHint, which drops the default title bar hints, so a
    // button has to be asked for by name to be there.
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

    // Centring goes by the whole screen, not the area left free by panels, and by the outer frame,
    // not the client area. The halves are whole-number divisions: a 1024-pixel screen and an
    // 801-pixel frame give an offset of 111.
    const QRect screen = form->screen()->geometry();
    const QRect outer = form->frameGeometry();
    EXPECT_EQ(outer.left(), screen.left() + (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top(), screen.top() + (screen.height() - outer.height()) / 2);

    // Minimising and restoring keeps what the window shows.
    QTest::keyClicks(form->Edit1, "10");
    // Puts a report into Memo2, so that the comparison after restoring has some text to lose.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QString shown = form->Memo2->toPlainText();
    form->showMinimized();
    form->showNormal();
    EXPECT_EQ(form->Edit1->text(), "10");
    EXPECT_EQ(form->Memo2->toPlainText(), shown);
    EXPECT_EQ(form->size(), fixed);
}

TEST_F(Form1WindowTest, FontsColoursAndIcon) {
    // QFontInfo tells which font was really matched, while QFont repeats only what was requested.
    const QFontInfo windowFont(form->font());
    EXPECT_EQ(windowFont.pixelSize(), 11);
    EXPECT_FALSE(windowFont.fixedPitch());
    // Configure sets no font on the edit fields; they inherit the window's.
    EXPECT_EQ(QFontInfo(form->Edit1->font()).family(), windowFont.family());

    for (const QPlainTextEdit* pane : {form->Memo2, form->Memo3}) {
        const QFontInfo paneFont(pane->font());
        EXPECT_TRUE(paneFont.fixedPitch()) << paneFont.family().toStdString();
        EXPECT_EQ(paneFont.pixelSize(), 12);
        const QFontMetrics metrics(pane->font());
        // Both strings are seven characters long, one with Cyrillic letters and one with digits,
        // so equal widths show that the two scripts share one column width.
        EXPECT_EQ(metrics.horizontalAdvance("гости: "), metrics.horizontalAdvance("2.843 :"))
            << "report columns line up only in a fixed-pitch font";
        EXPECT_EQ(pane->palette().color(QPalette::Base), QColor(214, 233, 214));
        EXPECT_TRUE(pane->isReadOnly());
        EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_TRUE(pane->tabChangesFocus());
    }

    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // List equality checks the order too: 16 pixels first, then 32, and no further size.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
}

TEST_F(Form1WindowTest, BevelsPaintAnEtchedLoweredBox) {
    const QImage dash = form->Bevel4->grab().toImage();
    // The grabbed image is measured in device pixels, so this size holds only at a scale of 1; the
    // pixel loop below relies on it.
    ASSERT_EQ(dash.size(), QSize(6, 2));
    const QRgb s = form->Bevel4->palette().color(QPalette::Dark).rgb();
    const QRgb l = form->Bevel4->palette().color(QPalette::Light).rgb();
    // If the palette's dark and light were the same colour, the pattern below would match without
    // proving anything.
    ASSERT_NE(s, l);
    // Dark runs along the top and left, light along the bottom and right. In the corners where
    // they meet, the top right pixel is light and the bottom left one dark.
    const QRgb expected[2][6] = {{s, s, s, s, s, l}, {s, l, l, l, l, l}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dash.pixel(x, y), expected[y][x]) << x << "," << y;

    const QImage divider = form->Bevel3->grab().toImage();
    ASSERT_EQ(divider.size(), QSize(2, 438));
    // Row 200 lies well away from both ends of the 438-pixel line, so the corner pixels play no
    // part: the left column is dark and the right one light.
    EXPECT_EQ(divider.pixel(0, 200), s);
    EXPECT_EQ(divider.pixel(1, 200), l);
    EXPECT_EQ(form->Bevel3->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace skorvik
