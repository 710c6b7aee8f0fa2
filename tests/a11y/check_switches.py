#!/usr/bin/python3
"""The language, the theme and the units change while a screen reader watches.

With Qt's accessibility bridge on, starts the program (see desktop.py) on the home screen and
- from a recipe page's temperature pill switches the units three times;
- from the app bar toggles the theme three times;
- from the settings page chooses the theme three times, the units three times and the
  language six times (three times by keyboard: focus the drop-down, Space, arrows, Enter;
  three times with the pointer).
Every change must reach the store (the program's preferences file) and the program must stay
alive through it: each change rebuilds every screen in the new language, theme or units while
the reader's bridge still holds their objects. Fails with the program's last output when it
dies.
"""

import json
import os
import time

import desktop
from desktop import describe, do_action, name_of, role_name, states

# The language drop-down's entries, in its order, by the name each shows (never translated).
LANGUAGES = ["system", "en", "fr", "es", "it", "de"]
LANGUAGE_NAMES = {"en": "English", "fr": "Français", "es": "Español", "it": "Italiano", "de": "Deutsch"}


def showing(obj):
    return "showing" in states(obj)


def main(args):
    failures = []
    d = desktop.Desktop(args.program)
    try:
        d.start()
        run_checks(d, args, failures)
    except desktop.SetupError as e:
        if getattr(d, "proc", None) is not None and d.proc.poll() is not None:
            failures.append("the program died (status %s) while %s; its output ends:\n%s"
                            % (d.proc.returncode, getattr(d, "doing", "starting"), d.program_output(40)))
        else:
            raise
    finally:
        d.close()
    return failures


def stored(d, key):
    """The value stored under "hlm_" + key in the program's preferences file, decoded, or None."""
    path = os.path.join(d.tmp, "data", "Emberloom", "preferences.json")
    try:
        with open(path, encoding="utf-8") as f:
            text = json.load(f).get("hlm_" + key)
        return None if text is None else json.loads(text)
    except (OSError, ValueError):
        return None


def settle_and_check(d, key, value, what):
    """Waits until the change is stored, then lets the rebuild and its deferred deletes run
    while the bridge reads the tree; the program must still be there afterwards."""
    d.doing = what
    print("- " + what, flush=True)
    d.wait_for(lambda: stored(d, key) == value, 10, "%s to be stored (%s = %r)" % (what, key, value))
    deadline = time.monotonic() + 1.5
    while time.monotonic() < deadline:
        d.objects()  # read the tree as a reader does, while the old screens go
        d.pump(0.1)
    d._check_alive()


def controls(d, role):
    return [o for o in d.objects() if role_name(o) == role and showing(o)]


def the_one(d, role, what, accept=lambda o: True):
    return d.wait_for(lambda: next((o for o in controls(d, role) if accept(o)), None), 10, what)


def choose_language(d, current, target, by_keyboard):
    d.doing = "changing the language from %s to %s %s" % (current, target, "by keyboard" if by_keyboard else "with the pointer")
    combo = the_one(d, "combo box", "the language drop-down")
    if by_keyboard:
        if not do_action(combo, "SetFocus"):
            raise desktop.SetupError("cannot focus %s" % describe(combo))
        d.wait_for(lambda: "focused" in states(combo), 5, "the focus on the language drop-down")
        d.key("space")
        d.wait_for(lambda: any(name_of(o) == LANGUAGE_NAMES[target] for o in controls(d, "list item")), 5,
                   "the language list to open")
        steps = LANGUAGES.index(target) - LANGUAGES.index(current)
        for _ in range(abs(steps)):
            d.key("down" if steps > 0 else "up", settle=0.1)
        d.key("enter")
    else:
        d.click(combo)
        entry = the_one(d, "list item", "the entry %r" % LANGUAGE_NAMES[target],
                        lambda o: name_of(o) == LANGUAGE_NAMES[target])
        d.click(entry)
    settle_and_check(d, "language", target, "changing the language from %s to %s %s"
                     % (current, target, "by keyboard" if by_keyboard else "with the pointer"))


def radio_rows(d):
    """The settings page's radio rows in tree order: three theme rows, then two unit rows."""
    rows = d.wait_for(lambda: (lambda r: r if len(r) >= 5 else None)(controls(d, "radio button")), 10,
                      "the settings page's radio rows")
    return rows[:3], rows[3:5]


def run_checks(d, args, failures):
    d.doing = "waiting for the home screen"
    names = {name for _, name in desktop.recipe_names(args.source)}
    card = d.wait_for(lambda: next((o for o in d.objects() if showing(o) and name_of(o) in names
                                    and role_name(o) not in ("label", "static", "text")), None), 40,
                      "a recipe card on the home screen")

    # A recipe page, whose pill switches the units.
    d.doing = "opening a recipe page"
    d.click(card)
    pill = d.wait_for(lambda: next((o for o in d.objects() if showing(o) and role_name(o) == "push button"
                                    and ("°F" in name_of(o) or "°C" in name_of(o))), None), 10,
                      "the recipe page's temperature pill")

    # Units from the recipe page's pill, three times.
    units = "us"
    for _ in range(3):
        units = "metric" if units == "us" else "us"
        d.doing = "switching the units from the recipe page"
        if not do_action(pill, "Press"):
            d.click(pill)
        settle_and_check(d, "units", units, "switching the units to %s from the recipe page" % units)
        pill = d.wait_for(lambda: next((o for o in d.objects() if showing(o) and role_name(o) == "push button"
                                        and ("°F" in name_of(o) or "°C" in name_of(o))), None), 10,
                          "the temperature pill again")

    # Back to the shell, whose app bar has the theme toggle and the settings button.
    d.doing = "going back to the shell"
    d.key("escape")
    settings = the_one(d, "push button", "the app bar's settings button", lambda o: name_of(o) == "Settings")

    # The theme from the app bar's toggle, three times.
    for _ in range(3):
        toggle = the_one(d, "push button", "the app bar's theme toggle",
                         lambda o: name_of(o).startswith("Switch to "))
        theme = "dark" if "dark" in name_of(toggle) else "light"
        d.doing = "toggling the theme from the app bar"
        do_action(toggle, "Press") or d.click(toggle)
        settle_and_check(d, "themeMode", theme, "toggling the theme to %s from the app bar" % theme)

    d.doing = "opening the settings"
    do_action(settings, "Press") or d.click(settings)
    the_one(d, "combo box", "the settings page's language drop-down")

    # The theme and the units from the settings page, three times each.
    for i, mode in enumerate(["system", "light", "dark"]):
        themes, _ = radio_rows(d)
        d.doing = "choosing the theme %s in the settings" % mode
        d.click(themes[i])
        settle_and_check(d, "themeMode", mode, "choosing the theme %s in the settings" % mode)
    for i, value in enumerate(["metric", "us", "metric"]):
        _, unit_rows = radio_rows(d)
        d.doing = "choosing the units %s in the settings" % value
        d.click(unit_rows[0 if value == "us" else 1])
        settle_and_check(d, "units", value, "choosing the units %s in the settings" % value)

    # The language, three times by keyboard and three times with the pointer.
    current = "en"
    for target, by_keyboard in [("de", True), ("it", True), ("en", True), ("fr", False), ("es", False), ("en", False)]:
        choose_language(d, current, target, by_keyboard)
        current = target

    d.doing = "going back after the changes"
    d.key("escape")
    d.wait_for(lambda: any(name_of(o) == "Settings" for o in controls(d, "push button")), 10, "the shell again")
    d._check_alive()


if __name__ == "__main__":
    desktop.run(main)
