#!/usr/bin/python3
"""End-to-end cases: a pupil at the keyboard, with no mouse, in front of the real program.

Each case gets a desktop and a program of its own (harness.Session), so any case runs alone and in
any order. Run one case: cases.py --binary build/shell/cifrolad --artifacts DIR CASE; the runner
(tests/e2e/run) runs them all.
"""

import argparse
import os
import re
import signal
import sys
import time
import traceback
from decimal import Decimal

# No __pycache__ beside the sources in the work tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (  # noqa: E402
    CaseFailure,
    Role,
    Session,
    TitleBar,
    check,
    nearest_right_of,
    stays_false_for,
)

MAIN = "Цифролад"
SETTINGS = "Примеры"
NAME = "Регистрация"
DRILL = "Решение примеров"
RESULT = "Результат"
SHEET = "1 класс. Задачи на сложение."
ABOUT = "О программе"
AUTHOR = "Об авторе"

MENU_BAR = ["Примеры", "Задачи", "Информация", "Выход"]

LEVEL = "Уровень подготовки"
KIND = "Выбор чисел"
OPERATION = "Выбор операции"
OPERANDS = "Операции производятся с "
GROUPS = {
    LEVEL: ["Начальный", "Средний", "Сложный", "Продвинутый"],
    KIND: ["Целые", "Десятичные дроби"],
    OPERATION: ["Сложение", "Вычитание", "Умножение", "Деление"],
    OPERANDS: ["Любыми числами", "Определенным числом"],
}
TIME_LIMIT = "Ограничение по времени"

CASES = {}


def case(name, **session_options):
    def register(function):
        CASES[name] = (function, session_options)
        return function
    return register


# ---------------------------------------------------------------------------------------------------
# What the pupil looks at


def message_caption(s):
    # The program gives its message boxes no caption of its own: the platform shows the program's name.
    return os.path.splitext(os.path.basename(s.program.path))[0]


def is_radio(name):
    return lambda node, window: node.role == Role.RADIO_BUTTON and node.name == name


def is_button(name):
    return lambda node, window: node.role == Role.PUSH_BUTTON and node.name == name


def is_check_box(name):
    return lambda node, window: node.role == Role.CHECK_BOX and node.name == name


def is_box(text=None):
    return lambda node, window: node.role == Role.TEXT and (text is None or node.text == text)


def is_chosen(name):
    return lambda node, window: is_radio(name)(node, window) and node.checked


def is_fixed_number_box(text=None):
    """The fixed-number box: the one beside "Определенным числом"."""
    return lambda node, window: (is_box(text)(node, window)
                                 and node is box_beside(window, Role.RADIO_BUTTON, "Определенным числом"))


def group_items(window, group):
    """The radio buttons of the group captioned `group`, in order."""
    for node in window.find_all(name=group):
        items = node.find_all(role=Role.RADIO_BUTTON)
        if items:
            return items
    raise CaseFailure(f"no group {group!r} in {window.name!r}")


def chosen(window, group):
    names = [item.name for item in group_items(window, group) if item.checked]
    return names[0] if len(names) == 1 else names


def box_beside(window, anchor_role, anchor_name):
    """The shown text box on the same line as, and right of, the control named anchor_name."""
    anchor = window.find(role=anchor_role, name=anchor_name)
    if anchor is None or not anchor.showing:
        return None
    return nearest_right_of(anchor, window.find_all(role=Role.TEXT, showing=True))


def settings_off_defaults(window):
    """What differs from the settings window's defaults, as readable lines (empty when none)."""
    problems = []
    for group, items in GROUPS.items():
        if chosen(window, group) != items[0]:
            problems.append(f"{group.strip()!r} shows {chosen(window, group)!r}, not {items[0]!r}")
    box = window.find(role=Role.CHECK_BOX, name=TIME_LIMIT)
    if box is None or box.checked:
        problems.append(f"{TIME_LIMIT!r} is ticked")
    shown = [node.text for node in window.find_all(role=Role.TEXT, showing=True)]
    if shown:
        problems.append(f"text boxes are shown: {shown}")
    return problems


def label_beside(window, caption):
    anchor = window.find_text(caption, showing=True)
    if anchor is None:
        return None
    value = nearest_right_of(anchor, window.find_texts(showing=True))
    return value.name if value is not None else None


TIME_TEXT = re.compile(r"^(\d{1,2}):(\d\d):(\d\d)$")


def seconds_of(text):
    match = TIME_TEXT.match(text or "")
    if not match:
        return None
    hours, minutes, seconds = (int(part) for part in match.groups())
    return hours * 3600 + minutes * 60 + seconds


def clock_text(window):
    labels = [node.name for node in window.find_texts(showing=True) if TIME_TEXT.match(node.name)]
    return labels[0] if labels else None


EXAMPLE = re.compile(r"^(-?\d+(?:,\d+)?)([-+*:])(-?\d+(?:,\d+)?)=$")


def example_of(window):
    for node in window.find_texts(showing=True):
        match = EXAMPLE.match(node.name)
        if match:
            return match
    return None


def answer_of(example):
    left, sign, right = example.groups()
    a, b = Decimal(left.replace(",", ".")), Decimal(right.replace(",", "."))
    return {"+": a + b, "-": a - b, "*": a * b, ":": a / b}[sign]


def written(value, separator=","):
    text = format(value.normalize(), "f")
    return text.replace(".", separator)


# ---------------------------------------------------------------------------------------------------
# What the pupil does


def open_by_f10(s):
    s.key("F10")


def open_by_lone_alt(s):
    s.lone_alt()


def highlighted_menu_item(s):
    main = s.screen.window(MAIN, prune=False)
    if main is None:
        return None
    items = [node for node in main.walk() if node.role == Role.MENU_ITEM and node.focused and node.showing]
    return items[-1] if items else None


def submenu_items(s, parent_name):
    main = s.screen.window(MAIN, prune=False)
    for item in main.find_all(role=Role.MENU_ITEM, name=parent_name, showing=True):
        for popup in item.children:
            if popup.role == Role.POPUP_MENU and popup.showing:
                return [child.name for child in popup.children if child.role == Role.MENU_ITEM]
    return None


def expect_highlight(s, name):
    def probe():
        item = highlighted_menu_item(s)
        return item is not None and item.name == name
    s.wait(f"the menu item {name!r} to be highlighted", probe)


def choose_from_menu(s, path, opener=open_by_lone_alt):
    """Walks the main menu with the keyboard only: opener (F10 or a lone Alt), arrows, Enter."""
    s.expect_active(MAIN)
    opener(s)
    expect_highlight(s, MENU_BAR[0])
    for name in MENU_BAR[1:MENU_BAR.index(path[0]) + 1]:
        s.key("Right")
        expect_highlight(s, name)
    if len(path) == 1:
        s.key("Return")
        return
    s.key("Down")
    parent = path[0]
    for depth, target in enumerate(path[1:], start=1):
        items = s.wait(f"the submenu of {parent!r} to open", lambda p=parent: submenu_items(s, p))
        check(target in items, f"{target!r} is not in the submenu of {parent!r}: {items}")
        expect_highlight(s, items[0])
        for name in items[1:items.index(target) + 1]:
            s.key("Down")
            expect_highlight(s, name)
        s.key("Right" if depth < len(path) - 1 else "Return")
        parent = target


