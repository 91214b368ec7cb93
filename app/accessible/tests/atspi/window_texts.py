"""What the window's controls are called and hold, as the screen-reader
tests expect to hear them: the names and texts from the window's form, the
worked example and its reports from the tests' shared data file.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4]))
from test_support import window_form, worked_example  # noqa: E402

_FORM = window_form.read_form()

CAPTION = _FORM["caption"]


def expected_fields():
    """(visible words, full name) of every edit field, in creation order: the
    full name starts with the words beside the field, up to any colon."""
    names = [window_form.accessible_name(field) for field in window_form.fields(_FORM)]
    return [(name.split(":")[0], name) for name in names]


# The worked example, field by field in creation order: team A at home against
# team B, then both teams' last five scores (own goals, opponent's goals).
EXAMPLE = worked_example.season_in_field_order() + worked_example.last_five_in_field_order()

SEASON_NO_OPINION = worked_example.report("noOpinion", "point", "season")
LAST_FIVE_NO_OPINION = worked_example.report("noOpinion", "point", "lastFive")
SEASON_AWAY_STRONGER = worked_example.report("awayStronger", "point", "season")
LAST_FIVE_AWAY_STRONGER = worked_example.report("awayStronger", "point", "lastFive")
ERROR_REPORT = worked_example.ERROR_REPORT

SEASON_PANE = window_form.accessible_name(window_form.control(_FORM, "Memo2"))
LAST_FIVE_PANE = window_form.accessible_name(window_form.control(_FORM, "Memo3"))
COMPUTE = window_form.accessible_name(window_form.control(_FORM, "Button1"))
SWITCH = window_form.accessible_name(window_form.control(_FORM, "vekCheckBox1"))
GROUP = window_form.accessible_name(window_form.control(_FORM, "RadioGroup1"))
RADIO_ITEMS = [window_form.accessible_name(item)
               for item in window_form.control(_FORM, "RadioGroup1")["items"]]
