// The window as the user first sees it: its controls, where they stand, its
// frame, fonts and colours, the fresh state, and what assistive technology
// is told about the controls.
#include "app/TBevel.h"
#include "app/TButton.h"
#include "app/TRadioGroup.h"
#include "app/form1_layout.h"
#include "app/tests/form1_fixture.h"
#include "controls/vekCheckBox.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

namespace skorvik {
namespace {

// A string_view need not end in a null character, so its length is passed along.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Both ends count: ("Label", 1, 9) gives Label1 to Label9. A first above last gives an empty list.
QStringList Numbered(const QString& prefix, int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i) names << prefix + QString::number(i);
    return names;
}

using Form1WindowTest = Form1Test;

// Qt keeps children() in the order the children were added, which is what makes creation order
// testable here. Calling raise() or lower() on a control also moves it within that list, so
// restacking controls would fail this test as well.
TEST_F(Form1WindowTest, ControlsAreCreatedInTheStatedOrderWithTheirNames) {
    QStringList expected = Numbered("Label", 1, 9);
    expected << "Label14"
             << "Bevel3" << Numbered("Bevel", 4, 13) << Numbered("Label", 19, 32) << "Label10"
             << "Label16"
             << "Bevel1"
             << "Bevel2"
             << "RadioGroup1" << Numbered("Edit", 1, 12) << "Button1" << Numbered("Edit", 21, 40)
             << "Memo2"
             << "Memo3"
             << "vekCheckBox1";
    QStringList created;
    // children() holds direct children, so the radio buttons inside RadioGroup1 are not expected
    // above. It can also hold objects that are not widgets, and those are skipped.
    for (QObject* child : form->children())
        if (child->isWidgetType()) created << child->objectName();
    EXPECT_EQ(created, expected);
    EXPECT_EQ(form->objectName(), "Form1");
}

TEST_F(Form1WindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
    for (const Form1ControlRow& row : Form1Layout()) {
        SCOPED_TRACE(std::string(row.name));
        const QWidget* control =
            std::visit([&](auto member) -> QWidget* { return (*form).*member; }, row.member);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), FromUtf8(row.name));
        EXPECT_EQ(control->parentWidget(), form.get());
        // pos() is relative to the parent, so it can be compared with the table's client-area
        // coordinates only because the form itself is the parent, as checked just above.
        EXPECT_EQ(control->pos(), QPoint(row.geometry.left, row.geometry.top));
        EXPECT_TRUE(form->rect().contains(control->geometry())) << "clipped by the window";
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            // Labels size themselves to their text.
            EXPECT_EQ(label->size(), label->sizeHint());
            EXPECT_EQ(label->text(), FromUtf8(row.text));
        } else if (qobject_cast<const TvekCheckBox*>(control) == nullptr) {
            // The switch fits itself to glyph and caption; all else is fixed.
            EXPECT_EQ(control->size(), QSize(row.geometry.width, row.geometry.height));
        }
    }
    // A few rows checked against the window's own description, not the table.
    EXPECT_EQ(form->Edit40->geometry(), QRect(312, 312, 41, 21));
    EXPECT_EQ(form->Bevel13->geometry(), QRect(301, 322, 6, 2));
    EXPECT_EQ(form->Label28->pos(), QPoint(213, 315));
    EXPECT_EQ(form->Memo3->geometry(), QRect(384, 168, 337, 113));
    EXPECT_EQ(form->RadioGroup1->geometry(), QRect(136, 368, 217, 81));
    EXPECT_EQ(form->vekCheckBox1->pos(), QPoint(16, 371));
    // These positions are relative to the group, not the window. The tops come out at 14, 35 and
    // 56, so the last button ends at 77, inside the group's height of 81.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(form->RadioGroup1->Button(i)->geometry(), QRect(8, 14 + 21 * i, 207, 21));
}

// The expected texts are written out here instead of being read from the layout table, so an
// accidental edit in the table shows up as a failure.
TEST_F(Form1WindowTest, TextsAreTheProgramsOwn) {
    EXPECT_EQ(form->windowTitle(), "Skorvik: Прогнозирование футбольных матчей");
    EXPECT_EQ(form->Button1->text(), "Вычислить");
    EXPECT_EQ(form->vekCheckBox1->Caption(), "Личное мнение");
    EXPECT_EQ(form->RadioGroup1->title(), "Кто сильнее");
    EXPECT_EQ(form->RadioGroup1->Count(), 3);
    EXPECT_EQ(form->RadioGroup1->Button(0)->text(), "Хозяева");
    EXPECT_EQ(form->RadioGroup1->Button(1)->text(), "Гости");
    EXPECT_EQ(form->RadioGroup1->Button(2)->text(), "Равенство");
    EXPECT_EQ(form->Label31->text(), "Расчет результата по общей статистике");
    EXPECT_EQ(form->Label32->text(), "Расчет результата за последние 5 матчей");

    // split() keeps empty parts, so the blank second line counts towards the five. The count is
    // asserted because the indexing below would otherwise run past the list.
    const QStringList version = form->Label14->text().split('\n');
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
    // 12 season fields (Edit1 to Edit12) and 20 game fields (Edit21 to Edit40). The count also
    // keeps the loop above from passing on an empty list.
    EXPECT_EQ(form->findChildren<QLineEdit*>().size(), 32);
    EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(form->Memo3->toPlainText().isEmpty());
    EXPECT_FALSE(form->vekCheckBox1->Checked());
    // With the opinion switch off the choice is disabled, yet it already has its first item
    // selected.
    EXPECT_FALSE(form->RadioGroup1->isEnabled());
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Focused(), form->Edit1);
}

