#!/usr/bin/env python3
"""Reads the real window over the accessibility bus, as a screen reader does.

    screen_reader_test.py <path to the skorvik program>

Needs no desktop. It starts a virtual display (Xvfb, through the project's
launcher scripts/with-desktop.sh) and a private session bus
(dbus-run-session), on which the accessibility bus and its registry are
started on demand; then it starts the program with Qt's AT-SPI bridge on and
reads the window through pyatspi, the library screen readers use:

- the application and its one frame, named with the window's caption;
- the 32 edit fields, each editable text whose name starts with the labels
  the user sees beside it; a key and Backspace typed into the first field
  are told as text inserted and deleted and the caret moved; the worked
  example is typed in through the bus,
  and each value is one run of text attributes, as screen readers read it;
- the two panes, read-only multi-line text without children, whose reports
  are read after "Вычислить" is pressed through its action; each press has
  a notification show with the first line of each report;
- the switch, a check box whose checked state changes on the bus when the
  mouse clicks it, with the event a screen reader listens for;
- the radio items, the selected one checked, enabled while the switch is on,
  inside a panel named with the group's caption and not labelled by it;
- nothing that the eye does not see: no filler, no scroll bar, no object
  that is not showing; etched lines are separators.

Everything it starts it stops again, and every wait is bounded.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source folder
from test_session import Failure, run_on_own_desktop, run_test, stop
from window_texts import (CAPTION, ERROR_REPORT, EXAMPLE, GROUP, LAST_FIVE_AWAY_STRONGER,
                          LAST_FIVE_NO_OPINION, LAST_FIVE_PANE, SEASON_AWAY_STRONGER,
                          SEASON_NO_OPINION, SEASON_PANE, expected_fields)

ON_BUS = "SKORVIK_SCREEN_READER_TEST_ON_BUS"
WHOLE_RUN_SECONDS = 90


# --- outside the bus: the display, the bus, and this script again on it -----

def run_outside(program):
    with tempfile.TemporaryDirectory(prefix="skorvik-screen-reader-") as work:
        os.chmod(work, 0o700)
        # The accessibility bus puts its socket in XDG_RUNTIME_DIR: a
        # folder of this run's own, so that runs side by side never meet.
        env = dict(os.environ, XDG_RUNTIME_DIR=work,
                   XDG_CACHE_HOME=os.path.join(work, "cache"),
                   XDG_CONFIG_HOME=os.path.join(work, "config"), **{ON_BUS: work})
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        print("screen-reader test: a virtual display of its own, private session bus", flush=True)
        # The project's display launcher starts the display (its log in
        # work), runs the session on it and ends the display afterwards.
        result = run_on_own_desktop("screen-reader test", __file__, program,
                                    ["--screen", "1280x1024x24", "--work", work], env,
                                    WHOLE_RUN_SECONDS)
        return 1 if result is None else result


# --- on the bus: the program and what a screen reader reads of it -----------

def run_on_bus(program, work):
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi

    log_path = os.path.join(work, "skorvik.log")
    with open(log_path, "wb") as log:
        app_env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LC_ALL="C.UTF-8")
        if "ASAN_OPTIONS" in app_env:
            # In a sanitizer build: the X keyboard library copies a counted,
            # unterminated key name with strndup, which strict string checks
            # take for a read past its end. Every other check stays on.
            app_env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        skorvik = subprocess.Popen([program], env=app_env, stdout=log, stderr=subprocess.STDOUT)
        try:
            ScreenReader(pyatspi, GLib, skorvik).check_everything()
        except Failure as failure:
            print(f"screen-reader test: FAILED: {failure}", file=sys.stderr)
            print("--- the program's output:\n" + open(log_path, errors="replace").read(),
                  file=sys.stderr)
            return 1
        finally:
            stop(skorvik)
    print("screen-reader test: passed")
    return 0


class ScreenReader:
    def __init__(self, pyatspi, glib, process):
        self.at = pyatspi
        self.context = glib.MainContext.default()
        self.process = process
        self.events = []
        self.notices = []

    # Waiting, bounded; bus events are delivered while waiting.
    def wait_for(self, what, condition, seconds=10):
        deadline = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            result = condition()
            if result:
                return result
            if self.process.poll() is not None:
                raise Failure(f"the program ended (exit code {self.process.returncode}) "
                              f"while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {seconds} s")
            time.sleep(0.05)

    def find_application(self):
        desktop = self.at.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.process.pid \
                        and app.childCount > 0 and app.getChildAtIndex(0).childCount > 0:
                    return app
            except Exception:  # an application still registering
                continue
        return None

    def states(self, accessible):
        return set(accessible.getState().getStates())

    def has(self, accessible, state):
        return accessible.getState().contains(state)

    def text_of(self, accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def do_action(self, accessible, *names):
        action = accessible.queryAction()
        available = [action.getName(i) for i in range(action.nActions)]
        for index, name in enumerate(available):
            if name in names:
                action.doAction(index)
                return
        raise Failure(f"'{accessible.name}' offers none of the actions {names}, only {available}")

    def on_event(self, event):
        self.events.append((event.type, event.source.name, event.detail1))
        if event.type == "object:state-changed:showing" and event.detail1 \
                and event.source.getRole() == self.at.ROLE_NOTIFICATION:
            self.notices.append(event.source.name)

    def expect(self, condition, message):
        if not condition:
            raise Failure(message)

    def check_everything(self):
        at = self.at
        started = time.monotonic()
        app = self.wait_for("application on the accessibility bus", self.find_application, 30)
        print(f"screen-reader test: application '{app.name}' on the bus after "
              f"{time.monotonic() - started:.1f} s", flush=True)
        at.Registry.registerEventListener(self.on_event, "object:state-changed:checked",
                                          "object:state-changed:showing",
                                          "object:text-changed:insert",
                                          "object:text-changed:delete", "object:text-caret-moved")

        # The application holds one frame, named with the window's caption.
        frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
        self.expect([f.getRole() for f in frames] == [at.ROLE_FRAME],
                    f"the application holds {[f.getRoleName() for f in frames]}, not one frame")
        frame = frames[0]
        self.expect(frame.name == CAPTION, f"the frame is named '{frame.name}'")

        everything = at.findAllDescendants(frame, lambda _: True)
        by_role = {}
        for accessible in everything:
            by_role.setdefault(accessible.getRole(), []).append(accessible)

        # Nothing that the eye does not see.
        for role in (at.ROLE_FILLER, at.ROLE_SCROLL_BAR):
            self.expect(role not in by_role,
                        f"{len(by_role.get(role, []))} objects of role {role}")
        hidden = [f"{a.getRoleName()} '{a.name}'" for a in everything
                  if not self.has(a, at.STATE_SHOWING)]
        self.expect(not hidden, f"objects that are not on the screen: {hidden}")
        self.expect(len(by_role.get(at.ROLE_SEPARATOR, [])) == 13,
                    f"{len(by_role.get(at.ROLE_SEPARATOR, []))} separators, the window has "
                    "13 etched lines")
        labels = {a.name for a in by_role.get(at.ROLE_LABEL, [])}

        # The edit fields: editable single-line text, named by what stands beside them.
        fields = [a for a in everything if self.has(a, at.STATE_EDITABLE)]
        expected = expected_fields()
        self.expect([f.name for f in fields] == [name for _, name in expected],
                    f"edit fields named {[f.name for f in fields]}")
        for field, (visible, _) in zip(fields, expected):
            self.expect(field.getRole() in (at.ROLE_TEXT, at.ROLE_ENTRY),
                        f"'{field.name}' has role {field.getRoleName()}")
            self.expect(not self.has(field, at.STATE_MULTI_LINE)
                        and self.has(field, at.STATE_FOCUSABLE),
                        f"'{field.name}' is not a focusable single-line field")
            for word in visible.split(", "):
                self.expect(word in labels,
                            f"'{field.name}' starts with '{word}', which no label shows")

        # The panes: read-only multi-line text, empty, with nothing beneath.
        panes = [a for a in by_role.get(at.ROLE_TEXT, []) if self.has(a, at.STATE_READ_ONLY)]
        self.expect([p.name for p in panes] == [SEASON_PANE, LAST_FIVE_PANE],
                    f"read-only panes named {[p.name for p in panes]}")
        for pane in panes:
            self.expect(self.has(pane, at.STATE_MULTI_LINE) and not self.has(pane, at.STATE_EDITABLE),
                        f"'{pane.name}' is not read-only multi-line text")
            self.expect(pane.childCount == 0, f"'{pane.name}' holds {pane.childCount} objects")
            self.expect(self.text_of(pane) == "", f"'{pane.name}' is not empty at the start")
        self.expect("Результат" in labels, "no label 'Результат' above the panes")
        season, last_five = panes

        # Keys typed into the first field are told as a screen reader follows
        # them: the text put in and taken out, and the caret after it.
        first = fields[0]
        x, y, width, height = first.queryComponent().getExtents(at.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2),
                        str(y + height // 2), "click", "1"], check=True, timeout=10)
        self.wait_for("the first field focused", lambda: self.has(first, at.STATE_FOCUSED), 5)
        subprocess.run(["xdotool", "type", "7"], check=True, timeout=10)
        for event in (("object:text-changed:insert", first.name, 0),
                      ("object:text-caret-moved", first.name, 1)):
            self.wait_for(f"{event[0]} from the first field", lambda: event in self.events, 5)
        subprocess.run(["xdotool", "key", "BackSpace"], check=True, timeout=10)
        for event in (("object:text-changed:delete", first.name, 0),
                      ("object:text-caret-moved", first.name, 0)):
            self.wait_for(f"{event[0]} from the first field", lambda: event in self.events, 5)
        self.expect(self.text_of(first) == "", "the key and Backspace left text in the field")

        # Type the worked example through the bus, as a screen reader's user
        # may, and press the button through its action.
        for field, value in zip(fields, EXAMPLE):
            field.queryEditableText().setTextContents(value)
        typed = [self.text_of(f) for f in fields]
        self.expect(typed == EXAMPLE, f"the fields read back {typed}")
        # A screen reader builds the spoken line from the attribute runs: an
        # empty run cuts the value short.
        for field, value in zip(fields, EXAMPLE):
            text = field.queryText()
            runs = {tuple(text.getAttributes(offset)[1:]) for offset in range(len(value) + 1)}
            self.expect(runs == {(0, len(value))},
                        f"'{field.name}' holding '{value}' has attribute runs {sorted(runs)}")

        buttons = by_role.get(at.ROLE_PUSH_BUTTON, [])
        self.expect(len(buttons) == 1 and buttons[0].name.startswith("Вычислить"),
                    f"push buttons {[b.name for b in buttons]}")
        compute = buttons[0]

        def press_and_read(what, season_text, last_five_text):
            before = (self.text_of(season), self.text_of(last_five))
            notices = len(self.notices)
            self.do_action(compute, "Press")
            self.wait_for(f"{what} in both panes",
                          lambda: (self.text_of(season), self.text_of(last_five))
                          == (season_text, last_five_text) or None, 5)
            self.expect(before != (season_text, last_five_text),
                        f"the panes held {what} already")
            notice = (f"{SEASON_PANE}: {season_text.splitlines()[0]}\n"
                      f"{LAST_FIVE_PANE}: {last_five_text.splitlines()[0]}")
            self.wait_for(f"a notification of {what}",
                          lambda: self.notices[notices:] == [notice] or None, 5)

        press_and_read("the forecasts without opinion", SEASON_NO_OPINION, LAST_FIVE_NO_OPINION)

        # The radio items: the first selected, all disabled while the switch is off.
        radios = by_role.get(at.ROLE_RADIO_BUTTON, [])
        self.expect([r.name.split()[0] for r in radios] == ["Хозяева", "Гости", "Равенство"],
                    f"radio items named {[r.name for r in radios]}")
        self.expect([self.has(r, at.STATE_CHECKED) for r in radios] == [True, False, False],
                    "the first radio item is not the only one checked")
        self.expect(not any(self.has(r, at.STATE_ENABLED) for r in radios),
                    "radio items enabled while the switch is off")
        # The group names its items as their container; labelled by it as
        # well, each item would be announced with the caption once more.
        for radio in radios:
            self.expect(radio.parent.getRole() == at.ROLE_PANEL and radio.parent.name == GROUP,
                        f"'{radio.name}' stands in {radio.parent.getRoleName()} "
                        f"'{radio.parent.name}'")
            relations = [r.getRelationType() for r in radio.getRelationSet()]
            self.expect(at.RELATION_LABELLED_BY not in relations,
                        f"'{radio.name}' is labelled by another object")

        # The switch: clicked with the mouse, its state changes on the bus and
        # the event is announced.
        switches = by_role.get(at.ROLE_CHECK_BOX, [])
        self.expect(len(switches) == 1 and switches[0].name.startswith("Личное мнение"),
                    f"check boxes {[s.name for s in switches]}")
        switch = switches[0]
        self.expect(not self.has(switch, at.STATE_CHECKED), "the switch is on at the start")
        x, y, width, height = switch.queryComponent().getExtents(at.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2),
                        str(y + height // 2), "click", "1"], check=True, timeout=10)
        checked_event = ("object:state-changed:checked", switch.name, 1)
        self.wait_for("checked event from the switch", lambda: checked_event in self.events, 5)
        self.expect(self.has(switch, at.STATE_CHECKED), "the switch is not checked on the bus")
        self.wait_for("radio items enabled by the switch",
                      lambda: all(self.has(r, at.STATE_ENABLED) for r in radios), 5)

        # Choosing the guests through the bus moves the selection, and the
        # next press forecasts with the away team stronger.
        self.do_action(radios[1], "Press", "Toggle", "Check")
        self.wait_for("the second radio item checked",
                      lambda: [self.has(r, at.STATE_CHECKED) for r in radios]
                      == [False, True, False], 5)
        press_and_read("the away-stronger forecasts", SEASON_AWAY_STRONGER, LAST_FIVE_AWAY_STRONGER)

        # The switch's own action turns it off again, announced as well.
        self.do_action(switch, "Toggle")
        unchecked_event = ("object:state-changed:checked", switch.name, 0)
        self.wait_for("unchecked event from the switch", lambda: unchecked_event in self.events, 5)
        self.expect(not self.has(switch, at.STATE_CHECKED), "the switch is still checked")

        # A field without a whole number: the season pane reads the error
        # report, the other forecast stands.
        fields[0].queryEditableText().setTextContents("1,5")
        press_and_read("the season error report", ERROR_REPORT, LAST_FIVE_NO_OPINION)

        print(f"screen-reader test: {len(everything)} objects read, {len(fields)} fields, "
              f"{len(self.events)} state events, {len(self.notices)} notifications, "
              f"{time.monotonic() - started:.1f} s", flush=True)


def main():
    return run_test(__doc__, "screen-reader test", ON_BUS, run_on_bus, run_outside)


if __name__ == "__main__":
    sys.exit(main())