def move_in_group(s, window_title, group, start, target):
    """Arrow keys from the focused item `start` to `target` of the same radio group; each step must
    move the focus and the choice together."""
    items = GROUPS[group]
    step = 1 if items.index(target) > items.index(start) else -1
    for index in range(items.index(start) + step, items.index(target) + step, step):
        s.key("Down" if step > 0 else "Up")
        name = items[index]
        s.expect_focus(window_title, f"{name!r}, chosen", is_chosen(name))


def tab_to(s, window_title, what, matches, backwards=False):
    s.key("shift+Tab" if backwards else "Tab")
    return s.expect_focus(window_title, what, matches)


def type_into_focused_box(s, window_title, typed, shown=None):
    """Types text into the focused box and waits until the box shows it (or `shown`)."""
    shown = typed if shown is None else shown
    s.type(typed)
    return s.expect_focus(window_title, f"a box showing {shown!r}", is_box(shown))


def replace_focused_box_text(s, window_title, typed, shown=None):
    s.key("ctrl+a")
    return type_into_focused_box(s, window_title, typed, shown)


# ---------------------------------------------------------------------------------------------------
# The drill


def set_up_drill(s, opener, level, kind, operation, fixed, limit):
    """From the main window to the pupil-name window: every choice made with Tab and the arrows."""
    choose_from_menu(s, ["Примеры"], opener)
    s.expect_active(SETTINGS)
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    window = s.screen.window(SETTINGS)
    check(not settings_off_defaults(window), f"the settings do not open at their defaults: "
          f"{settings_off_defaults(window)}")
    move_in_group(s, SETTINGS, LEVEL, "Начальный", level)
    tab_to(s, SETTINGS, "the chosen number kind 'Целые'", is_radio("Целые"))
    move_in_group(s, SETTINGS, KIND, "Целые", kind)
    tab_to(s, SETTINGS, "the chosen operation 'Сложение'", is_radio("Сложение"))
    move_in_group(s, SETTINGS, OPERATION, "Сложение", operation)
    tab_to(s, SETTINGS, "the chosen operand choice 'Любыми числами'", is_radio("Любыми числами"))
    s.key("Down")
    # Choosing a fixed number shows its box with the focus in it; its text is selected, so the
    # digit typed replaces it.
    s.expect_focus(SETTINGS, "the fixed-number box showing '2'", is_fixed_number_box("2"))
    type_into_focused_box(s, SETTINGS, str(fixed))
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"))
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"))
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT))
    s.key("space")
    s.expect(SETTINGS, "the time limit ticked and its box shown",
             lambda w: w.find(role=Role.CHECK_BOX, name=TIME_LIMIT).checked
             and box_beside(w, Role.CHECK_BOX, TIME_LIMIT) is not None)
    tab_to(s, SETTINGS, "the time box", lambda n, w: n is box_beside(w, Role.CHECK_BOX, TIME_LIMIT))
    type_into_focused_box(s, SETTINGS, limit)
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT), backwards=True)
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"), backwards=True)
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"), backwards=True)
    window = s.screen.window(SETTINGS)
    check(chosen(window, LEVEL) == level and chosen(window, KIND) == kind
          and chosen(window, OPERATION) == operation and chosen(window, OPERANDS) == "Определенным числом",
          f"the choices changed on the way to 'Решать!': {[chosen(window, g) for g in GROUPS]}")
    s.key("Return")
    s.expect_active(NAME)
    s.expect_focus(NAME, "the empty name box", is_box(""))
    check(SETTINGS not in s.screen.window_titles(), "the settings window stays shown under the name window")


def solve_at_the_defaults(s, opener=open_by_lone_alt):
    """"Примеры" from the menu, left at its defaults: Shift+Tab to "Решать!", Enter, the name window."""
    choose_from_menu(s, ["Примеры"], opener)
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT), backwards=True)
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"), backwards=True)
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"), backwards=True)
    s.key("Return")
    s.expect_active(NAME)


def start_drill(s, name):
    type_into_focused_box(s, NAME, name)
    s.key("Return")
    s.expect_active(DRILL)
    s.expect_focus(DRILL, "the empty answer box", is_box(""))
    check(NAME not in s.screen.window_titles(), "the name window stays shown under the drill")


def answer(s, typed, shown):
    """Types an answer and Enter; returns the example before and after. Whatever the verdict, the
    box is emptied and keeps the focus."""
    before = s.expect(DRILL, "an example", example_of).group(0)
    type_into_focused_box(s, DRILL, typed, shown)
    s.key("Return")
    s.expect_focus(DRILL, "the answer box, emptied after Enter", is_box(""))
    after = s.expect(DRILL, "an example", example_of).group(0)
    return before, after


def run_drill_answers(s, plan, operation_sign, fixed):
    """Answers one example per entry of plan, (True for a right answer or False for a wrong one, the
    decimal separator to type), each computed from the example on the screen. Returns the counts of
    right and wrong answers."""
    right = wrong = 0
    for is_right, separator in plan:
        example = s.expect(DRILL, "an example", example_of)
        check(example.group(2) == operation_sign and example.group(3) == str(fixed),
              f"the example {example.group(0)!r} is not of the chosen operation {operation_sign!r} "
              f"with the fixed number {fixed}")
        value = answer_of(example) if is_right else answer_of(example) + 1
        typed = written(value, separator)
        before, after = answer(s, typed, written(value, ","))
        if is_right:
            right += 1
        else:
            wrong += 1
            check(after == before, f"after the wrong answer {typed!r} to {before!r} the example changed "
                  f"to {after!r}; it must stay")
    return right, wrong


def finish_and_check_result(s, name, right, wrong, mark, limit_seconds):
    tab_to(s, DRILL, "'Закончить'", is_button("Закончить"))
    s.key("Return")
    window = s.expect_active(RESULT)
    check(window.find_text(name, showing=True) is not None,
          f"the result does not show the name {name!r}: {[n.name for n in window.find_texts()]}")
    solved = label_beside(window, "Решено примеров:")
    errors = label_beside(window, "Ошибок:")
    shown_mark = label_beside(window, "Оценка:")
    used = seconds_of(label_beside(window, "За истекшее время:"))
    check((solved, errors, shown_mark) == (str(right), str(wrong), mark),
          f"the result shows solved {solved!r}, errors {errors!r}, mark {shown_mark!r}; "
          f"expected {right}, {wrong}, {mark!r}")
    # Whole seconds: a drill finished within its first second has used none.
    check(used is not None and 0 <= used < limit_seconds,
          f"the time used {label_beside(window, 'За истекшее время:')!r} is not within the limit")


def leave_result_and_cancel(s):
    s.expect_focus(RESULT, "'Выход'", is_button("Выход"))
    s.key("Return")
    s.expect_gone(RESULT)
    s.expect_active(NAME)
    s.expect_focus(NAME, "the emptied name box", is_box(""))
    check(DRILL not in s.screen.window_titles(), "the drill window is still shown after the result closed")
    tab_to(s, NAME, "'Продолжить'", is_button("Продолжить"))
    tab_to(s, NAME, "'Отмена'", is_button("Отмена"))
    s.key("Return")
    s.expect_gone(NAME)
    window = s.expect_active(SETTINGS)
    problems = settings_off_defaults(window)
    check(not problems, f"after 'Отмена' the settings are not back at their defaults: {problems}")


