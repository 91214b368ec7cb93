#!/usr/bin/python3
"""The page in a browser engine (SKORVIK_BROWSER: Debian's chromium, WebKitGTK
or Firefox ESR; browser.py), typed into with real key events and mouse
clicks through its driver, as a person uses it. Each class is one ctest test
for each engine (web/tests/CMakeLists.txt):

  Typing       the worked examples, "1,5" and the away-stronger opinion typed
               in, both panes read back exactly, the focus and the spoken line
  Keyboard     the window's Tab order, with the group skipped while disabled
  Opinion      the group disabled and enabled by the switch
  Russian      the decimal comma with the browser's language Russian
  Screens      1280x800 and 390x844, light and dark: no sideways scrolling,
               every control inside the width, the desktop positions, target
               sizes, contrast; screenshots saved
  Offline      loaded once, the server stopped, reloaded, computed
  Accessible   every control's name and role in Chromium's accessibility tree
               (Chromium only)

Every test also checks that the page asked nothing of another origin and,
where the engine reports its console, wrote no error to it. What an engine
cannot give (a dark scheme at run time, a touch screen) is skipped there.
"""
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
from site_server import SiteServer
from test_support import worked_example

# The worked example (test_support/worked_example.json): Edit1..Edit12 in Tab
# order, home and away by turns; Edit21..Edit40, the home grid's pairs then
# the away grid's.
SEASON_TEXTS = worked_example.season_in_field_order()
LAST_FIVE_TEXTS = worked_example.last_five_in_field_order()
ERROR_REPORT = worked_example.ERROR_REPORT.split("\n")


def report_lines(opinion, separator, which):
    return worked_example.report(opinion, separator, which).split("\n")


SEASON_REPORT = report_lines("noOpinion", "point", "season")
LAST_FIVE_REPORT = report_lines("noOpinion", "point", "lastFive")
# Away stronger raises the lower away estimate by 1.16 and by 1.18.
SEASON_AWAY_STRONGER = report_lines("awayStronger", "point", "season")
LAST_FIVE_AWAY_STRONGER = report_lines("awayStronger", "point", "lastFive")


class PageTest(unittest.TestCase):
    language = "en-US"

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(browser.SITE_DIR)
        cls.driver = browser.start(cls.language)

    @classmethod
    def tearDownClass(cls):
        browser.quit(cls.driver)
        cls.server.stop()

    def setUp(self):
        browser.open_page(self.driver, self.server.origin)

    def tearDown(self):
        self.assertEqual(browser.other_origin_requests(self.driver, self.server.origin), [],
                         "requests to another origin")
        errors = browser.console_errors(self.driver)
        if errors is not None:
            self.assertEqual(errors, [], "console errors")

    def click(self, element_id):
        ActionChains(self.driver).click(self.driver.find_element(By.ID, element_id)).perform()

    def type_keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def type_fields(self, first_field, texts):
        """Clicks the first field, then types each text and Tab after it."""
        self.click(first_field)
        keys = []
        for text in texts:
            keys += [text, Keys.TAB]
        self.type_keys(*keys)

    def type_worked_example(self, season=SEASON_TEXTS, last_five=LAST_FIVE_TEXTS):
        self.type_fields("Edit1", season)
        self.type_fields("Edit21", last_five)

    def press_compute(self):
        before = int(self.driver.execute_script("return document.documentElement.dataset.presses || 0"))
        self.click("Button1")
        browser.wait_for_presses(self.driver, before + 1)

    def assert_panes(self, season, last_five):
        self.assertEqual(browser.pane_lines(self.driver, "Memo2"), season)
        self.assertEqual(browser.pane_lines(self.driver, "Memo3"), last_five)


