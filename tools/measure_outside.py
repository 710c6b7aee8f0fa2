#!/usr/bin/python3
"""Measures Emberloom from outside, as the X server sees it, beside the floor program.

Runs under a private Xvfb and takes every figure the way a user meets it, with no help from
the program: the window mapped, its first painted frame, the moment the screen settles (the
last change before it stays the same for two seconds; every change is a damage report from
the X server), resident and proportional memory 3 s after start, the processor time used after
the first frame, the processor used while nobody touches the window for 10 s (twice: right
after those 3 s, while a text cursor may still blink, and the 10 s after), the time from a
real key press (XTest) to the changed screen for 3 x 14 keys typed into the home search, and
memory again after the grid is scrolled to its end with the mouse wheel.

The floor program (bench/floor: one window, a title, twelve coloured cards, the same renderer)
is started in the same rounds, alternating which goes first, and every figure is also printed
as Emberloom's ratio to the floor's.

Called by tools/measure-ui; see there for the options.
"""
import argparse
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import zlib

from Xlib import X, XK, display as xdisplay
from Xlib.ext import damage, xtest

TICK = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024


def now_ms():
    return time.monotonic() * 1000.0


def cpu_ms(pid):
    """The process's user and system time so far, in ms."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000.0 / TICK


def memory_kb(pid):
    """Resident and proportional memory (kB) from smaps_rollup."""
    rss = pss = 0
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Rss:"):
                rss = int(line.split()[1])
            elif line.startswith("Pss:"):
                pss = int(line.split()[1])
    return rss, pss


class Screen:
    """The X server's view: windows mapped, and damage on the whole screen."""

    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.damage_query_version()  # the extension answers nothing before this
        self.damage = self.root.damage_create(damage.DamageReportNonEmpty)
        self.d.sync()

    def pump(self, timeout_ms):
        """Waits up to timeout_ms for events; returns [(kind, time_ms, detail)]."""
        out = []
        deadline = now_ms() + timeout_ms
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                t = now_ms()
                if e.type == X.MapNotify:
                    out.append(("map", t, e.window))
                elif e.type == self.d.extension_event.DamageNotify:
                    out.append(("damage", t, None))
                    self.d.damage_subtract(self.damage, 0, 0)
                    self.d.flush()
            if out:
                return out
            left = deadline - now_ms()
            if left <= 0:
                return out
            select.select([self.d.fileno()], [], [], left / 1000.0)

    def drain(self):
        self.d.sync()
        return self.pump(0)

    def picture_hash(self, window):
        """A hash of the window's picture and whether it shows more than one colour."""
        g = window.get_geometry()
        raw = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
        varied = raw != raw[0:4] * (len(raw) // 4)
        return zlib.crc32(raw), varied

    def key(self, keysym):
        code = self.d.keysym_to_keycode(keysym)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.flush()

    def wheel_down(self):
        xtest.fake_input(self.d, X.ButtonPress, 5)
        xtest.fake_input(self.d, X.ButtonRelease, 5)
        self.d.flush()

    def pointer_to(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.flush()


def wait_quiet(screen, quiet_ms, limit_ms):
    """Waits until the screen has not changed for quiet_ms; gives the last change's time."""
    last = None
    start = now_ms()
    while now_ms() - start < limit_ms:
        events = screen.pump(quiet_ms)
        changes = [t for kind, t, _ in events if kind == "damage"]
        if changes:
            last = changes[-1]
        elif not events:
            break
    return last


def start_once(screen, argv, env, kind, args):
    """One start of one program: the figures of the outside view."""
    screen.drain()
    t0 = now_ms()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    figures = {}
    window = None
    first_paint = None
    cpu_at_first = None
    last_change = None
    try:
        # Mapped and first painted.
        while now_ms() - t0 < 30000:
            for kind_, t, detail in screen.pump(15):
                if kind_ == "map" and window is None:
                    g = detail.get_geometry()
                    if g.width >= 200 and g.height >= 200:
                        window = detail
                        figures["mappedMs"] = t - t0
                elif kind_ == "damage" and window is not None:
                    last_change = t
                    if first_paint is None:
                        _, varied = screen.picture_hash(window)
                        if varied:
                            first_paint = t
                            cpu_at_first = cpu_ms(proc.pid)
                            figures["firstPaintedMs"] = t - t0
            if first_paint is not None:
                break
        if first_paint is None:
            raise RuntimeError(f"{kind}: no window painted within 30 s")
        # Settled: the last change before two quiet seconds.
        settled = wait_quiet(screen, 2000, 20000)
        figures["settledMs"] = (settled or last_change) - t0
        # What the settled screen shows, to compare starts with and without kept pictures.
        figures["settledPicture"] = "%08x" % screen.picture_hash(window)[0]
        # Memory 3 s after start, processor time after the first frame.
        rest = t0 + 3000 - now_ms()
        if rest > 0:
            screen.pump(rest)
        figures["rssKb"], figures["pssKb"] = memory_kb(proc.pid)
        figures["cpuAfterFirstFrameMs"] = cpu_ms(proc.pid) - cpu_at_first
        # Untouched: the first 10 s after that (a text cursor may still blink), and 10 s more.
        for suffix in ("", "Later"):
            screen.drain()
            c0, w0 = cpu_ms(proc.pid), now_ms()
            changes = 0
            while now_ms() - w0 < args.idle_seconds * 1000:
                changes += sum(1 for k, _, _ in screen.pump(args.idle_seconds * 1000 - (now_ms() - w0)) if k == "damage")
            figures["idleCpuPercent" + suffix] = (cpu_ms(proc.pid) - c0) / (now_ms() - w0) * 100.0
            figures["idleScreenChanges" + suffix] = changes
        if kind == "emberloom":
            g = window.get_geometry()
            screen.pointer_to(g.x + g.width // 2, g.y + g.height * 3 // 4)
            screen.d.set_input_focus(window, X.RevertToParent, X.CurrentTime)
            screen.d.sync()
            wait_quiet(screen, 300, 3000)
            latencies = []
            keys = [XK.string_to_keysym(c) for c in "chicken"] + [XK.XK_BackSpace] * 7
            for _ in range(3):
                for keysym in keys:
                    screen.drain()
                    sent = now_ms()
                    screen.key(keysym)
                    seen = None
                    while now_ms() - sent < 2000 and seen is None:
                        for k, t, _ in screen.pump(2000 - (now_ms() - sent)):
                            if k == "damage":
                                seen = t
                                break
                    latencies.append((seen - sent) if seen is not None else 2000.0)
                    wait_quiet(screen, 120, 3000)
            figures["keyLatenciesMs"] = latencies
            # Scroll to the end of the grid with the wheel, then memory again.
            screen.drain()
            notches, idle_notches = 0, 0
            s0 = now_ms()
            while idle_notches < 15 and notches < args.max_notches and now_ms() - s0 < args.scroll_seconds * 1000:
                screen.wheel_down()
                notches += 1
                changed = any(k == "damage" for k, _, _ in screen.pump(40))
                idle_notches = 0 if changed else idle_notches + 1
            wait_quiet(screen, 500, 10000)
            figures["wheelNotches"] = notches
            figures["reachedEnd"] = idle_notches >= 15
            figures["rssAfterScrollKb"], figures["pssAfterScrollKb"] = memory_kb(proc.pid)
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return figures


def generated_catalogue(root, build, n, into):
    """A program folder whose catalogue has n recipes made from the shipped ones."""
    os.makedirs(os.path.join(into, "data", "assets", "data"))
    shutil.copy2(os.path.join(build, "emberloom"), os.path.join(into, "emberloom"))
    os.symlink(os.path.realpath(os.path.join(build, "data", "app.so")), os.path.join(into, "data", "app.so"))
    assets = os.path.join(root, "assets")
    for name in os.listdir(assets):
        if name != "data":
            os.symlink(os.path.join(assets, name), os.path.join(into, "data", "assets", name))
    for name in os.listdir(os.path.join(assets, "data")):
        if name != "recipes.json":
            os.symlink(os.path.join(assets, "data", name), os.path.join(into, "data", "assets", "data", name))
    doc = json.load(open(os.path.join(assets, "data", "recipes.json")))
    shipped = doc["recipes"]
    recipes = []
    for i in range(n):
        r = dict(shipped[i % len(shipped)])
        r["id"] = i + 1
        if "slug" in r:
            r["slug"] = f"{r['slug']}-{i + 1}"
        recipes.append(r)
    doc["recipes"] = recipes
    json.dump(doc, open(os.path.join(into, "data", "assets", "data", "recipes.json"), "w"))
    return os.path.join(into, "emberloom")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--build", required=True)
    p.add_argument("--rounds", type=int, default=4)
    p.add_argument("--catalogue", type=int, default=0)
    p.add_argument("--store", required=True, help="the store the program starts with")
    p.add_argument("--idle-seconds", type=float, default=10)
    p.add_argument("--scroll-seconds", type=float, default=60)
    p.add_argument("--max-notches", type=int, default=3000)
    p.add_argument("--json", help="write every round's figures here")
    p.add_argument("--cold", action="store_true", help="every start without the pictures kept by the one before")
    args = p.parse_args()

    work = tempfile.mkdtemp(prefix="measure-outside-")
    xvfb = None
    try:
        program = os.path.join(args.build, "emberloom")
        if args.catalogue > 0:
            program = generated_catalogue(args.root, args.build, args.catalogue, os.path.join(work, "program"))
        floor = os.path.join(args.build, "emberloom-floor")
        r, w = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                pass_fds=[w], stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(r, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(r)
        name = ":" + number.decode().strip()
        for attempt in range(50):
            try:
                screen = Screen(name)
                break
            except Exception:
                if attempt == 49:
                    raise
                time.sleep(0.1)
        base = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND")}
        base.update(DISPLAY=name, LANG="C.UTF-8", QT_QPA_PLATFORM="xcb", LIBGL_ALWAYS_SOFTWARE="1")
        rounds = {"emberloom": [], "floor": []}
        for i in range(args.rounds + 1):
            order = ["floor", "emberloom"] if i % 2 == 0 else ["emberloom", "floor"]
            for kind in order:
                home = os.path.join(work, f"home-{kind}-{i}")
                os.makedirs(os.path.join(home, "data", "Emberloom"))
                shutil.copy2(args.store, os.path.join(home, "data", "Emberloom", "preferences.json"))
                env = dict(base, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                           XDG_CACHE_HOME=os.path.join(work, "cache"), XDG_CONFIG_HOME=os.path.join(home, "config"))
                if kind == "floor":
                    env["QT_QUICK_BACKEND"] = "software"
                elif args.cold:
                    shutil.rmtree(os.path.join(work, "cache"), ignore_errors=True)
                figures = start_once(screen, [program] if kind == "emberloom" else [floor], env, kind, args)
                if i == 0:
                    continue  # the warm-up round fills the system's caches
                rounds[kind].append(figures)
                print(kind, json.dumps(figures), flush=True)
        if args.json:
            json.dump(rounds, open(args.json, "w"))
        report(rounds, args)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


def report(rounds, args):
    e, f = rounds["emberloom"], rounds["floor"]

    def med(rows, key, scale=1.0):
        values = [r[key] for r in rows if key in r]
        return statistics.median(values) * scale if values else float("nan")

    size = f"{args.catalogue} recipes" if args.catalogue else "the shipped catalogue"
    print(f"\noutside view, median of {len(e)} interleaved rounds, Emberloom with {size} / floor / ratio:")
    for label, key, unit, scale in [("window mapped", "mappedMs", "ms", 1), ("first painted", "firstPaintedMs", "ms", 1),
                                    ("settled", "settledMs", "ms", 1), ("resident memory 3 s after start", "rssKb", "MB", 1 / 1024),
                                    ("proportional memory 3 s after start", "pssKb", "MB", 1 / 1024),
                                    ("CPU after the first frame", "cpuAfterFirstFrameMs", "ms", 1),
                                    ("CPU while untouched (3-13 s)", "idleCpuPercent", "%", 1),
                                    ("screen changes while untouched (3-13 s)", "idleScreenChanges", "", 1),
                                    ("CPU while untouched (13-23 s)", "idleCpuPercentLater", "%", 1),
                                    ("screen changes while untouched (13-23 s)", "idleScreenChangesLater", "", 1)]:
        a, b = med(e, key, scale), med(f, key, scale)
        ratio = f"{a / b:.2f}" if b else "-"
        print(f"  {label:40s} {a:9.2f} {unit:3s} {b:9.2f} {unit:3s}  {ratio}")
    print(f"  {'resident memory after scrolling':40s} {med(e, 'rssAfterScrollKb', 1 / 1024):9.2f} MB  "
          f"(floor {med(f, 'rssKb', 1 / 1024):.2f} MB, ratio {med(e, 'rssAfterScrollKb') / med(f, 'rssKb'):.2f})")
    print(f"  {'proportional memory after scrolling':40s} {med(e, 'pssAfterScrollKb', 1 / 1024):9.2f} MB  "
          f"(floor {med(f, 'pssKb', 1 / 1024):.2f} MB, ratio {med(e, 'pssAfterScrollKb') / med(f, 'pssKb'):.2f})")
    keys = [k for r in e for k in r.get("keyLatenciesMs", [])]
    if keys:
        print(f"  key -> screen changed ({len(keys)} real key presses): median {statistics.median(keys):.1f} ms, "
              f"worst {max(keys):.1f} ms")
    pictures = sorted({r["settledPicture"] for r in e})
    print(f"  settled screen: {'the same in every round' if len(pictures) == 1 else 'differs between rounds: ' + ', '.join(pictures)}")
    print(f"  scrolled with {med(e, 'wheelNotches'):.0f} wheel notches, end reached in "
          f"{sum(1 for r in e if r.get('reachedEnd'))} of {len(e)} rounds")


if __name__ == "__main__":
    main()
