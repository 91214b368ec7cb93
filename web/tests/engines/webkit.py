"""WebKitGTK's MiniBrowser through WebKitWebDriver (webkit2gtk-driver), on a
virtual display of its own. Its language is the process's locale, compiled
into SKORVIK_LOCALE_DIR by the tests' fixture; its network is watched by a
proxy that refuses every other origin, since its driver reports none. Its
colour scheme is fixed at its start, and its window is no narrower than
MiniBrowser's toolbar."""
import os
import unittest

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.webkitgtk.options import Options

from other_origin_trap import OtherOriginTrap
from virtual_display import VirtualDisplay

LOCALES = {"en-US": "en_US.UTF-8", "ru": "ru_RU.UTF-8"}

SWITCHES_COLOUR_SCHEME = False


def start(language, size, profile):
    display = VirtualDisplay()
    trap = OtherOriginTrap()
    # WebKitWebDriver starts MiniBrowser with this process's environment.
    os.environ.update({"DISPLAY": display.name, "LOCPATH": os.environ["SKORVIK_LOCALE_DIR"],
                       "LC_ALL": LOCALES[language], "LANG": LOCALES[language],
                       "XDG_DATA_HOME": profile, "XDG_CACHE_HOME": profile, "XDG_CONFIG_HOME": profile,
                       # No session bus here: GTK's accessibility bridge
                       # would wait for one.
                       "NO_AT_BRIDGE": "1"})
    options = Options()
    options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
    options.add_argument("--automation")
    options.set_capability("proxy", {"proxyType": "manual", "httpProxy": trap.address,
                                     "sslProxy": trap.address, "noProxy": ["127.0.0.1"]})
    try:
        driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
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
