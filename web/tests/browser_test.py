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
               sizes, contrast; 360x740, 390x844 and 768x1024 touch screens
               filled and tapped: the form within two screen heights, the
               button on the screen, the report in view after the tap;
               panes that keep every line under wider text spacing;
               screenshots saved
  Offline      loaded once, the server stopped, reloaded, computed
  Accessible   every control's name and role in Chromium's accessibility tree;
               the landmarks and the headings' levels (Chromium only)
  Paste        the paste table both front ends follow
               (test_support/paste_cases.json), pasted with Ctrl+V
               (Chromium only)
  LargePaste   10 MiB pasted into a field with Ctrl+V, which then shows a
               window of it: every character kept, keys at both ends,
               Backspace, undo and redo, select all with copy, paste and
               Delete, an input method's composition (Chromium only), the
               press's reports
  Failures     the engine's module blocked: a message on the page in the
               panes' place, and no unhandled rejection (Chromium only)
  Installable  the manifest, its icons and theme colours; what the service
               worker keeps; the first visit's size (Chromium only)

Every test also checks that the page asked nothing of another origin and,
where the engine reports its console, wrote no error to it. What an engine
cannot give (a dark scheme at run time, a touch screen) is skipped there.
"""
import gzip
import hashlib
import json
import os
import pathlib
import sys
import unittest
import urllib.request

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
    press_seconds = 10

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
        browser.wait_for_presses(self.driver, before + 1, self.press_seconds)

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

    def test_enter_in_any_field_computes(self):
        self.type_worked_example()
        for presses, field in enumerate(("Edit1", "Edit12", "Edit21", "Edit40"), start=1):
            self.click(field)
            self.type_keys(Keys.ENTER)
            browser.wait_for_presses(self.driver, presses)
            self.assert_panes(SEASON_REPORT, LAST_FIVE_REPORT)
            self.assertEqual(browser.active_id(self.driver), field, "the focus stays in the field")

    def test_away_stronger_raises_the_away_estimates(self):
        self.type_worked_example()
        self.click("vekCheckBox1-box")
        self.click("RadioGroup1-item1")
        self.press_compute()
        self.assert_panes(SEASON_AWAY_STRONGER, LAST_FIVE_AWAY_STRONGER)


def paste_table_text(value):
    """A text of the paste table: a string, or a list of [string, times] runs."""
    return value if isinstance(value, str) else "".join(text * times for text, times in value)


class ClipboardTest(PageTest):
    """Ctrl+V of a clipboard's text into Edit1; Chromium grants the page the clipboard."""

    def grant_clipboard(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.origin,
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def set_clipboard(self, text):
        error = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => done(''), (e) => done(String(e)));",
            text)
        self.assertEqual(error, "", "the clipboard takes the text")

    def control_key(self, key):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def empty_edit1(self):
        self.click("Edit1")
        self.control_key("a")
        self.type_keys(Keys.DELETE)


class Paste(ClipboardTest):
    def test_each_clipboard_gives_the_tables_field_text_and_report(self):
        table = json.loads(pathlib.Path(os.environ["SKORVIK_PASTE_CASES"]).read_text(encoding="utf-8"))
        self.assertGreaterEqual(len(table["cases"]), 10)
        self.grant_clipboard()
        self.type_worked_example()
        field = self.driver.find_element(By.ID, "Edit1")
        for case in table["cases"]:
            with self.subTest(case["what"]):
                self.assertIn(case["report"], ("forecast", "error"))
                self.empty_edit1()
                self.assertEqual(field.get_property("value"), "")
                self.set_clipboard(paste_table_text(case["clipboard"]))
                self.control_key("v")
                self.assertEqual(field.get_property("value"), paste_table_text(case["field"]))
                self.press_compute()
                self.assert_panes(SEASON_REPORT if case["report"] == "forecast" else ERROR_REPORT,
                                  LAST_FIVE_REPORT)


