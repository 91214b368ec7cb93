"""Debian's chromium, headless, through Debian's chromedriver; the viewport,
the colour scheme and the network log through the DevTools protocol."""
import json
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SWITCHES_COLOUR_SCHEME = True


def start(language, size, profile):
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
    return driver


def quit(driver):  # noqa: A001 - the engines' common name
    driver.quit()


def _metrics(driver, width, height):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})


def set_viewport(driver, size, dark):
    _metrics(driver, *size)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})


def emulate_touch(driver, enabled):
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": enabled, "maxTouchPoints": 5 if enabled else 1})


def tap(driver, x, y):
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def page_screenshot(driver, path):
    width, view_height, height = driver.execute_script(
        "return [innerWidth, innerHeight, document.documentElement.scrollHeight]")
    _metrics(driver, width, max(height, view_height))
    time.sleep(0.2)
    driver.save_screenshot(str(path))
    _metrics(driver, width, view_height)


def other_origin_requests(driver, origin):
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


def console_errors(driver):
    return [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
