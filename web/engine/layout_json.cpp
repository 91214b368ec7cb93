// Writes the window's layout table as JSON to standard output, for the
// page's generator: the page takes every text, name, position and the Tab
// order from the same rows the desktop window is built from.
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "app/layout/form1_layout.h"

namespace {

// Escapes what JSON forbids inside a string: the quote, the backslash and control characters below
// 0x20. All other bytes pass through unchanged, so UTF-8 text stays as it is.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default:
                // Where char is signed, the bytes of non-ASCII UTF-8 characters are negative;
                // without the cast they would count as below 0x20 and be escaped one by one.
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    quoted += "\\u00";
                    quoted += kHex[(c >> 4) & 0xF];
                    quoted += kHex[c & 0xF];
                } else {
                    quoted += c;
                }
        }
    }
    return quoted += '"';
}

std::string_view KindName(skorvik::Form1ControlKind kind) {
    using Kind = skorvik::Form1ControlKind;
    // With no default label, a compiler can warn when a new kind lacks a name here; a value
    // outside the list falls through to "unknown".
    switch (kind) {
        case Kind::Label: return "label";
        case Kind::Edit: return "edit";
        case Kind::Memo: return "memo";
        case Kind::Button: return "button";
        case Kind::RadioGroup: return "radioGroup";
        case Kind::Bevel: return "bevel";
        case Kind::CheckBox: return "checkBox";
    }
    return "unknown";
}

}  // namespace

int main() {
    std::ostream& out = std::cout;
    out << "{\"caption\":" << Quoted(skorvik::kForm1Caption)
        << ",\"clientWidth\":" << skorvik::kForm1ClientWidth
        << ",\"clientHeight\":" << skorvik::kForm1ClientHeight << ",\"controls\":[";
    // The comma goes before each row but the first, since JSON allows none after the last; an
    // empty table gives an empty array.
    bool first = true;
    for (const skorvik::Form1ControlRow& row : skorvik::Form1Layout()) {
        // The kind goes out without Quoted because KindName returns only plain letters.
        out << (first ? "" : ",") << "\n{\"kind\":\"" << KindName(row.kind)
            << "\",\"name\":" << Quoted(row.name) << ",\"left\":" << row.geometry.left
            << ",\"top\":" << row.geometry.top << ",\"width\":" << row.geometry.width
            << ",\"height\":" << row.geometry.height << ",\"text\":" << Quoted(row.text)
            << ",\"tabOrder\":" << row.tabOrder
            << ",\"accessibleName\":" << Quoted(row.accessibleName)
            << ",\"pointingHandCursor\":" << (row.pointingHandCursor ? "true" : "false") << "}";
        first = false;
    }
    out << "],\"radioItems\":[";
    // Must be reset, or the second array would open with a comma.
    first = true;
    for (const skorvik::Form1RadioItem& item : skorvik::RadioGroup1Items()) {
        out << (first ? "" : ",") << "\n{\"text\":" << Quoted(item.text)
            << ",\"accessibleName\":" << Quoted(item.accessibleName) << "}";
        first = false;
    }
    out << "]}\n";
    // The stream remembers a failed write, so one test at the end covers the output above and
    // turns a failure into exit status 1.
    return out ? 0 : 1;
}