@case("drill_decimals_opened_by_f10")
def drill_decimals_opened_by_f10(s):
    """The whole drill by keyboard: F10 opens the menu; "Средний", decimal fractions, subtraction,
    the fixed number 9 and a one-minute limit; answers typed with "," and with "." (the box shows the
    locale's ","); one wrong answer keeps its example; the result counts 3 solved and 1 error, mark 4."""
    set_up_drill(s, open_by_f10, "Средний", "Десятичные дроби", "Вычитание", 9, "00:01:00")
    start_drill(s, "Маша")
    # The clock counts down from the minute.
    s.expect(DRILL, "the clock counting down from 00:01:00",
             lambda w: (seconds_of(clock_text(w)) or 0) in range(40, 60))
    example = s.expect(DRILL, "an example", example_of)
    value = answer_of(example)
    check(Decimal("0.01") <= value <= Decimal("0.99") and value == value.quantize(Decimal("0.01")),
          f"{example.group(0)!r}: with 'Средний' and decimal fractions the answer must be 0,01..0,99")
    plan = [(True, ","), (False, ","), (True, "."), (True, ",")]
    right, wrong = run_drill_answers(s, plan, "-", 9)
    finish_and_check_result(s, "Маша", right, wrong, "4", 60)
    leave_result_and_cancel(s)


@case("drill_whole_numbers_opened_by_lone_alt")
def drill_whole_numbers_opened_by_lone_alt(s):
    """The same walk opened with a lone Alt: "Сложный", whole numbers, multiplication by the fixed
    9; 3 right and 2 wrong answers give the mark 3."""
    name = s.pupil or "Петя"
    set_up_drill(s, open_by_lone_alt, "Сложный", "Целые", "Умножение", 9, "00:01:00")
    start_drill(s, name)
    s.expect(DRILL, "the clock counting down from 00:01:00",
             lambda w: (seconds_of(clock_text(w)) or 0) in range(40, 60))
    plan = [(True, ","), (False, ","), (False, ","), (True, ","), (True, ",")]
    right, wrong = run_drill_answers(s, plan, "*", 9)
    finish_and_check_result(s, name, right, wrong, "3", 60)
    leave_result_and_cancel(s)


def clip_on_show(window):
    players = [node for node in window.find_all(role=Role.ANIMATION) if node.showing]
    return players[0] if players else None


@case("drill_clip_leaves_the_focus_in_the_answer_box", clip_seconds=60)
def drill_clip_leaves_the_focus_in_the_answer_box(s):
    """With a "bart.avi" beside the program, a wrong answer plays it over the answer box, which keeps
    the focus all the while: typed keys are dropped, Enter stops the clip and judges nothing, and the
    same example is then answered right in the emptied box. The drill goes on to its result, which
    counts the wrong answer the clip followed. (The Debian package's own tests run this case against
    the installed program: its clip module is the one that plays.)"""
    solve_at_the_defaults(s)
    start_drill(s, "Оля")

    example = s.expect(DRILL, "an example", example_of)
    type_into_focused_box(s, DRILL, written(answer_of(example) + 1))
    s.key("Return")
    player = s.expect(DRILL, "the clip playing", clip_on_show)
    box = s.screen.window(DRILL).find(role=Role.TEXT)
    px, py, pw, ph = player.extents
    bx, by, bw, bh = box.extents
    check(px <= bx and py <= by and bx + bw <= px + pw and by + bh <= py + ph,
          f"the clip at {player.extents} does not cover the answer box at {box.extents}")
    s.expect_focus(DRILL, "the emptied answer box under the clip", is_box(""))
    check(s.active_title() == DRILL, f"the active window is {s.active_title()!r}")

    def typed_into_box():
        focus = s.screen.window(DRILL).focus()
        return focus.text if focus is not None and focus.text else None
    s.type("7")
    stays_false_for("a key typed during the clip reached the answer box", typed_into_box, 1.0)
    check(clip_on_show(s.screen.window(DRILL)) is not None, "a typed digit stopped the clip")
    s.key("Return")
    s.expect(DRILL, "the clip stopped by Enter", lambda w: clip_on_show(w) is None)
    s.expect_focus(DRILL, "the empty answer box after the clip", is_box(""))
    check(example_of(s.screen.window(DRILL)).group(0) == example.group(0),
          "Enter during the clip judged an answer: the example changed")

    before, after = answer(s, written(answer_of(example)), written(answer_of(example)))
    check(before == example.group(0), f"the example {before!r} is not the one answered wrongly")
    check(clip_on_show(s.screen.window(DRILL)) is None, "a right answer played the clip")

    for _ in range(2):
        value = written(answer_of(s.expect(DRILL, "an example", example_of)))
        answer(s, value, value)
    # One error in three solved examples is a third: the mark 4. The drill has no time limit.
    finish_and_check_result(s, "Оля", 3, 1, "4", 24 * 3600)
    leave_result_and_cancel(s)


@case("alt_f4_walks_down_the_drill_stack")
def alt_f4_walks_down_the_drill_stack(s):
    """Alt+F4 from the window manager on each window of the drill's stack in turn, with a time limit
    running: the window below comes back on top and active, and no late "Время истекло" appears."""
    caption = message_caption(s)
    name = s.pupil or "Коля"
    limit = 6
    choose_from_menu(s, ["Примеры"])
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT), backwards=True)
    s.key("space")
    tab_to(s, SETTINGS, "the time box", lambda n, w: n is box_beside(w, Role.CHECK_BOX, TIME_LIMIT))
    type_into_focused_box(s, SETTINGS, f"00:00:0{limit}")
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT), backwards=True)
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"), backwards=True)
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"), backwards=True)
    s.key("Return")
    s.expect_active(NAME)
    start_drill(s, name)

    # Closed by the window manager while the clock runs: back to the name window, and the limit
    # that would have run out meanwhile brings no message.
    def seconds_left(window):
        left = seconds_of(clock_text(window))
        return left if left is not None and 0 < left < limit else None
    left = s.expect(DRILL, "the clock's first tick", seconds_left)
    check(left >= 2, f"the clock was down to {left} s before the case could close the drill: too slow")
    s.key("alt+F4")
    s.expect_gone(DRILL)
    s.expect_active(NAME)
    s.expect_focus(NAME, "the emptied name box", is_box(""))

    def late_message():
        titles = s.screen.window_titles()
        if caption in titles or DRILL in titles or RESULT in titles:
            return f"windows {titles}"
        active = s.active_title()
        return None if active == NAME else f"active window {active!r}"
    stays_false_for(f"after Alt+F4 on the drill the name window must stay on top with no message "
                    f"while the {limit}-second limit would run out", late_message, limit + 2)

    # A second drill with the same settings runs out of time: the message, then the result.
    start_drill(s, name)
    message = s.expect_active(caption, timeout=limit + 5)
    check(message.find_text("Время истекло", showing=True) is not None,
          f"the message at the end of the limit is not 'Время истекло': {message.find_texts()}")
    s.key("Return")
    window = s.expect_active(RESULT)
    used = label_beside(window, "За истекшее время:")
    check(seconds_of(used) == limit, f"after the time ran out the result shows {used!r}, not the whole limit")
    s.key("alt+F4")
    s.expect_gone(RESULT)
    s.expect_active(NAME)
    s.expect_focus(NAME, "the emptied name box", is_box(""))
    check(DRILL not in s.screen.window_titles(), "the drill window stays shown after its result closed")

    s.key("alt+F4")
    s.expect_gone(NAME)
    window = s.expect_active(SETTINGS)
    problems = settings_off_defaults(window)
    check(not problems, f"after Alt+F4 on the name window the settings are not at their defaults: {problems}")
    s.key("alt+F4")
    s.expect_gone(SETTINGS)
    s.expect_active(MAIN)
    s.key("alt+F4")
    s.wait("the program to end after Alt+F4 on the main window", s.program.exited)
    check(s.program.process.returncode == 0, f"the program ended with code {s.program.process.returncode}")


