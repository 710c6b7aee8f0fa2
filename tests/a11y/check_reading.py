#!/usr/bin/python3
"""What a screen reader hears and finds on a recipe page, in cook mode, in the timer dialog, on
the shopping list, in the collection picker, in settings and on the licences page.

Starts the program (see desktop.py), listens on the accessibility bus for what the program
announces (a live region of the role notification or alert whose name changes), and fails,
listing the objects concerned, when
- the servings options carry a picture in their names, the temperature pill's name does not
  say that it switches the units, or a step's timer chip does not name its step ("(2 / 6)");
- the stars are not a choice of one named by their values ("Your rating 4") with only the star
  given checked;
- under an open modal dialog an object of the page still reads as on screen;
- Start reads as enabled while the countdown runs, the start is not announced, or Prev reads
  as enabled on cook mode's first step;
- a step change in cook mode is not announced with the step's number and text;
- an item to buy is not a check box (or a checkable item) with its state, or a collection in
  the picker is not a check box ticked when the recipe is in it;
- moving through the open language list announces nothing;
- the licences page has a scroll bar without a name.
"""

import re

import desktop
from check_tree import TEXT_ROLES, activate, find, key_of, lines, showing
from desktop import describe, do_action, name_of, role_name, states

LIVE_ROLES = {"notification", "alert"}
LANGUAGES = {"Deutsch", "English", "Español", "Français", "Italiano"}


class Ears:
    """Everything the program announces, as (role, text) in the order heard."""

    def __init__(self, d):
        self.d = d
        self.heard = []

        def on_name(event):
            try:
                role = event.source.get_role_name()
            except Exception:
                return
            if role not in LIVE_ROLES:
                return
            # Read when heard: the text is the live region's name at that moment.
            text = name_of(event.source)
            if text and (not self.heard or self.heard[-1] != (role, text)):
                self.heard.append((role, text))
        self._on_name = on_name
        self.listener = desktop.Atspi.EventListener.new(on_name)
        self.listener.register("object:property-change:accessible-name")

    def mark(self):
        self.d.pump(0.2)
        return len(self.heard)

    def since(self, mark):
        self.d.pump(0.2)
        return self.heard[mark:]

    def wait(self, mark, test, what, timeout=5):
        """The first announcement after mark that passes test, or None after timeout seconds."""
        try:
            return self.d.wait_for(lambda: next((h for h in self.heard[mark:] if test(h)), None), timeout, what)
        except desktop.SetupError:
            return None

    def close(self):
        try:
            self.listener.deregister("object:property-change:accessible-name")
        except Exception:
            pass


def enabled(obj):
    return bool({"enabled", "sensitive"} & states(obj))


def shown_controls(d, under=()):
    return [o for o in d.objects() if showing(o) and key_of(o) not in under and role_name(o) not in TEXT_ROLES
            and role_name(o) not in ("frame", "application")]


def check_recipe_page(d, ears, failures):
    objs = [o for o in d.objects() if showing(o)]
    where = "recipe page"
    pictured = [o for o in objs if "focusable" in states(o) and "\U0001F465" in name_of(o)]
    if pictured:
        failures.append("%s: names with the servings picture:\n    %s" % (where, lines(pictured)))
    servings = [o for o in objs if role_name(o) == "radio button" and re.match(r"Serves \d+$", name_of(o))]
    if len(servings) != 3:
        failures.append("%s: expected three radio buttons 'Serves N', found:\n    %s" % (where, lines(servings)))
    pill = [o for o in objs if role_name(o) == "push button" and re.search(r"°[FC]", name_of(o))]
    if not pill or not all("Measurement & units: " in name_of(o) for o in pill):
        failures.append("%s: the temperature pill does not say it switches the units:\n    %s" % (where, lines(pill)))

    every = d.objects()
    chips = [o for o in every if role_name(o) == "push button" and name_of(o).startswith("Timer: ")]
    unnamed = [o for o in chips if not re.search(r" \(\d+ / \d+\)$", name_of(o))]
    if not chips or unnamed:
        failures.append("%s: timer chips that do not name their step (of %d):\n    %s"
                        % (where, len(chips), lines(unnamed)))

    stars = [next(iter(find(every, "Your rating %d" % k)), None) for k in range(1, 6)]
    if None in stars:
        failures.append("%s: the stars are not named 'Your rating 1' … 'Your rating 5':\n    %s"
                        % (where, lines([o for o in every if "star" in name_of(o).lower()])))
    else:
        flat = [o for o in stars if role_name(o) != "radio button"]
        if flat:
            failures.append("%s: stars that are not a choice of one (radio buttons):\n    %s" % (where, lines(flat)))

        def four_given():
            now = [next(iter(find(d.objects(), "Your rating %d" % k)), None) for k in range(1, 6)]
            if None in now:
                return None
            return now if ["checked" in states(o) for o in now] == [False, False, False, True, False] else None
        try:
            activate(d, stars[3], four_given, "only the fourth star checked after giving 4", failures)
        except desktop.SetupError as e:
            failures.append("%s: %s:\n    %s" % (where, e, lines(stars)))
    return chips


