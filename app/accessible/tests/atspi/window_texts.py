"""What the window's controls are called and hold, as the screen-reader
tests expect to read them: written out by hand, not taken from the program.
"""

CAPTION = "Skorvik: Прогнозирование футбольных матчей"

# (visible row label, visible column label, what the column holds) in the
# order of Edit1 .. Edit12, then Edit21 .. Edit40.
SEASON_COLUMNS = [("Игры", None), ("В", "победы"), ("Н", "ничьи"), ("П", "поражения"),
                  ("З/м", "забитые мячи"), ("Пр/м", "пропущенные мячи")]


def expected_fields():
    """(visible words, full name) of every edit field, in creation order."""
    fields = []
    for column, meaning in SEASON_COLUMNS:
        for team in ("Хозяева", "Гости"):
            visible = f"{team}, {column}"
            fields.append((visible, visible + (f": {meaning}" if meaning else "")))
    for team in ("Хозяева", "Гости"):
        for game in range(1, 6):
            visible = f"{team}, игра {game}"
            fields.append((visible, visible + ": свои голы"))
            fields.append((visible, visible + ": голы соперника"))
    return fields


# The worked example, field by field in creation order: team A at home against
# team B, then both teams' last five scores (own goals, opponent's goals).
EXAMPLE = ["10", "10", "6", "3", "2", "3", "2", "4", "18", "12", "9", "15",
           "2", "1", "0", "0", "3", "1", "1", "2", "1", "1",
           "0", "1", "1", "1", "2", "0", "0", "2", "1", "3"]


def report(first_line, home_points, away_points, home_chance, away_chance):
    return "\n".join([first_line, "",
                      "Очки за игру       хозяева: " + home_points,
                      "                     гости: " + away_points,
                      "Шанс на победу     хозяева: " + home_chance + "%",
                      "                     гости: " + away_chance + "%"])


SEASON_NO_OPINION = report("3 : 0   (2.843 : 0.394)", "2", "1.2", "67", "40")
LAST_FIVE_NO_OPINION = report("2 : 0   (2.302 : 0.322)", "1.6", "0.8", "53", "27")
SEASON_AWAY_STRONGER = report("3 : 0   (2.843 : 0.457)", "2", "1.2", "67", "40")
LAST_FIVE_AWAY_STRONGER = report("2 : 0   (2.302 : 0.380)", "1.6", "0.8", "53", "27")
ERROR_REPORT = ("Не все поля корректно заполнены!\n\n"
                "Должны быть только целые числа без запятых, пробелов и букв!")

SEASON_PANE = "Результат по общей статистике"
LAST_FIVE_PANE = "Результат за последние 5 матчей"
COMPUTE = "Вычислить прогноз"
SWITCH = "Личное мнение"
GROUP = "Кто сильнее"
RADIO_ITEMS = ["Хозяева сильнее", "Гости сильнее", "Равенство сил"]
