"""A start never hands its command line to a program of another user, checked with real
processes under two users on a virtual X server: the program runs as this (root) user, a
listener of its own runs as `nobody`.

- No runtime folder, and the shared temporary folder taken by the other user (its
  "runtime-<user>" made first, a listener under the name the program would have used there):
  the start shows its window, the other user's listener receives nothing, and a second start
  still hands over to the first through the user's private folder under the cache folder.
- A listener under the expected name in a sound runtime folder that runs as another user
  (bound by this user, listening as `nobody`): the start checks the peer, sends nothing and
  shows its window.

Needs root (to run a process as `nobody`); without it, or without a `nobody` account, the
check is skipped with exit code 77. Needs Xvfb and Debian's python3-xlib: run it with
/usr/bin/python3.
"""

import argparse
import hashlib
import os
import pwd
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

from check_single_instance import World, expect_handover, fail, stop

SKIPPED = 77

# Listens on a local socket and confirms whatever comes, as the program would, then prints
# what it received. With "drop", the socket is bound as the starting user and listens as the
# given uid/gid, so the peer's credentials seen by a client are the other user's.
LISTENER = r"""
import os, socket, sys
path, mode, uid, gid = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
if mode == "shared":
    os.makedirs(os.path.join(os.path.dirname(path), "runtime-" + sys.argv[5]), mode=0o700)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
os.chmod(path, 0o777)
if mode == "drop":
    os.setgroups([])
    os.setgid(gid)
    os.setuid(uid)
server.listen(8)
print("listening as uid %d" % os.geteuid(), flush=True)
while True:
    conn, _ = server.accept()
    conn.settimeout(3)
    got = b""
    try:
        conn.sendall(b"1")
        while True:
            chunk = conn.recv(65536)
            if not chunk:
                break
            got += chunk
    except OSError:
        pass
    print("received %d bytes: %r" % (len(got), got[:200]), flush=True)
    conn.close()
"""


def bytes_handed(got):
    """The largest message the listener received."""
    return max([int(n) for n in re.findall(r"received (\d+) bytes", got)] or [0])


def socket_name(folder, data_folder):
    digest = hashlib.sha256(os.path.realpath(data_folder).encode()).hexdigest()[:24]
    return os.path.join(folder, "emberloom-%s.socket" % digest)


class Stranger:
    """A listener process of the other user."""

    def __init__(self, path, mode, other, as_other):
        kwargs = dict(user=other.pw_uid, group=other.pw_gid, extra_groups=[]) if as_other else {}
        me = pwd.getpwuid(os.geteuid()).pw_name
        self.proc = subprocess.Popen([sys.executable, "-I", "-c", LISTENER, path, mode, str(other.pw_uid),
                                      str(other.pw_gid), me], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     cwd="/", **kwargs)
        ready, _, _ = select.select([self.proc.stdout], [], [], 30)
        line = self.proc.stdout.readline().decode() if ready else ""
        if "listening as uid %d" % other.pw_uid not in line:
            self.proc.kill()
            fail("the other user's listener did not start: %r %s" % (line, self.proc.stdout.read().decode()))

    def received(self):
        self.proc.kill()
        self.proc.wait()
        return self.proc.stdout.read().decode()


def check_shared_folder_taken(world, other, shared):
    env = world.env(data="data-shared")
    del env["XDG_RUNTIME_DIR"]
    env["TMPDIR"] = shared
    stranger = Stranger(socket_name(shared, os.path.join(world.folder("data-shared"), "Emberloom")), "shared",
                        other, as_other=True)
    try:
        first = world.spawn("without runtime folder", env)
        world.wait_for_window(first)
    finally:
        got = stranger.received()
    if bytes_handed(got):
        fail("the start handed its command line to another user's listener:\n" + got)
    folder = os.path.join(world.folder("cache"), "Emberloom", "instance")
    mode = os.stat(folder).st_mode & 0o777
    if mode != 0o700:
        fail("the private socket folder %s has mode %o" % (folder, mode))
    second = world.spawn("second without runtime folder", env)
    expect_handover(world, second)
    stop(first)
    print("ok: without a runtime folder the start ignores another user's listener in the shared folder"
          " and hands over through a private folder", flush=True)


def check_listener_of_another_user(world, other):
    env = world.env(data="data-peer", runtime="runtime-peer")
    name = socket_name(world.folder("runtime-peer"), os.path.join(world.folder("data-peer"), "Emberloom"))
    stranger = Stranger(name, "drop", other, as_other=False)
    try:
        proc = world.spawn("beside another user's listener", env)
        world.wait_for_window(proc)
    finally:
        got = stranger.received()
    if bytes_handed(got):
        fail("the start sent its command line to a listener of another user:\n" + got)
    stop(proc)
    print("ok: a listener of another user under the expected name gets nothing and the start runs", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("SKIP: a second user's process needs root to start (run as root to check)", flush=True)
        sys.exit(SKIPPED)
    try:
        other = pwd.getpwnam("nobody")
    except KeyError:
        print("SKIP: no 'nobody' account to run the other user's listener as", flush=True)
        sys.exit(SKIPPED)
    world = World(args.program)
    # A folder shared by all users, like /tmp (sticky, writable by everyone).
    shared = tempfile.mkdtemp(prefix="emberloom-shared-")
    os.chmod(shared, 0o1777)
    try:
        world.start_x()
        check_shared_folder_taken(world, other, shared)
        check_listener_of_another_user(world, other)
    finally:
        world.close()
        shutil.rmtree(shared, ignore_errors=True)


if __name__ == "__main__":
    main()
