#pragma once

#include <span>
#include <string_view>

namespace skorvik {

// The window's layout as data, in plain C++ so that every front end builds
// its controls from the same rows: one row per control, in creation order.
// The kind says what the control is; the window binds each row to its member
// by name (app/window/form1_members.h).
enum class Form1ControlKind {
    Label,       // a caption beside or above other controls
    Edit,        // a one-line field for a whole number
    Memo,        // a read-only result pane
    Button,      // "Вычислить"
    RadioGroup,  // "Кто сильнее" with its items (RadioGroup1Items)
    Bevel,       // an etched line
    CheckBox,    // the switch "Личное мнение"
};

struct Form1Geometry {
    int left;
    int top;
    int width;   // labels size themselves: width and height are what the
    int height;  // window font gives and are not applied
};

struct Form1ControlRow {
    Form1ControlKind kind;
    std::string_view name;   // the control's name (in the window: member and objectName)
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