# ---------------------------------------------------------------------------------------------------
# The settings window, small things


@case("settings_tab_and_arrows_in_radio_groups")
def settings_tab_and_arrows_in_radio_groups(s):
    """Tab and Shift+Tab land on a group's chosen item, not its first; Up and Down change the choice
    and take the focus with them."""
    choose_from_menu(s, ["Примеры"])
    s.expect_active(SETTINGS)
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    tab_to(s, SETTINGS, "the chosen number kind 'Целые'", is_radio("Целые"))
    move_in_group(s, SETTINGS, KIND, "Целые", "Десятичные дроби")
    tab_to(s, SETTINGS, "the chosen operation 'Сложение'", is_radio("Сложение"))
    move_in_group(s, SETTINGS, OPERATION, "Сложение", "Умножение")
    move_in_group(s, SETTINGS, OPERATION, "Умножение", "Вычитание")
    tab_to(s, SETTINGS, "the chosen 'Десятичные дроби'", is_radio("Десятичные дроби"), backwards=True)
    tab_to(s, SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"), backwards=True)
    move_in_group(s, SETTINGS, LEVEL, "Начальный", "Продвинутый")
    tab_to(s, SETTINGS, "the chosen number kind 'Десятичные дроби'", is_radio("Десятичные дроби"))
    tab_to(s, SETTINGS, "the chosen operation 'Вычитание'", is_radio("Вычитание"))
    tab_to(s, SETTINGS, "the chosen operand choice 'Любыми числами'", is_radio("Любыми числами"))
    # The hidden fixed-number box is skipped.
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"))
    window = s.screen.window(SETTINGS)
    got = [chosen(window, group) for group in GROUPS]
    check(got == ["Продвинутый", "Десятичные дроби", "Вычитание", "Любыми числами"],
          f"the groups show {got} after the walk")
    # A choice made with an arrow key counts like a click: the fixed-number box comes and goes.
    tab_to(s, SETTINGS, "the chosen 'Любыми числами'", is_radio("Любыми числами"), backwards=True)
    s.key("Down")
    s.expect_focus(SETTINGS, "the fixed-number box, shown by choosing 'Определенным числом' with Down",
                   is_fixed_number_box())
    tab_to(s, SETTINGS, "'Определенным числом'", is_radio("Определенным числом"), backwards=True)
    s.key("Up")
    s.expect_focus(SETTINGS, "'Любыми числами', chosen with Up",
                   lambda n, w: is_radio("Любыми числами")(n, w) and n.checked)
    s.expect(SETTINGS, "the fixed-number box hidden again",
             lambda w: not w.find_all(role=Role.TEXT, showing=True))


@case("settings_focus_on_second_opening")
def settings_focus_on_second_opening(s):
    """Every opening of "Примеры" starts at the defaults with the focus on the chosen item of
    "Уровень подготовки", however the last one was left."""
    choose_from_menu(s, ["Примеры"])
    s.expect_active(SETTINGS)
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    move_in_group(s, SETTINGS, LEVEL, "Начальный", "Сложный")
    tab_to(s, SETTINGS, "the chosen number kind 'Целые'", is_radio("Целые"))
    tab_to(s, SETTINGS, "the chosen operation 'Сложение'", is_radio("Сложение"))
    move_in_group(s, SETTINGS, OPERATION, "Сложение", "Деление")
    tab_to(s, SETTINGS, "the chosen operand choice 'Любыми числами'", is_radio("Любыми числами"))
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"))
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"))
    s.key("Return")
    s.expect_gone(SETTINGS)
    choose_from_menu(s, ["Примеры"])
    s.expect_active(SETTINGS)
    window, _ = s.expect_focus(SETTINGS, "the chosen level 'Начальный' on the second opening",
                               is_radio("Начальный"))
    problems = settings_off_defaults(window)
    check(not problems, f"the second opening is not at the defaults: {problems}")


@case("settings_fixed_number_box_selects_its_text")
def settings_fixed_number_box_selects_its_text(s):
    """The fixed-number box takes the focus with its whole text selected, so a typed digit replaces
    the number ("9", not "29" or "92"), also when it is chosen again and already holds a number."""
    choose_from_menu(s, ["Примеры"])
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    for name in ("Целые", "Сложение", "Любыми числами"):
        tab_to(s, SETTINGS, f"the chosen item {name!r}", is_radio(name))
    s.key("Down")
    s.expect_focus(SETTINGS, "the fixed-number box showing '2'", is_fixed_number_box("2"))
    type_into_focused_box(s, SETTINGS, "9")
    tab_to(s, SETTINGS, "'Определенным числом'", is_radio("Определенным числом"), backwards=True)
    s.key("Up")
    s.expect_focus(SETTINGS, "'Любыми числами', chosen", is_chosen("Любыми числами"))
    s.expect(SETTINGS, "the fixed-number box hidden", lambda w: not w.find_all(role=Role.TEXT, showing=True))
    s.key("Down")
    s.expect_focus(SETTINGS, "the fixed-number box showing '9' again", is_fixed_number_box("9"))
    type_into_focused_box(s, SETTINGS, "7")


# ---------------------------------------------------------------------------------------------------
# The grade 1 addition sheet


def sheet_panels(window):
    """The four problem panels, in reading order (top left, top right, bottom left, bottom right)."""
    # A panel is the innermost frame around one problem's answer box, inside what holds all four.
    panels = [node for node in window.walk()
              if node.showing and node.parent is not None and len(node.find_all(role=Role.TEXT)) == 1
              and len(node.parent.find_all(role=Role.TEXT)) >= 4]
    check(len(panels) == 4, f"the sheet shows {len(panels)} panels with an answer box, not 4")
    panels.sort(key=lambda p: p.extents[1])
    by_x = lambda p: p.extents[0]  # noqa: E731
    return sorted(panels[:2], key=by_x) + sorted(panels[2:], key=by_x)


def problem_numbers(panel):
    labels = panel.find_texts(showing=True)
    numbers = []
    for letter in ("A=", "B="):
        anchor = panel.find_text(letter, showing=True)
        check(anchor is not None, f"no legend {letter!r} in a panel")
        slot = nearest_right_of(anchor, labels)
        check(slot is not None and slot.name.isdigit(), f"no number after {letter!r}: {slot}")
        numbers.append(int(slot.name))
    return tuple(numbers)


def sheet_state(window):
    """Per problem: (A, B, box text, verdict shown: 'right', 'wrong', None, or both)."""
    state = []
    for panel in sheet_panels(window):
        right = panel.find_text("Ответ верный")
        wrong = panel.find_text("Ответ неверный")
        shown = [name for name, node in (("right", right), ("wrong", wrong))
                 if node is not None and node.showing]
        boxes = panel.find_all(role=Role.TEXT)
        check(len(boxes) == 1, f"a panel holds {len(boxes)} answer boxes")
        verdict = shown[0] if len(shown) == 1 else (shown or None)
        state.append((*problem_numbers(panel), boxes[0].text, verdict))
    return state


def focus_in_panel(index, text=None):
    def matches(node, window):
        panels = sheet_panels(window)
        return node.role == Role.TEXT and node in panels[index].walk() and (text is None or node.text == text)
    return matches


def open_sheet(s):
    choose_from_menu(s, ["Задачи", "1 класс", "Сложение"], open_by_lone_alt)
    s.expect_active(SHEET)
    window, _ = s.expect_focus(SHEET, "the first answer box", focus_in_panel(0, ""))
    return window


def expect_verdict(s, index, verdict):
    return s.expect(SHEET, f"problem {index + 1} marked {verdict!r}",
                    lambda w: sheet_state(w)[index][3] == verdict and sheet_state(w))


@case("sheet_answers_again_and_exit")
def sheet_answers_again_and_exit(s):
    """The grade 1 addition sheet from the menu: four problems read off the screen and answered (the
    first wrongly first), "Еще раз" draws new numbers and clears everything, "Выход" closes it."""
    window = open_sheet(s)
    state = sheet_state(window)
    for a, b, text, verdict in state:
        check(1 <= a <= 9 and 1 <= b <= 9, f"a drawn number is outside 1..9: {state}")
        check(text == "" and verdict is None, f"the sheet does not open empty and unmarked: {state}")

    a, b = state[0][:2]
    type_into_focused_box(s, SHEET, str(a + b + 1))
    s.key("Return")
    after = expect_verdict(s, 0, "wrong")
    check(all(problem[3] is None for problem in after[1:]),
          f"Enter in the first box marked another problem: {after}")
    # A wrong answer stays for correction, with the focus.
    s.expect_focus(SHEET, "the first box keeping the wrong answer", focus_in_panel(0, str(a + b + 1)))
    replace_focused_box_text(s, SHEET, str(a + b))
    s.key("Return")
    expect_verdict(s, 0, "right")
    for index in (1, 2, 3):
        s.expect_focus(SHEET, f"answer box {index + 1}", focus_in_panel(index, ""))
        a, b = state[index][:2]
        type_into_focused_box(s, SHEET, str(a + b))
        s.key("Return")
        expect_verdict(s, index, "right")
    # The last right answer leaves the focus in its own box.
    s.expect_focus(SHEET, "the fourth box after its right answer", focus_in_panel(3, str(sum(state[3][:2]))))

    tab_to(s, SHEET, "'Еще раз'", is_button("Еще раз"))
    s.key("Return")
    fresh = s.expect(SHEET, "fresh problems (new numbers, empty boxes, no verdicts)",
                     lambda w: (lambda st: st if [p[:2] for p in st] != [p[:2] for p in state]
                                and all(p[2] == "" and p[3] is None for p in st) else None)(sheet_state(w)))
    check(all(1 <= a <= 9 and 1 <= b <= 9 for a, b, _, _ in fresh), f"a new number is outside 1..9: {fresh}")
    s.expect_focus(SHEET, "the first answer box after 'Еще раз'", focus_in_panel(0, ""))

    tab_to(s, SHEET, "'Выход'", is_button("Выход"), backwards=True)
    s.key("Return")
    s.expect_gone(SHEET)
    s.expect_active(MAIN)


@case("sheet_message_box_enter_and_esc")
def sheet_message_box_enter_and_esc(s):
    """"Введите число" for an empty and for a non-numeric answer, closed once with Enter and once
    with Esc: the sheet comes back active with the focus in that same box, emptied, and the
    problem's verdict as it was."""
    caption = message_caption(s)
    window = open_sheet(s)
    state = sheet_state(window)

    s.key("Return")
    message = s.expect_active(caption)
    check(message.find_text("Введите число", showing=True) is not None,
          f"the message box does not say 'Введите число': {message.find_texts()}")
    s.expect_focus(caption, "'OK'", is_button("OK"))
    s.key("Return")
    s.expect_gone(caption)
    s.expect_active(SHEET)
    s.expect_focus(SHEET, "the first box again, empty", focus_in_panel(0, ""))

    # The third problem answered right, then its box changed to a non-number.
    tab_to(s, SHEET, "answer box 2", focus_in_panel(1, ""))
    tab_to(s, SHEET, "answer box 3", focus_in_panel(2, ""))
    type_into_focused_box(s, SHEET, str(sum(state[2][:2])))
    s.key("Return")
    expect_verdict(s, 2, "right")
    tab_to(s, SHEET, "answer box 3", focus_in_panel(2), backwards=True)
    replace_focused_box_text(s, SHEET, "1,5")
    s.key("Return")
    message = s.expect_active(caption)
    check(message.find_text("Введите число", showing=True) is not None,
          "the message box for '1,5' does not say 'Введите число'")
    s.key("Escape")
    s.expect_gone(caption)
    s.expect_active(SHEET)
    s.expect_focus(SHEET, "the third box again, emptied", focus_in_panel(2, ""))
    after = sheet_state(s.screen.window(SHEET))
    check(after[2][3] == "right", f"the message changed the third problem's verdict: {after}")
    check(all(after[i][3] is None for i in (0, 1, 3)), f"another problem got a verdict: {after}")


# ---------------------------------------------------------------------------------------------------
# A screen reader


@case("orca_menu_sheet_and_drill", screen_reader=True)
def orca_menu_sheet_and_drill(s):
    """Orca, with the keys a blind pupil presses: a lone Alt and the arrows speak the menu, and so does
    F10; a sheet speaks its caption and, in each answer box, its problem with the numbers on show, then
    each verdict; the drill speaks its example, and the next one after a right answer."""
    reader = s.reader
    s.lone_alt()
    expect_highlight(s, MENU_BAR[0])
    reader.expect_said(repr(MENU_BAR[0]), lambda said: said.startswith(MENU_BAR[0]))
    s.key("Right")
    expect_highlight(s, MENU_BAR[1])
    reader.expect_said(repr(MENU_BAR[1]), lambda said: said.startswith(MENU_BAR[1]))
    s.key("Escape")
    s.wait("the menu to close", lambda: highlighted_menu_item(s) is None)

    choose_from_menu(s, ["Задачи", "1 класс", "Сложение"], open_by_f10)
    s.expect_active(SHEET)
    window, _ = s.expect_focus(SHEET, "the first answer box", focus_in_panel(0, ""))
    reader.expect_said(f"the caption {SHEET!r}", lambda said: SHEET in said, keep=True)
    state = sheet_state(window)
    problems = [f"жили {state[0][0]} мартышек. К ним взобралось еще {state[0][1]}.",
                f"У Кати было {state[1][0]} слоников, а у Леры {state[1][1]}."]

    def said_problem(index):
        problem = problems[index]
        return (f"problem {index + 1} with its numbers: {problem!r}", lambda said: problem in said)

    reader.expect_said(*said_problem(0))
    for index, (a, b, _, _) in enumerate(state[:2]):
        s.expect_focus(SHEET, f"answer box {index + 1}", focus_in_panel(index, ""))
        type_into_focused_box(s, SHEET, str(a + b + 1))
        s.key("Return")
        expect_verdict(s, index, "wrong")
        reader.expect_said("'Ответ неверный'", lambda said: "Ответ неверный" in said)
        replace_focused_box_text(s, SHEET, str(a + b))
        s.key("Return")
        expect_verdict(s, index, "right")
        # A right answer moves the focus on to the next box: the verdict and the next problem are said
        # together, the verdict first by Orca 43 and last by Orca 48.
        expected = [("'Ответ верный'", lambda said: "Ответ верный" in said)]
        if index + 1 < len(problems):
            expected.append(said_problem(index + 1))
        reader.expect_said_all(expected)
    s.key("alt+F4")
    s.expect_active(MAIN)

    solve_at_the_defaults(s, open_by_f10)
    start_drill(s, "Оля")
    example = s.expect(DRILL, "an example", example_of)
    reader.expect_said(f"the example {example.group(0)!r}", lambda said: example.group(0) in said)
    right = written(answer_of(example))
    answer(s, right, right)
    following = s.expect(DRILL, "the next example", example_of)
    reader.expect_said(f"the next example {following.group(0)!r}", lambda said: following.group(0) in said)


# ---------------------------------------------------------------------------------------------------
# Through AT-SPI alone, as an assistive tool works the program

SHEETS = [
    (["Задачи", "1 класс", "Сложение"], "1 класс. Задачи на сложение."),
    (["Задачи", "1 класс", "Вычитание"], "1 класс. Задачи на вычитание"),
    (["Задачи", "2 класс", "Нахождение периметра"], "2 класс. Задачи на нахождение периметра"),
    (["Задачи", "2 класс", "Составные задачи"], "2 класс. Составные задачи разных типов"),
    (["Задачи", "3 класс", "Составные задачи"], "3 класс. Составные задачи"),
    (["Задачи", "3 класс", "Задачи на движение"], "3 класс. задачи на движение в 1 действие"),
    (["Задачи", "4 класс", "задачи на площадь"], "4 класс. Задачи на вычисление площади"),
    (["Задачи", "4 класс", "задачи на приведение к 1"], "4 класс. Задачи на приведение к единице"),
    (["Задачи", "4 класс", "задачи в два действия"], "4 класс. Задачи в два действия"),
]
CONTROL_ROLES = (Role.PUSH_BUTTON, Role.TEXT, Role.RADIO_BUTTON, Role.CHECK_BOX)


def unnamed_controls(s, title):
    """The focusable controls of the window `title` that have no accessible name, as readable lines."""
    window = s.screen.window(title)
    return [f"{title!r}: {node.role_name} at {node.extents}" for node in window.walk()
            if node.role in CONTROL_ROLES and "focusable" in node.states and not node.name.strip()]


@case("atspi_every_control_named")
def atspi_every_control_named(s):
    """Every window reachable from the menu, walked through AT-SPI: no button, text box, radio item or
    check box without a name (the settings with both of their boxes shown, the drill running)."""
    unnamed = []
    for path, caption in SHEETS:
        choose_from_menu(s, path)
        s.expect_active(caption)
        unnamed += unnamed_controls(s, caption)
        s.key("alt+F4")
        s.expect_active(MAIN)
    for item in (ABOUT, AUTHOR):
        choose_from_menu(s, ["Информация", item])
        s.expect_active(item)
        unnamed += unnamed_controls(s, item)
        s.key("Escape")
        s.expect_active(MAIN)
    choose_from_menu(s, ["Примеры"])
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    tab_to(s, SETTINGS, "the chosen number kind 'Целые'", is_radio("Целые"))
    tab_to(s, SETTINGS, "the chosen operation 'Сложение'", is_radio("Сложение"))
    tab_to(s, SETTINGS, "the chosen operand choice 'Любыми числами'", is_radio("Любыми числами"))
    s.key("Down")
    s.expect_focus(SETTINGS, "the fixed-number box", is_fixed_number_box())
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"))
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"))
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT))
    s.key("space")
    s.expect(SETTINGS, "the time box shown", lambda w: box_beside(w, Role.CHECK_BOX, TIME_LIMIT) is not None)
    unnamed += unnamed_controls(s, SETTINGS)
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"), backwards=True)
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"), backwards=True)
    s.key("Return")
    s.expect_active(NAME)
    unnamed += unnamed_controls(s, NAME)
    start_drill(s, "Оля")
    unnamed += unnamed_controls(s, DRILL)
    tab_to(s, DRILL, "'Закончить'", is_button("Закончить"))
    s.key("Return")
    s.expect_active(RESULT)
    unnamed += unnamed_controls(s, RESULT)
    unnamed += unnamed_controls(s, MAIN)
    check(not unnamed, "unnamed controls: " + "; ".join(unnamed))


