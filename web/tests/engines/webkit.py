"""WebKitGTK's MiniBrowser through WebKitWebDriver (webkit2gtk-driver), on a
virtual display of its own. Its language is the process's locale, compiled
into SKORVIK_LOCALE_DIR by the tests' fixture; its network is watched by a
proxy that refuses every other origin, since its driver reports none. Its
colour scheme is fixed at its start."""
import os
import pathlib
import sys
import unittest

import urllib3

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.remote_connection import RemoteConnection
from selenium.webdriver.webkitgtk.options import Options

from bidi_driver import ELEMENT_KEY, SCROLL_INTO_VIEW
from other_origin_trap import OtherOriginTrap
from virtual_display import VirtualDisplay

LOCALES = {"en-US": "en_US.UTF-8", "ru": "ru_RU.UTF-8"}
# MiniBrowser's toolbar, shrunk: at its natural size its window is no
# narrower than 447 px, wider than a phone. The page is web content, which
# GTK's style does not reach.
START_ATTEMPTS = 3
SESSION_TIMEOUT = 45
TOOLBAR_STYLE = ("button, entry, label, image, progressbar { min-width: 0; min-height: 0; padding: 0;"
                 " margin: 0; border-width: 0; font-size: 1px; -gtk-icon-transform: scale(0.1); }\n")

SWITCHES_COLOUR_SCHEME = False


class _WebKitDriver(webdriver.WebKitGTK):
    """Scrolls the element a pointer move starts from into view first, as
    chromedriver does and WebKitWebDriver does not; ends its driver when no
    session comes."""

    def __init__(self, **arguments):
        try:
            super().__init__(**arguments)
        except Exception:
            if getattr(self, "service", None):
                self.service.stop()
            raise

    def execute(self, driver_command, params=None):
        if driver_command == Command.W3C_ACTIONS:
            for source in params["actions"]:
                for action in source.get("actions", []):
                    origin = action.get("origin")
                    if isinstance(origin, dict) and ELEMENT_KEY in origin:
                        super().execute(Command.W3C_EXECUTE_SCRIPT, {
                            "script": f"return ({SCROLL_INTO_VIEW})(arguments[0])", "args": [origin]})
        return super().execute(driver_command, params)


def start(language, size, profile):
    style = pathlib.Path(profile, "gtk-3.0")
    style.mkdir()
    (style / "gtk.css").write_text(TOOLBAR_STYLE)
    # WebKitWebDriver starts MiniBrowser with this process's environment.
    os.environ.update({"LOCPATH": os.environ["SKORVIK_LOCALE_DIR"],
                       "LC_ALL": LOCALES[language], "LANG": LOCALES[language],
                       "XDG_DATA_HOME": profile, "XDG_CACHE_HOME": profile, "XDG_CONFIG_HOME": profile,
                       # No session bus here: GTK's accessibility bridge
                       # would wait for one.
                       "NO_AT_BRIDGE": "1"})
    # About one start in ten beside many others, WebKitWebDriver never
    # hears from the MiniBrowser it started: the session is asked for again
    # on a new display, the old browser ending with its display.
    for attempt in range(1, START_ATTEMPTS + 1):
        try:
            return _start_once()
        except (WebDriverException, urllib3.exceptions.HTTPError) as error:
            if attempt == START_ATTEMPTS:
                raise
            print(f"webkit: no session after {SESSION_TIMEOUT} s ({type(error).__name__}); starting again",
                  file=sys.stderr)


def _start_once():
    display = VirtualDisplay()
    trap = OtherOriginTrap()
    os.environ["DISPLAY"] = display.name
    options = Options()
    options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
    options.add_argument("--automation")
    options.set_capability("proxy", {"proxyType": "manual", "httpProxy": trap.address,
                                     "sslProxy": trap.address, "noProxy": ["127.0.0.1"]})
    # Every command's connection waits this long at most.
    RemoteConnection.set_timeout(SESSION_TIMEOUT)
    try:
        driver = _WebKitDriver(executable_path="/usr/bin/WebKitWebDriver", options=options)
    except Exception:
        trap.stop()
        display.stop()
        raise
    driver.skorvik_display = display
    driver.skorvik_trap = trap
    return driver


def quit(driver):  # noqa: A001 - the engines' common name
    try:
        driver.quit()
    finally:
        driver.skorvik_trap.stop()
        driver.skorvik_display.stop()


def set_viewport(driver, size, dark):
    if dark:
        raise unittest.SkipTest("MiniBrowser's colour scheme is fixed at its start")
    width, height = size
    # The window's outer size includes MiniBrowser's toolbar.
    toolbar = driver.execute_script("return outerHeight - innerHeight")
    driver.set_window_size(width, height + toolbar)
    inner = driver.execute_script("return [innerWidth, innerHeight]")
    if inner != [width, height]:
        raise unittest.SkipTest(f"MiniBrowser gives {inner[0]}x{inner[1]} for {width}x{height}")


def emulate_touch(driver, enabled):
    if enabled:
        raise unittest.SkipTest("WebKitWebDriver cannot make the pointer coarse")


def tap(driver, x, y):
    raise unittest.SkipTest("WebKitWebDriver has no touch screen")


def page_screenshot(driver, path):
    driver.find_element(By.CSS_SELECTOR, "html").screenshot(str(path))


def other_origin_requests(driver, origin):
    return driver.skorvik_trap.take_requests()


def console_errors(driver):
    return None
