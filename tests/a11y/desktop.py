"""Runs the real program the way a screen reader and a keyboard user meet it.

A Desktop starts, each in a process group of its own, a virtual X server, a private session
bus, the accessibility bus (at-spi-bus-launcher, which the registry daemon joins on first
use) and the program over a fresh data folder, with Qt's accessibility bridge forced on.
It reads the program's accessibility tree over AT-SPI, follows the focus through the
focus events, and types through XTest. Everything it started is ended on close, also when
a check or the start-up fails.

Needs Debian's python3-gi with gir1.2-atspi-2.0, and python3-xlib: run it with
/usr/bin/python3 (a python3 earlier on PATH may lack them).
"""

import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class SetupError(Exception):
    """The program or its accessibility tree could not be had: the check cannot be made."""


def die(message):
    print("FAIL: " + message, file=sys.stderr, flush=True)
    sys.exit(1)


# --- describing objects --------------------------------------------------------------------

Atspi = None
GLib = None


def _load_atspi():
    global Atspi, GLib
    if Atspi is None:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi, GLib as glib
        Atspi, GLib = atspi, glib


def role_name(obj):
    try:
        return obj.get_role_name()
    except Exception as e:  # an object that went away while it was read
        return "<gone: %s>" % e.__class__.__name__


def name_of(obj):
    try:
        return obj.get_name() or ""
    except Exception:
        return ""


def states(obj):
    """The object's states as lower-case names ("focusable", "showing", …)."""
    try:
        state_set = obj.get_state_set()
    except Exception:
        return set()
    return {s.value_nick for s in state_set.get_states()}


def interfaces(obj):
    try:
        return set(obj.get_interfaces())
    except Exception:
        return set()


def extents(obj):
    """(x, y, width, height) on the screen, or None without a component."""
    try:
        if "Component" not in interfaces(obj):
            return None
        r = Atspi.Component.get_extents(obj, Atspi.CoordType.SCREEN)
        return (r.x, r.y, r.width, r.height)
    except Exception:
        return None


def describe(obj, with_extents=True):
    text = "%s %r [%s]" % (role_name(obj), name_of(obj), ",".join(sorted(states(obj))))
    if with_extents:
        e = extents(obj)
        text += " at %s" % (("%d,%d %dx%d" % e) if e else "no extents")
    return text


def children(obj):
    try:
        n = obj.get_child_count()
    except Exception:
        return []
    out = []
    for i in range(n):
        try:
            child = obj.get_child_at_index(i)
        except Exception:
            child = None
        if child is not None:
            out.append(child)
    return out


def walk(root, limit=5000):
    """Every object under root (root included), depth first, in tree order."""
    out, stack = [], [root]
    while stack and len(out) < limit:
        obj = stack.pop()
        out.append(obj)
        stack.extend(reversed(children(obj)))
    return out


def action_names(obj):
    try:
        if "Action" not in interfaces(obj):
            return []
        return [Atspi.Action.get_action_name(obj, i) for i in range(Atspi.Action.get_n_actions(obj))]
    except Exception:
        return []


def do_action(obj, wanted):
    """Runs the named action ("Press") of obj; False when it has none of that name."""
    names = [n.lower() for n in action_names(obj)]
    if wanted.lower() not in names:
        return False
    return bool(Atspi.Action.do_action(obj, names.index(wanted.lower())))


def intersection(a, b):
    x1, y1 = max(a[0], b[0]), max(a[1], b[1])
    x2, y2 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    if x2 <= x1 or y2 <= y1:
        return None
    return (x1, y1, x2 - x1, y2 - y1)


def recipe_names(source_dir):
    """The English recipe names by id, in the catalogue file's order."""
    with open(os.path.join(source_dir, "assets", "data", "recipes.json"), encoding="utf-8") as f:
        recipes = json.load(f)["recipes"]
    return [(int(r["id"]), r["name"]) for r in recipes]


