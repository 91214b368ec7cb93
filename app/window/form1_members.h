#pragma once

#include <optional>
#include <variant>

#include "app/layout/form1_layout.h"
#include "app/window/uMain.h"

namespace skorvik {

// Which member of TForm1 receives a row's control; the member's type is the
// Qt class the window builds for the row's kind.
using Form1Member =
    std::variant<QLabel * TForm1::*, TEdit * TForm1::*, TMemo * TForm1::*, TButton * TForm1::*,
                 TRadioGroup * TForm1::*, TBevel * TForm1::*, TvekCheckBox * TForm1::*>;

// The member named as the row names its control, if TForm1 has one of that
// name whose type is the row's kind.
std::optional<Form1Member> Form1MemberFor(const Form1ControlRow& row);

}  // namespace skorvik
