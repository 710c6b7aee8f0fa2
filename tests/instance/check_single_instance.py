"""One program per data folder, checked with real processes on a virtual X server.

- A second start over the same data folder hands over to the running program, which raises
  its window above the others, and ends with 0 at once.
- Two starts in the same millisecond: one runs, the other hands over and ends with 0.
- A start that cannot reach the running program (another runtime folder) runs without
  writing the store and says so.
- The developer screen tool, over its own temporary store, runs beside the program.

Needs Xvfb and Debian's python3-xlib: run it with /usr/bin/python3.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay

START_TIMEOUT = 90    # seconds for a window to show on a busy machine
HANDOVER_TIMEOUT = 30  # seconds for a second start to end


def fail(message):
    print("FAIL: " + message, file=sys.stderr, flush=True)
    sys.exit(1)


class World:
    def __init__(self, program):
        self.program = os.path.abspath(program)
        self.tmp = tempfile.mkdtemp(prefix="emberloom-instance-")
        self.procs = []
        self.xvfb = None
        self.x = None

    def start_x(self):
        # A display of our own: the first number with neither a lock nor a socket left behind
        # (a socket without its server makes Xvfb give up on that number).
        for number in range(150, 400):
            if os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
                continue
            self.display = ":%d" % number
            self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                                          "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         start_new_session=True)
            deadline = time.monotonic() + 20
            while self.xvfb.poll() is None and time.monotonic() < deadline:
                try:
                    self.x = xdisplay.Display(self.display)
                    return
                except Exception:
                    time.sleep(0.2)
            self.xvfb.kill()
            self.xvfb.wait()
        fail("no virtual X server could be started")

    def folder(self, name):
        path = os.path.join(self.tmp, name)
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def env(self, data="data", runtime="runtime"):
        base = {k: v for k, v in os.environ.items()
                if not k.startswith(("QT_", "QML", "QSG_", "DBUS_", "XDG_", "WAYLAND"))}
        base.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LIBGL_ALWAYS_SOFTWARE="1", LANG="C.UTF-8",
                    HOME=self.folder("home"), XDG_DATA_HOME=self.folder(data),
                    XDG_RUNTIME_DIR=self.folder(runtime), XDG_CONFIG_HOME=self.folder("config"),
                    XDG_CACHE_HOME=self.folder("cache"))
        return base

    def log(self, name):
        return os.path.join(self.tmp, name + ".log")

    def spawn(self, name, env, argv=None):
        out = open(self.log(name), "wb")
        proc = subprocess.Popen(argv or [self.program], env=env, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.STDOUT, start_new_session=True)
        proc.name = name
        self.procs.append(proc)
        return proc

    def spawn_together(self, names, env):
        """Starts the program twice at the same instant: both children wait on one pipe and
        exec as soon as it closes."""
        r, w = os.pipe()
        procs = []
        for name in names:
            out = open(self.log(name), "wb")
            pid = os.fork()
            if pid == 0:
                os.setsid()
                os.close(w)
                os.dup2(out.fileno(), 1)
                os.dup2(out.fileno(), 2)
                os.read(r, 1)  # returns when the parent closes the pipe
                try:
                    os.execve(self.program, [self.program], env)
                finally:
                    os._exit(127)
            procs.append(Child(pid, name))
        os.close(r)
        os.close(w)
        self.procs.extend(procs)
        return procs

    def output(self, name):
        with open(self.log(name), "rb") as f:
            return f.read().decode(errors="replace")

    def windows_of(self, pid):
        """The program's mapped top-level windows, bottom to top."""
        atom = self.x.intern_atom("_NET_WM_PID")
        found = []
        for w in self.x.screen().root.query_tree().children:
            try:
                prop = w.get_full_property(atom, X.AnyPropertyType)
                if prop and prop.value[0] == pid and w.get_attributes().map_state == X.IsViewable:
                    found.append(w)
            except Exception:
                pass
        return found

    def stacking(self):
        return [w.id for w in self.x.screen().root.query_tree().children]

    def wait_for_window(self, proc):
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            if proc.poll() is not None:
                fail("%s ended with %s before showing a window:\n%s" % (proc.name, proc.returncode, self.output(proc.name)))
            found = self.windows_of(proc.pid)
            if found:
                return found[0]
            time.sleep(0.2)
        fail("%s showed no window within %ds" % (proc.name, START_TIMEOUT))

    def close(self):
        for proc in self.procs:
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait()
        if self.xvfb:
            self.xvfb.kill()
            self.xvfb.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)


class Child:
    """A forked child with the small part of Popen's interface that the checks use."""

    def __init__(self, pid, name):
        self.pid, self.name, self.returncode = pid, name, None

    def poll(self):
        if self.returncode is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.returncode = os.waitstatus_to_exitcode(status)
        return self.returncode

    def wait(self, timeout=None):
        deadline = None if timeout is None else time.monotonic() + timeout
        while self.poll() is None:
            if deadline is not None and time.monotonic() > deadline:
                raise subprocess.TimeoutExpired(self.name, timeout)
            time.sleep(0.05)
        return self.returncode


