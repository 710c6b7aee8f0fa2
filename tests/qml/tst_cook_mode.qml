import QtQuick
import QtTest
import Emberloom

// Cook mode driven as the user drives it, by keys and clicks, and its timer dialog: the step
// shown, leaving, the screen kept awake exactly while the page is open, and a countdown from
// Start to its end on a clock the test moves.
AppTestCase {
    name: "CookMode"

    // Recipe 1 of the test catalogue: "Air fry for 16 minutes." then "Chill in ice water."
    function openCook(id) {
        openApp(1100, 720)
        Nav.push("/recipe/" + id + "/cook")
        settle()
        return named("cookModePage")
    }

    function counter() { return named("cookModeCounter").text }
    function stepText() { return named("cookStepText").text }

    // The timer dialog that is open, or null.
    function timerDialog() {
        const d = named("timerDialogHost").current
        return d !== null && d.opened ? d : null
    }

    function insideDialog(dialog, item) {
        for (let i = item; i; i = i.parent) {
            if (i === dialog.contentItem) return true
        }
        return false
    }

    function test_keys_page_through_the_steps_and_leave() {
        openCook("1")
        verify(TestHarness.keepAwakeHeld(), "the screen is kept awake while cook mode is open")
        compare(named("cookModeTitle").text, "Cook Mode · Easy-Peel Hard-Cooked Eggs")
        compare(counter(), "1 / 2")
        compare(stepText(), "Air fry for 16 minutes.")
        const forward = named("cookModeForward")
        verify(forward.activeFocus, "the page opens with the keyboard on Next")
        verify(!named("cookModePrev").enabled)

        keyClick(Qt.Key_Right)
        compare(counter(), "2 / 2")
        compare(stepText(), "Chill in ice water.")
        compare(forward.text, "Done!")
        compare(named("cookModeProgress").children[0].width, named("cookModeProgress").width)
        keyClick(Qt.Key_Right)  // forward keys stop at the last step; only Done! leaves
        keyClick(Qt.Key_PageDown)
        compare(counter(), "2 / 2")
        compare(Nav.depth, 1)

        keyClick(Qt.Key_Left)
        compare(counter(), "1 / 2")
        keyClick(Qt.Key_Space)
        compare(counter(), "2 / 2")
        keyClick(Qt.Key_PageUp)
        compare(counter(), "1 / 2")
        keyClick(Qt.Key_Left)  // nothing before the first step
        compare(counter(), "1 / 2")

        keyClick(Qt.Key_Escape)
        tryCompare(Nav, "depth", 0)
        tryVerify(() => !TestHarness.keepAwakeHeld(), 2000, "the screen may sleep again once cook mode is gone")
    }

    function test_buttons_page_through_and_done_leaves() {
        openCook("1")
        mouseClick(named("cookModeForward"))
        compare(counter(), "2 / 2")
        verify(named("cookModePrev").enabled)
        mouseClick(named("cookModePrev"))
        compare(counter(), "1 / 2")
        mouseClick(named("cookModeForward"))
        mouseClick(named("cookModeForward"))  // "Done!"
        tryCompare(Nav, "depth", 0)
        tryVerify(() => !TestHarness.keepAwakeHeld(), 2000)
        // Opened again, cook mode starts at the first step.
        Nav.push("/recipe/1/cook")
        settle()
        compare(counter(), "1 / 2")
    }

    function test_keyboard_leaving_prev_at_the_first_step_lands_on_next() {
        openCook("1")
        keyClick(Qt.Key_Right)
        const prev = named("cookModePrev")
        prev.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)  // presses Prev
        compare(counter(), "1 / 2")
        verify(named("cookModeForward").activeFocus, "the keyboard moves on when Prev is disabled")
    }

    function test_t_opens_the_steps_timer_and_escape_closes_it_first() {
        openCook("1")
        compare(named("cookTimer0").text, "Timer: 16 minutes")
        keyClick(Qt.Key_T)
        tryVerify(() => timerDialog() !== null, 2000, "T opens the step's timer")
        const dialog = timerDialog()
        compare(named("timerTitle", dialog.contentItem).text, "16 minutes")
        compare(named("timerDisplay", dialog.contentItem).text, "16:00")
        // The dialog is modal: the page's keys do not reach the steps beneath it.
        keyClick(Qt.Key_Right)
        compare(counter(), "1 / 2")

        // Tab goes round the dialog's buttons and never to the page beneath.
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_Tab)
            verify(insideDialog(dialog, app.activeFocusItem), "Tab " + (i + 1) + " stays in the dialog")
        }

        keyClick(Qt.Key_Escape)
        tryVerify(() => timerDialog() === null, 2000, "Escape closes the dialog")
        compare(Nav.depth, 1, "and leaves cook mode open")
        // The keyboard is back on the page: on the second step, which has no timer, T does
        // nothing.
        keyClick(Qt.Key_Right)
        compare(counter(), "2 / 2")
        keyClick(Qt.Key_T)
        wait(50)
        verify(timerDialog() === null)
    }

    function test_countdown_from_start_to_the_end() {
        openCook("1")
        mouseClick(named("cookTimer0"))
        tryVerify(() => timerDialog() !== null, 2000)
        const dialog = timerDialog()
        // The fakes count over the whole run.
        const played = TestHarness.alertsPlayed()
        const attention = TestHarness.attentionRequests()
        const start = named("timerStart", dialog.contentItem)
        const display = named("timerDisplay", dialog.contentItem)
        verify(start.activeFocus, "the dialog opens with the keyboard on Start")
        compare(start.text, "Start")
        keyClick(Qt.Key_Space)
        compare(start.text, "Running…")
        verify(!start.enabled)
        verify(!shown("timerDoneLine", dialog.contentItem))

        TestHarness.advanceSteadyClock(1)
        dialog.timer.tick()
        compare(display.text, "15:59")
        TestHarness.advanceSteadyClock(16 * 60 - 8)
        dialog.timer.tick()
        compare(display.text, "0:07")
        compare(TestHarness.alertsPlayed(), played)
        TestHarness.advanceSteadyClock(7)
        dialog.timer.tick()
        compare(display.text, "\u2713")
        verify(shown("timerDoneLine", dialog.contentItem))
        compare(TestHarness.alertsPlayed(), played + 1)
        compare(TestHarness.attentionRequests(), attention, "the window is in front")
        verify(!start.enabled)

        mouseClick(named("timerReset", dialog.contentItem))
        compare(display.text, "16:00")
        verify(start.enabled)

        // Closed while running: nothing sounds later, and the next dialog starts afresh.
        mouseClick(start)
        mouseClick(named("timerClose", dialog.contentItem))
        tryVerify(() => timerDialog() === null, 2000)
        TestHarness.advanceSteadyClock(3600)
        wait(1100)  // a ticker left behind would have fired by now
        compare(TestHarness.alertsPlayed(), played + 1)
        mouseClick(named("cookTimer0"))
        tryVerify(() => timerDialog() !== null, 2000)
        compare(named("timerDisplay", timerDialog().contentItem).text, "16:00")
    }

    function test_a_timer_opened_by_another_screen() {
        openApp(1100, 720)
        const played = TestHarness.alertsPlayed()
        Timers.open(0, "Now")
        tryVerify(() => timerDialog() !== null, 2000)
        const dialog = timerDialog()
        compare(named("timerDisplay", dialog.contentItem).text, "\u2713")
        verify(shown("timerDoneLine", dialog.contentItem))
        verify(!named("timerStart", dialog.contentItem).enabled)
        compare(TestHarness.alertsPlayed(), played, "no minutes: finished at once, without a sound")
    }

    function test_unknown_recipe_shows_an_empty_page() {
        openCook("999")
        verify(shown("cookModeNotFound"))
        verify(!shown("cookModeForward"))
        mouseClick(named("backButton", named("cookModeNotFound")))
        tryCompare(Nav, "depth", 0)
    }
}