def numbers_in(text):
    return [int(number) for number in re.findall(r"\d+", text)]


@case("atspi_sheets_solved_from_descriptions")
def atspi_sheets_solved_from_descriptions(s):
    """The two grade 1 sheets solved by an assistive tool: each answer box's description is its whole
    problem with the numbers on show; the answer is computed from those numbers alone, and each right
    answer brings the verdict "Ответ верный" as a notification."""
    for (path, caption), solve in zip(SHEETS[:2], (lambda a, b: a + b, lambda a, b: a - b)):
        choose_from_menu(s, path)
        s.expect_active(caption)
        for index in range(4):
            _, box = s.expect_focus(caption, f"answer box {index + 1}", focus_in_panel(index, ""))
            numbers = numbers_in(box.description)
            check(len(numbers) == 2, f"problem {index + 1} of {caption!r} is described as "
                  f"{box.description!r}: not two numbers")
            type_into_focused_box(s, caption, str(solve(*numbers)))
            s.key("Return")

            def heard(window, index=index):
                panel = sheet_panels(window)[index]
                verdict = panel.find_text("Ответ верный", showing=True)
                return verdict is not None and verdict.role == Role.NOTIFICATION
            s.expect(caption, f"the notification 'Ответ верный' for problem {index + 1}", heard)
        s.key("alt+F4")
        s.expect_active(MAIN)


