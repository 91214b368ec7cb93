/*
 * Holds the window's controls and the choices of its radio group as two constant tables and hands
 * each out as a read-only span. Nothing is computed here, so changing a row changes what the
 * window is built from. A row starts with a pointer to a TForm1 member, and that member's declared
 * type picks the variant alternative; the kind of control is therefore not written in the row. Tab
 * order is a column of its own and does not follow the row order: RadioGroup1 stands before Edit1
 * but has 13 against 1.
 */
#include "app/form1_layout.h"

namespace skorvik {
namespace {

// Label14: the version text, five lines.
constexpr std::string_view kVersionText =
    "Версия программы: 2.0  (12 декабря 2016г)\n"
    "\n"
    "Программа распространяется АБСОЛЮТНО БЕСПЛАТНО.\n"
    "Если Вы её купили, значит Вас обманули.\n"
    "Сайт программы: https://skorvik.example.org";

// Names for the last column, where a bare true or false would say nothing to the reader. Only
// Button1 and vekCheckBox1 take the hand, the two rows that are clicked as a whole; RadioGroup1
// keeps the arrow.
constexpr bool kHand = true;
// The value for labels, etched lines, fields and panes. The fields and panes are no exception
// here: the column only says whether the pointing hand is wanted.
constexpr bool kArrow = false;

// clang-format off
constexpr Form1ControlRow kLayout[] = {
    // Season table headings
    {&TForm1::Label1,  "Label1",  {16, 56, 43, 13},  "Хозяева", 0, {}, kArrow},
    {&TForm1::Label2,  "Label2",  {16, 80, 29, 13},  "Гости",   0, {}, kArrow},
    {&TForm1::Label3,  "Label3",  {78, 40, 27, 13},  "Игры",    0, {}, kArrow},
    {&TForm1::Label4,  "Label4",  {136, 40, 7, 13},  "В",       0, {}, kArrow},
    {&TForm1::Label5,  "Label5",  {184, 40, 8, 13},  "Н",       0, {}, kArrow},
    {&TForm1::Label6,  "Label6",  {232, 40, 8, 13},  "П",       0, {}, kArrow},
    {&TForm1::Label7,  "Label7",  {272, 40, 20, 13}, "З/м",     0, {}, kArrow},
    {&TForm1::Label8,  "Label8",  {320, 40, 27, 13}, "Пр/м",    0, {}, kArrow},
    {&TForm1::Label9,  "Label9",  {512, 8, 52, 13},  "Результат", 0, {}, kArrow},
    {&TForm1::Label14, "Label14", {408, 376, 301, 65}, kVersionText, 0, {}, kArrow},
    // Etched lines: the vertical divider, then the dashes of the score grids
    {&TForm1::Bevel3,  "Bevel3",  {367, 15, 2, 438}, {}, 0, {}, kArrow},
    {&TForm1::Bevel4,  "Bevel4",  {101, 226, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel5,  "Bevel5",  {101, 250, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel6,  "Bevel6",  {101, 274, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel7,  "Bevel7",  {101, 298, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel8,  "Bevel8",  {101, 322, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel9,  "Bevel9",  {301, 226, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel10, "Bevel10", {301, 250, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel11, "Bevel11", {301, 274, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel12, "Bevel12", {301, 298, 6, 2},  {}, 0, {}, kArrow},
    {&TForm1::Bevel13, "Bevel13", {301, 322, 6, 2},  {}, 0, {}, kArrow},
    // Row labels of the score grids
    {&TForm1::Label19, "Label19", {13, 219, 32, 13},  "игра 1", 0, {}, kArrow},
    {&TForm1::Label20, "Label20", {13, 243, 32, 13},  "игра 2", 0, {}, kArrow},
    {&TForm1::Label21, "Label21", {13, 267, 32, 13},  "игра 3", 0, {}, kArrow},
    {&TForm1::Label22, "Label22", {13, 291, 32, 13},  "игра 4", 0, {}, kArrow},
    {&TForm1::Label23, "Label23", {13, 315, 32, 13},  "игра 5", 0, {}, kArrow},
    {&TForm1::Label24, "Label24", {213, 219, 32, 13}, "игра 1", 0, {}, kArrow},
    {&TForm1::Label25, "Label25", {213, 243, 32, 13}, "игра 2", 0, {}, kArrow},
    {&TForm1::Label26, "Label26", {213, 267, 32, 13}, "игра 3", 0, {}, kArrow},
    {&TForm1::Label27, "Label27", {213, 291, 32, 13}, "игра 4", 0, {}, kArrow},
    {&TForm1::Label28, "Label28", {213, 315, 32, 13}, "игра 5", 0, {}, kArrow},
    // Section headings
    {&TForm1::Label29, "Label29", {16, 184, 43, 13},  "Хозяева", 0, {}, kArrow},
    {&TForm1::Label30, "Label30", {320, 184, 29, 13}, "Гости",   0, {}, kArrow},
    {&TForm1::Label31, "Label31", {76, 16, 206, 13},
        "Расчет результата по общей статистике", 0, {}, kArrow},
    {&TForm1::Label32, "Label32", {70, 168, 215, 13},
        "Расчет результата за последние 5 матчей", 0, {}, kArrow},
    {&TForm1::Label10, "Label10", {94, 200, 22, 13},  "счет", 0, {}, kArrow},
    {&TForm1::Label16, "Label16", {294, 200, 22, 13}, "счет", 0, {}, kArrow},
    // Horizontal etched lines
    {&TForm1::Bevel1,  "Bevel1",  {16, 352, 352, 2}, {}, 0, {}, kArrow},
    {&TForm1::Bevel2,  "Bevel2",  {13, 150, 709, 2}, {}, 0, {}, kArrow},
    // Who is stronger
    {&TForm1::RadioGroup1, "RadioGroup1", {136, 368, 217, 81}, "Кто сильнее", 13, {}, kArrow},
    // Season table fields: home row at top 56, away row at top 80
    {&TForm1::Edit1,  "Edit1",  {72, 56, 41, 21},  {}, 1,  "Хозяева, Игры", kArrow},
    {&TForm1::Edit2,  "Edit2",  {72, 80, 41, 21},  {}, 2,  "Гости, Игры", kArrow},
    {&TForm1::Edit3,  "Edit3",  {120, 56, 41, 21}, {}, 3,  "Хозяева, В: победы", kArrow},
    {&TForm1::Edit4,  "Edit4",  {120, 80, 41, 21}, {}, 4,  "Гости, В: победы", kArrow},
    {&TForm1::Edit5,  "Edit5",  {168, 56, 41, 21}, {}, 5,  "Хозяева, Н: ничьи", kArrow},
    {&TForm1::Edit6,  "Edit6",  {168, 80, 41, 21}, {}, 6,  "Гости, Н: ничьи", kArrow},
    {&TForm1::Edit7,  "Edit7",  {216, 56, 41, 21}, {}, 7,  "Хозяева, П: поражения", kArrow},
    {&TForm1::Edit8,  "Edit8",  {216, 80, 41, 21}, {}, 8,  "Гости, П: поражения", kArrow},
    {&TForm1::Edit9,  "Edit9",  {264, 56, 41, 21}, {}, 9,  "Хозяева, З/м: забитые мячи", kArrow},
    {&TForm1::Edit10, "Edit10", {264, 80, 41, 21}, {}, 10, "Гости, З/м: забитые мячи", kArrow},
    {&TForm1::Edit11, "Edit11", {312, 56, 41, 21}, {}, 11, "Хозяева, Пр/м: пропущенные мячи", kArrow},
    {&TForm1::Edit12, "Edit12", {312, 80, 41, 21}, {}, 12, "Гости, Пр/м: пропущенные мячи", kArrow},
    // Compute
    {&TForm1::Button1, "Button1", {480, 312, 145, 25}, "Вычислить", 14, "Вычислить прогноз", kHand},
    // Home team's last five games: own goals left, opponent's right
    {&TForm1::Edit21, "Edit21", {56, 216, 41, 21},  {}, 15, "Хозяева, игра 1: свои голы", kArrow},
    {&TForm1::Edit22, "Edit22", {112, 216, 41, 21}, {}, 16, "Хозяева, игра 1: голы соперника", kArrow},
    {&TForm1::Edit23, "Edit23", {56, 240, 41, 21},  {}, 17, "Хозяева, игра 2: свои голы", kArrow},
    {&TForm1::Edit24, "Edit24", {112, 240, 41, 21}, {}, 18, "Хозяева, игра 2: голы соперника", kArrow},
    {&TForm1::Edit25, "Edit25", {56, 264, 41, 21},  {}, 19, "Хозяева, игра 3: свои голы", kArrow},
    {&TForm1::Edit26, "Edit26", {112, 264, 41, 21}, {}, 20, "Хозяева, игра 3: голы соперника", kArrow},
    {&TForm1::Edit27, "Edit27", {56, 288, 41, 21},  {}, 21, "Хозяева, игра 4: свои голы", kArrow},
    {&TForm1::Edit28, "Edit28", {112, 288, 41, 21}, {}, 22, "Хозяева, игра 4: голы соперника", kArrow},
    {&TForm1::Edit29, "Edit29", {56, 312, 41, 21},  {}, 23, "Хозяева, игра 5: свои голы", kArrow},
    {&TForm1::Edit30, "Edit30", {112, 312, 41, 21}, {}, 24, "Хозяева, игра 5: голы соперника", kArrow},
    // Away team's last five games
    {&TForm1::Edit31, "Edit31", {256, 216, 41, 21}, {}, 25, "Гости, игра 1: свои голы", kArrow},
    {&TForm1::Edit32, "Edit32", {312, 216, 41, 21}, {}, 26, "Гости, игра 1: голы соперника", kArrow},
    {&TForm1::Edit33, "Edit33", {256, 240, 41, 21}, {}, 27, "Гости, игра 2: свои голы", kArrow},
    {&TForm1::Edit34, "Edit34", {312, 240, 41, 21}, {}, 28, "Гости, игра 2: голы соперника", kArrow},
    {&TForm1::Edit35, "Edit35", {256, 264, 41, 21}, {}, 29, "Гости, игра 3: свои голы", kArrow},
    {&TForm1::Edit36, "Edit36", {312, 264, 41, 21}, {}, 30, "Гости, игра 3: голы соперника", kArrow},
    {&TForm1::Edit37, "Edit37", {256, 288, 41, 21}, {}, 31, "Гости, игра 4: свои голы", kArrow},
    {&TForm1::Edit38, "Edit38", {312, 288, 41, 21}, {}, 32, "Гости, игра 4: голы соперника", kArrow},
    {&TForm1::Edit39, "Edit39", {256, 312, 41, 21}, {}, 33, "Гости, игра 5: свои голы", kArrow},
    {&TForm1::Edit40, "Edit40", {312, 312, 41, 21}, {}, 34, "Гости, игра 5: голы соперника", kArrow},
    // Result panes
    {&TForm1::Memo2, "Memo2", {384, 24, 337, 105},  "Memo1", 35, "Результат по общей статистике", kArrow},
    {&TForm1::Memo3, "Memo3", {384, 168, 337, 113}, "Memo1", 36, "Результат за последние 5 матчей", kArrow},
    // Personal opinion switch
    {&TForm1::vekCheckBox1, "vekCheckBox1", {16, 371, 100, 18}, "Личное мнение", 37, {}, kHand},
};

// The position in this array is the item's index: 0 for the home team, 1 for the away team, 2 for
// equal strength. Reordering the rows therefore changes what a selected index means, and a new
// choice belongs at the end if the existing indexes are to keep their meaning. The second text
// repeats the first and completes it, so "Гости" is announced as "Гости сильнее" and can still be
// called by the word on the screen.
constexpr Form1RadioItem kRadioGroup1Items[] = {
    {"Хозяева",   "Хозяева сильнее"},
    {"Гости",     "Гости сильнее"},
    {"Равенство", "Равенство сил"},
};
// clang-format on

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// and own nothing; its length follows the array. Positions in the rows are plain numbers that have
// to agree with each other. In the score grids a game is 24 pixels below the one before: game 4
// has its fields at 216 + 3 * 24 = 288, its label 3 pixels lower at 291 and its dash 10 pixels
// lower at 298. Moving a field means moving its label and dash as well.
std::span<const Form1ControlRow> Form1Layout() { return kLayout; }

// Same lifetime as the layout: a view of a constant array, free to keep. RadioGroup1's row in the
// layout carries only the group's caption, so its choices have to be fetched from here, and the
// two tables are tied together by nothing but that name.
std::span<const Form1RadioItem> RadioGroup1Items() { return kRadioGroup1Items; }

}  // namespace skorvik
