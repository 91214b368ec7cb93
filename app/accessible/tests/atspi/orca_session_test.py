#!/usr/bin/env python3
"""A blind user's session with the real program, heard through Orca.

    orca_session_test.py <path to the skorvik program>

Runs Debian's screen reader Orca, speaking English through speech-dispatcher
and espeak-ng, on a virtual display (Xvfb) with a window manager, both
started by the project's launcher scripts/with-desktop.sh, and a private
session bus, then works the window with the keyboard alone
(xdotool) and reads what Orca speaks from its debug log. One session:

- the window's caption and the first field are spoken at the start;
- the worked example is typed in field by field, Tab after Tab, with one
  field holding "1,5": every field is announced by its own name, in tab
  order, and no two names are alike;
- walking the filled fields again, each field's name comes first, then its
  whole value and "selected"; nothing about a selection before the name or
  on the way out;
- the switch is announced with its state, and each change of it;
- the radio group is named once on entering it, each arrow says only the
  item and its state;
- "Вычислить" has the first line of each pane's report spoken while the
  focus stays on the button; the error report, the forecast with the away
  team stronger and the plain forecast are each read whole by say-all;
- nothing is spoken as a filler or a panel without a name.

Orca runs once per user: ctest gives this test a resource lock of its own,
and an Orca that runs already (another build's) is waited for, up to a
minute.
It gets its own HOME, so the user's Orca settings play no part. Everything it
starts it stops again, every wait is bounded, and the whole session takes
well under three minutes. At the end it prints what Orca said, step by step.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source folder
from test_session import Failure, run_on_own_desktop, run_test, stop
from window_texts import (CAPTION, COMPUTE, ERROR_REPORT, EXAMPLE, GROUP, LAST_FIVE_AWAY_STRONGER,
                          LAST_FIVE_NO_OPINION, LAST_FIVE_PANE, RADIO_ITEMS, SEASON_NO_OPINION,
                          SEASON_PANE, SWITCH, expected_fields)

ON_BUS = "SKORVIK_ORCA_TEST_ON_BUS"
WHOLE_RUN_SECONDS = 170
# How long an Orca that runs already is waited for (ctest's limit is 240 s).
OTHER_ORCA_SECONDS = 60
# Orca's debug log indents the continuation lines of a message this far.
LOG_INDENT = " " * 18

# Without a sound server espeak-ng's audio goes nowhere and Orca, waiting
# for each utterance to end, stalls after the first one: the audio goes to
# ALSA's null device instead.
SPEECHD_CONF = """\
LogLevel 2
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""

# Orca writes its debug log through a block buffer; a line buffer lets this
# test read each utterance as it is spoken.
ORCA_CUSTOMIZATIONS = """\
import orca.debug as debug
if debug.debugFile:
    debug.debugFile.flush()
    debug.debugFile = open(debug.debugFile.name, "a", buffering=1)
"""


# --- outside the bus: home, then display, window manager and bus -------------

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True, timeout=10)
    return found.stdout.split()


