"""Debian's chromium, headless, driven through Debian's chromedriver, and what
the browser tests share: the site, the layout table, keys and reading back."""
import json
import os
import pathlib
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

SITE_DIR = pathlib.Path(os.environ["SKORVIK_SITE_DIR"])
LAYOUT = json.loads(pathlib.Path(os.environ["SKORVIK_LAYOUT_JSON"]).read_text(encoding="utf-8"))
SCREENSHOT_DIR = pathlib.Path(os.environ["SKORVIK_SCREENSHOT_DIR"])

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
    """The element that takes the focus for a row of the layout table."""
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
