#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "app/uMain.h"

namespace skorvik {

// The window's layout as data: one row per control, in creation order. The
// member pointer says both which member of TForm1 receives the control and
// what kind of control it is.
using Form1Member =
    std::variant<QLabel * TForm1::*, TEdit * TForm1::*, TMemo * TForm1::*, TButton * TForm1::*,
                 TRadioGroup * TForm1::*, TBevel * TForm1::*, TvekCheckBox * TForm1::*>;

struct Form1Geometry {
    int left;
    int top;
    int width;   // labels size themselves: width and height are what the
    int height;  // window font gives and are not applied
};

struct Form1ControlRow {
    Form1Member member;
    std::string_view name;   // member name and Qt objectName
    Form1Geometry geometry;  // in the window's client area
    std::string_view text;   // caption, label text or stored pane text
    int tabOrder;            // 0: takes no focus
    // What assistive technology announces. It starts with the words the
    // user sees on or next to the control, so that speech-input users can
    // say what they see; empty: the control's own text is its name.
    std::string_view accessibleName;
    bool pointingHandCursor;
};

// The window's controls in the order they are created.
std::span<const Form1ControlRow> Form1Layout();

struct Form1RadioItem {
    std::string_view text;
    std::string_view accessibleName;  // starts with text, as above
};

// The items of RadioGroup1 ("Кто сильнее"), index 0 first.
std::span<const Form1RadioItem> RadioGroup1Items();

inline constexpr std::string_view kForm1Caption = "Skorvik: Прогнозирование футбольных матчей";
inline constexpr int kForm1ClientWidth = 737;
inline constexpr int kForm1ClientHeight = 463;

}  // namespace skorvik
