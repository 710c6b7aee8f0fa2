import QtQuick
import QtTest
import Emberloom

// The home screen with the keyboard alone and with the mouse over a scrolled grid: one Tab
// stop per group with the arrow keys inside, a visible focus ring, Back by key and mouse
// button, and the app bar above whatever scrolls beneath it.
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
}
