"""The worked example every test types and the reports it gives
(worked_example.json beside this file), for the Python tests."""
import json
import pathlib

_DATA = json.loads((pathlib.Path(__file__).resolve().parent / "worked_example.json")
                   .read_text(encoding="utf-8"))

SEASON_HOME = _DATA["season"]["home"]
SEASON_AWAY = _DATA["season"]["away"]
LAST_FIVE_HOME = _DATA["lastFive"]["home"]
LAST_FIVE_AWAY = _DATA["lastFive"]["away"]
ERROR_REPORT = "\n".join(_DATA["errorReport"])


def report(opinion, separator, which):
    """A pane's text: opinion "noOpinion" or "awayStronger", separator
    "point" or "comma", which "season" or "lastFive"."""
    return "\n".join(_DATA["reports"][opinion][separator][which])


def season_in_field_order():
    """Edit1 .. Edit12: the home record takes the odd fields, the away the even."""
    return [text for pair in zip(SEASON_HOME, SEASON_AWAY) for text in pair]


def last_five_in_field_order():
    """Edit21 .. Edit40: the home team's five pairs, then the away team's."""
    return [goal for games in (LAST_FIVE_HOME, LAST_FIVE_AWAY) for game in games for goal in game]


if __name__ == "__main__":
    # For the shell checks:
    #   worked_example.py season | last-five      the field texts, one a line
    #   worked_example.py report OPINION SEPARATOR WHICH
    #                                             a pane's text, no final newline
    import sys
    command = sys.argv[1:]
    if command == ["season"]:
        print("\n".join(season_in_field_order()))
    elif command == ["last-five"]:
        print("\n".join(last_five_in_field_order()))
    elif len(command) == 4 and command[0] == "report":
        sys.stdout.write(report(*command[1:]))
    elif command == ["error-report"]:
        sys.stdout.write(ERROR_REPORT)
    else:
        sys.exit("usage: worked_example.py season | last-five | error-report | "
                 "report OPINION SEPARATOR WHICH")