def private_home(work):
    """An environment whose home, settings and runtime folders are the run's own."""
    home = os.path.join(work, "home")
    env = dict(os.environ, HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
               # Settings in a file of this home; no settings daemon needed.
               GSETTINGS_BACKEND="keyfile",
               # English Orca; the program reads the decimal point from it.
               LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="",
               **{ON_BUS: work})
    for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "SPEECHD_ADDRESS", "QT_ACCESSIBILITY"):
        env.pop(variable, None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    write(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher", "speechd.conf"), SPEECHD_CONF)
    write(os.path.join(env["XDG_DATA_HOME"], "orca", "orca-customizations.py"),
          ORCA_CUSTOMIZATIONS)
    for schema, key in (("org.gnome.desktop.interface", "toolkit-accessibility"),
                        ("org.gnome.desktop.a11y.applications", "screen-reader-enabled")):
        subprocess.run(["gsettings", "set", schema, key, "true"], env=env, check=True, timeout=10)
    return env


def read_log(path, last_lines=None):
    try:
        with open(path, errors="replace") as file:
            lines = file.read().splitlines()
    except OSError as error:
        return f"({error})"
    if last_lines and len(lines) > last_lines:
        lines = [f"... ({len(lines) - last_lines} lines left out)"] + lines[-last_lines:]
    return "\n".join(lines)


def stopped(signum, _frame):
    raise Failure(f"stopped by signal {signum}")


def run_outside(program):
    signal.signal(signal.SIGTERM, stopped)
    signal.signal(signal.SIGINT, stopped)
    # Another test's Orca (another build's, on a shared machine) may be
    # ending: it is given a minute.
    deadline = time.monotonic() + OTHER_ORCA_SECONDS
    while other_orcas() and time.monotonic() < deadline:
        time.sleep(0.5)
    running = other_orcas()
    if running:
        print(f"Orca test: FAILED: Orca runs already for this user (process {running}), "
              f"still after {OTHER_ORCA_SECONDS} s; only one can run at a time", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp(prefix="skorvik-orca-")
    try:
        os.chmod(work, 0o700)
        env = private_home(work)
        print("Orca test: a virtual display of its own with a window manager, "
              "private session bus and home", flush=True)
        # The project's display launcher starts the display and the window
        # manager (their logs in work), runs the session on them and ends
        # them afterwards.
        result = run_on_own_desktop("Orca test", __file__, program,
                                    ["--screen", "1280x1024x24", "--window-manager", "--work", work],
                                    env, WHOLE_RUN_SECONDS)
        if result != 0:
            # The session prints its own logs when it fails, not when it is cut off.
            logs = ["wm.log", "xvfb.log"]
            if result is None:
                logs += ["orca-debug.log", "skorvik.log"]
            for name in logs:
                print(f"--- {name}:\n" + read_log(os.path.join(work, name), 60), file=sys.stderr)
        return 1 if result is None else result
    except Failure as failure:
        print(f"Orca test: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


# --- on the bus: speech, Orca, the program and the session -------------------

class Utterance:
    def __init__(self, text, echo=False, say_all=False):
        self.text = text
        self.echo = echo        # a key's own name, said as it is pressed
        self.say_all = say_all  # read by say-all

    def __repr__(self):
        kind = "key" if self.echo else "say all" if self.say_all else "speech"
        return f"{kind}: {self.text!r}"


class OrcaLog:
    """What Orca has said, read from its debug log as it grows."""

    # "SPEECH OUTPUT: 'text'" then the voice; a key's echo has a blank
    # before the voice. "DEFAULT SAY ALL: [object] 'text' (from-to, current: n)"
    SPOKEN = re.compile(r"SPEECH OUTPUT: '(?P<speech>.*?)'(?P<key> )?(?: voice=\S+)?(?=\{)"
                        r"|DEFAULT SAY ALL: \[[^\]\n]*\] '(?P<say_all>.*?)' "
                        r"\(\d+-\d+, current: -?\d+\)", re.S)

    def __init__(self, path):
        self.path = path
        self.read = 0       # bytes of the log read so far
        self.unparsed = ""  # text after the last complete message
        self.spoken = []

    def size(self):
        try:
            return os.path.getsize(self.path)
        except FileNotFoundError:
            return 0

    def update(self):
        try:
            with open(self.path, "rb") as file:
                file.seek(self.read)
                new = file.read()
        except FileNotFoundError:
            return
        # Whole lines only; a message of several lines may still be coming.
        new = new[:new.rfind(b"\n") + 1]
        self.read += len(new)
        text = (self.unparsed + new.decode(errors="replace")).replace("\n" + LOG_INDENT, "\n")
        end = 0
        for match in self.SPOKEN.finditer(text):
            if match.group("say_all") is not None:
                self.spoken.append(Utterance(match.group("say_all"), say_all=True))
            else:
                self.spoken.append(Utterance(match.group("speech"), echo=bool(match.group("key"))))
            end = match.end()
        # Keep what may be the start of a message whose end is not written yet.
        rest = text[end:]
        start = max(rest.rfind("SPEECH OUTPUT: '"), rest.rfind("DEFAULT SAY ALL: "))
        self.unparsed = rest[start:] if start >= 0 else ""

    def contains(self, text):
        with open(self.path, errors="replace") as file:
            return text in file.read()

    def utterances(self):
        self.update()
        return self.spoken


class Session:
    def __init__(self, log, processes):
        self.log = log
        self.processes = processes  # name -> Popen; none may end early
        self.steps = []             # (keys, utterances) for the transcript
        self.heard = 0

    def check_running(self, what):
        for name, process in self.processes.items():
            if process.poll() is not None:
                raise Failure(f"{name} ended (exit code {process.returncode}) {what}")

    def wait_for(self, what, condition, seconds=15):
        deadline = time.monotonic() + seconds
        while True:
            result = condition()
            if result:
                return result
            self.check_running(f"while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {seconds} s")
            time.sleep(0.05)

    def settle(self, quiet=0.15, seconds=10):
        """Waits until Orca has written nothing for `quiet` seconds."""
        deadline = time.monotonic() + seconds
        size, since = self.log.size(), time.monotonic()
        while time.monotonic() - since < quiet and time.monotonic() < deadline:
            time.sleep(0.05)
            if self.log.size() != size:
                size, since = self.log.size(), time.monotonic()

    def new_speech(self):
        return self.log.utterances()[self.heard:]

    def hear(self, keys, expected, what, seconds=15):
        """Sends `keys`, then waits up to `seconds` until Orca has said
        `expected` (speech, not key echoes, in this order) and has fallen
        quiet; returns everything said, key echoes included, and fails on
        anything more or less than `expected`."""
        for key in keys:
            if key.startswith("type:"):
                command = ["xdotool", "type", "--delay", "30", key[len("type:"):]]
            else:
                command = ["xdotool", "key", key]
            subprocess.run(command, check=True, timeout=10)

        def said():
            return [u.text for u in self.new_speech() if not u.echo] == expected

        try:
            self.wait_for(f"{what} ({expected})", said, seconds)
        except Failure as failure:
            spoken = [u for u in self.new_speech() if not u.echo]
            raise Failure(f"{failure}; Orca said {spoken}") from None
        self.settle()
        spoken = self.new_speech()
        self.heard += len(spoken)
        self.steps.append((keys, spoken))
        texts = [u.text for u in spoken if not u.echo]
        if texts != expected:
            raise Failure(f"{what}: Orca said {texts}, expected {expected}")
        return spoken

    def transcript(self):
        lines = []
        for keys, spoken in self.steps:
            lines.append("> " + " ".join(keys))
            lines.extend("    " + repr(u).replace("\n", "\n      ") for u in spoken)
        return "\n".join(lines)


def field_entered(name, value=""):
    """What Orca says as Tab enters a field: its name, then its whole value,
    which Tab selects."""
    return [f"{name} text."] + ([f"{value} selected."] if value else [])


def notice(season_text, last_five_text):
    return (f"notification {SEASON_PANE}: {season_text.splitlines()[0]}\n"
            f"{LAST_FIVE_PANE}: {last_five_text.splitlines()[0]}")


def say_all(report):
    """A report as say-all reads it: line by line, each with its line break,
    a blank line with the line before it."""
    lines = report.split("\n")
    sentences = []
    for line in [line + "\n" for line in lines[:-1]] + [lines[-1]]:
        if line.strip() or not sentences:
            sentences.append(line)
        else:
            sentences[-1] += line
    return sentences


def run_session(session, fields):
    names = [name for _, name in fields]
    season_fields, last_five_fields = list(range(12)), list(range(12, 32))
    values = list(EXAMPLE)
    values[0] = "1,5"  # a decimal comma: the season pane shows the error report

    # Type the example, one field after the other; Tab announces each field.
    for index in season_fields[:-1]:
        session.hear([f"type:{values[index]}", "Tab"], field_entered(names[index + 1]),
                     f"{names[index + 1]} entered")
    session.hear([f"type:{values[11]}", "Tab"], [f"{COMPUTE} push button."], "the button")
    session.hear(["Tab"], field_entered(names[12]), f"{names[12]} entered")
    for index in last_five_fields[:-1]:
        session.hear([f"type:{values[index]}", "Tab"], field_entered(names[index + 1]),
                     f"{names[index + 1]} entered")
    session.hear([f"type:{values[31]}", "Tab"], [f"{SEASON_PANE} read only text."],
                 "the empty season pane")
    session.hear(["Tab"], [f"{LAST_FIVE_PANE} read only text."], "the empty last-five pane")
    session.hear(["Tab"], [f"{SWITCH} check box not checked."], "the switch")
    session.hear(["space"], ["checked"], "the switch turned on")

    # Walk the season fields again: name first, then the whole value.
    for index in season_fields:
        session.hear(["Tab"], field_entered(names[index], values[index]),
                     f"{names[index]} holding {values[index]}")

    # The group is named once, the arrows say the item and its state.
    session.hear(["Tab"], [f"{GROUP} panel.", f"{RADIO_ITEMS[0]}.", "selected radio button"],
                 "the radio group entered")
    for key, item in (("Down", 1), ("Down", 2), ("Up", 1)):
        session.hear([key], [f"{RADIO_ITEMS[item]}.", "selected radio button"],
                     f"{RADIO_ITEMS[item]} chosen")

    # The result is heard with the focus still on the button.
    session.hear(["Tab"], [f"{COMPUTE} push button."], "the button")
    session.hear(["space"], [notice(ERROR_REPORT, LAST_FIVE_AWAY_STRONGER)],
                 "the result of the error and the away-stronger forecast")

    # Walk the score fields again, then have say-all read both panes.
    for index in last_five_fields:
        session.hear(["Tab"], field_entered(names[index], values[index]),
                     f"{names[index]} holding {values[index]}")
    first = ERROR_REPORT.splitlines()[0]
    session.hear(["Tab"], [f"{SEASON_PANE} read only text.", first], "the season pane")
    session.hear(["KP_Add"], say_all(ERROR_REPORT), "the error report read by say-all")
    first = LAST_FIVE_AWAY_STRONGER.splitlines()[0]
    session.hear(["Tab"], [f"{LAST_FIVE_PANE} read only text.", first], "the last-five pane")
    session.hear(["KP_Add"], say_all(LAST_FIVE_AWAY_STRONGER),
                 "the away-stronger report read by say-all")

    # Switch the opinion off, mend the first field and compute again: the
    # radio group is skipped while the switch is off.
    session.hear(["Tab"], [f"{SWITCH} check box checked."], "the switch")
    session.hear(["space"], ["not checked"], "the switch turned off")
    session.hear(["Tab"], field_entered(names[0], values[0]), f"{names[0]} holding 1,5")
    values[0] = EXAMPLE[0]
    session.hear([f"type:{values[0]}"], ["Selection deleted."], "1,5 typed over")
    for index in season_fields[1:]:
        session.hear(["Tab"], field_entered(names[index], values[index]),
                     f"{names[index]} holding {values[index]}")
    session.hear(["Tab"], [f"{COMPUTE} push button."], "the button, the group skipped")
    session.hear(["Return"], [notice(SEASON_NO_OPINION, LAST_FIVE_NO_OPINION)],
                 "the result of the forecasts without opinion")

    # Back to the upper pane, the way a user finds it, and read it whole.
    for index in reversed(season_fields[1:]):
        session.hear(["shift+Tab"], field_entered(names[index], values[index]),
                     f"{names[index]} holding {values[index]}, backwards")
    session.hear(["shift+Tab"], field_entered(names[0], values[0]), f"{names[0]} holding 10")
    session.hear(["shift+Tab"], [f"{SWITCH} check box not checked."], "the switch, backwards")
    first = LAST_FIVE_NO_OPINION.splitlines()[0]
    session.hear(["shift+Tab"], [f"{LAST_FIVE_PANE} read only text.", first],
                 "the last-five pane, backwards")
    first = SEASON_NO_OPINION.splitlines()[0]
    session.hear(["shift+Tab"], [f"{SEASON_PANE} read only text.", first],
                 "the season pane, backwards")
    session.hear(["KP_Add"], say_all(SEASON_NO_OPINION), "the season report read by say-all")


def check_whole_session(session, fields):
    spoken = [u.text for _, step in session.steps for u in step if not u.echo]
    # Every field announced by a name of its own.
    announced = [text[:-len(" text.")] for text in spoken if text.endswith(" text.")]
    names = {name for _, name in fields}
    if not names <= set(announced):
        raise Failure(f"fields never announced: {sorted(names - set(announced))}")
    # Nothing nameless: a filler, or a panel without a name before it.
    nameless = [t for t in spoken if re.match(r"(filler|panel)\b", t) or ". panel" in t]
    if nameless:
        raise Failure(f"spoken without a name: {nameless}")
    noise = [t for t in spoken if "unselected" in t.lower() or "selection removed" in t.lower()]
    if noise:
        raise Failure(f"selection noise: {noise}")


def start_speech(work):
    logs = os.path.join(work, "speech-dispatcher")
    os.makedirs(logs, exist_ok=True)
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    process = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0",
                                "--config-dir", config, "--log-dir", logs],
                               stdout=open(os.path.join(logs, "output.log"), "wb"),
                               stderr=subprocess.STDOUT)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    deadline = time.monotonic() + 15
    while not os.path.exists(socket):
        if process.poll() is not None or time.monotonic() > deadline:
            raise Failure("speech-dispatcher did not start:\n"
                          + read_log(os.path.join(logs, "output.log"), 40))
        time.sleep(0.1)
    return process


def run_on_bus(program, work):
    started = time.monotonic()
    orca_log = os.path.join(work, "orca-debug.log")
    program_log = os.path.join(work, "skorvik.log")
    processes = {}
    session = None
    try:
        processes["speech-dispatcher"] = start_speech(work)
        processes["Orca"] = subprocess.Popen(
            ["orca", "--debug-file", orca_log],
            stdout=open(os.path.join(work, "orca.out"), "wb"), stderr=subprocess.STDOUT)
        log = OrcaLog(orca_log)
        session = Session(log, processes)
        session.wait_for("Orca listening",
                         lambda: os.path.exists(orca_log)
                         and log.contains("ORCA: Starting ATSPI registry"), 30)
        session.wait_for("Orca's greeting",
                         lambda: any(u.text == "Screen reader on." for u in log.utterances()), 15)
        session.settle()
        session.heard = len(log.utterances())

        app_env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        if "ASAN_OPTIONS" in app_env:
            # The X keyboard library copies a counted key name with strndup,
            # which strict string checks take for a read past its end.
            app_env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        processes["the program"] = subprocess.Popen(
            [program], env=app_env, stdout=open(program_log, "wb"), stderr=subprocess.STDOUT)

        fields = expected_fields()
        # The program's start under the sanitizers, beside CI's other jobs,
        # once took more than 15 s before the window reached Orca.
        session.hear([], [f"{CAPTION} frame.", f"{fields[0][1]} text."], "the window at start",
                     seconds=60)
        run_session(session, fields)
        check_whole_session(session, fields)
    except Failure as failure:
        print(f"Orca test: FAILED: {failure}", file=sys.stderr)
        if session:
            print("--- what Orca said:\n" + session.transcript(), file=sys.stderr)
        print("--- the end of Orca's debug log:\n" + read_log(orca_log, 120), file=sys.stderr)
        print("--- Orca's output:\n" + read_log(os.path.join(work, "orca.out"), 40),
              file=sys.stderr)
        print("--- the program's output:\n" + read_log(program_log, 40), file=sys.stderr)
        return 1
    finally:
        for process in reversed(list(processes.values())):
            stop(process, 10)
    print("--- what Orca said:\n" + session.transcript())
    print(f"Orca test: passed, {len(session.steps)} steps in {time.monotonic() - started:.0f} s")
    return 0


def main():
    return run_test(__doc__, "Orca test", ON_BUS, run_on_bus, run_outside)


if __name__ == "__main__":
    sys.exit(main())