class Typing(PageTest):
    def test_worked_examples_typed_give_the_documented_reports(self):
        self.assertEqual(browser.pane_lines(self.driver, "Memo2"), [""], "the panes start empty")
        self.type_worked_example()
        self.press_compute()
        self.assert_panes(SEASON_REPORT, LAST_FIVE_REPORT)
        self.assertEqual(browser.active_id(self.driver), "Button1", "the focus stays on the button")
        WebDriverWait(self.driver, 5).until(
            lambda d: d.find_element(By.ID, "announcer").get_property("textContent")
            == f"{SEASON_REPORT[0]}. {LAST_FIVE_REPORT[0]}")
        # Space on the focused button presses it again; the panes are
        # replaced, not added to.
        self.type_keys(Keys.SPACE)
        browser.wait_for_presses(self.driver, 2)
        self.assert_panes(SEASON_REPORT, LAST_FIVE_REPORT)

    def test_a_decimal_comma_in_a_field_gives_the_error_report_for_its_forecast_only(self):
        self.type_worked_example(season=["1,5"] + SEASON_TEXTS[1:])
        self.assertEqual(self.driver.find_element(By.ID, "Edit1").get_property("value"), "1,5",
                         "any text can be typed")
        self.press_compute()
        self.assert_panes(ERROR_REPORT, LAST_FIVE_REPORT)

    def test_odd_texts_give_the_error_report_without_a_console_error(self):
        self.type_worked_example(season=["abc", " ", "$$", "2147483648", "-", "1e3"] + SEASON_TEXTS[6:],
                                 last_five=["Ж"] + LAST_FIVE_TEXTS[1:])
        self.press_compute()
        self.assert_panes(ERROR_REPORT, ERROR_REPORT)

    def test_away_stronger_raises_the_away_estimates(self):
        self.type_worked_example()
        self.click("vekCheckBox1-box")
        self.click("RadioGroup1-item1")
        self.press_compute()
        self.assert_panes(SEASON_AWAY_STRONGER, LAST_FIVE_AWAY_STRONGER)


class Keyboard(PageTest):
    def walk_with_tab(self, steps, backwards=False):
        visited = [browser.active_id(self.driver)]
        for _ in range(steps):
            keys = ActionChains(self.driver)
            if backwards:
                keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
            else:
                keys.send_keys(Keys.TAB)
            keys.perform()
            visited.append(browser.active_id(self.driver))
        return visited

    def test_tab_walks_the_windows_tab_order_skipping_the_disabled_group(self):
        expected = [browser.dom_id(row) for row in browser.focusable_rows()
                    if row["kind"] != "radioGroup"]
        self.assertEqual(browser.active_id(self.driver), "Edit1", "the focus starts in Edit1")
        self.assertEqual(self.walk_with_tab(len(expected) - 1), expected)
        # Shift+Tab walks it backwards.
        self.assertEqual(self.walk_with_tab(len(expected) - 1, backwards=True),
                         list(reversed(expected)))

    def test_with_the_switch_on_the_chosen_item_follows_edit12(self):
        self.click("vekCheckBox1-box")
        self.click("Edit12")
        self.type_keys(Keys.TAB)
        chosen = self.driver.execute_script("return document.activeElement.closest('fieldset').id + '/' + "
                                            "document.activeElement.value")
        self.assertEqual(chosen, "RadioGroup1/0")
        self.type_keys(Keys.TAB)
        self.assertEqual(browser.active_id(self.driver), "Button1")