@case("atspi_drill_from_the_answer_box")
def atspi_drill_from_the_answer_box(s):
    """A drill run by an assistive tool: each example is read from the answer box's name, which follows
    every new example, and answered; the result window then gives the mark 5."""
    solve_at_the_defaults(s)
    start_drill(s, "Оля")
    for _ in range(4):
        _, box = s.expect_focus(DRILL, "the empty answer box", is_box(""))
        example = EXAMPLE.match(box.name)
        check(example is not None, f"the answer box is named {box.name!r}, not by an example")
        shown = example_of(s.screen.window(DRILL))
        check(shown.group(0) == box.name, f"the box is named {box.name!r} but shows {shown.group(0)!r}")
        value = written(answer_of(example))
        type_into_focused_box(s, DRILL, value)
        s.key("Return")
        s.expect_focus(DRILL, "the answer box, emptied", is_box(""))
    finish_and_check_result(s, "Оля", 4, 0, "5", 3600)


# ---------------------------------------------------------------------------------------------------
# Windows and the window manager


@case("information_windows_close_with_esc")
def information_windows_close_with_esc(s):
    """"О программе" and "Об авторе" open from the menu and close with Esc, back to the main window."""
    for item, text_start in ((ABOUT, "Программу рекомендуется"), (AUTHOR, "Автор: ")):
        choose_from_menu(s, ["Информация", item], open_by_lone_alt)
        window = s.expect_active(item)
        texts = [node.name for node in window.find_texts(showing=True)]
        check(any(text.startswith(text_start) for text in texts), f"{item!r} shows {texts}")
        s.key("Escape")
        s.expect_gone(item)
        s.expect_active(MAIN)


def title_cut(s, message, caption, needed):
    """Why the active message box's title is cut, or None when the frame is wide enough."""
    width = s.desktop.frame_geometry(s.desktop.active_window())[2]
    if width < needed:
        return f"{message!r} is {width} px wide with its frame; its title {caption!r} needs {needed}"
    return None


