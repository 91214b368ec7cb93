"""What the browser tests share: the engine they run in (SKORVIK_BROWSER:
chromium, webkit or firefox, see engines/), the site, the window's form,
keys and reading back."""
import os
import pathlib
import shutil
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2]))
from test_support import window_form  # noqa: E402

import engines  # noqa: E402

SITE_DIR = pathlib.Path(os.environ["SKORVIK_SITE_DIR"])
SCREENSHOT_DIR = pathlib.Path(os.environ["SKORVIK_SCREENSHOT_DIR"])
ENGINE_NAME = os.environ.get("SKORVIK_BROWSER", "chromium")
ENGINE = engines.load(ENGINE_NAME)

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
# Light, and dark where the engine switches the colour scheme at run time.
DARK_MODES = (False, True) if ENGINE.SWITCHES_COLOUR_SCHEME else (False,)


def start(language="en-US", size=DESKTOP):
    """A fresh profile each time: no service worker or cache left over."""
    profile = tempfile.mkdtemp(prefix=f"skorvik-{ENGINE_NAME}-")
    try:
        driver = ENGINE.start(language, size, profile)
    except Exception:
        shutil.rmtree(profile, ignore_errors=True)
        raise
    driver.skorvik_profile = profile
    set_viewport(driver, size)
    ENGINE.other_origin_requests(driver, "")  # the browser's own start pages
    return driver


def quit(driver):  # noqa: A001 - paired with start
    try:
        ENGINE.quit(driver)
    finally:
        shutil.rmtree(driver.skorvik_profile, ignore_errors=True)


def set_viewport(driver, size, dark=False):
    """Raises unittest.SkipTest where the engine cannot give it."""
    ENGINE.set_viewport(driver, size, dark)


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


def wait_for_presses(driver, count, seconds=10):
    WebDriverWait(driver, seconds).until(
        lambda d: d.execute_script("return document.documentElement.dataset.presses") == str(count))


def save_screenshot(driver, name):
    """The first screen as the user sees it, then the whole page."""
    SCREENSHOT_DIR.mkdir(parents=True, exist_ok=True)
    driver.execute_script("window.scrollTo(0, 0)")
    driver.save_screenshot(str(SCREENSHOT_DIR / f"{name}-screen.png"))
    path = SCREENSHOT_DIR / f"{name}-page.png"
    ENGINE.page_screenshot(driver, path)
    return path


def other_origin_requests(driver, origin):
    """URLs the page asked for outside its own origin."""
    return [url for url in ENGINE.other_origin_requests(driver, origin)
            if not (url.startswith(origin + "/") or url.startswith("data:") or url.startswith("blob:"))]


def console_errors(driver):
    """None where the engine does not report its console."""
    return ENGINE.console_errors(driver)


def emulate_touch(driver, enabled):
    """A touch screen: the main pointer coarse, taps as touch events."""
    ENGINE.emulate_touch(driver, enabled)


def tap(driver, element_id):
    """A finger's tap on the middle of an element that is on the screen."""
    x, y = driver.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)
    width, height = driver.execute_script("return [window.innerWidth, window.innerHeight]")
    if not (0 <= x < width and 0 <= y < height):
        raise AssertionError(f"{element_id} is off the screen at {x:.0f}, {y:.0f}")
    ENGINE.tap(driver, x, y)
