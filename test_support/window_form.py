"""The window's Qt Designer form (form/uMain.ui) as the Python tests read it:
its caption and size, its controls in the order the form makes them, each
with its class, name, geometry, texts and accessible name, and the Tab order.
"""
import pathlib
import xml.etree.ElementTree as ElementTree

FORM = pathlib.Path(__file__).resolve().parent.parent / "form" / "uMain.ui"


def _properties(widget):
    values = {}
    for prop in widget.findall("property"):
        value = prop[0]
        if value.tag == "string":
            values[prop.get("name")] = value.text or ""
        elif value.tag == "rect":
            values[prop.get("name")] = {part.tag: int(part.text) for part in value}
    return values


def _control(widget):
    values = _properties(widget)
    geometry = values.pop("geometry")
    return {
        "class": widget.get("class"),
        "name": widget.get("name"),
        "geometry": (geometry["x"], geometry["y"], geometry["width"], geometry["height"]),
        "texts": values,
        "items": [_control(item) for item in widget.findall("widget")],
    }


def read_form(path=FORM):
    root = ElementTree.parse(path).getroot()
    window = root.find("widget")
    values = _properties(window)
    return {
        "caption": values.get("windowTitle", ""),
        "size": (values["geometry"]["width"], values["geometry"]["height"]),
        "controls": [_control(widget) for widget in window.findall("widget")],
        "tab_stops": [stop.text for stop in root.iter("tabstop")],
    }


def control(form, name):
    for candidate in form["controls"]:
        if candidate["name"] == name:
            return candidate
    raise KeyError(f"the form has no control {name}")


def accessible_name(item):
    """What assistive technology is told: the accessible name, else the text."""
    texts = item["texts"]
    return texts.get("accessibleName") or texts.get("text") or texts.get("Caption", "")


def fields(form):
    """The edit fields in the order the form makes them."""
    return [c for c in form["controls"] if c["class"] == "skorvik::TEdit"]


def tab_order(form):
    """The names of the controls in Tab order, a radio group's items standing
    for the group."""
    group_of = {item["name"]: c["name"] for c in form["controls"] for item in c["items"]}
    order = []
    for stop in form["tab_stops"]:
        name = group_of.get(stop, stop)
        if name not in order:
            order.append(name)
    return order


if __name__ == "__main__":
    # For the shell checks: window_form.py centre NAME prints "x y", the
    # centre of that control in the window's client area.
    import sys
    if len(sys.argv) != 3 or sys.argv[1] != "centre":
        sys.exit("usage: window_form.py centre NAME")
    left, top, width, height = control(read_form(), sys.argv[2])["geometry"]
    print(left + width // 2, top + height // 2)
