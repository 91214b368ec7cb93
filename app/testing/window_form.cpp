/*
 * Parses the Designer form compiled into the tests and keeps the result for the whole run. The
 * first call of TheWindowForm runs ReadForm, which walks the XML with a pull reader. ReadWidget
 * and ReadProperty each start on an opened element and return once it is closed, which is what
 * lets their loops nest. A form that cannot be opened or parsed throws, so no half-read form gets
 * out.
 */
#include "app/testing/window_form.h"

#include <stdexcept>

#include <QFile>
#include <QXmlStreamReader>

namespace skorvik {
namespace {

// At a <property>: its value as a string, if it is a <string> or a <rect>.
void ReadProperty(QXmlStreamReader& xml, FormControl& control) {
    // Read before the loop: moving the reader to the next element discards this one's attributes.
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("string")) {
            control.strings.insert(name, xml.readElementText());
        } else if (xml.name() == QLatin1String("rect") && name == QLatin1String("geometry")) {
            // Keyed by tag name (x, y, width, height), so their order does not matter; one that is
            // absent counts as 0.
            QMap<QString, int> box;
            while (xml.readNextStartElement())
                box.insert(xml.name().toString(), xml.readElementText().toInt());
            control.geometry =
                QRect(box.value("x"), box.value("y"), box.value("width"), box.value("height"));
        } else {
            xml.skipCurrentElement();
        }
    }
}

// At a <widget>: it, its properties and the widgets inside it.
FormControl ReadWidget(QXmlStreamReader& xml) {
    FormControl control;
    control.className = xml.attributes().value(QLatin1String("class")).toString();
    control.name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("property"))
            ReadProperty(xml, control);
        else if (xml.name() == QLatin1String("widget"))
            control.children << ReadWidget(xml);
        else
            xml.skipCurrentElement();
    }
    return control;
}

WindowForm ReadForm() {
    QFile file(QStringLiteral(":/form/uMain.ui"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the window's form is not built in");
    QXmlStreamReader xml(&file);
    WindowForm form;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ui"))
        throw std::runtime_error("the window's form is no Designer form");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("widget")) {
            const FormControl window = ReadWidget(xml);
            form.size = window.geometry.size();
            form.title = window.strings.value(QStringLiteral("windowTitle"));
            // Only the window's direct children; deeper widgets stay in their parent's children,
            // where Control() does not look.
            form.controls = window.children;
        } else if (xml.name() == QLatin1String("tabstops")) {
            while (xml.readNextStartElement()) form.tabStops << xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    // Malformed XML also makes readNextStartElement return false and so ends the loops quietly;
    // the error shows only here.
    if (xml.hasError()) throw std::runtime_error(xml.errorString().toStdString());
    return form;
}

}  // namespace

const FormControl& WindowForm::Control(const QString& name) const {
    for (const FormControl& control : controls)
        if (control.name == name) return control;
    throw std::logic_error("the form has no control " + name.toStdString());
}

const WindowForm& TheWindowForm() {
    // Initialised once; if ReadForm throws, the next call tries again.
    static const WindowForm form = ReadForm();
    return form;
}

}  // namespace skorvik