TEST_F(Form1WindowTest, WindowIsFixedInSizeCentredAndCannotBeMaximised) {
    // size() leaves out the window frame, so this is the client area. Equal minimum and maximum
    // sizes are what stop the user from resizing it.
    EXPECT_EQ(form->size(), QSize(737, 463));
    EXPECT_EQ(form->minimumSize(), QSize(737, 463));
    EXPECT_EQ(form->maximumSize(), QSize(737, 463));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

    // Centring is measured on the whole screen, not on the area left by a taskbar, and on the
    // window with its frame. The halves use integer division, so an odd remainder puts the spare
    // pixel on the right or at the bottom.
    const QRect screen = form->screen()->geometry();
    const QRect outer = form->frameGeometry();
    EXPECT_EQ(outer.left(), screen.left() + (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top(), screen.top() + (screen.height() - outer.height()) / 2);

    // Minimising and restoring keeps what the window shows.
    QTest::keyClicks(form->Edit1, "10");
    // The click has the forecasts write to the panes, which gives the comparison after restoring
    // something to check.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QString shown = form->Memo2->toPlainText();
    form->showMinimized();
    form->showNormal();
    EXPECT_EQ(form->Edit1->text(), "10");
    EXPECT_EQ(form->Memo2->toPlainText(), shown);
    EXPECT_EQ(form->size(), QSize(737, 463));
}

TEST_F(Form1WindowTest, FontsColoursAndIcon) {
    // QFontInfo describes the font actually chosen after matching, whereas QFont would just repeat
    // what was requested.
    const QFontInfo windowFont(form->font());
    EXPECT_EQ(windowFont.pixelSize(), 11);
    EXPECT_FALSE(windowFont.fixedPitch());
    EXPECT_EQ(QFontInfo(form->Edit1->font()).family(), windowFont.family());

    for (const QPlainTextEdit* pane : {form->Memo2, form->Memo3}) {
        const QFontInfo paneFont(pane->font());
        EXPECT_TRUE(paneFont.fixedPitch()) << paneFont.family().toStdString();
        EXPECT_EQ(paneFont.pixelSize(), 12);
        const QFontMetrics metrics(pane->font());
        // Both strings are seven characters long, one mostly Cyrillic and one mostly digits. Their
        // widths differ if Cyrillic falls back to another font with a different advance, which the
        // fixedPitch() check alone would not reveal.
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
    // The list comparison is sensitive to order: 16 x 16 has to come before 32 x 32.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
}

TEST_F(Form1WindowTest, BevelsPaintAnEtchedLoweredBox) {
    const QImage dash = form->Bevel4->grab().toImage();
    // This keeps the pixel reads below within the image. It also presumes a device pixel ratio of
    // 1, since at 2 the grabbed image would be 12 x 4.
    ASSERT_EQ(dash.size(), QSize(6, 2));
    const QRgb s = form->Bevel4->palette().color(QPalette::Dark).rgb();
    const QRgb l = form->Bevel4->palette().color(QPalette::Light).rgb();
    // If the palette gave both edges the same colour, the pattern below would prove nothing.
    ASSERT_NE(s, l);
    // Indexed as [y][x]. For 6 x 2 the left column is shadow in both rows and the right column
    // highlight in both; between them x = 1 to 4 is shadow in row 0 and highlight in row 1.
    const QRgb expected[2][6] = {{s, s, s, s, s, l}, {s, l, l, l, l, l}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dash.pixel(x, y), expected[y][x]) << x << "," << y;

    // At a width of 2 the top and bottom runs shrink to zero pixels, leaving a shadow column
    // beside a highlight column. Row 200 stands for the middle of the line.
    const QImage divider = form->Bevel3->grab().toImage();
    ASSERT_EQ(divider.size(), QSize(2, 438));
    EXPECT_EQ(divider.pixel(0, 200), s);
    EXPECT_EQ(divider.pixel(1, 200), l);
    EXPECT_EQ(form->Bevel3->focusPolicy(), Qt::NoFocus);
}

// Qt caches and owns the returned interface, so callers must not delete it. It can be null, hence
// the assertions where it is first used.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

TEST_F(Form1WindowTest, AssistiveTechnologyHearsWhatEachControlHolds) {
    struct Expected {
        QWidget* control;
        QAccessible::Role role;
        QString name;
    };
    // Each name starts with the words the user sees on or next to the control.
    const Expected cases[] = {
        {form.get(), QAccessible::Window, "Skorvik: Прогнозирование футбольных матчей"},
        {form->Edit1, QAccessible::EditableText, "Хозяева, Игры"},
        {form->Edit4, QAccessible::EditableText, "Гости, В: победы"},
        {form->Edit12, QAccessible::EditableText, "Гости, Пр/м: пропущенные мячи"},
        {form->Edit25, QAccessible::EditableText, "Хозяева, игра 3: свои голы"},
        {form->Edit26, QAccessible::EditableText, "Хозяева, игра 3: голы соперника"},
        {form->Edit40, QAccessible::EditableText, "Гости, игра 5: голы соперника"},
        {form->Memo2, QAccessible::EditableText, "Результат по общей статистике"},
        {form->Memo3, QAccessible::EditableText, "Результат за последние 5 матчей"},
        {form->Button1, QAccessible::Button, "Вычислить прогноз"},
        {form->RadioGroup1->Button(0), QAccessible::RadioButton, "Хозяева сильнее"},
        {form->RadioGroup1->Button(1), QAccessible::RadioButton, "Гости сильнее"},
        {form->RadioGroup1->Button(2), QAccessible::RadioButton, "Равенство сил"},
        {form->vekCheckBox1, QAccessible::CheckBox, "Личное мнение"},
        {form->Bevel2, QAccessible::Separator, ""},
        {form->Bevel4, QAccessible::Separator, ""},
    };
    for (const Expected& c : cases) {
        QAccessibleInterface* iface = Accessible(c.control);
        ASSERT_NE(iface, nullptr) << c.name.toStdString();
        EXPECT_EQ(iface->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
    }
    // Every edit field has a name of its own.
    QSet<QString> names;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        names.insert(Accessible(edit)->text(QAccessible::Name));
    // The set merges equal names, so 32 entries for 32 fields means no two share one. A single
    // unnamed field would still fit that count, so the empty name is ruled out separately.
    EXPECT_EQ(names.size(), 32);
    EXPECT_FALSE(names.contains(QString()));

    // The panes are read-only text, and say so.
    EXPECT_TRUE(Accessible(form->Memo2)->state().readOnly);
    EXPECT_FALSE(Accessible(form->Memo2)->state().editable);

    // The same interface is asked before and after the click, so the state has to be read live
    // from the control and not captured when the interface was made.
    QAccessibleInterface* opinion = Accessible(form->vekCheckBox1);
    EXPECT_FALSE(opinion->state().checked);
    QTest::mouseClick(form->vekCheckBox1, Qt::LeftButton);
    EXPECT_TRUE(opinion->state().checked);
    EXPECT_TRUE(Accessible(form->RadioGroup1->Button(0))->state().checked);
}

// A pane is read as text of its own: no viewport or scroll bars beneath it,
// its report readable whole and by line, its selection the user's.
TEST_F(Form1WindowTest, AssistiveTechnologyReadsAPaneAsText) {
    QAccessibleInterface* pane = Accessible(form->Memo2);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->childCount(), 0);
    EXPECT_TRUE(pane->state().multiLine);
    QAccessibleTextInterface* text = pane->textInterface();
    ASSERT_NE(text, nullptr);
    // A QTextDocument counts its final paragraph separator and so reports 1 when empty. The pane
    // must report 0, in step with toPlainText().
    EXPECT_EQ(text->characterCount(), 0);

    // With the fields still blank, the click produces the error report, a known text of several
    // lines to read back.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QString report = form->Memo2->toPlainText();
    ASSERT_TRUE(report.startsWith("Не все поля корректно заполнены!"));
    EXPECT_EQ(text->characterCount(), report.size());
    EXPECT_EQ(text->text(0, text->characterCount()), report);
    EXPECT_EQ(pane->text(QAccessible::Value), report);

    // Offset of the first character after the last line break. Without any break, lastIndexOf()
    // gives -1 and this becomes 0, the start of the text.
    const int lastLine = static_cast<int>(report.lastIndexOf('\n')) + 1;
    int start = -1;
    int end = -1;
    // Any offset inside the line should yield the whole line, so one three characters in is used
    // instead of its start. The -1 beforehand reveals a call that leaves start unset.
    EXPECT_EQ(text->textAtOffset(lastLine + 3, QAccessible::LineBoundary, &start, &end),
              "Должны быть только целые числа без запятых, пробелов и букв!");
    EXPECT_EQ(start, lastLine);

    // The third character stands where the screen shows it: a point just
    // inside its left edge is nearest to the position before it.
    const QRect third = text->characterRect(2);
    ASSERT_TRUE(third.isValid());
    EXPECT_GT(third.left(), text->characterRect(1).left());
    EXPECT_EQ(text->offsetAtPoint({third.left() + 1, third.center().y()}), 2);

    // The arguments are selection index, start and end, with the end excluded: 0 to 2 covers the
    // two letters of "Не". Checking the pane's own cursor shows that the change reaches the
    // widget.
    text->setSelection(0, 0, 2);
    EXPECT_EQ(form->Memo2->textCursor().selectedText(), "Не");
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_FALSE(form->Memo2->textCursor().hasSelection());
}

}  // namespace
}  // namespace skorvik
