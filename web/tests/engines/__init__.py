"""The browsers the page's tests run in, each from Debian's packages
(scripts/web/packages.txt), each a module with the same functions:

  SWITCHES_COLOUR_SCHEME            whether set_viewport can give dark
  start(language, size, profile)    a driver on a fresh profile folder
  quit(driver)
  set_viewport(driver, size, dark)  raises unittest.SkipTest where the
                                    engine cannot give that viewport
  emulate_touch(driver, enabled)    a touch screen: a coarse pointer; raises
                                    unittest.SkipTest where there is none
  tap(driver, x, y)                 a finger on the viewport's point
  page_screenshot(driver, path)     the whole page, below the fold too
  other_origin_requests(driver, origin)
  console_errors(driver)            None where the engine does not report them
"""
import importlib

NAMES = ("chromium", "webkit", "firefox")


def load(name):
    if name not in NAMES:
        raise ValueError(f"no browser engine {name!r}; there are {', '.join(NAMES)}")
    return importlib.import_module(f"engines.{name}")
