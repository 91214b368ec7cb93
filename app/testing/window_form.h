#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

namespace skorvik {

// One control of the window's form as Designer stores it.
struct FormControl {
    QString className;  // as the form names it, "skorvik::TEdit"
    QString name;
    QRect geometry;
    // Its string properties by name: text, plainText, Caption, accessibleName.
    QMap<QString, QString> strings;
    QList<FormControl> children;  // the radio group's items
};

// The window's form (form/uMain.ui, built into the tests), read as the tests
// need it: the window's own size and title, its controls in the order the
// form makes them, and the Tab order.
struct WindowForm {
    QSize size;
    QString title;
    QList<FormControl> controls;
    QStringList tabStops;

    // The control of that name; a name the form lacks fails the test.
    const FormControl& Control(const QString& name) const;
};

const WindowForm& TheWindowForm();

}  // namespace skorvik
