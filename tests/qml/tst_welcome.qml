import QtQuick
import QtTest
import Emberloom

// The first-run welcome overlay: it covers the window and takes all input for three seconds,
// then stores the welcome flag and leaves.
AppTestCase {
    name: "Welcome"

    function test_not_shown_once_seen() {
        openApp(1100, 720)
        verify(App.welcomeSeen)
        compare(findChild(app.contentItem, "welcomeScreen"), null)
    }

    function test_covers_the_window_until_its_three_seconds_pass() {
        TestHarness.setWelcomeSeen(false)
        compare(TestHarness.storedOnDisk("welcomeSeen"), "false")
        const started = Date.now()
        openApp(1100, 720)

        const welcome = named("welcomeScreen")
        verify(isVisibleInWindow(welcome))
        compare(welcome.width, app.width)
        compare(welcome.height, app.height)
        verify(Qt.colorEqual(welcome.color, "#FFFFFF"))
        const timer = named("welcomeTimer", welcome)
        compare(timer.interval, 3000)
        verify(timer.running)
        verify(!timer.repeat)

        // The home tab is built beneath it, but clicks, the wheel and keys do not reach it.
        const die = named("surpriseButton", homeScreen())
        mouseClick(die)
        compare(Nav.depth, 0, "the die under the overlay did not open a recipe")
        mouseClick(named("navDestination1", named("navRail")))
        compare(Nav.currentTab, 0, "the rail under the overlay did not switch tabs")
        keyClick(Qt.Key_2, Qt.ControlModifier)
        compare(Nav.currentTab, 0, "a tab shortcut under the overlay did nothing")
        verify(!App.welcomeSeen)

        // It leaves on its own once its timer has fired, and not before.
        tryVerify(() => findChild(app.contentItem, "welcomeScreen") === null, 10000, "the overlay leaves")
        verify(Date.now() - started >= 2900, "the overlay stayed for its three seconds")
        verify(App.welcomeSeen)
        compare(TestHarness.storedOnDisk("welcomeSeen"), "true")

        // Now the program beneath takes input, the shortcuts included.
        mouseClick(named("navDestination1", named("navRail")))
        compare(Nav.currentTab, 1)
        keyClick(Qt.Key_3, Qt.ControlModifier)
        compare(Nav.currentTab, 2)
    }

    function test_removed_early_never_reports_done() {
        TestHarness.setWelcomeSeen(false)
        openApp(1100, 720)
        const timer = named("welcomeTimer", named("welcomeScreen"))
        verify(timer.running)
        // The flag becomes true by other means: the overlay goes at once, and its timer with it.
        TestHarness.setWelcomeSeen(true)
        settle()
        compare(findChild(app.contentItem, "welcomeScreen"), null)
        compare(named("welcomeLayer").item, null)
    }
}