class LargePaste(ClipboardTest):
    # One-line fields have no length limit: 10 MiB of text pasted with
    # Ctrl+V into Edit1 beside the worked example.
    SIZE = 10 * 1024 * 1024
    # The field shows a window of the text; the press reads all of it.
    press_seconds = 20
    CASES = [
        ("digits: the browser's own paste", [["7", SIZE]], [["7", SIZE]], ERROR_REPORT),
        ("blanks, then the example's value", [[" ", SIZE - 2], ["10", 1]],
         [[" ", SIZE - 2], ["10", 1]], SEASON_REPORT),
        ("a line break after 10 MiB: taken over by the page", [["7", SIZE], ["\n10", 1]],
         [["7", SIZE]], ERROR_REPORT),
    ]

    def set_clipboard_runs(self, runs):
        """The clipboard's text built in the page (10 MiB is slow through the
        driver) and copied with Ctrl+C from Edit40, whose copy gives it: no
        engine but Chromium lets a test write the clipboard otherwise."""
        self.driver.execute_script(
            "const text = arguments[0].map(([run, times]) => run.repeat(times)).join('');"
            "document.getElementById('Edit40').addEventListener('copy', (event) => {"
            "  event.stopImmediatePropagation(); event.preventDefault();"
            "  event.clipboardData.setData('text/plain', text);"
            "}, { capture: true, once: true });", runs)
        self.click("Edit40")
        self.control_key("a")
        self.control_key("c")


    def field_digest(self, field="Edit1"):
        """A field's whole text as the press reads it: its length in UTF-16
        units and the SHA-256 of its UTF-8 text."""
        # A promise the driver waits for: Firefox's driver takes no async script.
        return self.driver.execute_script(
            "const text = window.SkorvikLongField.textOf(document.getElementById(arguments[0]));"
            "return crypto.subtle.digest('SHA-256', new TextEncoder().encode(text)).then((hash) => "
            "[text.length, Array.from(new Uint8Array(hash), (b) => b.toString(16).padStart(2, '0')).join('')]);",
            field)

    def digest_of(self, text):
        return [len(text), hashlib.sha256(text.encode()).hexdigest()]

    def assert_field_holds(self, text, field="Edit1"):
        self.assertEqual(self.field_digest(field), self.digest_of(text))

    def field_shows(self):
        """What the <input> itself holds, and what it tells a screen reader."""
        return self.driver.execute_script(
            "const field = document.getElementById('Edit1');"
            "return [field.value.length, field.getAttribute('aria-description')];")

    def paste_large(self, clipboard):
        self.set_clipboard_runs(clipboard)
        self.empty_edit1()
        self.assert_field_holds("")
        self.control_key("v")

    def test_every_character_is_kept_a_key_edits_its_end_and_the_press_reports(self):
        self.type_worked_example()
        for what, clipboard, kept, season in self.CASES:
            with self.subTest(what):
                self.paste_large(clipboard)
                field_text = paste_table_text(kept)
                self.assert_field_holds(field_text)
                length, description = self.field_shows()
                self.assertLess(length, 64 * 1024, "the field shows a window of the text")
                self.assertEqual(description, "очень длинный текст")
                self.type_keys(Keys.END, "5")
                self.assert_field_holds(field_text + "5")
                self.control_key("z")
                self.assert_field_holds(field_text)
                self.press_compute()
                self.assert_panes(season, LAST_FIVE_REPORT)

    def test_keys_undo_copy_and_select_all_work_on_the_whole_text(self):
        self.type_worked_example()
        text = "7" * self.SIZE
        self.paste_large([["7", self.SIZE]])
        self.assert_field_holds(text)
        # Past the end of the first window (4096 units) with the arrow key:
        # the window moves along.
        self.type_keys(Keys.HOME, *[Keys.RIGHT] * 4200, "1", Keys.END, "5", "6", Keys.BACKSPACE)
        with_one = text[:4200] + "1" + text[4200:]
        self.assert_field_holds(with_one + "5")
        # The Backspace, the typed run "56", the "1", then the paste.
        for undone in (with_one + "56", with_one, text, ""):
            self.control_key("z")
            self.assert_field_holds(undone)
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("z") \
            .key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        self.assert_field_holds(text)
        self.control_key("a")
        self.control_key("c")
        # Read back by pasting over Edit3's value, then taken back.
        self.click("Edit3")
        self.control_key("a")
        self.control_key("v")
        self.assert_field_holds(text, "Edit3")
        self.control_key("z")
        self.assert_field_holds(SEASON_TEXTS[2], "Edit3")
        self.click("Edit1")
        self.type_keys(Keys.END, "5")
        self.press_compute()
        self.assert_panes(ERROR_REPORT, LAST_FIVE_REPORT)
        self.click("Edit1")
        self.control_key("a")
        self.type_keys(Keys.DELETE)
        self.assert_field_holds("")
        self.assertEqual(self.field_shows(), [0, None], "the browser's own field again")
        self.type_keys("10")
        self.assert_field_holds("10")
        self.press_compute()
        self.assert_panes(SEASON_REPORT, LAST_FIVE_REPORT)

    def compose(self, *steps):
        """An input method's composition, each step its text so far, then
        committed; through Chromium's own protocol, as an input method gives it."""
        for text in steps:
            self.driver.execute_cdp_cmd("Input.imeSetComposition", {
                "text": text, "selectionStart": len(text), "selectionEnd": len(text)})
        self.driver.execute_cdp_cmd("Input.insertText", {"text": steps[-1]})

    @unittest.skipUnless(browser.ENGINE_NAME == "chromium", "an input method only through Chromium's protocol")
    def test_an_input_method_composes_at_either_end_and_over_select_all(self):
        text = "7" * self.SIZE
        self.paste_large([["7", self.SIZE]])
        self.type_keys(Keys.END)
        self.compose("ы", "ыв", "ыва")
        self.assert_field_holds(text + "ыва")
        self.control_key("z")
        self.assert_field_holds(text)
        self.type_keys(Keys.HOME)
        self.compose("я")
        self.assert_field_holds("я" + text)
        self.control_key("a")
        self.compose("ж")
        self.assert_field_holds("ж")
        self.assertEqual(self.field_shows(), [1, None], "the browser's own field again")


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
const texts = '.label, .column-caption, .row-caption, .pane-label, .failure, .edit, .memo, .button, legend, ' +
    '.radio span, .check span';
