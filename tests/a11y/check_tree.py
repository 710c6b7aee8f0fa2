#!/usr/bin/python3
"""What a screen reader finds on the home, search, Planner and Saved screens and a recipe page.

Starts the program (see desktop.py) and fails, listing the objects concerned, when
- a focusable object on screen has no name;
- a navigation tab is not exported as a page tab, or a category chip as a radio button;
- on the Planner and Saved tabs the keyboard stays on a screen no longer shown, a control has
  no role a reader can tell or no name, or the
  Saved tab's segments are not tabs with the one shown selected (also after choosing another);
- the tab of the screen shown, or the chip in force, does not carry the selected or checked
  state, or another one does; choosing another chip must move that state to it;
- with a recipe page open above the shell, an object of the shell under it still reads as on
  screen (showing, unless it is both hidden and disabled);
- on the recipe page or in cook mode, a focusable object has no role a reader can tell (a
  filler, a panel, plain text) or no name; the header's icon buttons are not named by their
  tooltips; the servings are not radio buttons named "Serves N" with the chosen one checked;
  the stars are not radio buttons with only the star given checked;
- the Press action of the page's favourite button or of a timer button does nothing, or a
  dialog (timer, collection picker, share sheet) is not a dialog named by its title.

Tabs and chips are found by their names (the English tab labels; "All" and the category
labels of assets/data/recipes.json), so a wrong role is reported rather than hiding them.
"""

import json
import os
import re
import sys

import desktop
from desktop import describe, do_action, name_of, role_name, states

TAB_NAMES = ["Home", "Search", "Planner", "Saved"]
# The Saved tab's segments.
SEGMENTS = ["Favorites", "Collections", "Shopping"]
TAB_ROLES = {"page tab"}
CHIP_ROLES = {"radio button"}
SELECTED_STATES = {"selected", "checked"}
# Objects that only show text; anything else named like a tab or a chip is the control.
TEXT_ROLES = {"label", "static", "text", "heading", "paragraph"}
# Roles that tell a reader nothing about a control that takes the keyboard (Qt marks every
# label focusable too, so plain text is not counted here).
VAGUE_ROLES = {"unknown", "invalid", "filler", "panel", "redundant object"}
# The header's icon buttons, by their tooltips.
HEADER_TIPS = ["Back", "Save recipe", "Add to collection", "Share"]
SERVINGS = ["Serves 2", "Serves 4", "Serves 6"]
STARS = ["Your rating %d" % k for k in range(1, 6)]
STAR_ROLES = {"radio button"}


def key_of(obj):
    """An object's identity on the bus, stable while it lives."""
    try:
        return (obj.get_bus_name(), obj.path)
    except Exception:
        return (None, id(obj))


def showing(obj):
    return "showing" in states(obj)


def lines(objs):
    return "\n    ".join(describe(o) for o in objs)


def unnamed_focusable(objects, where):
    bad = [o for o in objects if {"focusable", "showing"} <= states(o) and not name_of(o).strip()]
    if not bad:
        return []
    return ["%s: %d focusable object(s) on screen without a name:\n    %s" % (where, len(bad), lines(bad))]


def controls_named(objects, accept):
    """The showing objects, other than plain text, whose name passes accept(name)."""
    return [o for o in objects if showing(o) and role_name(o) not in TEXT_ROLES and accept(name_of(o))]


def check_group(group, chosen_name, roles, where, what):
    """The group is exported with one of roles (unless None), and exactly the one named chosen_name carries
    the selected or checked state."""
    if not group:
        return ["%s: no %s on screen" % (where, what)]
    failures = []
    wrong_role = [o for o in group if roles and role_name(o) not in roles]
    if wrong_role:
        failures.append("%s: %s(s) exported with the role %s instead of %s:\n    %s"
                        % (where, what, "/".join(sorted({role_name(o) for o in wrong_role})),
                           " or ".join(sorted(roles)), lines(wrong_role)))
    chosen = [o for o in group if name_of(o) == chosen_name]
    if len(chosen) != 1:
        failures.append("%s: expected one %s named %r among:\n    %s" % (where, what, chosen_name, lines(group)))
        return failures
    if not states(chosen[0]) & SELECTED_STATES:
        failures.append("%s: the %s in force has neither the selected nor the checked state:\n    %s"
                        % (where, what, describe(chosen[0])))
    others = [o for o in group if o is not chosen[0] and states(o) & SELECTED_STATES]
    if others:
        failures.append("%s: %s(s) not in force carry the selected or checked state:\n    %s"
                        % (where, what, lines(others)))
    return failures


def still_on_screen(obj):
    """Showing, and not both hidden and disabled."""
    s = states(obj)
    return "showing" in s and ("visible" in s or "enabled" in s or "sensitive" in s)


