import QtQuick
import QtTest
import Emberloom

// The home screen with the keyboard alone and with the mouse over a scrolled grid: one Tab
// stop per group with the arrow keys inside, a visible focus ring, Back by key and mouse
// button, and the app bar above whatever scrolls beneath it. Then a recipe from its card on:
// the page's Tab order, cook mode, and the timer, collection and share dialogs, each taking
// the keyboard inside and handing it back where it came from.
AppTestCase {
    name: "Keyboard"

    function grid() { return named("homeGrid", homeScreen()) }
    function chip(id) { return named("chip_" + id, homeScreen()) }
    function card(id) { return named("recipeCard_" + id, homeScreen()) }
    function ringShown(item) {
        const ring = findChild(item, "focusRing")
        return ring !== null && ring.visible
    }
    // The item lies wholly inside the area of `within` (on screen, not scrolled away).
    function wholyInside(item, within) {
        const p = item.mapToItem(within, 0, 0)
        return p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= within.width + 0.5 && p.y + item.height <= within.height + 0.5
    }
    function luminance(c) {
        const f = (v) => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    // Presses Tab until the focus is on `item` (at most `limit` times).
    function tabTo(item, limit) {
        for (let i = 0; i < (limit === undefined ? 30 : limit) && !item.activeFocus; ++i) keyClick(Qt.Key_Tab)
        verify(item.activeFocus, "Tab reaches " + item.objectName)
    }


    // The named control that has the keyboard (a control's inner item names its control).
    function focusName() {
        for (let i = app.activeFocusItem; i; i = i.parent) if (i.objectName !== "") return i.objectName
        return "(nothing)"
    }
    function within(item, parent) {
        for (let i = item; i; i = i.parent) if (i === parent) return true
        return false
    }
    // From a card on home into its recipe page, by keyboard.
    function openRecipeByKeyboard(id) {
        openApp(1100, 720)
        card(id).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        settle()
        compare(Nav.pages[Nav.depth - 1].location, "/recipe/" + id)
        tryVerify(() => named("backButton").activeFocus, 2000, "Back has the focus on open")
    }
    // Tabs from the page's focus to `name` (at most 40 times).
    function tabToName(name) {
        for (let i = 0; i < 40 && focusName() !== name; ++i) keyClick(Qt.Key_Tab)
        compare(focusName(), name, "Tab reaches " + name)
        return app.activeFocusItem
    }

    function test_the_search_field_has_the_focus_when_the_window_opens() {
        openApp(1100, 720)
        tryVerify(() => named("homeSearchField", homeScreen()).activeFocus, 2000)
        keyClick("b")
        compare(named("homeSearchField", homeScreen()).text, "b")
    }

    function test_the_app_bar_acts_over_a_scrolled_grid_data() {
        return [{ tag: "wide", width: 1100, height: 720 }, { tag: "narrow", width: 420, height: 800 }]
    }

    function test_the_app_bar_acts_over_a_scrolled_grid(data) {
        openApp(data.width, data.height)
        const g = grid()
        g.contentY = g.originY + g.contentHeight  // as far down as it goes
        g.returnToBounds()
        settle()
        verify(g.contentY > g.originY + 100, "the grid is scrolled")
        mouseClick(named("themeToggle"))
        compare(App.themeMode, "dark")
        compare(Nav.depth, 0, "no recipe opened under the bar")
        mouseClick(named("shoppingListButton"))
        compare(Nav.currentTabRoute, "saved")
        Nav.selectTabByRoute("home")
        settle()
        mouseClick(named("settingsButton"))
        compare(Nav.depth, 1)
        compare(Nav.pages[0].location, "/settings")
    }

    function test_back_by_key_and_mouse_button_data() {
        return [{ tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier },
                { tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier },
                { tag: "mouse back button", key: 0 }]
    }

    function test_back_by_key_and_mouse_button(data) {
        openApp(1100, 720)
        Nav.push("/settings")
        settle()
        compare(Nav.depth, 1)
        if (data.key !== 0) keyClick(data.key, data.modifiers)
        else mouseClick(app.contentItem, 300, 300, Qt.BackButton)
        settle()
        compare(Nav.depth, 0)
    }

    function test_icon_buttons_show_the_focus_ring() {
        openApp(1100, 720)
        for (const name of ["themeToggle", "shoppingListButton", "settingsButton"]) {
            const button = named(name)
            verify(!ringShown(button))
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(ringShown(button), name + " shows the ring")
        }
        // The ring reaches 3:1 against the page in both themes.
        const ring = findChild(named("settingsButton"), "focusRing")
        verify(contrast(ring.border.color, Theme.page) >= 3)
        App.setThemeMode("dark")
        verify(contrast(ring.border.color, Theme.page) >= 3)
    }

    function test_the_grid_is_one_tab_stop_with_arrows_inside() {
        openApp(1100, 720)
        const g = grid()
        const first = card("1")
        tabTo(first)
        verify(ringShown(first), "the card reached with Tab shows the ring")
        // Down goes to the card below, not to another column.
        keyClick(Qt.Key_Down)
        const below = card(g.recipes.idAt(g.columns))
        verify(below.activeFocus)
        verify(ringShown(below))
        keyClick(Qt.Key_End)
        const last = card(g.recipes.idAt(g.count - 1))
        verify(last.activeFocus)
        verify(wholyInside(last, g), "the last card is scrolled into view")
        keyClick(Qt.Key_Home)
        verify(first.activeFocus)
        // Tab leaves the grid: no other card takes it.
        keyClick(Qt.Key_Tab)
        verify(!first.activeFocus)
        for (let i = 0; i < g.count; ++i) verify(!card(g.recipes.idAt(i)).activeFocus, "card " + g.recipes.idAt(i) + " took the focus; tabIndex " + g.tabIndex + ", keyIndex " + g.keyIndex)
    }

    function test_enter_opens_a_card_and_back_returns_to_it() {
        openApp(1100, 720)
        const c = card("2")
        c.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        settle()
        compare(Nav.depth, 1)
        compare(Nav.pages[0].location, "/recipe/2")
        verify(named("backButton").activeFocus, "the page's first control has the focus")
        verify(!named("shellLoader").visible, "the covered shell leaves the screen")
        keyClick(Qt.Key_Escape)
        settle()
        compare(Nav.depth, 0)
        tryVerify(() => c.activeFocus, 2000, "the focus is back on the card")
    }

    function test_a_card_reads_as_it_shows() {
        TestHarness.setRating("1", 4)
        openApp(1100, 720)
        const c = card("1")
        compare(c.Accessible.name, c.name)
        const facts = c.Accessible.description
        for (const part of [c.pillText, c.timeLabel, c.tempText, "4"]) verify(facts.indexOf(part) >= 0, "the card's description names " + part)
        const heart = named("favoriteButton", c)
        verify(heart.Accessible.name.indexOf(c.name) >= 0, "the heart names its recipe")
        verify(heart.Accessible.name.indexOf(Messages.saveToFavorites) === 0)
    }

    function test_the_chip_row_is_one_stop_and_keeps_the_chosen_chip() {
        openApp(420, 800)
        const row = named("categoryChips", homeScreen())
        tabTo(chip("all"))
        // The arrow keys walk the row; each focused chip is scrolled into view.
        let last = chip("all")
        for (let i = 0; i < 8; ++i) keyClick(Qt.Key_Right)
        last = row.itemAtIndex(row.count - 1)
        verify(last.activeFocus)
        verify(wholyInside(last, row), "the focused chip is in view")
        // Space chooses it, and the focus stays on it.
        keyClick(Qt.Key_Space)
        settle()
        const chosen = row.itemAtIndex(row.count - 1)
        verify(chosen.selected)
        tryVerify(() => chosen.activeFocus, 2000, "the focus stays on the chosen chip")
        verify(ringShown(chosen))
    }

    function test_the_chosen_all_chip_shows_on_the_dark_page() {
        openApp(1100, 720)
        App.setThemeMode("dark")
        settle()
        const all = chip("all")
        verify(all.selected)
        verify(contrast(all.selectedColor, Theme.page) >= 3, "the chosen All chip stands out from the page")
        verify(contrast(named("chipLabel", all).color, all.selectedColor) >= 4.5, "and its label from the chip")
        App.setThemeMode("light")
        settle()
        verify(Qt.colorEqual(chip("all").selectedColor, "#1A1A1A"), "the light theme keeps its near-black")
    }

    function test_filled_button_text_reads_at_four_and_a_half_to_one() {
        openApp(1100, 720)
        Nav.push("/no/such/page")
        settle()
        const button = named("errorHomeButton")
        for (const mode of ["light", "dark"]) {
            App.setThemeMode(mode)
            settle()
            verify(contrast(button.contentItem.color, Theme.primary) >= 4.5, mode)
        }
    }

    function test_an_empty_result_at_start_keeps_the_gap_above_the_field() {
        TestHarness.setHomeQuery("zzz")
        openApp(1100, 720)
        const g = grid()
        compare(g.count, 0)
        const field = named("homeSearchField", homeScreen())
        compare(Math.round(field.mapToItem(g, 0, 0).y), 16)
    }

    // Tab goes once round the page in reading order: the header, the temperature pill, the
    // servings as one stop, the ingredients as one stop, each timer chip, the stars as one
    // stop, the note, the row of buttons, and back to Back. Every stop shows its ring.
    function test_tab_walks_the_recipe_page_in_reading_order() {
        openRecipeByKeyboard("2")
        const trail = ["backButton"]
        for (let i = 0; i < 40; ++i) {
            keyClick(Qt.Key_Tab)
            const name = focusName()
            if (name === "backButton") break
            if (name !== trail[trail.length - 1] || name !== "timerChip") trail.push(name)
            const control = app.activeFocusItem
            if (name !== "noteField") verify(ringShown(control), name + " shows the focus ring")
            verify(within(control, named("recipePage")), name + " lies on the recipe page")
        }
        compare(trail, ["backButton", "headerFavorite", "headerCollection", "headerShare",
                        "temperaturePill", "servings4", "addAllButton", "ingredient0", "timerChip",
                        "star1", "noteField", "saveNoteButton",
                        "cookModeButton", "recipeFavoriteButton", "printButton", "pdfButton",
                        "shareButton", "collectionButton"])
        compare(focusName(), "backButton", "Tab comes round to Back")
        // Shift+Tab goes the same way backward.
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(focusName(), "collectionButton")
    }

    // Enter and Space act on the page's controls as a click does.
    function test_enter_and_space_act_on_the_recipe_page() {
        openRecipeByKeyboard("2")
        keyClick(Qt.Key_Tab)
        compare(focusName(), "headerFavorite")
        keyClick(Qt.Key_Space)
        verify(TestHarness.isFavorite("2"), "Space on the heart saves the recipe")
        tabToName("ingredient0")
        keyClick(Qt.Key_Down)
        compare(focusName(), "ingredient1")
        keyClick(Qt.Key_Return)
        compare(TestHarness.shoppingLines().length, 1, "Enter on a row puts its line on the list")
        tabToName("star1")
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(focusName(), "star3")
        keyClick(Qt.Key_Space)
        compare(TestHarness.rating("2"), 3)
        for (let k = 1; k <= 5; ++k) {
            compare(named("star" + k).filled, k <= 3, "star " + k + " shows the rating")
            compare(named("star" + k).checked, k === 3, "only the star given reads as chosen")
        }
        tabToName("noteField")
        for (const c of "crisp") keyClick(c)
        keyClick(Qt.Key_Tab)
        compare(focusName(), "saveNoteButton", "Tab leaves the note for its button")
        keyClick(Qt.Key_Return)
        compare(TestHarness.storedNote("2"), "crisp")
        verify(named("saveNoteButton").activeFocus, "the keyboard stays on the button")
        tabToName("recipeFavoriteButton")
        keyClick(Qt.Key_Return)
        verify(!TestHarness.isFavorite("2"), "Enter on the heart button takes the recipe out again")
    }

    // A dialog opened from the page takes the keyboard inside, keeps Tab inside it, closes
    // with Escape and gives the keyboard back to the control that opened it.
    function test_the_timer_dialog_by_keyboard() {
        openRecipeByKeyboard("2")
        const chip = tabToName("timerChip")
        keyClick(Qt.Key_Return)
        const host = named("timerDialogHost")
        tryVerify(() => host.current !== null && host.current.opened, 2000, "Enter on the chip opens the timer")
        const dialog = host.current
        verify(within(app.activeFocusItem, dialog.contentItem), "the keyboard is inside the dialog, on " + focusName())
        compare(focusName(), "timerStart")
        const seen = {}
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_Tab)
            verify(within(app.activeFocusItem, dialog.contentItem), "Tab " + (i + 1) + " stays in the dialog, not on " + focusName())
            verify(ringShown(app.activeFocusItem), focusName() + " shows the focus ring")
            seen[focusName()] = true
        }
        verify(seen["timerStart"] && seen["timerReset"] && seen["timerClose"], "Tab goes round Start, Reset and Close: " + Object.keys(seen))
        keyClick(Qt.Key_Escape)
        tryVerify(() => host.current === null, 2000, "Escape closes the dialog")
        tryVerify(() => chip.activeFocus, 2000, "the keyboard is back on the chip")
        compare(Nav.depth, 1, "Escape closed only the dialog")
    }

    function test_the_collection_picker_by_keyboard() {
        openRecipeByKeyboard("2")
        const opener = tabToName("collectionButton")
        keyClick(Qt.Key_Return)
        const picker = windowDialog("collectionPicker")
        tryVerify(() => picker.opened, 2000, "Enter opens the picker")
        const field = named("collectionNameField", picker.contentItem)
        tryVerify(() => field.activeFocus, 2000, "with no collections the name field has the keyboard")
        for (const c of "Brunch") keyClick(c)
        keyClick(Qt.Key_Return)
        settle()
        compare(TestHarness.collections().length, 1, "Enter in the field adds the collection")
        compare(TestHarness.collections()[0].recipeIds, ["2"])
        for (let i = 0; i < 5; ++i) {
            keyClick(Qt.Key_Tab)
            verify(within(app.activeFocusItem, picker.contentItem), "Tab " + (i + 1) + " stays in the picker, not on " + focusName())
        }
        // Space on the row unticks it, from the keyboard alone.
        for (let i = 0; i < 5 && focusName() !== "collectionRows"; ++i) keyClick(Qt.Key_Tab)
        compare(focusName(), "collectionRows")
        keyClick(Qt.Key_Space)
        compare(TestHarness.collections()[0].recipeIds, [])
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.visible, 2000, "Escape closes the picker")
        tryVerify(() => opener.activeFocus, 2000, "the keyboard is back on the button that opened it, not on " + focusName())
        compare(Nav.depth, 1)
        // The header's button opens it as well and gets the keyboard back.
        const header = named("headerCollection")
        header.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => picker.opened, 2000)
        tryVerify(() => within(app.activeFocusItem, picker.contentItem), 2000, "the keyboard is inside the picker")
        keyClick(Qt.Key_Escape)
        tryVerify(() => header.activeFocus, 2000, "the keyboard is back on the header button, not on " + focusName())
    }

    function test_the_share_dialog_by_keyboard() {
        openRecipeByKeyboard("2")
        const opener = tabToName("shareButton")
        keyClick(Qt.Key_Return)
        compare(TestHarness.sharedSubjects(), ["Cinnamon French Toast Sticks"], "Enter shares the recipe")
        // The desktop's share service opens the program's sheet; the test's service only
        // records, so the sheet is opened here as that service does, over the page.
        const sheet = windowDialog("shareDialog")
        sheet.openFor("Cinnamon French Toast Sticks", "text")
        tryVerify(() => sheet.opened, 2000, "the share sheet opens")
        tryVerify(() => focusName() === "shareCopy", 2000, "the first action has the keyboard")
        for (let i = 0; i < 5; ++i) {
            keyClick(Qt.Key_Tab)
            verify(within(app.activeFocusItem, sheet.contentItem), "Tab " + (i + 1) + " stays in the sheet, not on " + focusName())
            verify(ringShown(app.activeFocusItem), focusName() + " shows the focus ring")
        }
        keyClick(Qt.Key_Escape)
        tryVerify(() => !sheet.visible, 2000, "Escape closes the sheet")
        tryVerify(() => opener.activeFocus, 2000, "the keyboard is back on Share, not on " + focusName())
    }

    // Cook mode from the page's button: the keys move through the steps, T opens the step's
    // timer, Tab reaches its buttons, Escape leaves and the keyboard is back on the button.
    function test_cook_mode_by_keyboard() {
        openRecipeByKeyboard("1")
        const opener = tabToName("cookModeButton")
        keyClick(Qt.Key_Return)
        settle()
        compare(Nav.depth, 2)
        const counter = () => named("cookModeCounter").text
        compare(counter(), "1 / 2")
        const forth = [Qt.Key_Right, Qt.Key_Space, Qt.Key_PageDown]
        const back = [Qt.Key_Left, Qt.Key_PageUp]
        for (const key of forth) {
            keyClick(key)
            compare(counter(), "2 / 2", "key " + key + " goes forward")
            keyClick(back[0])
            compare(counter(), "1 / 2")
        }
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_PageUp)
        compare(counter(), "1 / 2", "PageUp goes back")

        // T opens the step's first timer; the keyboard comes back to cook mode after it.
        keyClick(Qt.Key_T)
        const host = named("timerDialogHost")
        tryVerify(() => host.current !== null && host.current.opened, 2000, "T opens the timer")
        verify(within(app.activeFocusItem, host.current.contentItem), "the keyboard is in the timer")
        keyClick(Qt.Key_Escape)
        tryVerify(() => host.current === null, 2000)
        keyClick(Qt.Key_Right)
        compare(counter(), "2 / 2", "the step keys work again after the timer")
        keyClick(Qt.Key_Left)

        // Tab reaches every button of the page, each with its ring.
        const stops = {}
        for (let i = 0; i < 8; ++i) {
            keyClick(Qt.Key_Tab)
            verify(within(app.activeFocusItem, named("cookModePage")), "Tab stays in cook mode, not on " + focusName())
            verify(ringShown(app.activeFocusItem), focusName() + " shows the focus ring")
            stops[focusName()] = true
        }
        for (const name of ["backButton", "cookTimer0", "cookModeForward"])
            verify(stops[name], "Tab reaches " + name + ": " + Object.keys(stops))
        // Enter on the timer button opens it as well, and the keyboard returns to it.
        const timerButton = tabToName("cookTimer0")
        keyClick(Qt.Key_Return)
        tryVerify(() => host.current !== null && host.current.opened, 2000)
        const dialog = host.current
        keyClick(Qt.Key_Escape)
        tryVerify(() => timerButton.activeFocus, 2000, "the keyboard is back on the timer button, not on " + focusName())
        tryVerify(() => !dialog.visible, 2000, "the dialog has gone")

        keyClick(Qt.Key_Escape)
        settle()
        compare(Nav.depth, 1, "Escape leaves cook mode")
        tryVerify(() => opener.activeFocus, 2000, "the keyboard is back on Start Cook Mode, not on " + focusName())
    }

    SignalSpy { id: heard; target: Announce; signalName: "announced" }

    // The focused item is a control a reader can name (a button, a field, a list), not a
    // scope or a page that leaves the next Tab to start over.
    function onAControl() {
        const f = app.activeFocusItem
        return f !== null && (f.focusPolicy !== undefined || f.cursorPosition !== undefined || f.currentIndex !== undefined)
    }
    function ancestorNamed(item, name) {
        for (let i = item; i; i = i.parent) if (i.objectName === name) return i
        return null
    }

    // Where the program moves the focus itself, the ring shows while the keyboard is in use:
    // a page's first control, Next when cook mode opens, Start and then Reset in the timer.
    // Opened with the mouse, nothing shows a ring.
    function test_the_program_moves_the_focus_with_its_ring() {
        openRecipeByKeyboard("1")
        verify(ringShown(named("backButton")), "Back shows its ring on a page opened by keyboard")
        tabToName("cookModeButton")
        keyClick(Qt.Key_Return)
        settle()
        const forward = named("cookModeForward")
        tryVerify(() => forward.activeFocus, 2000, "Next has the keyboard")
        verify(ringShown(forward), "Next shows its ring when cook mode opens by keyboard")
        for (let i = 0; i < 8 && !shown("cookTimer0"); ++i) keyClick(Qt.Key_Right)
        keyClick(Qt.Key_T)
        const host = named("timerDialogHost")
        tryVerify(() => host.current !== null && host.current.opened, 2000, "T opens the step's timer")
        const start = named("timerStart", host.current.contentItem)
        tryVerify(() => start.activeFocus, 2000)
        verify(ringShown(start), "Start shows its ring")
        keyClick(Qt.Key_Space)
        const reset = named("timerReset", host.current.contentItem)
        tryVerify(() => reset.activeFocus, 2000, "running, the keyboard moves to Reset")
        verify(ringShown(reset), "Reset shows its ring")
        keyClick(Qt.Key_Escape)
        tryVerify(() => host.current === null, 2000)
        verify(ringShown(app.activeFocusItem), "back in cook mode the ring shows on " + focusName())
        wait(300)  // the dialog's closing
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Escape)
        settle()
        compare(Nav.depth, 0)

        // With the mouse, the page opens without a ring.
        mouseClick(card("2"))
        settle()
        tryVerify(() => named("backButton").activeFocus, 2000)
        verify(!ringShown(named("backButton")), "no ring after a click")
    }

    // Ctrl+4 leaves the keyboard on the chosen segment; "Clear checked" goes away with the
    // items it cleared and leaves the keyboard on the list, or on the segments when nothing is
    // left; so does "Clear list".
    function test_the_focus_goes_on_to_what_comes_next_data() {
        return [{ tag: "items left", items: 4, checked: 2, button: "clearChecked", left: 2, focus: "openItems" },
                { tag: "all ticked", items: 2, checked: 2, button: "clearChecked", left: 0, focus: "segment_shopping" },
                { tag: "clear list", items: 3, checked: 1, button: "clearList", left: 0, focus: "segment_shopping" }]
    }

    function test_the_focus_goes_on_to_what_comes_next(data) {
        TestHarness.addShoppingItems(data.items, data.checked)
        TestHarness.setSavedTab("shopping")
        openApp(1100, 720)
        keyClick(Qt.Key_4, Qt.ControlModifier)
        settle()
        tryVerify(() => focusName() === "segment_shopping", 2000, "Ctrl+4 leaves the keyboard on the segment, not on " + focusName())
        verify(ringShown(app.activeFocusItem))
        tabToName(data.button)
        keyClick(Qt.Key_Return)
        settle()
        compare(TestHarness.shoppingItems().length, data.left)
        tryVerify(() => focusName() === data.focus, 2000, "the keyboard goes to " + data.focus + ", not to " + focusName())
        verify(onAControl())
        const focused = app.activeFocusItem
        verify(focused.currentItem !== undefined ? focused.currentItem.keyboardCurrent : ringShown(focused), "with its ring")
    }

    // Tab reaches the ticked items under the list's rows and scrolls each into view.
    function test_tab_scrolls_the_ticked_items_into_view() {
        TestHarness.addShoppingItems(30, 4)
        TestHarness.setSavedTab("shopping")
        openApp(1100, 720)
        keyClick(Qt.Key_4, Qt.ControlModifier)
        settle()
        const list = named("openItems")
        let ticks = 0
        for (let i = 0; i < 20 && ticks < 4; ++i) {
            keyClick(Qt.Key_Tab)
            if (focusName() !== "checkedTick" && focusName() !== "checkedRemove") continue
            ++ticks
            tryVerify(() => wholyInside(app.activeFocusItem, list), 1000, "ticked item " + ticks + " is scrolled into view")
        }
        verify(ticks >= 2, "Tab reaches the ticked items")
    }

    // A step's timer chips are one Tab stop with the arrows between them, and each names its step.
    function test_a_steps_timer_chips_are_one_tab_stop() {
        TestHarness.useProgramCatalog()
        openRecipeByKeyboard("3")
        // The first step with two chips.
        let first = tabToName("timerChip")
        let group = ancestorNamed(first, "timerChips")
        for (let i = 0; i < 10 && group.buttons.count < 2; ++i) {
            keyClick(Qt.Key_Tab)
            first = app.activeFocusItem
            group = ancestorNamed(first, "timerChips")
            verify(group !== null, "Tab goes from chips to chips")
        }
        const second = group.buttons.itemAt(1)
        verify(/^Timer: .+ \(\d+ \/ \d+\)$/.test(first.Accessible.name), first.Accessible.name)
        verify(first.Accessible.name.indexOf(first.text) > 0)
        verify(ringShown(first))
        keyClick(Qt.Key_Right)
        verify(second.activeFocus, "Right goes to the step's next chip")
        verify(ringShown(app.activeFocusItem))
        keyClick(Qt.Key_Left)
        verify(first.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(ancestorNamed(app.activeFocusItem, "timerChips") !== group, "Tab leaves the step's chips at once")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(ancestorNamed(app.activeFocusItem, "timerChips") === group, "Shift+Tab comes back to them")
    }

    // What happens away from the focus is announced: cook mode's new step with its number and
    // text, the timer's start, its time left at whole minutes, 0:30 and 0:10, and the end as
    // an alert; the entry the open language list moves to.
    function test_changes_away_from_the_focus_are_announced() {
        openRecipeByKeyboard("1")
        tabToName("cookModeButton")
        keyClick(Qt.Key_Return)
        settle()
        heard.clear()
        keyClick(Qt.Key_Right)
        compare(heard.count, 1)
        compare(heard.signalArguments[0][0], named("cookModeCounter").text + ". " + named("cookStepText").text)
        verify(named("cookModeCounter").text.indexOf("2 / ") === 0)
        compare(heard.signalArguments[0][1], false)
        keyClick(Qt.Key_Left)
        compare(heard.count, 2, "Prev is announced as well")
        verify(heard.signalArguments[1][0].indexOf("1 / ") === 0)

        Timers.open(1, "1 minute")
        const host = named("timerDialogHost")
        tryVerify(() => host.current !== null && host.current.opened, 2000)
        const dialog = host.current
        heard.clear()
        keyClick(Qt.Key_Space)
        compare(heard.signalArguments[0][0], "Timer: Running… 1:00")
        for (let s = 0; s < 60; ++s) {
            TestHarness.advanceSteadyClock(1)
            dialog.timer.tick()
        }
        const said = heard.signalArguments.map(a => a[0] + (a[1] ? " (alert)" : ""))
        compare(said, ["Timer: Running… 1:00", "Timer: 0:30", "Timer: 0:10", "Time's up! (alert)"])
        compare(named("urgentAnnouncer").Accessible.name, "Time's up!", "the alert is the live region's name")
        keyClick(Qt.Key_Escape)
        tryVerify(() => host.current === null, 2000)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Escape)
        settle()

        Nav.push("/settings")
        settle()
        const box = named("languageDropDown")
        box.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => box.popup.opened, 2000, "Space opens the language list")
        heard.clear()
        keyClick(Qt.Key_Down)
        compare(heard.count, 1, "moving in the list announces the entry")
        compare(heard.signalArguments[0][0], box.settings.languages[box.highlightedIndex].name)
        compare(named("politeAnnouncer").Accessible.name, heard.signalArguments[0][0])
        keyClick(Qt.Key_Escape)
    }

    // The cooking tasks with the keyboard alone: each key counted, and after each the focus on
    // a control (never on nothing, a page or a scope the next Tab would start over from).
    property var keyLog: []
    property int keys: 0
    function press(key, modifiers) {
        keyClick(key, modifiers === undefined ? Qt.NoModifier : modifiers)
        ++keys
        // A dialog that closes hands the focus back at the end of its closing.
        tryVerify(onAControl, 1000, "after key " + keys + " (" + key + ") the focus is on a control, not on "
                  + (app.activeFocusItem ? app.activeFocusItem + " " + focusName() : "nothing"))
    }
    function typeText(text) { for (const c of text) press(c) }
    // Tab (or Shift+Tab) until the named control has the focus.
    function tabUntil(name, backward) {
        for (let i = 0; i < 60 && focusName() !== name; ++i) press(Qt.Key_Tab, backward ? Qt.ShiftModifier : Qt.NoModifier)
        compare(focusName(), name, "Tab reaches " + name)
        return app.activeFocusItem
    }
    function task(name, run) {
        const before = keys
        run()
        keyLog.push(name + ": " + (keys - before))
    }

    function test_twelve_cooking_tasks_by_keyboard() {
        TestHarness.useProgramCatalog()
        openApp(1280, 720)
        keys = 0
        keyLog = []
        const g = grid()
        tryVerify(() => g.count >= 150, 5000, "the whole catalogue is on the home screen: " + g.count)
        const target = g.recipes.idAt(149)

        task("open the 150th recipe", () => {
            for (let i = 0; i < 30 && focusName().indexOf("recipeCard_") !== 0; ++i) press(Qt.Key_Tab)
            press(Qt.Key_End)
            let index = g.count - 1
            while (index - g.pageStep() >= 149) { press(Qt.Key_PageUp); index -= g.pageStep() }
            while (index - g.columns >= 149) { press(Qt.Key_Up); index -= g.columns }
            while (index > 149) { press(Qt.Key_Left); --index }
            compare(focusName(), "recipeCard_" + target)
            press(Qt.Key_Return)
            settle()
            compare(Nav.pages[Nav.depth - 1].location, "/recipe/" + target)
        })
        task("6 servings and metric", () => {
            tabUntil("temperaturePill")
            press(Qt.Key_Space)
            verify(named("temperaturePill").text.indexOf("°C") > 0, "the page shows °C")
            press(Qt.Key_Tab)
            for (let i = 0; i < 3 && focusName() !== "servings6"; ++i) press(Qt.Key_Right)
            press(Qt.Key_Space)
            verify(named("servings6").checked)
        })
        task("add all", () => {
            tabUntil("addAllButton")
            press(Qt.Key_Space)
            verify(TestHarness.shoppingLines().length > 0)
        })
        task("rate 4", () => {
            tabUntil("star1")
            for (let i = 0; i < 3; ++i) press(Qt.Key_Right)
            press(Qt.Key_Space)
            compare(TestHarness.rating(target), 4)
        })
        task("write a note", () => {
            tabUntil("noteField")
            typeText("Crisp")
            press(Qt.Key_Tab)
            press(Qt.Key_Space)
            compare(TestHarness.storedNote(target), "Crisp")
        })
        task("new collection", () => {
            tabUntil("collectionButton")
            press(Qt.Key_Space)
            const picker = windowDialog("collectionPicker")
            tryVerify(() => picker.opened && focusName() === "collectionNameField", 2000)
            typeText("Brunch")
            press(Qt.Key_Return)
            compare(TestHarness.collections().length, 1)
            compare(TestHarness.collections()[0].recipeIds, [target])
            press(Qt.Key_Escape)
            tryVerify(() => !picker.visible, 2000)
            compare(focusName(), "collectionButton")
        })
        task("cook mode to step 3 and its timer", () => {
            tabUntil("cookModeButton", true)
            press(Qt.Key_Return)
            settle()
            press(Qt.Key_Right)
            press(Qt.Key_Right)
            verify(named("cookModeCounter").text.indexOf("3 / ") === 0)
            press(Qt.Key_T)
            const host = named("timerDialogHost")
            tryVerify(() => host.current !== null && host.current.opened, 2000)
            press(Qt.Key_Space)
            verify(host.current.timer.running)
            press(Qt.Key_Escape)
            tryVerify(() => host.current === null, 2000)
            wait(300)  // the dialog's closing
            press(Qt.Key_Escape)
            compare(Nav.depth, 1, "Escape leaves cook mode")
            press(Qt.Key_Escape)
            settle()
            compare(Nav.depth, 0)
        })
        task("plan for next Tuesday", () => {
            press(Qt.Key_3, Qt.ControlModifier)
            settle()
            const tab = named("plannerTab")
            tabUntil("nextWeek")
            press(Qt.Key_Space)
            compare(focusName(), "nextWeek", "the arrow keeps the keyboard")
            for (let i = 0; i < 40 && !(focusName() === "addRecipe" && ancestorNamed(app.activeFocusItem, "dayCard1")); ++i)
                press(Qt.Key_Tab)
            verify(ancestorNamed(app.activeFocusItem, "dayCard1") !== null, "Tuesday's add button")
            press(Qt.Key_Space)
            tryVerify(() => tab.picker.opened, 2000)
            press(Qt.Key_Down)
            press(Qt.Key_Return)
            tryVerify(() => tab.slotSheet.opened, 2000)
            press(Qt.Key_Down)
            press(Qt.Key_Down)
            press(Qt.Key_Return)
            tryVerify(() => !tab.slotSheet.visible, 2000)
            const monday = new Date(TestHarness.thisMonday() + "T12:00:00")
            const tuesday = new Date(monday.getTime() + 8 * 86400000)
            const key = tuesday.getFullYear() + "-" + String(tuesday.getMonth() + 1).padStart(2, "0") + "-"
                        + String(tuesday.getDate()).padStart(2, "0")
            const plan = TestHarness.mealPlan()
            verify(plan.some(m => m.date === key && m.slot === "dinner"), key + " in " + JSON.stringify(plan))
            tryVerify(() => focusName().indexOf("mealRow") === 0, 2000, "the new meal's row has the keyboard, not " + focusName())
        })
        task("build the list", () => {
            tabUntil("buildShoppingList")
            const before = TestHarness.shoppingLines().length
            press(Qt.Key_Space)
            verify(TestHarness.shoppingLines().length > before)
        })
        task("tick two and clear them", () => {
            press(Qt.Key_4, Qt.ControlModifier)
            settle()
            for (let i = 0; i < 2 && focusName() !== "segment_shopping"; ++i) press(Qt.Key_Right)
            press(Qt.Key_Space)
            settle()
            for (let i = 0; i < 20 && focusName().indexOf("openItem") !== 0; ++i) press(Qt.Key_Tab)
            verify(focusName().indexOf("openItem") === 0, "Tab reaches the items to buy")
            const count = TestHarness.shoppingItems().length
            press(Qt.Key_Space)
            press(Qt.Key_Space)
            compare(TestHarness.shoppingItems().filter(i => i.checked).length, 2)
            tabUntil("clearChecked")
            press(Qt.Key_Space)
            compare(TestHarness.shoppingItems().length, count - 2)
        })
        task("Italian and dark", () => {
            tabUntil("settingsButton", true)
            press(Qt.Key_Space)
            settle()
            tabUntil("languageDropDown")
            press(Qt.Key_Space)
            const box = named("languageDropDown")
            tryVerify(() => box.popup.opened, 2000)
            for (let i = 0; i < 8 && box.settings.languages[box.highlightedIndex].code !== "it"; ++i) press(Qt.Key_Down)
            press(Qt.Key_Return)
            tryVerify(() => Messages.language === "it", 2000)
            press(Qt.Key_Tab)
            verify(focusName().indexOf("theme_") === 0, "the theme's choice follows the language")
            for (let i = 0; i < 3 && focusName() !== "theme_dark"; ++i) press(Qt.Key_Down)
            press(Qt.Key_Space)
            compare(App.themeMode, "dark")
        })
        task("make a backup", () => {
            tabUntil("backupRow")
            press(Qt.Key_Space)
            settle()
            tryVerify(() => onAControl(), 2000)
        })
        console.log("the twelve tasks by keyboard, keys each: " + keyLog.join("; ") + "; in all " + keys)
    }
}
