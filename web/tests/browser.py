"""Debian's chromium, headless, driven through Debian's chromedriver, and what
the browser tests share: the site, the window's form, keys and reading back."""
import json
import os
import pathlib
import shutil
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2]))
from test_support import window_form  # noqa: E402

SITE_DIR = pathlib.Path(os.environ["SKORVIK_SITE_DIR"])
SCREENSHOT_DIR = pathlib.Path(os.environ["SKORVIK_SCREENSHOT_DIR"])

# The page's kind of control for each class of the window's form.
KINDS = {"QLabel": "label", "skorvik::TEdit": "edit", "skorvik::TMemo": "memo",
         "skorvik::TButton": "button", "skorvik::TRadioGroup": "radioGroup",
         "skorvik::TBevel": "bevel", "skorvik::TvekCheckBox": "checkBox"}


def _layout():
    """The window's form as rows the page's elements are checked against."""
    form = window_form.read_form()
    order = window_form.tab_order(form)
    rows = []
    for control in form["controls"]:
        left, top, width, height = control["geometry"]
        texts = control["texts"]
        rows.append({
            "kind": KINDS[control["class"]], "name": control["name"],
            "left": left, "top": top, "width": width, "height": height,
            "text": texts.get("text") or texts.get("plainText") or texts.get("Caption", ""),
            "accessibleName": texts.get("accessibleName", ""),
            "tabOrder": order.index(control["name"]) + 1 if control["name"] in order else 0,
        })
    items = [{"text": item["texts"].get("text", ""),
              "accessibleName": item["texts"].get("accessibleName", "")}
             for item in window_form.control(form, "RadioGroup1")["items"]]
    return {"controls": rows, "radioItems": items}


LAYOUT = _layout()

DESKTOP = (1280, 800)
PHONE = (390, 844)


def start_chromium(language="en-US", size=DESKTOP):
    """A fresh profile each time: no service worker or cache left over."""
    profile = tempfile.mkdtemp(prefix="skorvik-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in (
        "--headless=new",
        "--no-sandbox",  # root in CI
        "--disable-dev-shm-usage",
        "--disable-gpu",
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-extensions",
        f"--user-data-dir={profile}",
        f"--window-size={size[0]},{size[1]}",
        f"--lang={language}",
        f"--accept-lang={language}",
    ):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.skorvik_profile = profile
    set_viewport(driver, size)
    return driver


def quit_chromium(driver):
    driver.quit()
    shutil.rmtree(driver.skorvik_profile, ignore_errors=True)


def set_viewport(driver, size, dark=False):
    width, height = size
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})


def open_page(driver, origin):
    driver.get(origin + "/")
    wait_until_ready(driver)


def wait_until_ready(driver):
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.documentElement.dataset.engine") == "ready")


def focusable_rows():
    """The window's focusable controls in its Tab order."""
    rows = [row for row in LAYOUT["controls"] if row["tabOrder"] > 0]
    return sorted(rows, key=lambda row: row["tabOrder"])


def dom_id(row):
    """The element that takes the focus for a row of the form."""
    return {"checkBox": row["name"] + "-box"}.get(row["kind"], row["name"])


def active_id(driver):
    return driver.execute_script("return document.activeElement && document.activeElement.id")


def pane_lines(driver, name):
    return driver.find_element(By.ID, name).get_property("value").split("\n")


def wait_for_presses(driver, count):
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return document.documentElement.dataset.presses") == str(count))


def save_screenshot(driver, name):
    """The first screen as the user sees it, then the whole page."""
    SCREENSHOT_DIR.mkdir(parents=True, exist_ok=True)
    driver.execute_script("window.scrollTo(0, 0)")
    driver.save_screenshot(str(SCREENSHOT_DIR / f"{name}-screen.png"))
    path = SCREENSHOT_DIR / f"{name}-page.png"
    # The whole page's height, so that nothing below the fold is missed.
    height = driver.execute_script("return document.documentElement.scrollHeight")
    width = driver.execute_script("return window.innerWidth")
    view_height = driver.execute_script("return window.innerHeight")
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": max(height, view_height), "deviceScaleFactor": 1,
        "mobile": width < 600})
    time.sleep(0.2)
    driver.save_screenshot(str(path))
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": view_height, "deviceScaleFactor": 1, "mobile": width < 600})
    return path


def other_origin_requests(driver, origin):
    """URLs the page asked for outside its own origin, from the network log."""
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") == "Network.requestWillBeSent":
            url = message["params"]["request"]["url"]
            if not (url.startswith(origin + "/") or url.startswith("data:") or url.startswith("blob:")):
                urls.append(url)
    return urls


def console_errors(driver):
    return [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def emulate_touch(driver, enabled):
    """A touch screen: the main pointer coarse, taps as touch events."""
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": enabled, "maxTouchPoints": 5 if enabled else 1})


def tap(driver, element_id):
    """A finger's tap on the middle of an element that is on the screen."""
    x, y = driver.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)
    width, height = driver.execute_script("return [window.innerWidth, window.innerHeight]")
    if not (0 <= x < width and 0 <= y < height):
        raise AssertionError(f"{element_id} is off the screen at {x:.0f}, {y:.0f}")
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