def activate(d, obj, outcome, what, failures):
    """Activates obj through its Press action, as a screen reader does, and returns
    outcome() once it is true. When the action does nothing, that is reported and the
    object is activated from the keyboard instead (its SetFocus action, then Space)."""
    label = describe(obj)
    if do_action(obj, "Press"):
        try:
            return d.wait_for(outcome, 3, what)
        except desktop.SetupError:
            failures.append("the Press action of %s did not lead to %s within 3s" % (label, what))
    else:
        failures.append("no Press action on " + label)
    if not do_action(obj, "SetFocus"):
        raise desktop.SetupError("cannot focus %s to activate it from the keyboard" % label)
    d.wait_for(lambda: "focused" in states(obj), 5, "the focus on " + label)
    d.key("space")
    return d.wait_for(outcome, 10, what + " (after Space on it)")


def vague_controls(objects, where):
    """A page's focusable objects (on screen or scrolled away) whose role says nothing of
    what they are, or that have no name."""
    focusable = [o for o in objects if "focusable" in states(o)]
    failures = []
    bad = [o for o in focusable if role_name(o) in VAGUE_ROLES]
    if bad:
        failures.append("%s: %d focusable object(s) with a role that tells nothing:\n    %s"
                        % (where, len(bad), lines(bad)))
    bad = [o for o in focusable if not name_of(o).strip() and role_name(o) not in TEXT_ROLES]
    if bad:
        failures.append("%s: %d focusable object(s) without a name:\n    %s" % (where, len(bad), lines(bad)))
    return failures


def find(objs, name, roles=None):
    """The controls (not plain text) of this name, with one of roles when given. The objects
    are a page's own, which are there also when scrolled out of view (Qt then reports them
    neither showing nor visible)."""
    return [o for o in objs if name_of(o) == name and role_name(o) not in TEXT_ROLES
            and (roles is None or role_name(o) in roles)]


def open_dialog(d, button, title, where, failures):
    """Presses button through AT-SPI and checks that a dialog named title opens; closes it."""
    try:
        activate(d, button, lambda: next((o for o in d.objects() if role_name(o) == "dialog" and showing(o)), None),
                 "a dialog after pressing %r" % name_of(button), failures)
    except desktop.SetupError as e:
        failures.append("%s: %s" % (where, e))
        return
    objs = d.objects()
    dialogs = [o for o in objs if role_name(o) == "dialog" and showing(o)]
    if not any(name_of(o) == title for o in dialogs):
        failures.append("%s: pressing %r opened no dialog named %r; dialogs on screen:\n    %s"
                        % (where, name_of(button), title, lines(dialogs)))
    for dialog in dialogs:
        failures += vague_controls(desktop.walk(dialog), where + ", dialog %r" % name_of(dialog))
    d.key("escape")
    d.wait_for(lambda: not any(role_name(o) == "dialog" and showing(o) for o in d.objects()), 5,
               "the dialog %r to close with Escape" % title)


def check_recipe_page(d, page_objects, recipe, base_servings, where):
    """The recipe page as a reader meets it: roles, names, the servings and stars, and the
    Press action of the heart, a timer chip and the dialog buttons. page_objects() reads
    the page's objects afresh."""
    objs = page_objects()
    failures = vague_controls(objs, where)
    for tip in HEADER_TIPS:
        if not find(objs, tip, {"push button"}):
            failures.append("%s: no push button named %r (the icon button's tooltip)" % (where, tip))
    chosen = "Serves %d" % base_servings
    if chosen in SERVINGS:
        failures += check_group([o for n in SERVINGS for o in find(objs, n)], chosen, CHIP_ROLES, where,
                                "servings choice")
    stars = [next(iter(find(objs, n)), None) for n in STARS]
    if None in stars:
        failures.append("%s: the five stars %r are not all on screen" % (where, STARS))
    else:
        lit = [name_of(o) for o in stars if "checked" in states(o)]
        if lit:
            failures.append("%s: stars read as checked before any rating: %s" % (where, lit))
        flat = [o for o in stars if role_name(o) not in STAR_ROLES]
        if flat:
            failures.append("%s: stars not exported as a choice of one (radio buttons):\n    %s" % (where, lines(flat)))

        def three_stars():
            now = [next(iter(find(page_objects(), n)), None) for n in STARS]
            if None in now:
                return None
            return now if [("checked" in states(o)) for o in now] == [False, False, True, False, False] else None
        try:
            activate(d, stars[2], three_stars, "only the third star checked after pressing it", failures)
        except desktop.SetupError as e:
            failures.append("%s: %s; the stars:\n    %s" % (where, e, lines(stars)))

    # The heart of the button row: its name tells the new state once pressed.
    save = find(page_objects(), "Save", {"push button"})
    if not save:
        failures.append("%s: no push button named 'Save'" % where)
    else:
        try:
            activate(d, save[0], lambda: find(page_objects(), "Saved", {"push button"}),
                     "the favourite button reading 'Saved'", failures)
        except desktop.SetupError as e:
            failures.append("%s: %s" % (where, e))

    chips = [o for o in page_objects() if role_name(o) == "push button" and name_of(o).startswith("Timer: ")]
    if not chips:
        failures.append("%s: no timer chip (a push button named 'Timer: …') on the page of %r" % (where, recipe))
    else:
        # "Timer: 10–12 minutes (3 / 6)": the dialog is named by the duration.
        open_dialog(d, chips[0], re.sub(r" \(\d+ / \d+\)$", "", name_of(chips[0])[len("Timer: "):]), where, failures)
    for title in ("Add to collection", "Share"):
        button = find(page_objects(), title, {"push button"})
        if button:
            open_dialog(d, button[0], title, where, failures)
    return failures