class Opinion(PageTest):
    def radios_enabled(self):
        # :disabled, since WebKitWebDriver's is_enabled misses a disabled fieldset.
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#RadioGroup1 input[type=radio]')].map((r) => !r.matches(':disabled'))")

    def chosen_item(self):
        return self.driver.execute_script(
            "return document.querySelector('#RadioGroup1 input:checked').value")

    def test_the_switch_enables_and_disables_the_group_keeping_the_chosen_item(self):
        self.assertEqual(self.radios_enabled(), [False] * 3, "disabled at first")
        self.assertEqual(self.chosen_item(), "0", "the first item chosen at first")
        self.click("RadioGroup1-item1")
        self.assertEqual(self.chosen_item(), "0", "a disabled group takes no click")
        self.click("vekCheckBox1-box")
        self.assertEqual(self.radios_enabled(), [True] * 3)
        self.click("RadioGroup1-item1")
        self.assertEqual(self.chosen_item(), "1")
        # Space on the focused switch turns it off, as a click does.
        self.driver.find_element(By.ID, "vekCheckBox1-box").send_keys(Keys.SPACE)
        self.assertEqual(self.radios_enabled(), [False] * 3)
        self.click("vekCheckBox1")  # its caption
        self.assertEqual(self.radios_enabled(), [True] * 3)
        self.assertEqual(self.chosen_item(), "1", "the chosen item survives")


class Russian(PageTest):
    language = "ru"

    def test_the_reports_write_the_decimal_comma(self):
        self.assertTrue(self.driver.execute_script("return navigator.language").startswith("ru"))
        self.type_worked_example()
        self.press_compute()
        self.assert_panes(report_lines("noOpinion", "comma", "season"),
                          report_lines("noOpinion", "comma", "lastFive"))
        self.assertEqual(browser.pane_lines(self.driver, "Memo2")[0],
                         report_lines("noOpinion", "comma", "season")[0])


# Luminance contrast of each control's text against what lies behind it.
CONTRAST_SCRIPT = """
const luminance = (rgb) => {
    const [r, g, b] = rgb.map((c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const parse = (text) => text.match(/[0-9.]+/g).map(Number);
const background = (element) => {
    for (let e = element; e; e = e.parentElement) {
        const colour = parse(getComputedStyle(e).backgroundColor);
        if (colour.length < 4 || colour[3] > 0) return colour.slice(0, 3);
    }
    return parse(getComputedStyle(document.documentElement).backgroundColor).slice(0, 3);
};
const worst = [];
for (const element of document.querySelectorAll('.label, .caption, .edit, .memo, .button, legend, .radio span, .check span')) {
    if (element.getClientRects().length === 0) continue;
    const fore = luminance(parse(getComputedStyle(element).color).slice(0, 3));
    const back = luminance(background(element));
    const ratio = (Math.max(fore, back) + 0.05) / (Math.min(fore, back) + 0.05);
    if (ratio < 4.5) worst.push(`${element.id || element.className || element.textContent}: ${ratio.toFixed(2)}`);
}
return worst;
"""

GEOMETRY_SCRIPT = """
const controls = [...document.querySelectorAll('#Form1 input, #Form1 button, #Form1 textarea, #Form1 fieldset, #Form1 .check')];
return {
    scrollWidth: document.documentElement.scrollWidth,
    innerWidth: window.innerWidth,
    outside: controls.filter((c) => { const r = c.getBoundingClientRect(); return r.left < 0 || r.right > window.innerWidth; })
                     .map((c) => c.id || c.name),
    small: controls.filter((c) => c.matches('input:not([type=radio]):not([type=checkbox]), button'))
                   .filter((c) => { const r = c.getBoundingClientRect(); return r.width < 44 || r.height < 44; })
                   .map((c) => c.id),
};
"""


