#!/usr/bin/python3
"""Where the keyboard takes the focus on the home screen and on a recipe page.

Starts the program (see desktop.py), types through XTest and asks AT-SPI after every key
which object has the focus and where it is. Fails, listing the steps concerned, when
- Ctrl+F does not put the focus in the search field;
- Tab does not come back round to the search field;
- a focused object is not wholly inside the window (partly or wholly scrolled or clipped
  away), or no object reports having the focus after a key;
- in the recipe grid, Down does not move to a later card in the same column, or Right to the
  next card;
- the last card of the catalogue cannot be reached with the keyboard alone: Tab from the
  search field into the grid, then End, Down and Right, then Tab on, within KEY_BUDGET keys;
- on a recipe page opened with Enter on a card, the focus does not start on Back, Tab does
  not come back round to Back, or a control Tab reaches is not scrolled wholly into the
  window (below the header, which covers what scrolls under it);
- Escape does not take the page away and put the focus back on the card.
"""

import time

import desktop
from desktop import describe, extents, intersection, name_of, states

KEY_BUDGET = 400       # every key the test presses, all phases together
TAB_ROUND_LIMIT = 150  # Tab presses to go once round the home screen


def key_of(obj):
    try:
        return (obj.get_bus_name(), obj.path)
    except Exception:
        return (None, id(obj))


class OutOfKeys(Exception):
    pass


class Walk:
    """Presses keys, follows the focus and notes every step."""

    def __init__(self, d, catalogue):
        self.d = d
        self.order = {name: i for i, (_, name) in enumerate(catalogue)}
        self.keys = 0
        self.steps = []        # "key N (tab) -> object"
        self.hidden = []       # steps whose focused object is not wholly in the window
        self.lost = []         # steps after which no object reports the focus

    def card_index(self, obj):
        """The catalogue position of a focused recipe card, else None."""
        if obj is None or name_of(obj) not in self.order or desktop.role_name(obj) in ("label", "text"):
            return None
        return self.order[name_of(obj)]

    def press(self, key):
        if self.keys >= KEY_BUDGET:
            raise OutOfKeys()
        self.keys += 1
        focus = self.d.key(key)
        label = "key %d (%s)" % (self.keys, key)
        if focus is None:
            self.steps.append("%s -> no object reports the focus" % label)
            self.lost.append(self.steps[-1])
            return None
        box, area = extents(focus), self.d.window_area()
        deadline = time.monotonic() + 0.3  # the view may still be scrolling towards it
        while (box is None or not wholly_inside(box, area)) and time.monotonic() < deadline:
            self.d.pump(0.05)
            box = extents(focus)
        self.steps.append("%s -> %s" % (label, describe(focus)))
        if box is None:
            self.hidden.append(self.steps[-1] + " (no extents)")
        elif not wholly_inside(box, area):
            self.hidden.append(self.steps[-1] + " (%s)" % visible_part(box, area))
        return focus

    def trail(self, first=0):
        return "\n    ".join(self.steps[first:])


def wholly_inside(box, area):
    x, y, w, h = box
    return x >= area[0] and y >= area[1] and x + w <= area[0] + area[2] and y + h <= area[1] + area[3]