def check_cook_mode(d, under, where):
    """Cook mode opened with the recipe page's button: every control named and with a role,
    and its timer buttons press through AT-SPI. under: the keys of the objects it covers."""
    failures = []

    def page_objects():
        return [o for o in d.objects() if key_of(o) not in under]
    start = find(page_objects(), "Start Cook Mode", {"push button"})
    if not start:
        return ["%s: no push button named 'Start Cook Mode'" % where]
    under = under | {key_of(o) for o in d.objects()}
    opened = lambda: (lambda o: o if any(re.match(r"\d+ / \d+$", name_of(x)) for x in o) else None)(page_objects())
    try:
        objs = activate(d, start[0], opened, "cook mode's step counter", failures)
    except desktop.SetupError as e:
        return failures + ["%s: %s" % (where, e)]
    where = "cook mode"
    failures += vague_controls(objs, where)
    for name in ("Back", "Prev", "Next"):
        if not find(objs, name, {"push button"}):
            failures.append("%s: no push button named %r" % (where, name))
    # On to the first step with a timer, with the keyboard.
    timer = None
    for _ in range(30):
        timer = next((o for o in page_objects() if role_name(o) == "push button"
                      and name_of(o).startswith("Timer: ")), None)
        if timer is not None or find(page_objects(), "Done!", {"push button"}):
            break
        d.key("right")
    if timer is None:
        failures.append("%s: no step with a timer button ('Timer: …')" % where)
    else:
        open_dialog(d, timer, name_of(timer)[len("Timer: "):], where, failures)
    return failures


def dump(title, objs):
    print("--- %s: %d objects" % (title, len(objs)))
    for o in objs:
        print("  " + describe(o))
    sys.stdout.flush()


