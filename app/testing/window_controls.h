#pragma once

#include <stdexcept>
#include <string>

#include <QLabel>
#include <QWidget>

#include "controls/vekCheckBox.h"

#include "app/widgets/TBevel.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TEdit.h"
#include "app/widgets/TMemo.h"
#include "app/widgets/TRadioGroup.h"

namespace skorvik {

// A control of the window by the name the form gives it, as a test finds it
// on the screen by what it is. A control the window lacks fails the test.
template <class Control>
Control* Find(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::logic_error(std::string("the window has no ") + name + " of that class");
    return control;
}

}  // namespace skorvik
