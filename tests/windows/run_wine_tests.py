#!/usr/bin/env python3
"""Runs the Windows program (the windows-cross build: emberloom.exe, its plug-ins and the
stand-in engine) under Wine on a headless X server, and checks what it does from the stand-in
engine's log: the window stays hidden until the first frame, its place at 96 and 144 DPI, the
title bar's theme from the user's app mode, the DPI change, the font change, the plug-ins and
their order, the arguments in UTF-8, closing, and the failures of the engine and the view.

    run_wine_tests.py BUILD_WINDOWS_DIR

Exits 77 (skipped) when Wine, xvfb-run or the cross build is missing, 1 when a check fails.
A fresh Wine prefix is made in a temporary folder for each run and removed afterwards.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
SCREEN = "-screen 0 2560x1600x24"
PERSONALIZE = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, condition, detail=""):
        if condition:
            self.passed += 1
            print(f"ok - {name}")
        else:
            self.failed += 1
            print(f"FAIL - {name}" + (f": {detail}" if detail else ""))


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def first_index(lines, prefix, start=0):
    for i in range(start, len(lines)):
        if lines[i].startswith(prefix):
            return i
    return -1


class Wine:
    def __init__(self, folder):
        self.folder = folder
        self.app = os.path.join(folder, "app")
        self.env = dict(os.environ)
        self.env.update({
            "WINEPREFIX": os.path.join(folder, "prefix"),
            "WINEDEBUG": "-all",
            # No Mono or Gecko installer at prefix creation; the program's desktop window
            # manager library is the test's own, beside the program.
            "WINEDLLOVERRIDES": "mscoree,mshtml=;dwmapi=n",
            "LC_ALL": "C.UTF-8",
            "HOME": folder,
        })
        for name in ("EMBERLOOM_STANDIN_LOG", "EMBERLOOM_STANDIN_SCRIPT", "EMBERLOOM_STANDIN_FAIL"):
            self.env.pop(name, None)

    def command(self, *arguments, timeout=120):
        return subprocess.run(["wine", *arguments], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)

    @staticmethod
    def windows_path(path):
        """The path as the program sees it: Wine's Z: drive is the root folder."""
        return "Z:" + path.replace("/", "\\")

    def reg_add(self, key, value, kind, data):
        self.command("reg", "add", key, "/v", value, "/t", kind, "/d", str(data), "/f")

    def reg_delete(self, key, value):
        self.command("reg", "delete", key, "/v", value, "/f")

    def run(self, name, arguments=(), script=(), fail=None, debugged=False):
        """Runs the program (under a debugger of the test's own when `debugged`); returns its exit
        code, standard error and the log's lines."""
        log = os.path.join(self.folder, f"{name}.log")
        env = dict(self.env)
        env["EMBERLOOM_STANDIN_LOG"] = log
        if script:
            env["EMBERLOOM_STANDIN_SCRIPT"] = "\n".join(script)
        if fail:
            env["EMBERLOOM_STANDIN_FAIL"] = fail
        try:
            program = [os.path.join(self.app, "emberloom.exe"), *arguments]
            if debugged:
                program = [os.path.join(self.app, "debug_launcher.exe"), self.windows_path(program[0])]
            done = subprocess.run(["wine", *program], env=env,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=90)
            code, stderr = done.returncode, done.stderr.decode("utf-8", "replace")
        except subprocess.TimeoutExpired:
            code, stderr = None, "(timed out)"
        lines = []
        if os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as file:
                lines = [line.rstrip("\r\n") for line in file]
        return code, stderr, lines


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    build = os.path.abspath(sys.argv[1])
    for tool in ("wine", "wineserver", "xvfb-run"):
        if shutil.which(tool) is None:
            skip(f"{tool} is not installed (scripts/setup.sh installs it)")
    if os.environ.get("EMBERLOOM_UNDER_XVFB") != "1":
        if not os.path.exists(os.path.join(build, "build.ninja")):
            if shutil.which("x86_64-w64-mingw32-g++-posix") is None:
                skip(f"no Windows cross build in {build}, and no MinGW-w64 compiler to make it "
                     "(scripts/setup.sh installs g++-mingw-w64-x86-64-posix)")
            source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
            configured = subprocess.run(["cmake", "--preset", "windows-cross"], cwd=source, capture_output=True,
                                        text=True)
            if configured.returncode != 0:
                print(configured.stdout[-4000:], configured.stderr[-4000:])
                print("configuring the Windows cross build failed")
                return 1
        # Bring the cross build up to date, then run again on a headless X server of its own.
        built = subprocess.run(["cmake", "--build", build], capture_output=True, text=True)
        if built.returncode != 0:
            print(built.stdout[-4000:], built.stderr[-4000:])
            print("the Windows cross build failed")
            return 1
        env = dict(os.environ, EMBERLOOM_UNDER_XVFB="1")
        return subprocess.run(["xvfb-run", "-a", "-s", SCREEN, sys.executable, os.path.abspath(__file__), build],
                              env=env).returncode

    checks = Checks()
    with tempfile.TemporaryDirectory(prefix="emberloom-wine-") as folder:
        wine = Wine(folder)
        os.makedirs(os.path.join(wine.app, "data"))
        for name in os.listdir(build):
            if name.endswith((".exe", ".dll")):
                shutil.copy2(os.path.join(build, name), wine.app)
        for name in ("dwmapi.dll", "debug_launcher.exe", "files_windows_check.exe", "share_sheet.dll"):
            shutil.copy2(os.path.join(build, "test-support", name), wine.app)

        started = time.monotonic()
        try:
            wine.command("wineboot", "--init", timeout=300)
            # Windows of their own, not placed by the X server's window manager.
            wine.reg_add(r"HKCU\Software\Wine\X11 Driver", "Managed", "REG_SZ", "N")
            wine.reg_add(PERSONALIZE, "AppsUseLightTheme", "REG_DWORD", 0)
            prefix_seconds = time.monotonic() - started
            print(f"# Wine prefix made in {prefix_seconds:.1f} s")
            run_checks(wine, checks)
        finally:
            subprocess.run(["wineserver", "-k"], env=wine.env, timeout=60)
            subprocess.run(["wineserver", "-w"], env=wine.env, timeout=60)
        print(f"# everything took {time.monotonic() - started:.1f} s")

    print(f"{checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 else 1


def run_checks(wine, checks):
    # The main run at 100 %, in dark app mode, with arguments that are not ASCII.
    arguments = ["--probe", "Grüße ✓ 日本"]
    pdf = os.path.join(wine.folder, "recipe.pdf")
    with open(pdf, "wb") as file:
        file.write(b"%PDF-1.4\n%%EOF\n")
    code, stderr, log = wine.run("main", arguments, script=[
        "state",
        "resources",
        "dpichanged|144|200|150|1700|1050",
        "theme|1",
        "theme|0",
        "theme|none",
        "fontchange",
        "call|emberloom.url_opener|openUrl|file:///C:/windows/notepad.exe",
        r"call|emberloom.url_opener|openUrl|C:\windows\notepad.exe",
        "call|emberloom.url_opener|openUrl|https://emberloom.app/x y",
        "call|emberloom.url_opener|openUrl",
        r"call|emberloom.share|shareText|Zeile 1\nZweite Zeile ✓|Betreff",
        "clipboard",
        r"call|emberloom.print|printPdf|C:\windows\notepad.exe|Job",
        "dismissdialog",
        "call|emberloom.file_dialog|openFile|Open a backup|Backups|*.json",
        "dismissdialog",
        f"call|emberloom.print|printPdf|{wine.windows_path(pdf)}|Rezept",
        "dismissdialog",
        f"call|emberloom.share|shareFile|{wine.windows_path(pdf)}|Rezept ✓.pdf",
        "acceptdialog",
        f"call|emberloom.share|shareFile|{wine.windows_path(pdf)}|Rezept ✓.pdf",
        "close",
    ])
    print("# main run:", *log, sep="\n#   ")
    checks.check("closing the window ends the program with exit code 0", code == 0, f"exit {code}, {stderr}")

    waiting = first_index(log, "SetNextFrameCallback:")
    drawn = first_index(log, "first frame drawn:")
    shown = first_index(log, "after the first-frame callback:")
    checks.check("the window is created hidden at (10, 10), 1280 × 720, with the view filling it",
                 waiting >= 0 and "window visible=0 rect=10,10,1280,720" in log[waiting]
                 and "focus=view" in log[waiting], log[waiting] if waiting >= 0 else "no SetNextFrameCallback")
    checks.check("the window is still hidden when the first frame has been drawn",
                 0 <= waiting < drawn and "window visible=0" in log[drawn])
    checks.check("the first-frame callback shows the window",
                 0 <= drawn < shown and "window visible=1" in log[shown])
    client = log[waiting].split("client=")[1].split()[0] if waiting >= 0 else "?"
    checks.check("the view is made at the size of the window's client area and fills it",
                 f"ViewControllerCreate: {client} engine=yes" in log
                 and f"view=0,0,{client.replace('x', ',')} " in log[waiting], client)

    registrars = [line.split(": ", 1)[1] for line in log if line.startswith("GetPluginRegistrar: ")]
    checks.check("the plug-ins are registered in order: file dialog, print, share, URL opener",
                 registrars == ["emberloom.file_dialog", "emberloom.print", "emberloom.share",
                                "emberloom.url_opener"], str(registrars))
    checks.check("the plug-ins are registered before the view is embedded and the frame awaited",
                 0 <= first_index(log, "SetMethodHandler: emberloom.url_opener.openUrl") < waiting)

    expected = [f'argument {i}: "{text}"' for i, text in enumerate(arguments)]
    checks.check("the command line's arguments reach the engine in UTF-8, without the program path",
                 [line for line in log if line.startswith("argument ")] == expected
                 and "arguments=2" in log[first_index(log, "EngineCreate:")])
    engine = log[first_index(log, "EngineCreate:")]
    checks.check("the engine is started with the data folder beside the program",
                 "\\app\\data assets=" in engine and engine.endswith(
                     "\\app\\data\\app.so arguments=2") and "\\app\\data\\icudtl.dat" in engine, engine)

    resources = {line.split(":", 1)[0][len("resource "):]: line.split(": ", 1)[1] for line in log
                 if line.startswith("resource ")}
    expected_resources = {
        "version": "1.5.0.2 type=1",  # VFT_APP
        "CompanyName": '"Emberloom Kitchen"', "FileDescription": '"Emberloom"', "FileVersion": '"1.5.0+2"',
        "InternalName": '"emberloom"', "LegalCopyright": '"© 2024 Emberloom Kitchen"',
        "OriginalFilename": '"emberloom.exe"', "ProductName": '"Emberloom"', "ProductVersion": '"1.5.0+2"',
        "icon 101": "yes",
    }
    checks.check("the program carries its version information and its icon group 101",
                 resources == expected_resources, str(resources))

    dwm = [(i, line) for i, line in enumerate(log) if line.startswith("DwmSetWindowAttribute:")]
    steps = {name: first_index(log, f"step {name}") for name in ("theme|1", "theme|0", "theme|none", "fontchange")}
    checks.check("dark app mode asks for the dark title bar when the window is created",
                 bool(dwm) and dwm[0][1] == "DwmSetWindowAttribute: attribute=20 value=1" and dwm[0][0] < waiting,
                 str(dwm))
    after = lambda step: [line for i, line in dwm if i > steps[step]]
    checks.check("a colourisation change reads the app mode again (light, then dark)",
                 after("theme|1")[:2] == ["DwmSetWindowAttribute: attribute=20 value=0",
                                          "DwmSetWindowAttribute: attribute=20 value=1"], str(after("theme|1")))
    checks.check("without the app mode value the title bar is left alone", after("theme|none") == [],
                 str(after("theme|none")))

    moved = first_index(log, "after dpichanged:")
    checks.check("a DPI change moves the window to the suggested rectangle and the view follows",
                 moved >= 0 and "rect=200,150,1500,900" in log[moved]
                 and log[moved].split("client=")[1].split()[0] == log[moved].split("view=0,0,")[1].split()[0]
                 .replace(",", "x"), log[moved] if moved >= 0 else "no DPI change logged")
    checks.check("the top-level window's messages are offered to the engine first",
                 0 <= first_index(log, "offered WM_DPICHANGED") < moved)
    checks.check("a change of the installed fonts reloads the engine's fonts",
                 first_index(log, "ReloadSystemFonts", steps["fontchange"]) > steps["fontchange"] >= 0)

    replies = [line for line in log if line.startswith("reply ")]
    checks.check("the URL opener refuses what is not an https or mailto address",
                 replies[:4] == ['reply emberloom.url_opener.openUrl: "refused"'] * 4, str(replies[:4]))
    checks.check("sharing a text puts it on the clipboard with Windows line ends",
                 'reply emberloom.share.shareText: "copied"' in replies
                 and r'clipboard: "Zeile 1\r\nZweite Zeile ✓"' in log, str(replies))
    checks.check("printing refuses a file that is not a PDF document",
                 'reply emberloom.print.printPdf: "failed"' in replies)
    checks.check("the file-open dialog opens and a cancelled dialog answers with no path",
                 "dialog dismissed" in log and 'reply emberloom.file_dialog.openFile: ""' in replies, str(replies))
    checks.check("the print dialog opens for a PDF document and answers when cancelled",
                 'reply emberloom.print.printPdf: "cancelled"' in replies, str(replies))
    # The save dialog starts in the user's documents folder, which Wine links to HOME.
    saved = os.path.join(wine.folder, "Rezept ✓.pdf")
    checks.check("sharing a file offers to save it: cancelled, nothing is written; confirmed, it is copied",
                 replies.count('reply emberloom.share.shareFile: "cancelled"') == 1
                 and 'reply emberloom.share.shareFile: "saved"' in replies and os.path.exists(saved)
                 and open(saved, "rb").read() == open(pdf, "rb").read(), str(replies))
    checks.check("closing destroys the engine's view", "ViewControllerDestroy" in log)
    checks.check("started without a debugger, the program opens no console of its own",
                 first_index(log, "ReattachOutput") < 0)

    # Under a debugger, without a console of its parent's: a console of its own receives the
    # standard streams, and the engine is told to write there.
    code, stderr, log = wine.run("debugged", script=["close"], debugged=True)
    reattached = first_index(log, "ReattachOutput:")
    checks.check("under a debugger the program opens a console, points its standard streams there and "
                 "tells the engine before starting it",
                 0 <= reattached < first_index(log, "EngineCreate:") and log[reattached].startswith(
                     "ReattachOutput: console window=yes stdout=console stderr=console"),
                 log[reattached] if reattached >= 0 else str(log[:3]))
    checks.check("under a debugger closing still ends the program with exit code 0", code == 0, f"exit {code}")

    # Failures: no engine, no view. The window is never shown and the program ends with 1.
    for fail in ("engine", "view"):
        code, stderr, log = wine.run(f"fail-{fail}", fail=fail)
        checks.check(f"without {'an engine' if fail == 'engine' else 'a view'} the program ends with exit code 1 "
                     "and says so on standard error",
                     code == 1 and "Failed to create view controller." in stderr.splitlines(),
                     f"exit {code}, stderr {stderr!r}")
        checks.check(f"without {'an engine' if fail == 'engine' else 'a view'} nothing is registered or shown",
                     first_index(log, "GetPluginRegistrar") < 0 and first_index(log, "first frame") < 0, str(log))

    # Windows' share sheet, where the system has one: the test's own stands in for it
    # (tests/windows/fake_share_sheet.cpp), registered as the system registers its classes.
    sheet_class = r"HKLM\Software\Microsoft\WindowsRuntime\ActivatableClassId" \
                  r"\Windows.ApplicationModel.DataTransfer.DataTransferManager"
    wine.reg_add(sheet_class, "DllPath", "REG_SZ", wine.windows_path(os.path.join(wine.app, "share_sheet.dll")))
    code, stderr, log = wine.run("share-sheet", script=[
        r"call|emberloom.share|shareText|Zeile 1\nZweite Zeile ✓|Betreff",
        "call|emberloom.share|shareText|Nur Text",
        "close",
    ])
    wine.command("reg", "delete", sheet_class, "/f")
    print("# share sheet run:", *log, sep="\n#   ")
    sheet = [line[len("share sheet: "):] for line in log if line.startswith("share sheet: ")]
    replies = [line for line in log if line.startswith("reply ")]
    checks.check("where Windows has a share sheet, a text is shared through it, not the clipboard",
                 replies == ['reply emberloom.share.shareText: "shown"'] * 2, str(replies))
    checks.check("the share sheet is asked for the program's top-level window, and the request handler "
                 "(an agile delegate of the event's type) is registered once",
                 [line for line in sheet if line.startswith(("GetForWindow", "add_DataRequested"))]
                 == ['GetForWindow top-level=1 visible=1 title="Emberloom"', "add_DataRequested agile=1"], str(sheet))
    answered = [line for line in sheet if line.startswith(("title", "text", "data request"))]
    checks.check("the data request is answered with the subject as title and the text with Windows line "
                 "ends; without a subject the title is the program's name",
                 answered == ['title "Betreff"', r'text "Zeile 1\r\nZweite Zeile ✓"', "data request answered 0x00000000",
                              'title "Emberloom"', 'text "Nur Text"', "data request answered 0x00000000"],
                 str(sheet))

    # The store's file operations on Windows (tests/windows/files_windows_check.cpp).
    try:
        done = wine.command(os.path.join(wine.app, "files_windows_check.exe"), timeout=120)
        output = done.stdout.decode("utf-8", "replace")
        code = done.returncode
    except subprocess.TimeoutExpired:
        output, code = "(timed out)", None
    print("# files_windows_check:", *output.splitlines(), sep="\n#   ")
    checks.check("the store's file operations hold on Windows (files_windows_check)",
                 code == 0 and "ok: 0 failed" in output, f"exit {code}")

    # 150 % (144 DPI), without an app mode value.
    wine.reg_delete(PERSONALIZE, "AppsUseLightTheme")
    for key in (r"HKCU\Control Panel\Desktop",
                r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"):
        wine.reg_add(key, "LogPixels", "REG_DWORD", 144)
    code, stderr, log = wine.run("dpi144", script=["state", "close"])
    print("# 144 DPI run:", *log, sep="\n#   ")
    waiting = first_index(log, "SetNextFrameCallback:")
    checks.check("at 144 DPI the window is created at (15, 15), 1920 × 1080",
                 "GetDpiForMonitor: 144" in log and waiting >= 0 and "rect=15,15,1920,1080" in log[waiting],
                 log[waiting] if waiting >= 0 else str(log))
    checks.check("without the app mode value no title bar theme is set",
                 first_index(log, "DwmSetWindowAttribute") < 0)
    checks.check("at 144 DPI closing ends the program with exit code 0", code == 0, f"exit {code}")


if __name__ == "__main__":
    sys.exit(main())