for (const element of document.querySelectorAll(texts)) {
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


# Visible text below 16 px: what a touch screen must not show.
SMALL_TEXT_SCRIPT = """
const small = [];
for (const element of document.querySelectorAll('body *')) {
    if (element.getClientRects().length === 0 || getComputedStyle(element).visibility === 'hidden') continue;
    if (element.closest('.visually-hidden')) continue;
    const hasText = [...element.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()) ||
        element.matches('input, textarea');
    if (hasText && parseFloat(getComputedStyle(element).fontSize) < 16) small.push(element.id || element.className);
}
return small;
"""

# A radio item or the switch is chosen by its whole row.
SMALL_CHOICE_SCRIPT = """
return [...document.querySelectorAll('#Form1 .radio, #Form1 .check')]
    .filter((c) => { const r = c.getBoundingClientRect(); return r.width < 44 || r.height < 44; })
    .map((c) => c.id);
"""

# Where a pane's first line of text lies on the screen.
FIRST_LINE_SCRIPT = """
const pane = document.getElementById(arguments[0]);
const r = pane.getBoundingClientRect();
const style = getComputedStyle(pane);
const top = r.top + parseFloat(style.borderTopWidth) + parseFloat(style.paddingTop) - pane.scrollTop;
return {top: top, bottom: top + parseFloat(style.lineHeight)};
"""

# The text spacing a reader may set (WCAG 2.1, 1.4.12), as a reader's own
# style sheet, which the page's policy lets in.
TEXT_SPACING_SCRIPT = """
const sheet = new CSSStyleSheet();
sheet.replaceSync('* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
    'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }');
document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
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

    def test_phone_reads_in_tab_order_with_large_targets(self):
        for dark in browser.DARK_MODES:
            geometry = self.check_screen(browser.PHONE, dark)
            self.assertEqual(geometry["small"], [], "targets smaller than 44 px")
            self.assertEqual(self.driver.execute_script(SMALL_TEXT_SCRIPT), [], "text below 16 px")
            # The panes after a press, as the README shows them.
            self.driver.execute_script("document.getElementById('Label9').scrollIntoView()")
            scheme = "dark" if dark else "light"
            self.driver.save_screenshot(str(browser.SCREENSHOT_DIR / f"390x844-{scheme}-results.png"))
        self.driver.execute_script("window.scrollTo(0, 0)")
        boxes = {row["name"]: self.box(browser.dom_id(row)) for row in browser.focusable_rows()}
        # Read top to bottom, left to right, the controls follow the Tab
        # order, but for the two the arrangement places apart.
        in_reading_order = [name for name in boxes if name not in ("Button1", "vekCheckBox1")]
        places = [(round(boxes[name]["top"]), round(boxes[name]["left"])) for name in in_reading_order]
        self.assertEqual(places, sorted(places), "the reading order is the Tab order")
        # The switch stands on the left of the group it enables, level with it.
        switch, group = self.box("vekCheckBox1"), self.box("RadioGroup1")
        self.assertLessEqual(switch["right"], group["left"])
        self.assertTrue(group["top"] <= switch["top"] < group["bottom"], (switch, group))
        # The button rests after the last games, and is on the screen before.
        self.driver.execute_script("window.scrollTo(0, document.documentElement.scrollHeight)")
        self.assertGreater(self.box("Button1")["top"], self.box("Edit40")["bottom"])
        self.assertLess(self.box("Button1")["top"], self.box("Memo2")["top"])

    def box(self, element_id):
        """An element's box in the document, not the viewport."""
        return self.driver.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return {left: r.left, right: r.right, top: r.top + scrollY, bottom: r.bottom + scrollY};", element_id)

    def view_box(self, element_id):
        return self.driver.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return {left: r.left, right: r.right, top: r.top, bottom: r.bottom};", element_id)

    def test_touch_screens_show_the_report_after_a_tap(self):
        browser.emulate_touch(self.driver, True)
        self.addCleanup(browser.emulate_touch, self.driver, False)
        for size in ((360, 740), (390, 844), (768, 1024)):
            for dark in (False, True):
                with self.subTest(size=size, dark=dark):
                    self.check_touch_screen(size, f"{size[0]}x{size[1]}-touch-{'dark' if dark else 'light'}", dark)

    def check_touch_screen(self, size, name, dark):
        height = size[1]
        browser.set_viewport(self.driver, size, dark)
        self.driver.refresh()
        browser.wait_until_ready(self.driver)
        self.assertTrue(self.driver.execute_script("return matchMedia('(pointer: coarse)').matches"))
        self.assertNotEqual(browser.active_id(self.driver), "Edit1", "no keyboard opened unasked")
        geometry = self.driver.execute_script(GEOMETRY_SCRIPT)
        self.assertLessEqual(geometry["scrollWidth"], geometry["innerWidth"], "no sideways scrolling")
        self.assertEqual(geometry["small"], [], "targets smaller than 44 px")
        self.assertEqual(self.driver.execute_script(SMALL_TEXT_SCRIPT), [], "text below 16 px")
        self.assertEqual(self.driver.execute_script(SMALL_CHOICE_SCRIPT), [], "choices smaller than 44 px")
        self.assertEqual(self.driver.execute_script(CONTRAST_SCRIPT), [], "text below 4.5:1")
        lowest = max(self.box(f"Edit{n}")["bottom"] for n in [*range(1, 13), *range(21, 41)])
        self.assertLessEqual(lowest, 2 * height, "the form within two screen heights")
        browser.save_screenshot(self.driver, f"{name}-before")
        self.driver.execute_script("window.scrollTo(0, 0)")

        browser.tap(self.driver, "Edit1")
        self.type_keys(*[key for text in SEASON_TEXTS for key in (text, Keys.TAB)])
        self.driver.execute_script("document.getElementById('Edit21').scrollIntoView({block: 'center'})")
        browser.tap(self.driver, "Edit21")
        # While the games are typed in, the button is on the screen below.
        button, field = self.view_box("Button1"), self.view_box("Edit21")
        self.assertTrue(field["bottom"] <= button["top"] and button["bottom"] <= height, (field, button))
        self.driver.save_screenshot(str(browser.SCREENSHOT_DIR / f"{name}-typing.png"))
        self.type_keys(*[key for text in LAST_FIVE_TEXTS[:-1] for key in (text, Keys.TAB)], LAST_FIVE_TEXTS[-1])
        self.assertEqual(browser.active_id(self.driver), "Edit40")
        # The last field typed in and the button, both on the screen.
        button, field = self.view_box("Button1"), self.view_box("Edit40")
        self.assertTrue(0 <= field["top"] and field["bottom"] <= button["top"] and button["bottom"] <= height,
                        (field, button))
        self.driver.save_screenshot(str(browser.SCREENSHOT_DIR / f"{name}-filled.png"))

        before = int(self.driver.execute_script("return document.documentElement.dataset.presses || 0"))
        browser.tap(self.driver, "Button1")
        browser.wait_for_presses(self.driver, before + 1, self.press_seconds)
        self.assert_panes(SEASON_REPORT, LAST_FIVE_REPORT)
        WebDriverWait(self.driver, 5).until(
            lambda d: d.find_element(By.ID, "announcer").get_property("textContent")
            == f"{SEASON_REPORT[0]}. {LAST_FIVE_REPORT[0]}")
        first_line = self.driver.execute_script(FIRST_LINE_SCRIPT, "Memo2")
        button = self.view_box("Button1")
        self.assertTrue(0 <= first_line["top"] and first_line["bottom"] <= height, first_line)
        self.assertTrue(first_line["bottom"] <= button["top"] or first_line["top"] >= button["bottom"],
                        "the button covers the report")
        self.driver.save_screenshot(str(browser.SCREENSHOT_DIR / f"{name}-after.png"))
        print(f"{name}: the lowest field ends at {lowest:.0f} px of {2 * height}; after the tap the "
              f"report's first line at {first_line['top']:.0f}-{first_line['bottom']:.0f} px of {height}",
              file=sys.stderr)

    def test_panes_keep_every_line_with_wider_text_spacing(self):
        for size in (browser.PHONE, browser.DESKTOP):
            with self.subTest(size=size):
                browser.set_viewport(self.driver, size)
                self.driver.refresh()
                browser.wait_until_ready(self.driver)
                self.driver.execute_script(TEXT_SPACING_SCRIPT)
                self.type_worked_example()
                self.press_compute()
                for pane in ("Memo2", "Memo3"):
                    kept = self.driver.execute_script(
                        "const p = document.getElementById(arguments[0]);"
                        "return p.scrollHeight <= p.clientHeight || "
                        "['auto', 'scroll'].includes(getComputedStyle(p).overflowY);", pane)
                    self.assertTrue(kept, f"{pane} hides its last lines")
                if size == browser.PHONE:
                    grown = self.driver.execute_script(
                        "const p = document.getElementById('Memo2'); return p.scrollHeight <= p.clientHeight;")
                    self.assertTrue(grown, "a narrow screen's pane grows to its text")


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

    def test_the_title_is_in_a_header_and_the_headings_have_their_levels(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}

        def role(node):
            return node.get("role", {}).get("value")

        def ancestors(node):
            while node.get("parentId") in by_id:
                node = by_id[node["parentId"]]
                yield node

        headings = []
        for node in nodes:
            if node.get("ignored") or role(node) != "heading":
                continue
            level = next(p["value"]["value"] for p in node.get("properties", []) if p["name"] == "level")
            landmarks = [role(a) for a in ancestors(node) if role(a) in ("banner", "main")]
            headings.append((level, node["name"]["value"], landmarks[:1]))
        texts = {row["name"]: row["text"] for row in browser.LAYOUT["controls"]}
        caption = self.driver.title
        self.assertEqual(headings, [
            (1, caption, ["banner"]),
            (2, texts["Label31"], ["main"]),
            (2, texts["Label32"], ["main"]),
            (3, texts["Label29"], ["main"]),
            (3, texts["Label30"], ["main"]),
            (2, texts["Label9"], ["main"]),
        ])

    def test_no_control_in_the_tree_lacks_a_name(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        controls = [node for node in nodes if not node.get("ignored")
                    and node.get("role", {}).get("value") in ("textbox", "button", "checkbox", "radio")]
        self.assertEqual(len(controls), 32 + 2 + 1 + 1 + 3)
        self.assertEqual([node for node in controls if not node.get("name", {}).get("value")], [])


class Failures(PageTest):
    """The engine's module blocked before the first visit."""
    load_failure = ("Не удалось загрузить модуль расчета. "
                    "Проверьте подключение к сети и обновите страницу.")

    def setUp(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*skorvik_engine.wasm"]})
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.setBlockedURLs", {"urls": []})

    def tearDown(self):
        self.assertEqual(browser.other_origin_requests(self.driver, self.server.origin), [],
                         "requests to another origin")
        # Only the blocked request itself, no unhandled rejection.
        errors = [entry["message"] for entry in browser.console_errors(self.driver)
                  if not ("skorvik_engine.wasm" in entry["message"] and "ERR_BLOCKED_BY_CLIENT" in entry["message"])]
        self.assertEqual(errors, [], "console errors")

    def open_failing(self, size, dark=False):
        browser.set_viewport(self.driver, size, dark)
        self.driver.get(self.server.origin + "/")
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.engine") == "failed")

    def failure_box(self):
        return self.driver.execute_script(
            "const f = document.getElementById('failure'); const r = f.getBoundingClientRect();"
            "return {text: f.textContent, shown: f.getClientRects().length > 0, role: f.getAttribute('role'),"
            " box: [r.left, r.top, r.width, r.height]};")

    def test_the_failure_shows_in_the_panes_place_and_a_press_shows_it_again(self):
        panes = [row for row in browser.LAYOUT["controls"] if row["kind"] == "memo"]
        for size in (browser.DESKTOP, browser.PHONE):
            for dark in (False, True):
                with self.subTest(size=size, dark=dark):
                    self.open_failing(size, dark)
                    failure = self.failure_box()
                    self.assertEqual((failure["text"], failure["shown"], failure["role"]),
                                     (self.load_failure, True, "alert"))
                    self.assertEqual(self.driver.execute_script(CONTRAST_SCRIPT), [], "text below 4.5:1")
                    if size == browser.DESKTOP:
                        origin = self.driver.execute_script(
                            "const r = document.getElementById('Form1').getBoundingClientRect();"
                            "return [r.left, r.top];")
                        left = min(p["left"] for p in panes)
                        top = min(p["top"] for p in panes)
                        self.assertEqual(
                            [round(failure["box"][0] - origin[0]), round(failure["box"][1] - origin[1]),
                             round(failure["box"][2]), round(failure["box"][3])],
                            [left, top, max(p["left"] + p["width"] for p in panes) - left,
                             max(p["top"] + p["height"] for p in panes) - top])
                    else:
                        heading_bottom = self.driver.execute_script(
                            "return document.getElementById('Label9').getBoundingClientRect().bottom")
                        self.assertGreaterEqual(failure["box"][1], heading_bottom, "under the results' heading")
                        self.assertEqual(self.driver.execute_script(
                            "return ['Memo2', 'Memo3'].filter((id) => "
                            "document.getElementById(id).getClientRects().length > 0)"), [], "the panes give way")
                    scheme = "dark" if dark else "light"
                    browser.save_screenshot(self.driver, f"{size[0]}x{size[1]}-{scheme}-failure")
        # A press writes the failure again, and nothing else.
        self.type_fields("Edit1", SEASON_TEXTS)
        self.driver.execute_script("document.getElementById('failure').textContent = ''")
        self.click("Button1")
        WebDriverWait(self.driver, 5).until(lambda d: self.failure_box()["text"] == self.load_failure)
        self.assertEqual(browser.pane_lines(self.driver, "Memo2"), [""])
        _, top, _, height = self.failure_box()["box"]
        self.assertTrue(0 <= top and top + height <= browser.PHONE[1], "the failure in view after the press")


class Installable(PageTest):
    def fetch(self, path):
        with urllib.request.urlopen(self.server.origin + "/" + path) as response:
            return response.read()

    def test_the_manifest_names_the_page_and_its_install_icons(self):
        manifest = json.loads(self.fetch("manifest.webmanifest"))
        self.assertEqual((manifest["id"], manifest["start_url"], manifest["name"]),
                         ("./", "./", self.driver.title))
        description = self.driver.execute_script(
            "return document.querySelector('meta[name=description]').content")
        self.assertGreater(len(description), 40)
        self.assertEqual(manifest["description"], description)
        icons = {(icon["sizes"], icon["purpose"]): icon["src"] for icon in manifest["icons"]}
        self.assertEqual(set(icons), {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")})
        for (sizes, purpose), src in icons.items():
            with self.subTest(icon=src):
                drawn = self.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    const image = new Image();
                    image.onload = () => {
                        const canvas = document.createElement('canvas');
                        canvas.width = image.naturalWidth; canvas.height = image.naturalHeight;
                        const context = canvas.getContext('2d');
                        context.drawImage(image, 0, 0);
                        const corner = context.getImageData(0, 0, 1, 1).data;
                        done({size: `${image.naturalWidth}x${image.naturalHeight}`, cornerAlpha: corner[3]});
                    };
                    image.onerror = () => done(null);
                    image.src = arguments[0];""", src)
                self.assertEqual(drawn["size"], sizes)
                # A maskable icon is opaque to its corners; the others keep
                # the program's icon's clear background.
                self.assertEqual(drawn["cornerAlpha"], 255 if purpose == "maskable" else 0)
        themes = self.driver.execute_script(
            "return [...document.querySelectorAll('meta[name=theme-color]')].map((m) => [m.media, m.content])")
        self.assertEqual(themes, [["(prefers-color-scheme: light)", "#f0f0f0"],
                                  ["(prefers-color-scheme: dark)", "#202124"]])
        for dark, (_, colour) in zip((False, True), themes):
            browser.set_viewport(self.driver, browser.DESKTOP, dark)
            background = self.driver.execute_script(
                "return getComputedStyle(document.documentElement).backgroundColor")
            self.assertEqual(background, "rgb({}, {}, {})".format(*bytes.fromhex(colour[1:])))

    def service_worker_keeps(self):
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"))
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)
                .then((cache) => cache.keys())
                .then((requests) => [name, requests.map((r) => new URL(r.url).pathname)]))))
                .then(done);""")

    def test_the_service_worker_keeps_each_file_once_and_only_what_is_used(self):
        caches = self.service_worker_keeps()
        self.assertEqual(len(caches), 1, "one cache")
        kept = caches[0][1]
        self.assertEqual(len(kept), len(set(kept)), "kept twice")
        site_files = sorted("/" + str(p.relative_to(browser.SITE_DIR)) for p in browser.SITE_DIR.rglob("*")
                            if p.is_file() and p.name not in ("sw.js", "index.html"))
        self.assertEqual(sorted(kept), sorted(["/"] + site_files), "every file of the site but the worker")
        used = set(self.driver.execute_script(
            "return [location.pathname,"
            " ...performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname),"
            " ...[...document.querySelectorAll('link[rel~=icon], link[rel=apple-touch-icon]')]"
            "     .map((l) => new URL(l.href).pathname)]"))
        manifest = json.loads(self.fetch("manifest.webmanifest"))
        used |= {"/" + icon["src"] for icon in manifest["icons"]}
        self.assertEqual(sorted(set(kept) - used), [], "kept but never used")

    def test_the_first_visit_is_at_most_100_kb_gzipped(self):
        self.service_worker_keeps()
        fetched = sorted(set(path.split("?")[0] for path in self.server.requested))
        sizes = {path: len(gzip.compress((browser.SITE_DIR / (path.lstrip("/") or "index.html")).read_bytes(), 9))
                 for path in fetched}
        total = sum(sizes.values())
        print(f"first visit: {len(sizes)} files, {total} bytes gzipped", file=sys.stderr)
        self.assertIn("/skorvik_engine.wasm", sizes)
        self.assertLessEqual(total, 100 * 1024)


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
