#!/usr/bin/python3
"""Press to both panes written, in headless chromium: the worked example typed
in, then "Вычислить" clicked with the mouse N times; each time from the click
event's time stamp to the moment the lower pane (written last) gets its text.
Prints the median and the slowest. A measurement, not a test."""
import statistics
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser
from site_server import SiteServer

WATCH_SCRIPT = """
const pane = document.getElementById('Memo3');
const setter = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;
window.skorvikTimes = [];
document.getElementById('Button1').addEventListener('click', (event) => { window.skorvikClick = event.timeStamp; }, true);
Object.defineProperty(pane, 'value', {
    set(text) { setter.call(this, text); window.skorvikTimes.push(performance.now() - window.skorvikClick); },
    get() { return Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').get.call(this); },
});
"""


def main():
    presses = int(sys.argv[1]) if len(sys.argv) > 1 else 30
    server = SiteServer(browser.SITE_DIR)
    driver = browser.start()
    try:
        browser.open_page(driver, server.origin)
        ActionChains(driver).click(driver.find_element(By.ID, "Edit1")).perform()
        texts = ["10", "10", "6", "3", "2", "3", "2", "4", "18", "12", "9", "15"]
        keys = [k for text in texts for k in (text, Keys.TAB)]
        ActionChains(driver).send_keys(*keys).perform()
        driver.execute_script(WATCH_SCRIPT)
        button = driver.find_element(By.ID, "Button1")
        for count in range(1, presses + 1):
            ActionChains(driver).click(button).perform()
            browser.wait_for_presses(driver, count)
        times = driver.execute_script("return window.skorvikTimes")
    finally:
        browser.quit(driver)
        server.stop()
    print(f"press to both panes written, {len(times)} presses in headless chromium: "
          f"median {statistics.median(times):.2f} ms, slowest {max(times):.2f} ms")


if __name__ == "__main__":
    main()
