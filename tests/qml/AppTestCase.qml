import QtQuick
import QtTest
import Emberloom

// A test case that opens the program's real main window over the test catalogue, with the
// state reset before every test, and a few helpers to find, click and type in it.
TestCase {
    id: base

    property var app: null

    when: windowShown

    function init() {
        TestHarness.reset()
    }

    // The main window at this logical size, shown, active and laid out.
    // The main window, made and not yet drawn.
    function createApp(width, height) {
        app = createTemporaryObject(mainWindow, base, {
            width: width === undefined ? 1100 : width,
            height: height === undefined ? 720 : height
        })
        verify(app !== null, "the main window was created")
        return app
    }

    function openApp(width, height) {
        createApp(width, height)
        app.requestActivate()
        tryVerify(() => app.active, 5000, "the main window becomes active")
        // The shell is built asynchronously after the first frame.
        tryVerify(() => { const l = findChild(app.contentItem, "shellLoader"); return l !== null && l.status === Loader.Ready },
                  5000, "the shell is built")
        settle()
        return app
    }

    // One of the dialogs the window loads after its first frame (share sheet, collection
    // picker): waits for them to be loaded.
    function windowDialog(name) {
        const loader = named("windowDialogs")
        tryVerify(() => loader.status === Loader.Ready, 5000, "the window's dialogs are loaded")
        return named(name, loader.item)
    }

    // Lets bindings, layouts and one frame catch up.
    function settle() {
        waitForRendering(app.contentItem)
        wait(0)
    }

    // The item with this objectName under `parent` (the window by default); fails if none.
    function named(name, parent) {
        const found = findChild(parent === undefined ? app.contentItem : parent, name)
        verify(found !== null, "an item named \"" + name + "\" is shown")
        return found
    }

    function shown(name, parent) {
        const found = findChild(parent === undefined ? app.contentItem : parent, name)
        return found !== null && found.visible && isVisibleInWindow(found)
    }

    function isVisibleInWindow(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible || i.opacity === 0) return false
        }
        return true
    }

    // Selects destination `index` on whichever navigation the shell shows.
    function clickTab(index) {
        const shell = named("appShell")
        const nav = shell.navigation === "bar" ? named("bottomNavBar") : named("navRail")
        mouseClick(named("navDestination" + index, nav))
        settle()
    }

    function homeScreen() { return named("homeScreen") }
    function searchScreen() { return named("searchScreen") }

    // Clicks into a field and types as the user does, one key at a time.
    function typeInto(field, text) {
        mouseClick(field)
        tryVerify(() => field.activeFocus, 2000, "the field has the keyboard focus")
        for (let i = 0; i < text.length; ++i) keyClick(text[i])
        settle()
    }

    function clearField(field) {
        mouseClick(field)
        tryVerify(() => field.activeFocus, 2000, "the field has the keyboard focus")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Backspace)
        settle()
    }

    // The recipe ids the grid shows, in order.
    function shownIds(grid) {
        const ids = []
        for (let i = 0; i < grid.recipes.count; ++i) ids.push(grid.recipes.idAt(i))
        return ids
    }

    Component {
        id: mainWindow
        Main {}
    }
}