@case("message_boxes_show_their_whole_caption")
@case("message_boxes_show_a_long_program_name_whole", file_name="cifrolad-trainer-of-mental-arithmetic")
def message_boxes_show_their_whole_caption(s):
    """A message box is wide enough for the window manager to draw its whole caption in the title bar,
    also when the program's file, whose name is the caption, has a long name."""
    caption = message_caption(s)
    needed = TitleBar.frame_width_needed(caption)
    problems = []

    open_sheet(s)
    s.key("Return")
    s.expect_active(caption)
    problems.append(title_cut(s, "Введите число", caption, needed))
    s.key("Return")
    s.expect_active(SHEET)
    tab_to(s, SHEET, "'Выход'", is_button("Выход"), backwards=True)
    s.key("Return")
    s.expect_active(MAIN)

    solve_at_the_defaults(s)
    s.expect_focus(NAME, "the empty name box", is_box(""))
    s.key("Return")
    s.expect_active(caption)
    problems.append(title_cut(s, "Введите имя", caption, needed))
    s.key("Return")
    s.expect_focus(NAME, "the name box again", is_box(""))
    problems = [p for p in problems if p]
    check(not problems, "; ".join(problems))


def frame_of(s, title):
    windows = s.desktop.windows_titled(title)
    check(len(windows) == 1, f"{len(windows)} shown windows titled {title!r}")
    return s.desktop.frame_geometry(windows[0])


def lasting(problem, timeout=5.0):
    """The problem `problem()` finds, once it has lasted until the deadline; None as soon as it is gone.
    A window is placed again once the window manager has framed it (its real frame is known only then),
    and the window manager carries that move out a moment later, sometimes after the window is active."""
    deadline = time.monotonic() + timeout
    while True:
        found = problem()
        if found is None or time.monotonic() > deadline:
            return found
        time.sleep(0.05)


def off_screen(s, title):
    x, y, w, h = frame_of(s, title)
    sw, sh = s.screen_size
    if x < 0 or y < 0 or x + w > sw or y + h > sh:
        return f"{title!r} frame {w}x{h} at ({x}, {y}) leaves the {sw}x{sh} screen"
    return None


@case("windows_stay_on_screen_at_double_scale", env={"QT_SCALE_FACTOR": "2"})
def windows_stay_on_screen_at_double_scale(s):
    """At QT_SCALE_FACTOR=2 on a 1280x1024 screen the sheet, "Об авторе" and the settings window open
    with their whole frames on the screen."""
    problems = [off_screen(s, MAIN)]
    open_sheet(s)
    problems.append(off_screen(s, SHEET))
    tab_to(s, SHEET, "'Выход'", is_button("Выход"), backwards=True)
    s.key("Return")
    s.expect_active(MAIN)
    choose_from_menu(s, ["Информация", AUTHOR], open_by_lone_alt)
    s.expect_active(AUTHOR)
    problems.append(off_screen(s, AUTHOR))
    s.key("alt+F4")
    s.expect_active(MAIN)
    choose_from_menu(s, ["Примеры"], open_by_lone_alt)
    s.expect_active(SETTINGS)
    problems.append(off_screen(s, SETTINGS))
    problems = [p for p in problems if p]
    check(not problems, "; ".join(problems))


def off_free_area(s, title, centred=True):
    """What is wrong with where the window stands: its frame leaves the free area (the screen above the
    task bar), or it is not centred there."""
    def problem():
        x, y, w, h = frame_of(s, title)
        sw, sh = s.screen_size
        free = sh - s.task_bar
        if x < 0 or y < 0 or x + w > sw or y + h > free:
            return f"{title!r} frame {w}x{h} at ({x}, {y}) leaves the {sw}x{free} free area"
        dx, dy = (x + w / 2) - sw / 2, (y + h / 2) - free / 2
        if centred and (abs(dx) > 1 or abs(dy) > 1):
            return f"{title!r} frame {w}x{h} at ({x}, {y}) is off the free area's centre by ({dx:+.1f}, {dy:+.1f})"
        return None
    return lasting(problem)


def cut_controls(s, title):
    """The shown controls and texts of the window that leave its client area: cut off where the window
    was given less room than its controls need (whatever units AT-SPI reports, both are in the same)."""
    window = s.screen.window(title)
    wx, wy, ww, wh = window.extents
    cut = []
    for node in window.walk():
        if node.role not in CONTROL_ROLES + (Role.LABEL,) or not node.showing:
            continue
        x, y, w, h = node.extents
        if x < wx or y < wy or x + w > wx + ww or y + h > wy + wh:
            cut.append(f"{node.name or node.role_name!r} at ({x}, {y}, {w}x{h})")
    if cut:
        return f"{title!r} ({ww}x{wh} at {wx}, {wy}) cuts off " + ", ".join(cut)
    return None


def placed_whole(s, title, centred=True):
    return [off_free_area(s, title, centred), cut_controls(s, title)]


@case("windows_fit_a_laptop_at_150_percent", screen_size=(1366, 768), dpi=144, task_bar=40)
def windows_fit_a_laptop_at_150_percent(s):
    """On a 1366x768 laptop at 150 % (Xft.dpi: 144) with a 40 px task bar, the settings and the sheets
    are too tall for the free area: each window opens wholly above the task bar, centred in the free
    area where it is placed in the centre, with every control whole inside it, and still works by keys:
    "Решать!" leads to the drill, whose answer is judged, and to the result."""
    problems = placed_whole(s, MAIN)
    choose_from_menu(s, ["Примеры"])
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    problems += placed_whole(s, SETTINGS)
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT), backwards=True)
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"), backwards=True)
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"), backwards=True)
    s.key("Return")
    s.expect_active(NAME)
    problems += placed_whole(s, NAME)
    start_drill(s, "Оля")
    problems += placed_whole(s, DRILL)
    example = s.expect(DRILL, "an example", example_of)
    answer(s, written(answer_of(example)), None)
    tab_to(s, DRILL, "'Закончить'", is_button("Закончить"))
    s.key("Return")
    s.expect_active(RESULT)
    s.expect(RESULT, "1 solved", lambda window: window.find_text("1", showing=True))
    # The result stands in the centre of the whole screen.
    problems += placed_whole(s, RESULT, centred=False)
    for _ in (RESULT, NAME, SETTINGS):
        s.key("alt+F4")
    s.expect_active(MAIN)
    for path, caption in SHEETS:
        choose_from_menu(s, path)
        s.expect_active(caption)
        problems += placed_whole(s, caption)
        s.key("alt+F4")
        s.expect_active(MAIN)
    # "Об авторе" stands at a place of its own.
    for item, centred in ((ABOUT, True), (AUTHOR, False)):
        choose_from_menu(s, ["Информация", item])
        s.expect_active(item)
        problems += placed_whole(s, item, centred)
        s.key("Escape")
        s.expect_active(MAIN)
    problems = [p for p in problems if p]
    check(not problems, "; ".join(problems))


def off_centre(s, title):
    def problem():
        x, y, w, h = frame_of(s, title)
        sw, sh = s.screen_size
        dx, dy = (x + w / 2) - sw / 2, (y + h / 2) - sh / 2
        if abs(dx) > 1 or abs(dy) > 1:
            return f"{title!r} frame {w}x{h} at ({x}, {y}) is off the screen's centre by ({dx:+.1f}, {dy:+.1f})"
        return None
    return lasting(problem)