# --- the desktop ---------------------------------------------------------------------------

KEYSYMS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "tab": "Tab", "enter": "Return",
           "space": "space", "end": "End", "home": "Home", "up": "Up", "down": "Down", "left": "Left",
           "right": "Right", "escape": "Escape", "pagedown": "Page_Down", "pageup": "Page_Up"}


class Desktop:
    SCREEN = (1600, 1000)

    def __init__(self, program, preferences=None):
        self.program = os.path.abspath(program)
        self.preferences = preferences if preferences is not None else {
            "hlm_welcomeSeen": "true", "hlm_language": "\"en\""}
        self.groups = []          # (what, Popen) each leading a process group of its own
        self.tmp = tempfile.mkdtemp(prefix="emberloom-a11y-")
        self.log_path = os.path.join(self.tmp, "program.log")
        self.display = None
        self.app = None
        self.frame = None
        self.x = None
        self.window_id = None
        self.focus_events = []
        self._listener = None

    # Start-up ---------------------------------------------------------------------------

    def _spawn(self, what, argv, env=None, **kw):
        try:
            proc = subprocess.Popen(argv, env=env, start_new_session=True, stdin=subprocess.DEVNULL, **kw)
        except OSError as e:
            raise SetupError("cannot start %s (%s): %s" % (what, argv[0], e))
        self.groups.append((what, proc))
        return proc

    @staticmethod
    def _read_line(fd, timeout, what):
        deadline = time.monotonic() + timeout
        data = b""
        while b"\n" not in data:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise SetupError("%s did not start within %ds" % (what, timeout))
            chunk = os.read(fd, 4096)
            if not chunk:
                raise SetupError("%s exited while starting" % what)
            data += chunk
        return data.split(b"\n", 1)[0].decode().strip()

    def start(self):
        self.started = time.monotonic()
        for tool in ("Xvfb", "dbus-daemon"):
            if shutil.which(tool) is None:
                raise SetupError("%s is not installed (scripts/setup.sh installs it)" % tool)
        if not os.access("/usr/libexec/at-spi-bus-launcher", os.X_OK):
            raise SetupError("/usr/libexec/at-spi-bus-launcher is missing (package at-spi2-core)")
        if not os.access(self.program, os.X_OK):
            raise SetupError("the program %s is not built" % self.program)

        # A virtual screen on a free display; Xvfb writes the number it took.
        r, w = os.pipe()
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % self.SCREEN,
                             "-nolisten", "tcp", "-noreset"],
                    pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        try:
            self.display = ":" + self._read_line(r, 20, "Xvfb")
        finally:
            os.close(r)

        # A private session bus, as dbus-run-session makes one.
        bus = self._spawn("the session bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                              "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.bus_address = self._read_line(bus.stdout.fileno(), 20, "the session bus")

        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        base = {k: v for k, v in os.environ.items()
                if not k.startswith(("QT_", "QML", "QSG_", "AT_SPI", "DBUS_", "XDG_", "WAYLAND"))}
        base.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.bus_address,
                    XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
        base.pop("LANGUAGE", None)
        base.pop("LC_ALL", None)
        self.base_env = base

        # The accessibility bus: the launcher takes org.a11y.Bus on the session bus and starts
        # the bus at once; the registry daemon is started by that bus when it is first asked for.
        self._spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                    env=base, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.bus_address,
                          XDG_RUNTIME_DIR=runtime)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        self.a11y_address = self._wait_for_a11y_bus(20)

        # The program, over a fresh data folder.
        data_home = os.path.join(self.tmp, "data")
        os.makedirs(os.path.join(data_home, "Emberloom"))
        with open(os.path.join(data_home, "Emberloom", "preferences.json"), "w") as f:
            json.dump(self.preferences, f)
        env = dict(base)
        env.update(QT_QPA_PLATFORM="xcb", LIBGL_ALWAYS_SOFTWARE="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", XDG_DATA_HOME=data_home,
                   XDG_CONFIG_HOME=os.path.join(self.tmp, "config"), XDG_CACHE_HOME=os.path.join(self.tmp, "cache"))
        self.log = open(self.log_path, "wb")
        self.proc = self._spawn("the program", [self.program], env=env, stdout=self.log, stderr=subprocess.STDOUT)

        _load_atspi()
        Atspi.init()
        self._find_application(40)
        print("the program's accessibility tree is up after %.1fs" % (time.monotonic() - self.started), flush=True)
        self._connect_x()
        self._listen_for_focus()

    def _wait_for_a11y_bus(self, timeout):
        import gi
        gi.require_version("Gio", "2.0")
        from gi.repository import Gio, GLib as glib
        conn = Gio.DBusConnection.new_for_address_sync(
            self.bus_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            self._check_alive()
            try:
                # No auto-start: the bus would start a second launcher of its own.
                reply = conn.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                       glib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 2000, None)
                address = reply.unpack()[0]
                if address:
                    conn.close_sync(None)
                    return address
            except Exception as e:
                last = e
            time.sleep(0.1)
        raise SetupError("the accessibility bus did not come up within %ds (last answer: %s)" % (timeout, last))

    def _check_alive(self):
        for what, proc in self.groups:
            if proc.poll() is not None:
                tail = ""
                if what == "the program":
                    tail = "; its output ends:\n" + self.program_output(30)
                raise SetupError("%s exited early with status %s%s" % (what, proc.returncode, tail))

    def program_output(self, lines=30):
        try:
            with open(self.log_path, "rb") as f:
                text = f.read().decode(errors="replace")
        except OSError:
            return ""
        return "\n".join(text.splitlines()[-lines:])

    def _find_application(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self._check_alive()
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                try:
                    pid = app.get_process_id()
                except Exception:
                    continue
                if pid == self.proc.pid:
                    # Read everything afresh: a cached state could be one from before a key.
                    app.set_cache_mask(Atspi.Cache.NONE)
                    frames = [c for c in children(app) if role_name(c) == "frame"]
                    if frames:
                        self.app, self.frame = app, frames[0]
                        return
            time.sleep(0.2)
        raise SetupError("the program's accessibility tree did not appear on the accessibility bus within %ds "
                         "(is Qt's AT-SPI bridge built and the bus reachable?); the program's output ends:\n%s"
                         % (timeout, self.program_output(30)))

    def _connect_x(self):
        from Xlib import X, display as xdisplay, XK
        self._X, self._XK = X, XK
        self.x = xdisplay.Display(self.display)
        if not self.x.has_extension("XTEST"):
            raise SetupError("the X server has no XTEST extension")
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            root = self.x.screen().root
            for w in root.query_tree().children:
                try:
                    prop = w.get_full_property(pid_atom, X.AnyPropertyType)
                    mapped = w.get_attributes().map_state == X.IsViewable
                except Exception:
                    continue
                if prop is not None and prop.value and prop.value[0] == self.proc.pid and mapped:
                    self.window_id = w
                    break
            if self.window_id is not None:
                break
            time.sleep(0.1)
        if self.window_id is None:
            raise SetupError("the program's X window was not found")
        # No window manager: give the window the keyboard focus, so Qt makes it the active one.
        self.window_id.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def _listen_for_focus(self):
        def on_focus(event):
            if event.detail1 == 1:
                self.focus_events.append(event.source)
        self._on_focus = on_focus
        self._listener = Atspi.EventListener.new(on_focus)
        self._listener.register("object:state-changed:focused")

    # Reading ----------------------------------------------------------------------------

    def pump(self, seconds=0.0):
        """Handles the accessibility events that arrived, for at least the given time."""
        ctx = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while ctx.pending():
                ctx.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    def objects(self):
        """Every object of the program's window, in tree order."""
        self._check_alive()
        return walk(self.frame)

    def window_area(self):
        e = extents(self.frame)
        if e is None:
            raise SetupError("the window reports no extents")
        return e

    def wait_for(self, condition, timeout, what):
        """Polls condition() (which returns a true value when met) and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            self._check_alive()
            value = condition()
            if value:
                return value
            if time.monotonic() >= deadline:
                raise SetupError("timed out after %ds waiting for %s" % (timeout, what))
            time.sleep(0.15)

    def focused(self):
        """The object that last reported gaining the focus and still has it; when none did
        (the focus was already there before the listener started, or a key left it where it
        was), the object the tree says is focused; else None."""
        for obj in reversed(self.focus_events[-8:]):
            if "focused" in states(obj):
                return obj
        for obj in self.objects():
            if "focused" in states(obj):
                return obj
        return None

    # Typing -----------------------------------------------------------------------------

    def _keycode(self, key):
        keysym = self._XK.string_to_keysym(KEYSYMS.get(key.lower(), key))
        code = self.x.keysym_to_keycode(keysym)
        if not code:
            raise SetupError("no key code for %r" % key)
        return code

    def key(self, combo, settle=0.35):
        """Presses a key or a chord such as "ctrl+2", then waits until the focus moved (or
        settle seconds passed) and returns the focused object, or None."""
        from Xlib.ext import xtest
        self._check_alive()
        self.pump()
        before = len(self.focus_events)
        codes = [self._keycode(k) for k in combo.split("+")]
        for c in codes:
            xtest.fake_input(self.x, self._X.KeyPress, c)
        for c in reversed(codes):
            xtest.fake_input(self.x, self._X.KeyRelease, c)
        self.x.sync()
        deadline = time.monotonic() + settle
        while time.monotonic() < deadline:
            self.pump(0.01)
            if len(self.focus_events) > before:
                self.pump(0.03)  # the rest of a burst (focus out, then in)
                break
        return self.focused()

    def click(self, obj, settle=0.3):
        """Clicks the middle of obj with the pointer's left button, through XTest."""
        from Xlib.ext import xtest
        self._check_alive()
        e = extents(obj)
        if e is None or e[2] <= 0 or e[3] <= 0:
            raise SetupError("cannot click %s: it has no area on screen" % describe(obj))
        xtest.fake_input(self.x, self._X.MotionNotify, x=e[0] + e[2] // 2, y=e[1] + e[3] // 2)
        self.x.sync()
        self.pump(0.05)
        xtest.fake_input(self.x, self._X.ButtonPress, 1)
        xtest.fake_input(self.x, self._X.ButtonRelease, 1)
        self.x.sync()
        self.pump(settle)

    # Teardown ---------------------------------------------------------------------------

    def close(self):
        if self._listener is not None:
            try:
                self._listener.deregister("object:state-changed:focused")
            except Exception:
                pass
        if self.x is not None:
            try:
                self.x.close()
            except Exception:
                pass
        # The program first, then the buses, then the X server: each with its process group.
        for what, proc in reversed(self.groups):
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait(5)
            # Whatever the leader started (the accessibility bus, the registry daemon).
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if getattr(self, "log", None):
            self.log.close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False


def run(main):
    """Runs main(args) and turns a failure to set up into a failing exit with its reason."""
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the built emberloom program")
    parser.add_argument("--source", required=True, help="the source folder (for assets/data/recipes.json)")
    parser.add_argument("--dump", action="store_true", help="print the trees as they are walked")
    args = parser.parse_args()
    started = time.monotonic()
    try:
        failures = main(args)
    except SetupError as e:
        die("no accessibility tree to check: %s" % e)
    took = time.monotonic() - started
    if failures:
        print("\n%d check(s) failed (%.1fs):" % (len(failures), took), file=sys.stderr)
        for f in failures:
            print("\n- " + f, file=sys.stderr)
        sys.exit(1)
    print("all checks passed (%.1fs)" % took)
