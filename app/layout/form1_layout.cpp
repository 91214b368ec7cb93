/*
 * Describes the window as plain data: one table of controls and one of radio choices, each handed
 * out as a read-only span. A row names its control by a kind and a string, with no pointer to any
 * window class, so the table can be read without knowing the class that holds the controls. The
 * price is that kind and name have to be kept in step by hand. Tab numbers run from 1 to 37
 * without gaps or repeats over the rows that take the focus, and the remaining rows have 0.
 */
#include "app/layout/form1_layout.h"

namespace skorvik {
namespace {

// Label14: the version text, five lines.
constexpr std::string_view kVersionText =
    "Версия программы: 2.0  (12 декабря 2016г)\n"
    "\n"
    "Программа распространяется АБСОЛЮТНО БЕСПЛАТНО.\n"
    "Если Вы её купили, значит Вас обманули.\n"
    "Сайт программы: https://skorvik.example.org";

// These short names keep a row on one line. Label rows have tab number 0 and no separate
// accessible name, since their own text says everything.
constexpr Form1ControlKind kLabel = Form1ControlKind::Label;
// Edit rows have no text of their own, so each needs an accessible name made of its row and column
// headings. The season fields are 48 pixels apart: the fifth column starts at 72 + 4 * 48 = 264,
// where Edit9 and Edit10 stand.
constexpr Form1ControlKind kEdit = Form1ControlKind::Edit;
// Both panes carry the text "Memo1" although they are named Memo2 and Memo3, so that text must not
// be used to tell them apart.
constexpr Form1ControlKind kMemo = Form1ControlKind::Memo;
// Used by one row, whose accessible name "Вычислить прогноз" begins with the caption "Вычислить".
constexpr Form1ControlKind kButton = Form1ControlKind::Button;
// Used by one row, which holds the caption and outer rectangle; the choices are in the second
// table.
constexpr Form1ControlKind kRadioGroup = Form1ControlKind::RadioGroup;
// Bevel rows have neither text nor accessible name and are 2 pixels thick. The shape gives the
// direction: 2x438 is the upright divider, 709x2 a line across, 6x2 a dash between two scores.
constexpr Form1ControlKind kBevel = Form1ControlKind::Bevel;
// The check box row leaves the accessible name empty because its caption already serves as one.
constexpr Form1ControlKind kCheckBox = Form1ControlKind::CheckBox;
// Names for the last column, so that a row does not end in a bare true or false. The hand is set
// for the button and the check box only.
constexpr bool kHand = true;
// The value for the remaining rows, the radio group included.
constexpr bool kArrow = false;

// clang-format off
constexpr Form1ControlRow kLayout[] = {
    // Season table headings
    {kLabel,    "Label1",       {16, 56, 43, 13},  "Хозяева", 0, {}, kArrow},
    {kLabel,    "Label2",       {16, 80, 29, 13},  "Гости",   0, {}, kArrow},
    {kLabel,    "Label3",       {78, 40, 27, 13},  "Игры",    0, {}, kArrow},
    {kLabel,    "Label4",       {136, 40, 7, 13},  "В",       0, {}, kArrow},
    {kLabel,    "Label5",       {184, 40, 8, 13},  "Н",       0, {}, kArrow},
    {kLabel,    "Label6",       {232, 40, 8, 13},  "П",       0, {}, kArrow},
    {kLabel,    "Label7",       {272, 40, 20, 13}, "З/м",     0, {}, kArrow},
    {kLabel,    "Label8",       {320, 40, 27, 13}, "Пр/м",    0, {}, kArrow},
    {kLabel,    "Label9",       {512, 8, 52, 13},  "Результат", 0, {}, kArrow},
    {kLabel,    "Label14",      {408, 376, 301, 65}, kVersionText, 0, {}, kArrow},
    // Etched lines: the vertical divider, then the dashes of the score grids
    {kBevel,    "Bevel3",       {367, 15, 2, 438}, {}, 0, {}, kArrow},
    {kBevel,    "Bevel4",       {101, 226, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel5",       {101, 250, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel6",       {101, 274, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel7",       {101, 298, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel8",       {101, 322, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel9",       {301, 226, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel10",      {301, 250, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel11",      {301, 274, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel12",      {301, 298, 6, 2},  {}, 0, {}, kArrow},
    {kBevel,    "Bevel13",      {301, 322, 6, 2},  {}, 0, {}, kArrow},
    // Row labels of the score grids
    {kLabel,    "Label19",      {13, 219, 32, 13},  "игра 1", 0, {}, kArrow},
    {kLabel,    "Label20",      {13, 243, 32, 13},  "игра 2", 0, {}, kArrow},
    {kLabel,    "Label21",      {13, 267, 32, 13},  "игра 3", 0, {}, kArrow},
    {kLabel,    "Label22",      {13, 291, 32, 13},  "игра 4", 0, {}, kArrow},
    {kLabel,    "Label23",      {13, 315, 32, 13},  "игра 5", 0, {}, kArrow},
    {kLabel,    "Label24",      {213, 219, 32, 13}, "игра 1", 0, {}, kArrow},
    {kLabel,    "Label25",      {213, 243, 32, 13}, "игра 2", 0, {}, kArrow},
    {kLabel,    "Label26",      {213, 267, 32, 13}, "игра 3", 0, {}, kArrow},
    {kLabel,    "Label27",      {213, 291, 32, 13}, "игра 4", 0, {}, kArrow},
    {kLabel,    "Label28",      {213, 315, 32, 13}, "игра 5", 0, {}, kArrow},
    // Section headings
    {kLabel,    "Label29",      {16, 184, 43, 13},  "Хозяева", 0, {}, kArrow},
    {kLabel,    "Label30",      {320, 184, 29, 13}, "Гости",   0, {}, kArrow},
    {kLabel,    "Label31",      {76, 16, 206, 13},
        "Расчет результата по общей статистике", 0, {}, kArrow},
    {kLabel,    "Label32",      {70, 168, 215, 13},
        "Расчет результата за последние 5 матчей", 0, {}, kArrow},
    {kLabel,    "Label10",      {94, 200, 22, 13},  "счет", 0, {}, kArrow},
    {kLabel,    "Label16",      {294, 200, 22, 13}, "счет", 0, {}, kArrow},
    // Horizontal etched lines
    {kBevel,    "Bevel1",       {16, 352, 352, 2}, {}, 0, {}, kArrow},
    {kBevel,    "Bevel2",       {13, 150, 709, 2}, {}, 0, {}, kArrow},
    // Who is stronger
    {kRadioGroup, "RadioGroup1",  {136, 368, 217, 81}, "Кто сильнее", 13, {}, kArrow},
    // Season table fields: home row at top 56, away row at top 80
    {kEdit,     "Edit1",        {72, 56, 41, 21},  {}, 1,  "Хозяева, Игры", kArrow},
    {kEdit,     "Edit2",        {72, 80, 41, 21},  {}, 2,  "Гости, Игры", kArrow},
    {kEdit,     "Edit3",        {120, 56, 41, 21}, {}, 3,  "Хозяева, В: победы", kArrow},
    {kEdit,     "Edit4",        {120, 80, 41, 21}, {}, 4,  "Гости, В: победы", kArrow},
    {kEdit,     "Edit5",        {168, 56, 41, 21}, {}, 5,  "Хозяева, Н: ничьи", kArrow},
    {kEdit,     "Edit6",        {168, 80, 41, 21}, {}, 6,  "Гости, Н: ничьи", kArrow},
    {kEdit,     "Edit7",        {216, 56, 41, 21}, {}, 7,  "Хозяева, П: поражения", kArrow},
    {kEdit,     "Edit8",        {216, 80, 41, 21}, {}, 8,  "Гости, П: поражения", kArrow},
    {kEdit,     "Edit9",        {264, 56, 41, 21}, {}, 9,  "Хозяева, З/м: забитые мячи", kArrow},
    {kEdit,     "Edit10",       {264, 80, 41, 21}, {}, 10, "Гости, З/м: забитые мячи", kArrow},
    {kEdit,     "Edit11",       {312, 56, 41, 21}, {}, 11, "Хозяева, Пр/м: пропущенные мячи", kArrow},
    {kEdit,     "Edit12",       {312, 80, 41, 21}, {}, 12, "Гости, Пр/м: пропущенные мячи", kArrow},
    // Compute
    {kButton,   "Button1",      {480, 312, 145, 25}, "Вычислить", 14, "Вычислить прогноз", kHand},
    // Home team's last five games: own goals left, opponent's right
    {kEdit,     "Edit21",       {56, 216, 41, 21},  {}, 15, "Хозяева, игра 1: свои голы", kArrow},
    {kEdit,     "Edit22",       {112, 216, 41, 21}, {}, 16, "Хозяева, игра 1: голы соперника", kArrow},
    {kEdit,     "Edit23",       {56, 240, 41, 21},  {}, 17, "Хозяева, игра 2: свои голы", kArrow},
    {kEdit,     "Edit24",       {112, 240, 41, 21}, {}, 18, "Хозяева, игра 2: голы соперника", kArrow},
    {kEdit,     "Edit25",       {56, 264, 41, 21},  {}, 19, "Хозяева, игра 3: свои голы", kArrow},
    {kEdit,     "Edit26",       {112, 264, 41, 21}, {}, 20, "Хозяева, игра 3: голы соперника", kArrow},
    {kEdit,     "Edit27",       {56, 288, 41, 21},  {}, 21, "Хозяева, игра 4: свои голы", kArrow},
    {kEdit,     "Edit28",       {112, 288, 41, 21}, {}, 22, "Хозяева, игра 4: голы соперника", kArrow},
    {kEdit,     "Edit29",       {56, 312, 41, 21},  {}, 23, "Хозяева, игра 5: свои голы", kArrow},
    {kEdit,     "Edit30",       {112, 312, 41, 21}, {}, 24, "Хозяева, игра 5: голы соперника", kArrow},
    // Away team's last five games
    {kEdit,     "Edit31",       {256, 216, 41, 21}, {}, 25, "Гости, игра 1: свои голы", kArrow},
    {kEdit,     "Edit32",       {312, 216, 41, 21}, {}, 26, "Гости, игра 1: голы соперника", kArrow},
    {kEdit,     "Edit33",       {256, 240, 41, 21}, {}, 27, "Гости, игра 2: свои голы", kArrow},
    {kEdit,     "Edit34",       {312, 240, 41, 21}, {}, 28, "Гости, игра 2: голы соперника", kArrow},
    {kEdit,     "Edit35",       {256, 264, 41, 21}, {}, 29, "Гости, игра 3: свои голы", kArrow},
    {kEdit,     "Edit36",       {312, 264, 41, 21}, {}, 30, "Гости, игра 3: голы соперника", kArrow},
    {kEdit,     "Edit37",       {256, 288, 41, 21}, {}, 31, "Гости, игра 4: свои голы", kArrow},
    {kEdit,     "Edit38",       {312, 288, 41, 21}, {}, 32, "Гости, игра 4: голы соперника", kArrow},
    {kEdit,     "Edit39",       {256, 312, 41, 21}, {}, 33, "Гости, игра 5: свои голы", kArrow},
    {kEdit,     "Edit40",       {312, 312, 41, 21}, {}, 34, "Гости, игра 5: голы соперника", kArrow},
    // Result panes
    {kMemo,     "Memo2",        {384, 24, 337, 105},  "Memo1", 35, "Результат по общей статистике", kArrow},
    {kMemo,     "Memo3",        {384, 168, 337, 113}, "Memo1", 36, "Результат за последние 5 матчей", kArrow},
    // Personal opinion switch
    {kCheckBox, "vekCheckBox1", {16, 371, 100, 18}, "Личное мнение", 37, {}, kHand},
};

// Array order is index order: "Хозяева" is 0, "Гости" 1 and "Равенство" 2. Inserting a row before
// the end shifts the indexes after it. Each accessible name begins with the visible word, and a
// changed caption has to be changed in both columns: "Равенство" goes with "Равенство сил".
constexpr Form1RadioItem kRadioGroup1Items[] = {
    {"Хозяева",   "Хозяева сильнее"},
    {"Гости",     "Гости сильнее"},
    {"Равенство", "Равенство сил"},
};
// clang-format on

}  // namespace

// Gives a view of a constant array with static lifetime; nothing is copied and the caller frees
// nothing. The rectangles are left, top, width and height and meet at shared edges: the line
// Bevel1 runs from 16 to 16 + 352 = 368 and so ends on the upright divider at 367, with the panes
// starting beyond it at 384. The panes end at 384 + 337 = 721, one pixel short of the end of
// Bevel2 at 13 + 709 = 722. Moving the divider therefore touches several rows.
std::span<const Form1ControlRow> Form1Layout() { return kLayout; }

// The length comes from the array, so an added choice reaches callers that loop over the span
// without any change here.
std::span<const Form1RadioItem> RadioGroup1Items() { return kRadioGroup1Items; }

}  // namespace skorvik
