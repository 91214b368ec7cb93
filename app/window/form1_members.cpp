/*
 * Finds the TForm1 member that a layout row's control belongs to. A constant table pairs each
 * member's name with its pointer-to-member, and Form1MemberFor searches it for an entry that fits
 * the row in both name and kind. The kind is not stored in the table: the KindOf overloads derive
 * it from the pointer's type, so it follows the declaration in TForm1.
 */
#include "app/window/form1_members.h"

#include <string_view>

namespace skorvik {
namespace {

struct NamedMember {
    std::string_view name;
    Form1Member member;
};

// TForm1's controls, in the order the class declares them.
#define SKORVIK_MEMBER(name) \
    NamedMember { #name, &TForm1::name }
// The macro makes the string and the pointer from one token: Edit1 becomes { "Edit1",
// &TForm1::Edit1 }, so a name TForm1 lacks does not compile. The compiler does not notice a member
// left out, and a row with that name then gets nullopt.
const NamedMember kMembers[] = {
    SKORVIK_MEMBER(Label1),       SKORVIK_MEMBER(Label2),  SKORVIK_MEMBER(Label3),
    SKORVIK_MEMBER(Label4),       SKORVIK_MEMBER(Label5),  SKORVIK_MEMBER(Label6),
    SKORVIK_MEMBER(Label7),       SKORVIK_MEMBER(Label8),  SKORVIK_MEMBER(Label9),
    SKORVIK_MEMBER(RadioGroup1),  SKORVIK_MEMBER(Edit1),   SKORVIK_MEMBER(Edit2),
    SKORVIK_MEMBER(Edit3),        SKORVIK_MEMBER(Edit4),   SKORVIK_MEMBER(Edit5),
    SKORVIK_MEMBER(Edit6),        SKORVIK_MEMBER(Edit7),   SKORVIK_MEMBER(Edit8),
    SKORVIK_MEMBER(Edit9),        SKORVIK_MEMBER(Edit10),  SKORVIK_MEMBER(Edit11),
    SKORVIK_MEMBER(Edit12),       SKORVIK_MEMBER(Button1), SKORVIK_MEMBER(Label14),
    SKORVIK_MEMBER(Bevel3),       SKORVIK_MEMBER(Edit21),  SKORVIK_MEMBER(Edit22),
    SKORVIK_MEMBER(Bevel4),       SKORVIK_MEMBER(Edit23),  SKORVIK_MEMBER(Edit24),
    SKORVIK_MEMBER(Bevel5),       SKORVIK_MEMBER(Edit25),  SKORVIK_MEMBER(Edit26),
    SKORVIK_MEMBER(Bevel6),       SKORVIK_MEMBER(Edit27),  SKORVIK_MEMBER(Edit28),
    SKORVIK_MEMBER(Bevel7),       SKORVIK_MEMBER(Edit29),  SKORVIK_MEMBER(Edit30),
    SKORVIK_MEMBER(Bevel8),       SKORVIK_MEMBER(Edit31),  SKORVIK_MEMBER(Edit32),
    SKORVIK_MEMBER(Bevel9),       SKORVIK_MEMBER(Edit33),  SKORVIK_MEMBER(Edit34),
    SKORVIK_MEMBER(Bevel10),      SKORVIK_MEMBER(Edit35),  SKORVIK_MEMBER(Edit36),
    SKORVIK_MEMBER(Bevel11),      SKORVIK_MEMBER(Edit37),  SKORVIK_MEMBER(Edit38),
    SKORVIK_MEMBER(Bevel12),      SKORVIK_MEMBER(Edit39),  SKORVIK_MEMBER(Edit40),
    SKORVIK_MEMBER(Bevel13),      SKORVIK_MEMBER(Label19), SKORVIK_MEMBER(Label20),
    SKORVIK_MEMBER(Label21),      SKORVIK_MEMBER(Label22), SKORVIK_MEMBER(Label23),
    SKORVIK_MEMBER(Label24),      SKORVIK_MEMBER(Label25), SKORVIK_MEMBER(Label26),
    SKORVIK_MEMBER(Label27),      SKORVIK_MEMBER(Label28), SKORVIK_MEMBER(Label29),
    SKORVIK_MEMBER(Label30),      SKORVIK_MEMBER(Label31), SKORVIK_MEMBER(Label32),
    SKORVIK_MEMBER(Label10),      SKORVIK_MEMBER(Label16), SKORVIK_MEMBER(Bevel1),
    SKORVIK_MEMBER(Memo2),        SKORVIK_MEMBER(Memo3),   SKORVIK_MEMBER(Bevel2),
    SKORVIK_MEMBER(vekCheckBox1),
};
#undef SKORVIK_MEMBER

// Overload resolution on the argument's type does the work; the pointer itself is not read.
// std::visit needs an overload for each alternative of Form1Member, so a type added to the variant
// needs one here too.
constexpr Form1ControlKind KindOf(QLabel* TForm1::*) { return Form1ControlKind::Label; }
constexpr Form1ControlKind KindOf(TEdit* TForm1::*) { return Form1ControlKind::Edit; }
constexpr Form1ControlKind KindOf(TMemo* TForm1::*) { return Form1ControlKind::Memo; }
constexpr Form1ControlKind KindOf(TButton* TForm1::*) { return Form1ControlKind::Button; }
constexpr Form1ControlKind KindOf(TRadioGroup* TForm1::*) { return Form1ControlKind::RadioGroup; }
constexpr Form1ControlKind KindOf(TBevel* TForm1::*) { return Form1ControlKind::Bevel; }
constexpr Form1ControlKind KindOf(TvekCheckBox* TForm1::*) { return Form1ControlKind::CheckBox; }

}  // namespace

// A row named Edit1 whose kind is Label gets nullopt, not Edit1's pointer: the name finds the
// entry, then the kind has to agree. The kind is worked out just for an entry whose name matched.
std::optional<Form1Member> Form1MemberFor(const Form1ControlRow& row) {
    for (const NamedMember& named : kMembers)
        if (named.name == row.name &&
            std::visit([](auto pointer) { return KindOf(pointer); }, named.member) == row.kind)
            return named.member;
    return std::nullopt;
}

}  // namespace skorvik