def main(args):
    names = {name for _, name in desktop.recipe_names(args.source)}
    with open(os.path.join(args.source, "assets", "data", "recipes.json"), encoding="utf-8") as f:
        data = json.load(f)
    categories = ["All"] + [c["label"] for c in data["categories"]]
    servings = {r["name"]: r.get("baseServings", 0) for r in data["recipes"]}

    def is_chip(name):  # "All · 200", "Poultry Mains · 25"
        return any(name == c or name.startswith(c + " · ") for c in categories)

    def cards(objs):
        return [o for o in objs if showing(o) and role_name(o) not in TEXT_ROLES and name_of(o) in names]

    failures = []
    with desktop.Desktop(args.program) as d:
        # --- the home screen ---
        objs = d.wait_for(lambda: (lambda o: o if len(cards(o)) >= 4 else None)(d.objects()), 40,
                          "the home screen's recipe cards")
        if args.dump:
            dump("home screen", objs)
        where = "home screen"
        failures += unnamed_focusable(objs, where)
        failures += check_group(controls_named(objs, TAB_NAMES.__contains__), "Home", TAB_ROLES, where,
                                "navigation tab")
        chips = controls_named(objs, is_chip)
        all_chip = next((name_of(c) for c in chips if name_of(c).startswith("All")), "All")
        failures += check_group(chips, all_chip, CHIP_ROLES, where, "category chip")

        # Choosing another chip moves the state to it. The first category is skipped: its
        # cards are the first of the catalogue, so nothing on screen would show the change.
        others = [c for c in chips if not name_of(c).startswith("All")]
        if len(others) >= 2:
            other, first_card = others[1], name_of(cards(objs)[0])
            other_name = name_of(other)
            def first_card_is(test):
                return lambda: (lambda o: o if cards(o) and test(name_of(cards(o)[0])) else None)(d.objects())
            objs = activate(d, other, first_card_is(lambda n: n != first_card), "the cards of %r" % other_name,
                            failures)
            failures += check_group(controls_named(objs, is_chip), other_name, None,
                                    where + " after choosing %r" % other_name, "category chip")
            back = next((c for c in controls_named(objs, is_chip) if name_of(c).startswith("All")), None)
            if back is None:
                raise desktop.SetupError("the All chip went away")
            activate(d, back, first_card_is(lambda n: n == first_card), "the whole catalogue again", [])

        # --- the search screen ---
        home_fields = {key_of(o) for o in objs if "editable" in states(o)}
        d.key("ctrl+2")

        def search_screen():
            objs = d.objects()
            field = [o for o in objs if "editable" in states(o) and showing(o) and key_of(o) not in home_fields]
            return objs if field and cards(objs) else None
        objs = d.wait_for(search_screen, 10, "the search screen's field and cards")
        if args.dump:
            dump("search screen", objs)
        where = "search screen"
        failures += unnamed_focusable(objs, where)
        failures += check_group(controls_named(objs, TAB_NAMES.__contains__), "Search", TAB_ROLES, where,
                                "navigation tab")

        # --- the Planner and Saved tabs, each made on its first visit ---
        for combo, tab in (("ctrl+3", "Planner"), ("ctrl+4", "Saved")):
            d.key(combo)

            def tab_shown(tab=tab):
                objs = d.objects()
                chosen = [o for o in controls_named(objs, tab.__eq__) if SELECTED_STATES & states(o)]
                return objs if chosen else None
            objs = d.wait_for(tab_shown, 10, "the %s tab" % tab)
            d.pump(0.3)
            objs = [o for o in d.objects() if showing(o)]
            if args.dump:
                dump(tab + " tab", objs)
            where = tab + " tab"
            focused = d.focused()
            if focused is not None and not showing(focused):
                failures.append("%s: the keyboard stayed on an object no longer on screen: %s" % (where, describe(focused)))
            failures += unnamed_focusable(objs, where)
            failures += vague_controls(objs, where)
            failures += check_group(controls_named(objs, TAB_NAMES.__contains__), tab, TAB_ROLES, where,
                                    "navigation tab")
            if tab == "Saved":
                # The three segments read as tabs, the one shown (favourites at first) selected.
                # (The favourites list's scroll bar is named after it too.)
                segments = [o for o in controls_named(objs, SEGMENTS.__contains__) if role_name(o) != "scroll bar"]
                failures += check_group(segments, "Favorites", TAB_ROLES, where, "segment")
                shopping = next((o for o in segments if name_of(o) == "Shopping"), None)
                if shopping is not None:
                    objs = activate(d, shopping, lambda: (lambda o: o if any(
                        name_of(x) == "Shopping" and SELECTED_STATES & states(x) for x in o) else None)(d.objects()),
                        "the shopping segment", failures)
                    objs = [o for o in objs if showing(o)]
                    failures += unnamed_focusable(objs, where + ", shopping segment")
                    failures += vague_controls(objs, where + ", shopping segment")

        # --- a recipe page above the shell ---
        d.key("ctrl+1")

        def home_again():
            objs = d.objects()
            home = [o for o in controls_named(objs, "Home".__eq__) if SELECTED_STATES & states(o)]
            field = [o for o in objs if "editable" in states(o) and showing(o)]
            return objs if home and field and cards(objs) else None
        objs = d.wait_for(home_again, 10, "the home screen again")
        # The window's live regions (what the program announces) stay with the window.
        under = {key_of(o) for o in objs if showing(o) and o is not d.frame
                 and role_name(o) not in ("frame", "notification", "alert")}
        card = cards(objs)[0]
        recipe = name_of(card)

        def page_open():
            objs = d.objects()
            new = [o for o in objs if showing(o) and key_of(o) not in under]
            return objs if any(name_of(o) == recipe for o in new) else None
        activate(d, card, page_open, "the recipe page of %r" % recipe, failures)
        d.pump(0.3)  # the page's transition, if any
        objs = d.objects()
        if args.dump:
            dump("recipe page", objs)
        where = "recipe page %r" % recipe
        failures += unnamed_focusable([o for o in objs if key_of(o) not in under], where)
        covered = [o for o in objs if key_of(o) in under and still_on_screen(o)]
        if covered:
            failures.append("%s: %d object(s) of the shell under the page still read as on screen "
                            "(showing, not hidden and disabled):\n    %s" % (where, len(covered), lines(covered)))
        failures += check_recipe_page(d, lambda: [o for o in d.objects() if key_of(o) not in under], recipe,
                                      servings.get(recipe, 0), where)
        failures += check_cook_mode(d, under, where)
        if args.dump:
            dump("cook mode", d.objects())
    return failures


if __name__ == "__main__":
    desktop.run(main)