def check_timer_dialog(d, ears, chip, failures):
    where = "timer dialog"
    page = {key_of(o) for o in shown_controls(d)}
    try:
        activate(d, chip, lambda: next((o for o in d.objects() if role_name(o) == "dialog" and showing(o)), None),
                 "the timer dialog", failures)
    except desktop.SetupError as e:
        failures.append("%s: %s" % (where, e))
        return
    d.pump(0.3)
    objs = d.objects()
    covered = [o for o in objs if key_of(o) in page and showing(o)]
    if covered:
        failures.append("%s: %d object(s) of the page under the modal dialog still read as on screen:\n    %s"
                        % (where, len(covered), lines(covered[:12])))
    start = next(iter(find(objs, "Start", {"push button"})), None)
    if start is None:
        failures.append("%s: no push button 'Start'" % where)
    else:
        mark = ears.mark()
        activate(d, start, lambda: find(d.objects(), "Running…", {"push button"}), "Start reading 'Running…'",
                 failures)
        running = find(d.objects(), "Running…", {"push button"})
        if running and enabled(running[0]):
            failures.append("%s: the running Start button reads as enabled: %s" % (where, describe(running[0])))
        if ears.wait(mark, lambda h: h[1].startswith("Timer: Running… "), "the start announced") is None:
            failures.append("%s: Start was not announced ('Timer: Running… m:ss'); heard: %s"
                            % (where, ears.since(mark)))
    d.key("escape")
    d.wait_for(lambda: not any(role_name(o) == "dialog" and showing(o) for o in d.objects()), 5, "the timer to close")


def check_picker(d, failures):
    """A new collection made in the picker reads as a ticked check box; unticked, as unticked."""
    where = "collection picker"
    button = find(d.objects(), "Add to collection", {"push button"})
    if not button:
        failures.append("%s: no push button 'Add to collection'" % where)
        return
    try:
        activate(d, button[0], lambda: next((o for o in d.objects() if role_name(o) == "dialog" and showing(o)), None),
                 "the collection picker", failures)
        field = d.wait_for(lambda: next((o for o in d.objects() if "editable" in states(o) and "focused" in states(o)), None),
                           5, "the focus in the picker's name field")
    except desktop.SetupError as e:
        failures.append("%s: %s" % (where, e))
        return
    for c in "Brunch":
        d.key(c.lower() if c.islower() else "shift+" + c.lower(), settle=0.05)
    d.key("enter")

    def row(checked):
        return next((o for o in d.objects() if showing(o) and name_of(o) == "Brunch" and role_name(o) == "check box"
                     and ("checked" in states(o)) == checked), None)
    try:
        made = d.wait_for(lambda: row(True), 5, "the new collection reading as a ticked check box")
        activate(d, made, lambda: row(False), "the collection reading as unticked after unticking it", failures)
    except desktop.SetupError as e:
        failures.append("%s: %s; its rows:\n    %s" % (where, e, lines([o for o in d.objects() if showing(o)
                                                                          and name_of(o) == "Brunch"])))
    d.key("escape")
    d.wait_for(lambda: not any(role_name(o) == "dialog" and showing(o) for o in d.objects()), 5, "the picker to close")


def check_cook_mode(d, ears, failures):
    where = "cook mode"
    start = find(d.objects(), "Start Cook Mode", {"push button"})
    if not start:
        failures.append("%s: no push button 'Start Cook Mode'" % where)
        return
    counter = re.compile(r"(\d+) / (\d+)$")
    opened = lambda: next((o for o in d.objects() if showing(o) and counter.match(name_of(o))), None)
    try:
        activate(d, start[0], opened, "cook mode's step counter", failures)
    except desktop.SetupError as e:
        failures.append("%s: %s" % (where, e))
        return
    d.pump(0.3)
    objs = [o for o in d.objects() if showing(o)]
    prev = find(objs, "Prev", {"push button"})
    if not prev or enabled(prev[0]):
        failures.append("%s: Prev on the first step does not read as disabled: %s"
                        % (where, lines(prev) or "no Prev"))
    total = int(counter.match(name_of(opened())).group(2))
    if total >= 2:
        mark = ears.mark()
        d.key("right")
        heard = ears.wait(mark, lambda h: h[1].startswith("2 / %d. " % total) and len(h[1]) > 10,
                          "step 2 announced")
        if heard is None:
            failures.append("%s: the step change was not announced as '2 / %d. <text>'; heard: %s"
                            % (where, total, ears.since(mark)))
        d.key("left")
    d.key("escape")


