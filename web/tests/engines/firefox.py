"""Debian's firefox-esr, headless, driven over its own WebDriver BiDi
(bidi_driver.py): no separate driver. The language and the colour scheme
are the profile's preferences, which BiDi cannot change once it runs."""
import base64
import json
import pathlib
import re
import subprocess
import threading
import unittest

from bidi_driver import BidiWebDriver

PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    # A headless window never has the system's focus; without this, keys
    # reach the page but Space and Enter do not press what has the focus.
    "focusmanager.testmode": True,
    # 1 light, 0 dark: what prefers-color-scheme answers the page.
    "layout.css.prefers-color-scheme.content-override": 1,
}


def _user_js(preferences):
    return "".join(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n"
                   for name, value in preferences.items())

SWITCHES_COLOUR_SCHEME = False


def start(language, size, profile):
    pathlib.Path(profile, "user.js").write_text(
        _user_js({**PREFERENCES, "intl.accept_languages": language}))
    process = subprocess.Popen(
        ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", profile,
         "--remote-debugging-port=0", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    url = None
    for line in process.stderr:
        found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
        if found:
            url = found.group(1)
            break
    if url is None:
        process.wait()
        raise RuntimeError(f"firefox-esr ended ({process.returncode}) before it listened for WebDriver BiDi")
    # Its further messages are read, or a full pipe would stop it.
    threading.Thread(target=lambda: process.stderr.read(), daemon=True).start()
    driver = BidiWebDriver(url + "/session")
    driver.skorvik_process = process
    return driver


def quit(driver):  # noqa: A001 - the engines' common name
    try:
        driver.quit()
    finally:
        try:
            driver.skorvik_process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            driver.skorvik_process.kill()
            driver.skorvik_process.wait()


def set_viewport(driver, size, dark):
    if dark:
        raise unittest.SkipTest("Firefox's colour scheme is a preference fixed at its start")
    driver.set_viewport(*size)


def emulate_touch(driver, enabled):
    if enabled:
        raise unittest.SkipTest("Firefox's WebDriver BiDi cannot make the pointer coarse")


def tap(driver, x, y):
    raise unittest.SkipTest("Firefox's WebDriver BiDi has no touch screen")


def page_screenshot(driver, path):
    shot = driver.bidi.connection.send("browsingContext.captureScreenshot",
                                       {"context": driver.bidi.context, "origin": "document"})
    pathlib.Path(path).write_bytes(base64.b64decode(shot["data"]))


def other_origin_requests(driver, origin):
    return [event["request"]["url"] for event in driver.take_events("network.beforeRequestSent")]


def console_errors(driver):
    return [f"{entry.get('source', {}).get('realm', '')} {entry.get('text', '')}"
            for entry in driver.take_events("log.entryAdded") if entry.get("level") == "error"]
