#!/usr/bin/python3
"""What a screen reader finds on the home screen, the search screen and a recipe page.

Starts the program (see desktop.py) and fails, listing the objects concerned, when
- a focusable object on screen has no name;
- a navigation tab is not exported as a page tab, or a category chip as a radio button;
- the tab of the screen shown, or the chip in force, does not carry the selected or checked
  state, or another one does; choosing another chip must move that state to it;
- with a recipe page open above the shell, an object of the shell under it still reads as on
  screen (showing, unless it is both hidden and disabled).

Tabs and chips are found by their names (the English tab labels; "All" and the category
labels of assets/data/recipes.json), so a wrong role is reported rather than hiding them.
"""

import json
import os
import sys

import desktop
from desktop import describe, do_action, name_of, role_name, states

TAB_NAMES = ["Home", "Search", "Planner", "Saved"]
TAB_ROLES = {"page tab"}
CHIP_ROLES = {"radio button"}
SELECTED_STATES = {"selected", "checked"}
# Objects that only show text; anything else named like a tab or a chip is the control.
TEXT_ROLES = {"label", "static", "text", "heading", "paragraph"}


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


def dump(title, objs):
    print("--- %s: %d objects" % (title, len(objs)))
    for o in objs:
        print("  " + describe(o))
    sys.stdout.flush()


def main(args):
    names = {name for _, name in desktop.recipe_names(args.source)}
    with open(os.path.join(args.source, "assets", "data", "recipes.json"), encoding="utf-8") as f:
        categories = ["All"] + [c["label"] for c in json.load(f)["categories"]]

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

        # --- a recipe page above the shell ---
        d.key("ctrl+1")
        objs = d.wait_for(lambda: (lambda o: o if any(key_of(x) in home_fields and showing(x) for x in o)
                                   and cards(o) else None)(d.objects()), 10, "the home screen again")
        under = {key_of(o) for o in objs if showing(o) and o is not d.frame and role_name(o) != "frame"}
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
    return failures


if __name__ == "__main__":
    desktop.run(main)