def expect_handover(world, proc):
    try:
        code = proc.wait(timeout=HANDOVER_TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("%s did not end within %ds:\n%s" % (proc.name, HANDOVER_TIMEOUT, world.output(proc.name)))
    if code != 0:
        fail("%s ended with %s:\n%s" % (proc.name, code, world.output(proc.name)))
    if world.windows_of(proc.pid):
        fail("%s showed a window before handing over" % proc.name)


def stop(proc):
    os.killpg(proc.pid, signal.SIGTERM)
    proc.wait(timeout=30)


def check_second_start_raises_the_first(world):
    first = world.spawn("first", world.env())
    window = world.wait_for_window(first)
    # A window of someone else's over the program's.
    screen = world.x.screen()
    cover = screen.root.create_window(0, 0, 1280, 800, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                                      background_pixel=screen.black_pixel)
    cover.map()
    world.x.sync()
    stacking = world.stacking()
    if stacking.index(cover.id) < stacking.index(window.id):
        fail("the covering window did not go over the program's")

    second = world.spawn("second", world.env())
    expect_handover(world, second)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        stacking = world.stacking()
        if stacking.index(window.id) > stacking.index(cover.id):
            break
        time.sleep(0.1)
    else:
        fail("the running program did not raise its window for the second start")
    if first.poll() is not None:
        fail("the first program ended when the second started")
    cover.destroy()
    world.x.sync()
    print("ok: a second start hands over, ends with 0 and the first raises its window", flush=True)
    return first


def check_screen_tool_runs_beside(world, tool):
    png = os.path.join(world.tmp, "screen.png")
    env = world.env()
    env.update(QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software")
    proc = world.spawn("screen tool", env, [tool, "--render", png, "--settle", "100"])
    try:
        code = proc.wait(timeout=START_TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the screen tool did not finish beside the running program")
    if code != 0 or not os.path.getsize(png):
        fail("the screen tool failed beside the running program (%s):\n%s" % (code, world.output("screen tool")))
    print("ok: the screen tool renders while the program runs", flush=True)


def check_unreachable_copy_is_read_only(world):
    # The running program wrote the store once its welcome overlay ended by itself.
    store = os.path.join(world.folder("data"), "Emberloom", "preferences.json")
    deadline = time.monotonic() + 30
    while not os.path.exists(store) and time.monotonic() < deadline:
        time.sleep(0.2)
    if not os.path.exists(store):
        fail("the running program never wrote its store")
    # A store whose welcome flag is not set: a copy that could write would set it when its own
    # welcome overlay ends, three seconds after it shows.
    with open(store, "w") as f:
        f.write('{"hlm_welcomeSeen": "false"}\n')
    before = open(store, "rb").read()
    # The same data folder, another runtime folder: the running program cannot be reached.
    apart = world.spawn("apart", world.env(runtime="runtime-apart"))
    world.wait_for_window(apart)
    deadline = time.monotonic() + 30
    while "changes are not saved" not in world.output("apart") and time.monotonic() < deadline:
        time.sleep(0.2)
    if "changes are not saved" not in world.output("apart"):
        fail("a copy that cannot reach the running program did not say it saves nothing:\n" + world.output("apart"))
    time.sleep(6)  # the copy's welcome overlay ends and marks itself seen, in memory only
    stop(apart)
    after = open(store, "rb").read()
    if before != after:
        fail("the read-only copy wrote the store:\nbefore: %r\nafter:  %r" % (before, after))
    print("ok: a copy that cannot reach the running one runs read-only and says so", flush=True)


def check_two_starts_at_once(world):
    a, b = world.spawn_together(["together-a", "together-b"], world.env(data="data-together"))
    deadline = time.monotonic() + START_TIMEOUT
    ended = None
    while time.monotonic() < deadline and ended is None:
        for proc in (a, b):
            if proc.poll() is not None:
                ended = proc
        time.sleep(0.1)
    if ended is None:
        fail("of two starts at the same moment, neither handed over:\n%s\n%s"
             % (world.output("together-a"), world.output("together-b")))
    if ended.returncode != 0:
        fail("%s ended with %s:\n%s" % (ended.name, ended.returncode, world.output(ended.name)))
    running = b if ended is a else a
    world.wait_for_window(running)
    if "changes are not saved" in world.output(running.name):
        fail("the program that runs came up read-only")
    print("ok: of two starts at the same moment one runs and the other hands over with 0", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--screen-tool")
    args = parser.parse_args()
    world = World(args.program)
    try:
        world.start_x()
        first = check_second_start_raises_the_first(world)
        if args.screen_tool:
            check_screen_tool_runs_beside(world, args.screen_tool)
        check_unreachable_copy_is_read_only(world)
        stop(first)
        check_two_starts_at_once(world)
    finally:
        world.close()


if __name__ == "__main__":
    main()