class Screens(PageTest):
    def check_screen(self, size, dark):
        browser.set_viewport(self.driver, size, dark)
        self.driver.refresh()
        browser.wait_until_ready(self.driver)
        self.type_worked_example()
        self.press_compute()
        geometry = self.driver.execute_script(GEOMETRY_SCRIPT)
        self.assertLessEqual(geometry["scrollWidth"], geometry["innerWidth"], "no sideways scrolling")
        self.assertEqual(geometry["outside"], [], "controls outside the viewport's width")
        self.assertEqual(self.driver.execute_script(CONTRAST_SCRIPT), [], "text below 4.5:1")
        scheme = "dark" if dark else "light"
        browser.save_screenshot(self.driver, f"{size[0]}x{size[1]}-{scheme}")
        return geometry

    def test_desktop_has_the_windows_arrangement(self):
        for dark in browser.DARK_MODES:
            self.check_screen(browser.DESKTOP, dark)
        origin = self.driver.execute_script(
            "const r = document.getElementById('Form1').getBoundingClientRect(); return [r.left, r.top];")
        for row in browser.LAYOUT["controls"]:
            if row["kind"] not in ("edit", "memo", "button", "radioGroup"):
                continue
            box = self.driver.execute_script(
                "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height];",
                row["name"] + "-field" if row["kind"] == "edit" else row["name"])
            self.assertEqual([round(box[0] - origin[0]), round(box[1] - origin[1]), round(box[2]), round(box[3])],
                             [row["left"], row["top"], row["width"], row["height"]], row["name"])

    def test_phone_has_one_column_in_tab_order_with_large_targets(self):
        for dark in browser.DARK_MODES:
            geometry = self.check_screen(browser.PHONE, dark)
            self.assertEqual(geometry["small"], [], "targets smaller than 44 px")
            # The panes after a press, as the README shows them.
            self.driver.execute_script("document.getElementById('Label9').scrollIntoView()")
            self.driver.save_screenshot(str(browser.SCREENSHOT_DIR / f"390x844-{'dark' if dark else 'light'}-results.png"))
        tops = [self.driver.execute_script(
            "return document.getElementById(arguments[0]).getBoundingClientRect().top", browser.dom_id(row))
            for row in browser.focusable_rows()]
        self.assertEqual(tops, sorted(tops), "one column in Tab order")


class Offline(PageTest):
    def test_after_the_first_visit_the_page_loads_and_computes_without_the_server(self):
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"))
        self.server.stop()
        self.driver.refresh()
        browser.wait_until_ready(self.driver)
        self.type_worked_example()
        self.press_compute()
        self.assert_panes(SEASON_REPORT, LAST_FIVE_REPORT)

    def setUp(self):
        super().setUp()
        self.addCleanup(self.restart_server)

    def restart_server(self):
        # The class's server is stopped only for this test.
        if self.server.stopped:
            type(self).server = SiteServer(browser.SITE_DIR)


class Accessible(PageTest):
    def ax_node(self, element_id):
        remote = self.driver.execute_cdp_cmd("Runtime.evaluate", {
            "expression": f"document.getElementById({element_id!r})"})
        nodes = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "objectId": remote["result"]["objectId"], "fetchRelatives": False})["nodes"]
        return nodes[0]["role"]["value"], nodes[0].get("name", {}).get("value", "")

    def test_every_control_is_named_as_on_the_desktop(self):
        roles = {"edit": "textbox", "memo": "textbox", "button": "button",
                 "checkBox": "checkbox", "radioGroup": "group"}
        for row in browser.focusable_rows():
            element_id = row["name"] if row["kind"] == "radioGroup" else browser.dom_id(row)
            self.assertEqual(self.ax_node(element_id),
                             (roles[row["kind"]], row["accessibleName"] or row["text"]), row["name"])
        for index, item in enumerate(browser.LAYOUT["radioItems"]):
            radio = self.driver.execute_script(
                "return document.querySelectorAll('#RadioGroup1 input')[arguments[0]]", index)
            self.driver.execute_script("arguments[0].id = arguments[1]", radio, f"radio{index}")
            self.assertEqual(self.ax_node(f"radio{index}"), ("radio", item["accessibleName"]))

    def test_no_control_in_the_tree_lacks_a_name(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        controls = [node for node in nodes if not node.get("ignored")
                    and node.get("role", {}).get("value") in ("textbox", "button", "checkbox", "radio")]
        self.assertEqual(len(controls), 32 + 2 + 1 + 1 + 3)
        self.assertEqual([node for node in controls if not node.get("name", {}).get("value")], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