def visible_part(box, area):
    seen = intersection(box, area)
    if seen is None or box[2] * box[3] == 0:
        return "wholly outside the window %d,%d %dx%d" % tuple(area)
    return "%d%% inside the window %d,%d %dx%d" % ((100 * seen[2] * seen[3] // (box[2] * box[3]),) + tuple(area))


def main(args):
    catalogue = desktop.recipe_names(args.source)
    last_name = max(catalogue)[1]
    failures = []
    with desktop.Desktop(args.program) as d:
        w = Walk(d, catalogue)
        d.wait_for(lambda: sum(1 for o in d.objects() if w.card_index(o) is not None and "showing" in states(o)) >= 4,
                   40, "the home screen's recipe cards")

        # --- once round the home screen with Tab, from the search field ---
        start = d.key("ctrl+f")
        if start is None or "editable" not in states(start):
            failures.append("Ctrl+F did not put the focus in the search field (focus: %s)"
                            % (describe(start) if start else "none reported"))
        first = key_of(start) if start is not None else None
        round_closed = False
        try:
            for _ in range(TAB_ROUND_LIMIT):
                focus = w.press("tab")
                if focus is not None and key_of(focus) == first:
                    round_closed = True
                    break
        except OutOfKeys:
            pass
        round_length = len(w.steps)
        if not round_closed:
            failures.append("Tab did not come back to the search field within %d presses; the focus went:\n    %s"
                            % (TAB_ROUND_LIMIT, w.trail()))

        # --- to the last card: Tab into the grid, then End, Down and Right, then Tab on ---
        reached = False
        phase = len(w.steps)
        moves = []  # wrong arrow moves
        try:
            d.key("ctrl+f")
            focus = None
            for _ in range(60):
                focus = w.press("tab")
                if w.card_index(focus) is not None:
                    break
            if w.card_index(focus) is None:
                failures.append("no recipe card took the focus within 60 Tab presses from the search field:\n    %s"
                                % w.trail(phase))
            else:
                reached = name_of(focus) == last_name
                for key in ("end", "down", "right"):
                    stuck = 0
                    while not reached and stuck < 2:
                        before, before_box = focus, extents(focus)
                        focus = w.press(key)
                        if w.card_index(focus) is None:
                            break  # out of the grid
                        reached = name_of(focus) == last_name
                        if key_of(focus) == key_of(before):
                            stuck += 1
                        else:
                            stuck = 0
                            wrong = wrong_move(key, w, before, before_box, focus)
                            if wrong:
                                moves.append("%s: %s" % (w.steps[-1].split(" -> ")[0], wrong))
                        if key == "end":
                            break
                    if w.card_index(focus) is None or reached:
                        break
                while not reached:
                    focus = w.press("tab")
                    reached = name_of(focus) == last_name if focus is not None else False
        except OutOfKeys:
            pass
        if not reached:
            failures.append("the last card %r was not reached with the keyboard within %d keys in all; from the "
                            "search field the focus went:\n    %s" % (last_name, KEY_BUDGET, w.trail(phase)))
        if moves:
            failures.append("%d arrow key(s) in the recipe grid went elsewhere than to the neighbouring card:\n    %s"
                            % (len(moves), "\n    ".join(moves)))
        if w.hidden:
            failures.append("%d focused object(s) not wholly inside the window:\n    %s"
                            % (len(w.hidden), "\n    ".join(w.hidden)))
        if w.lost:
            failures.append("%d key(s) after which no object reports the focus:\n    %s"
                            % (len(w.lost), "\n    ".join(w.lost)))
        failures += recipe_page_round(d, catalogue)
        print("%d keys pressed; once round the home screen: %s; the last card %r: %s"
              % (w.keys, "%d Tab presses" % round_length if round_closed else "not closed",
                 last_name, "reached" if reached else "not reached"))
        if args.dump:
            print("focus trail:\n    " + w.trail())
    return failures


PAGE_ROUND_LIMIT = 60  # Tab presses to go once round a recipe page
HEADER_HEIGHT = 56     # the recipe page's collapsed header, which covers what scrolls under it


def recipe_page_round(d, catalogue):
    """Enter on a card opens its page with the focus on Back; Tab goes once round the page,
    each control scrolled into view below the header; Escape goes back to the card."""
    failures = []
    w = Walk(d, catalogue)
    d.key("ctrl+f")
    card = None
    for _ in range(60):
        card = w.press("tab")
        if w.card_index(card) is not None:
            break
    if w.card_index(card) is None:
        return ["no recipe card took the focus to open a recipe page:\n    " + w.trail()]
    card_name = name_of(card)
    phase = len(w.steps)
    back = w.press("enter")
    if back is None or name_of(back) != "Back":
        return ["Enter on the card %r did not open its page with the focus on Back:\n    %s"
                % (card_name, w.trail(phase))]
    hidden_before = len(w.hidden)
    covered = []
    round_closed = False
    for _ in range(PAGE_ROUND_LIMIT):
        focus = w.press("tab")
        if focus is not None and key_of(focus) == key_of(back):
            round_closed = True
            break
        box = extents(focus) if focus is not None else None
        area = d.window_area()
        if box is not None and name_of(focus) not in ("Back", "Save recipe", "Remove from saved",
                                                      "Add to collection", "Share") \
                and box[1] < area[1] + HEADER_HEIGHT:
            covered.append(w.steps[-1])
    if not round_closed:
        failures.append("on the page of %r, Tab did not come back to Back within %d presses:\n    %s"
                        % (card_name, PAGE_ROUND_LIMIT, w.trail(phase)))
    hidden = w.hidden[hidden_before:]
    if hidden:
        failures.append("on the page of %r, %d focused control(s) not wholly inside the window:\n    %s"
                        % (card_name, len(hidden), "\n    ".join(hidden)))
    if covered:
        failures.append("on the page of %r, %d focused control(s) under the header:\n    %s"
                        % (card_name, len(covered), "\n    ".join(covered)))
    if w.lost:
        failures.append("on the page of %r, %d key(s) after which no object reports the focus:\n    %s"
                        % (card_name, len(w.lost), "\n    ".join(w.lost)))
    focus = w.press("escape")
    if focus is None or name_of(focus) != card_name:
        failures.append("Escape on the page of %r did not put the focus back on its card (focus: %s)"
                        % (card_name, describe(focus) if focus is not None else "none reported"))
    print("once round the page of %r: %s" % (card_name, "%d Tab presses" % (len(w.steps) - phase - 1)
                                                  if round_closed else "not closed"))
    return failures


def wrong_move(key, w, before, before_box, after):
    """Why moving from before to after with an arrow key is not a move to the neighbour in
    the grid, or None when it is (Down: a later card in the same column; Right: the next)."""
    i, j = w.card_index(before), w.card_index(after)
    after_box = extents(after)
    if key == "down" and (j <= i or before_box is None or after_box is None or abs(after_box[0] - before_box[0]) > 2):
        return "Down from %r (card %d at x=%s) went to %r (card %d at x=%s)" % (
            name_of(before), i + 1, before_box and before_box[0], name_of(after), j + 1, after_box and after_box[0])
    if key == "right" and j != i + 1:
        return "Right from %r (card %d) went to %r (card %d)" % (name_of(before), i + 1, name_of(after), j + 1)
    return None


if __name__ == "__main__":
    desktop.run(main)
