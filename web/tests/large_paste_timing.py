#!/usr/bin/python3
"""A large paste into Edit1 of the page, in headless chromium, as the user
makes it with Ctrl+V beside the worked example: from the key to the next
frame after the field took the text, one more key at its end the same way
(the median of five), a press of "Вычислить" to both panes written, and the
browser's resident memory (all its processes) before, at its largest during
the paste, and after the field is emptied again. A measurement, not a test.

  large_paste_timing.py MEBIBYTES
"""
import os
import pathlib
import statistics
import sys
import threading
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser
from site_server import SiteServer

# keydown to the first frame after the field's input event, in ms.
WATCH_SCRIPT = """
window.skorvikKeyTimes = [];
const field = document.getElementById('Edit1');
let pending = false;
field.addEventListener('keydown', (event) => { window.skorvikKeyDown = event.timeStamp; pending = true; }, true);
// A paste the page takes over sets the field's value: no input event.
for (const name of ['paste', 'input']) {
    field.addEventListener(name, () => {
        if (!pending) return;
        pending = false;
        requestAnimationFrame(() => setTimeout(() => {
            window.skorvikKeyTimes.push(performance.now() - window.skorvikKeyDown);
        }, 0));
    });
}
"""
# The field's whole text, on a page with a field of its own or without.
LENGTH_SCRIPT = """
const field = document.getElementById('Edit1');
return (window.SkorvikLongField ? window.SkorvikLongField.textOf(field) : field.value).length;
"""


def browser_kilobytes(profile):
    """Resident memory of every process of the browser started with `profile`."""
    total = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            command = pathlib.Path(f"/proc/{pid}/cmdline").read_bytes()
            if profile.encode() not in command:
                continue
            for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
                if line.startswith("VmRSS:"):
                    total += int(line.split()[1])
        except OSError:
            continue
    return total


class PeakWatch:
    """Samples the browser's memory every 50 ms on a thread of its own."""

    def __init__(self, profile):
        self.profile, self.peak, self._running = profile, 0, True
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        while self._running:
            self.peak = max(self.peak, browser_kilobytes(self.profile))
            time.sleep(0.05)

    def stop(self):
        self._running = False
        self._thread.join()
        return self.peak


def wait_for_key_times(driver, count, seconds=600):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        times = driver.execute_script("return window.skorvikKeyTimes")
        if len(times) >= count:
            return times
        time.sleep(0.02)
    raise TimeoutError("the field never answered")


def control_key(driver, key):
    ActionChains(driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()


def main():
    mebibytes = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    characters = int(mebibytes * 1024 * 1024)
    server = SiteServer(browser.SITE_DIR)
    driver = browser.start()
    profile = driver.skorvik_profile
    try:
        browser.open_page(driver, server.origin)
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": server.origin,
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        ActionChains(driver).click(driver.find_element(By.ID, "Edit2")).perform()
        texts = ["10", "6", "3", "2", "3", "2", "4", "18", "12", "9", "15"]
        ActionChains(driver).send_keys(*[k for text in texts for k in (text, Keys.TAB)]).perform()
        driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText('7'.repeat(arguments[0])).then(done, done);", characters)
        driver.execute_script(WATCH_SCRIPT)
        ActionChains(driver).click(driver.find_element(By.ID, "Edit1")).perform()
        time.sleep(0.5)
        before = browser_kilobytes(profile)

        watch = PeakWatch(profile)
        start = time.monotonic()
        control_key(driver, "v")
        paste_ms = wait_for_key_times(driver, 1)[0]
        wall = time.monotonic() - start
        peak = watch.stop()
        length = driver.execute_script(LENGTH_SCRIPT)
        assert length == characters, f"the field holds {length} characters"

        ActionChains(driver).send_keys(Keys.END).perform()
        for count in range(2, 7):
            ActionChains(driver).send_keys("0").perform()
            wait_for_key_times(driver, count)
        key_ms = statistics.median(driver.execute_script("return window.skorvikKeyTimes")[1:])

        start = time.monotonic()
        ActionChains(driver).click(driver.find_element(By.ID, "Button1")).perform()
        browser.wait_for_presses(driver, 1)
        compute_s = time.monotonic() - start

        control_key(driver, "a")
        ActionChains(driver).send_keys(Keys.DELETE).perform()
        time.sleep(1)
        after = browser_kilobytes(profile)
    finally:
        browser.quit(driver)
        server.stop()
    print(f"{mebibytes:6.1f} MiB pasted into the page: answering after {paste_ms / 1000:7.3f} s "
          f"({wall:.3f} s through the driver), browser memory +{(peak - before) // 1000} MB at the "
          f"peak, a key {key_ms:7.1f} ms, a press {compute_s:6.3f} s, "
          f"+{(after - before) // 1000} MB held after clearing")


if __name__ == "__main__":
    main()
