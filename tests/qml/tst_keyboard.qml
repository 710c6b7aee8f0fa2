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
        for (let k = 1; k <= 5; ++k) compare(named("star" + k).checked, k <= 3, "star " + k + " reads as it shows")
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
}
