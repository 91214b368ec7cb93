"""What both screen-reader tests share: their failure, stopping a process
they started, the project's display launcher, and their command line.

Each test runs twice: first outside any bus, where it starts the display and
the buses and runs itself again on them, telling the second run where through
an environment variable; then on the bus, where it does the checking.
"""

import os
import signal
import subprocess
import sys

# The project's one launcher of virtual displays (scripts/with-desktop.sh).
WITH_DESKTOP = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                            "..", "..", "..", "..", "scripts", "with-desktop.sh")


class Failure(Exception):
    pass


def stop(process, grace=5):
    """Ends a process: politely first, by force after `grace` seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def with_desktop(options, command):
    """The command line that runs `command` on a virtual display of its own,
    started with the launcher's `options` (--screen, --window-manager,
    --work...); the launcher ends the display when the command ends."""
    return ["bash", os.path.normpath(WITH_DESKTOP), *options, "--", *command]


def end_process_group(leader, grace=15):
    """Ends the process group `leader` leads: politely first, by force after
    `grace` seconds."""
    if leader.poll() is None:
        os.killpg(leader.pid, signal.SIGTERM)
        try:
            leader.wait(grace)
        except subprocess.TimeoutExpired:
            os.killpg(leader.pid, signal.SIGKILL)
            leader.wait()


def run_on_own_desktop(label, script, program, launcher_options, env, seconds):
    """Runs `script` again on PROGRAM inside a private session bus on a
    virtual display of its own (the launcher's `launcher_options`). It all
    runs in a process group of its own, which is ended as a whole however
    the session ends. Returns the session's exit status, or None when it
    gave none within `seconds`."""
    session = subprocess.Popen(
        with_desktop(launcher_options,
                     ["dbus-run-session", "--", sys.executable, os.path.abspath(script), program]),
        env=env, start_new_session=True)
    try:
        return session.wait(seconds)
    except subprocess.TimeoutExpired:
        print(f"{label}: FAILED: no result within {seconds} s", file=sys.stderr)
        return None
    finally:
        end_process_group(session)


def run_test(doc, label, on_bus_variable, run_on_bus, run_outside):
    """The test's main(): PROGRAM is its only argument. Returns the exit status."""
    if len(sys.argv) != 2:
        print(doc, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    try:
        if os.environ.get(on_bus_variable):
            return run_on_bus(program, os.environ[on_bus_variable])
        return run_outside(program)
    except Failure as failure:
        print(f"{label}: FAILED: {failure}", file=sys.stderr)
        return 1