@case("windows_centred_by_their_real_frame")
def windows_centred_by_their_real_frame(s):
    """Windows placed in the centre are centred with the frame the window manager really draws, at
    their first opening and again at a later one (placed then by the frame learnt the first time);
    "Об авторе" stands with its frame's corner at (457, 373)."""
    problems = [off_centre(s, MAIN)]
    choose_from_menu(s, ["Примеры"])
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    problems.append(off_centre(s, SETTINGS))
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT), backwards=True)
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"), backwards=True)
    tab_to(s, SETTINGS, "'Решать!'", is_button("Решать!"), backwards=True)
    s.key("Return")
    s.expect_active(NAME)
    problems.append(off_centre(s, NAME))
    start_drill(s, "Оля")
    problems.append(off_centre(s, DRILL))
    tab_to(s, DRILL, "'Закончить'", is_button("Закончить"))
    s.key("Return")
    s.expect_active(RESULT)
    problems.append(off_centre(s, RESULT))
    s.key("alt+F4")
    s.expect_active(NAME)
    s.key("alt+F4")
    s.expect_active(SETTINGS)
    # Where a lone Alt opens the menu next, the window above is closed without Alt. Under XWayland a
    # window that gets the keyboard while a key is still held is sent that key's press: the Alt of an
    # Alt+F4 released after the window above has gone reaches the main window as a lone Alt, and its
    # menu takes the keyboard; the next lone Alt then leaves it again. Which comes first depends on the
    # machine's speed; Alt+F4 itself is alt_f4_walks_down_the_drill_stack's subject.
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    tab_to(s, SETTINGS, f"{TIME_LIMIT!r}", is_check_box(TIME_LIMIT), backwards=True)
    tab_to(s, SETTINGS, "'Выход'", is_button("Выход"), backwards=True)
    s.key("Return")
    s.expect_active(MAIN)
    open_sheet(s)
    problems.append(off_centre(s, SHEET))
    tab_to(s, SHEET, "'Выход'", is_button("Выход"), backwards=True)
    s.key("Return")
    s.expect_active(MAIN)
    choose_from_menu(s, ["Информация", ABOUT], open_by_lone_alt)
    s.expect_active(ABOUT)
    problems.append(off_centre(s, ABOUT))
    s.key("Escape")
    s.expect_active(MAIN)
    choose_from_menu(s, ["Информация", AUTHOR], open_by_lone_alt)
    s.expect_active(AUTHOR)
    x, y, _, _ = frame_of(s, AUTHOR)
    if abs(x - 457) > 1 or abs(y - 373) > 1:
        problems.append(f"'Об авторе' frame corner at ({x}, {y}), not (457, 373)")
    s.key("Escape")
    s.expect_active(MAIN)
    choose_from_menu(s, ["Примеры"])
    s.expect_focus(SETTINGS, "the chosen level 'Начальный'", is_radio("Начальный"))
    problems.append(off_centre(s, SETTINGS))
    problems = [p for p in problems if p]
    check(not problems, "; ".join(problems))


# ---------------------------------------------------------------------------------------------------
# A GNOME Wayland session (mutter with XWayland) on a laptop's screen, the program started as its menu
# entry would be: it chooses XWayland itself, and every window is where it is on X11.

case("gnome_wayland_windows_centred", session="gnome-wayland",
     screen_size=(1366, 768))(windows_centred_by_their_real_frame)


@case("gnome_wayland_message_box", session="gnome-wayland", screen_size=(1366, 768))
def gnome_wayland_message_box(s):
    """"Введите число" opens over its sheet, and once Esc has closed it the next key reaches the sheet's
    answer box. (The key in the same breath as Esc is the X11 case's: a compositor that has not yet
    moved its focus when the key comes sends it to the closing window.)"""
    caption = message_caption(s)
    open_sheet(s)
    s.expect_focus(SHEET, "the first answer box", focus_in_panel(0, ""))
    s.key("Return")
    s.expect_active(caption)
    x, y, w, h = frame_of(s, caption)
    sx, sy, sw, sh = frame_of(s, SHEET)
    check(sx <= x + w / 2 <= sx + sw and sy <= y + h / 2 <= sy + sh,
          f"the message box ({w}x{h} at {x}, {y}) is not over its sheet ({sw}x{sh} at {sx}, {sy})")
    s.key("Escape")
    s.expect_active(SHEET)
    s.key("7")
    s.expect_focus(SHEET, "the first box holding the 7 typed right after Esc", focus_in_panel(0, "7"))


# ---------------------------------------------------------------------------------------------------
# Wayland sessions without XWayland, GNOME's and KDE's: the program has only Wayland, where the
# compositor places its windows. Each window opened over another stays above it and has the keyboard;
# the next key after a window closes reaches the window below.

case("gnome_wayland_only_drill", session="gnome-wayland-only", screen_size=(1366, 768))(
    drill_whole_numbers_opened_by_lone_alt)
case("gnome_wayland_only_alt_f4", session="gnome-wayland-only", screen_size=(1366, 768))(
    alt_f4_walks_down_the_drill_stack)
# Nested kwin reads the keys by a keymap of its own (US English), not by the Xvfb's, so the Russian
# letters bound there do not reach it: its pupil has a Latin name. Its Alt+F4 is one of KDE's global
# shortcuts, which need KDE's shortcut service; none runs here.
case("kde_wayland_only_drill", session="kde-wayland-only", screen_size=(1366, 768), pupil="Petya")(
    drill_whole_numbers_opened_by_lone_alt)


@case("gnome_wayland_only_message_box", session="gnome-wayland-only", screen_size=(1366, 768))
@case("kde_wayland_only_message_box", session="kde-wayland-only", screen_size=(1366, 768))
def wayland_only_message_box(s):
    """"Введите число" takes the keyboard from its sheet, and once Esc has closed it the next key
    reaches the sheet's answer box."""
    open_sheet(s)
    s.expect_focus(SHEET, "the first answer box", focus_in_panel(0, ""))
    s.key("Return")
    s.expect_active(message_caption(s))
    s.key("Escape")
    s.expect_active(SHEET)
    s.key("7")
    s.expect_focus(SHEET, "the first box holding the 7 typed after Esc", focus_in_panel(0, "7"))


# ---------------------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=False)
    parser.add_argument("--artifacts", default=os.path.join(os.getcwd(), "e2e-artifacts"))
    parser.add_argument("--list", action="store_true", help="print the case names and exit")
    parser.add_argument("case", nargs="?")
    args = parser.parse_args()
    if args.list:
        print("\n".join(CASES))
        return 0
    if args.case not in CASES or not args.binary:
        parser.error(f"give --binary and one case of: {', '.join(CASES)}")

    # A runner that gives up on this case sends SIGTERM; the desktop is still taken down.
    def terminate(signum, frame):
        raise SystemExit(f"stopped by signal {signum}")
    signal.signal(signal.SIGTERM, terminate)

    function, options = CASES[args.case]
    started = time.monotonic()
    try:
        with Session(args.case, os.path.abspath(args.binary), args.artifacts, **options) as session:
            function(session)
    except (AssertionError, CaseFailure) as failure:
        print(f"FAIL: {failure}")
        traceback.print_exc(file=sys.stdout)
        return 1
    except BaseException as error:  # noqa: BLE001 - everything else is a broken case, reported alike
        print(f"ERROR: {error!r}")
        traceback.print_exc(file=sys.stdout)
        return 1
    print(f"PASS ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