def check_shopping(d, failures):
    where = "shopping list"
    d.key("ctrl+4")
    segment = d.wait_for(lambda: next(iter(find(d.objects(), "Shopping", {"page tab"})), None), 10, "the Shopping segment")
    activate(d, segment, lambda: "selected" in states(segment) or "checked" in states(segment), "the shopping list", [])
    d.pump(0.5)
    objs = [o for o in d.objects() if showing(o)]
    rows = [o for o in objs if role_name(o) == "check box" or (role_name(o) == "list item" and "checkable" in states(o))]
    if not rows:
        failures.append("%s: no item to buy reads as a check box (or a checkable item); on screen:\n    %s"
                        % (where, lines([o for o in objs if role_name(o) not in TEXT_ROLES][:30])))
        return
    row = rows[0]
    name = name_of(row)
    if "checked" in states(row):
        failures.append("%s: an item still to buy reads as ticked: %s" % (where, describe(row)))
    try:
        activate(d, row, lambda: next((o for o in d.objects() if showing(o) and name_of(o) and name.startswith(name_of(o))
                                       and role_name(o) == "check box" and "checked" in states(o)), None),
                 "the ticked item %r reading as a checked check box" % name, failures)
    except desktop.SetupError as e:
        failures.append("%s: %s" % (where, e))


def check_settings(d, ears, failures):
    where = "settings"
    d.key("ctrl+1")
    button = d.wait_for(lambda: next(iter(find(d.objects(), "Settings", {"push button"})), None), 10,
                        "the settings button")
    activate(d, button, lambda: next(iter(find(d.objects(), "Language", {"combo box"})), None), "the language box",
             failures)
    box = find(d.objects(), "Language", {"combo box"})[0]
    if not do_action(box, "SetFocus"):
        box.get_component_iface() and desktop.Atspi.Component.grab_focus(box)
    d.wait_for(lambda: "focused" in states(box), 5, "the focus on the language box")
    mark = ears.mark()
    d.key("space")
    d.pump(0.4)
    d.key("down")
    heard = ears.wait(mark, lambda h: h[1] in LANGUAGES or h[1] == "Match device", "the entry announced")
    if heard is None:
        failures.append("%s: moving through the open language list announced nothing; heard: %s"
                        % (where, ears.since(mark)))
    d.key("escape")
    d.pump(0.3)

    row = next(iter(find(d.objects(), "Open-source licenses")), None) or \
        next((o for o in d.objects() if name_of(o).lower().startswith("open source lic") and role_name(o) not in TEXT_ROLES), None)
    if row is None:
        failures.append("%s: no row for the licences" % where)
        return
    activate(d, row, lambda: next((o for o in d.objects() if role_name(o) == "scroll bar" and showing(o)
                                   and o not in ()), None) and d.objects(), "the licences page", failures)
    d.pump(0.5)
    bars = [o for o in d.objects() if role_name(o) == "scroll bar" and showing(o)]
    unnamed = [o for o in bars if not name_of(o).strip()]
    if unnamed:
        failures.append("licences page: scroll bar(s) without a name:\n    %s" % lines(unnamed))
    d.key("escape")
    d.key("escape")


def main(args):
    failures = []
    with desktop.Desktop(args.program) as d:
        ears = Ears(d)
        try:
            names = {name for _, name in desktop.recipe_names(args.source)}
            cards = d.wait_for(lambda: [o for o in d.objects() if showing(o) and role_name(o) not in TEXT_ROLES
                                        and name_of(o) in names] or None, 40, "the home screen's recipe cards")
            recipe = name_of(cards[0])
            under = {key_of(o) for o in d.objects() if showing(o)}
            activate(d, cards[0], lambda: any(name_of(o) == recipe for o in d.objects()
                                              if key_of(o) not in under and showing(o)),
                     "the recipe page of %r" % recipe, failures)
            d.pump(0.4)
            chips = check_recipe_page(d, ears, failures)
            if chips:
                check_timer_dialog(d, ears, chips[0], failures)
            check_picker(d, failures)
            add_all = find(d.objects(), "Add all to list", {"push button"})
            if add_all:
                activate(d, add_all[0], lambda: True, "the ingredients on the list", [])
            check_cook_mode(d, ears, failures)
            d.key("escape")
            d.pump(0.4)
            check_shopping(d, failures)
            check_settings(d, ears, failures)
        finally:
            ears.close()
    return failures


if __name__ == "__main__":
    desktop.run(main)
