import QtQuick
import QtTest
import Emberloom

// The navigation shell: bar or rail by the window's width, the tabs' own state, and the app
// bar's shopping-list badge.
AppTestCase {
    name: "Shell"

    // The window's dialogs load after the first frame; one asked for before that opens
    // all the same (a timer from the keyboard at once, say), and tabs not yet shown are not made.
    function test_a_dialog_asked_for_before_the_first_frame_opens() {
        createApp(1100, 720)
        const loader = named("windowDialogs")
        compare(loader.status, Loader.Null, "nothing is loaded before the first frame")
        Timers.open(5, "Fries")
        const host = named("timerDialogHost")
        verify(host.current !== null, "the request was answered")
        tryVerify(() => host.current.opened, 2000, "the timer dialog opens")
        compare(host.current.minutes, 5)
        host.current.close()
        tryVerify(() => host.current === null, 2000)
        tryVerify(() => findChild(app.contentItem, "appShell") !== null, 5000, "the shell is built")
        verify(findChild(app.contentItem, "plannerTab") === null, "the Planner tab is made when first shown")
        Nav.go("/planner")
        tryVerify(() => findChild(app.contentItem, "plannerTab") !== null, 2000, "the Planner tab is made")
        verify(named("plannerTab").visible)
    }

    function test_navigation_by_width_data() {
        return [
            { tag: "699 shows the bottom bar", width: 699, bar: true, rail: false, extended: false },
            { tag: "700 shows the compact rail", width: 700, bar: false, rail: true, extended: false },
            { tag: "1099 still shows the compact rail", width: 1099, bar: false, rail: true, extended: false },
            { tag: "1100 shows the extended rail", width: 1100, bar: false, rail: true, extended: true },
        ]
    }

    function test_navigation_by_width(data) {
        openApp(data.width, 720)
        compare(named("appShell").width, data.width)
        compare(shown("bottomNavBar"), data.bar, "bottom bar")
        compare(shown("navRail"), data.rail, "rail")
        if (data.rail) {
            const rail = named("navRail")
            compare(rail.extended, data.extended, "extended rail")
            const home = named("navDestination0", rail)
            // Labels beside the icons on the extended rail, under every icon on the compact one.
            compare(shown("sideLabel", home), data.extended)
            compare(shown("underLabel", home), !data.extended)
            compare(named("sideLabel", home).text, "Home")
        } else {
            const labels = []
            for (let i = 0; i < 4; ++i) labels.push(named("underLabel", named("navDestination" + i, named("bottomNavBar"))).text)
            compare(labels, ["Home", "Search", "Planner", "Saved"])
        }
        // The selected destination is the current tab, whichever navigation shows it.
        clickTab(1)
        compare(Nav.currentTab, 1)
        const nav = data.bar ? named("bottomNavBar") : named("navRail")
        verify(named("navDestination1", nav).selected)
        verify(!named("navDestination0", nav).selected)
    }

    function test_resizing_keeps_the_tab_and_its_input() {
        openApp(1100, 720)
        clickTab(1)
        typeInto(named("searchField", searchScreen()), "wings")
        app.width = 699
        settle()
        verify(shown("bottomNavBar"))
        compare(Nav.currentTab, 1)
        compare(named("searchField", searchScreen()).text, "wings")
        compare(named("searchHeader", searchScreen()).text, "3 matches")
        app.width = 1280
        settle()
        verify(named("navRail").extended)
        compare(named("navDestination1", named("navRail")).selected, true)
    }

    function test_reselecting_the_current_tab_returns_it_to_its_start() {
        openApp(700, 480)
        const grid = named("homeGrid", homeScreen())
        const top = grid.contentY
        grid.contentY = top + 300
        settle()
        verify(grid.contentY > top, "the home grid scrolled")

        // Another tab and back: home is as it was left.
        clickTab(2)
        compare(Nav.currentTab, 2)
        clickTab(0)
        compare(Nav.currentTab, 0)
        verify(grid.contentY > top, "home keeps its scroll position")

        // Home again while on home: back to its start.
        clickTab(0)
        compare(Nav.currentTab, 0)
        tryCompare(grid, "contentY", top)
    }

    function test_another_tab_and_back_keeps_the_typed_query() {
        openApp(1100, 720)
        const field = named("homeSearchField", homeScreen())
        typeInto(field, "wings")
        compare(named("homeHeader", homeScreen()).text, "3 recipes")
        clickTab(1)
        compare(Nav.currentTab, 1)
        // The search tab has its own, empty query.
        compare(named("searchField", searchScreen()).text, "")
        compare(named("searchHeader", searchScreen()).text, "Search results")
        clickTab(0)
        compare(field.text, "wings")
        compare(named("homeHeader", homeScreen()).text, "3 recipes")
        compare(named("homeGrid", homeScreen()).recipes.count, 3)
    }

    function test_badge_counts_unchecked_items_data() {
        return [
            { tag: "no items", items: 0, checked: 0, badge: "" },
            { tag: "every item ticked off", items: 3, checked: 3, badge: "" },
            { tag: "one item", items: 1, checked: 0, badge: "1" },
            { tag: "twelve items", items: 12, checked: 0, badge: "12" },
            { tag: "fourteen items, two ticked off", items: 14, checked: 2, badge: "12" },
            { tag: "one hundred and five items", items: 105, checked: 0, badge: "105" },
        ]
    }

    function test_badge_counts_unchecked_items(data) {
        TestHarness.addShoppingItems(data.items, data.checked)
        openApp(1100, 720)
        const badge = named("shoppingBadge")
        compare(badge.visible, data.badge !== "", "badge shown")
        if (data.badge !== "") compare(named("badgeText", badge).text, data.badge)
    }

    function test_badge_follows_the_list_while_shown() {
        openApp(1100, 720)
        const badge = named("shoppingBadge")
        verify(!badge.visible)
        TestHarness.addShoppingItems(2, 0)
        tryCompare(badge, "visible", true)
        compare(named("badgeText", badge).text, "2")
        TestHarness.addShoppingItems(0, 2)
        tryCompare(badge, "visible", false)
    }

    function test_shopping_list_button_opens_the_saved_tab() {
        openApp(1100, 720)
        mouseClick(named("shoppingListButton"))
        compare(Nav.currentTab, 3)
        compare(Nav.depth, 0)
        verify(named("navDestination3", named("navRail")).selected)
    }

    function test_settings_button_opens_settings_over_the_shell() {
        openApp(1100, 720)
        mouseClick(named("settingsButton"))
        compare(Nav.depth, 1)
        compare(Nav.pages[0].location, "/settings")
        compare(named("pageTitle", named("settingsPage")).text, "Settings")
    }

    function test_unknown_location_offers_the_way_home() {
        openApp(1100, 720)
        Nav.go("/search")
        Nav.push("/recipes/oops")
        settle()
        compare(Nav.depth, 1)
        compare(named("errorLocation").text, "/recipes/oops")
        const home = named("errorHomeButton")
        verify(isVisibleInWindow(home))
        compare(home.text, "Home")
        mouseClick(home)
        settle()
        compare(Nav.depth, 0)
        compare(Nav.currentTab, 0)
    }

    function test_a_page_opened_above_another_leaves_it_as_it_was() {
        openApp(1100, 720)
        Nav.push("/settings")
        settle()
        const below = named("pageHost")
        below.objectName = "firstPage"  // to find this very view again
        Nav.push("/legal/terms")
        settle()
        compare(Nav.depth, 2)
        verify(findChild(app.contentItem, "firstPage") === below, "the page under it was not made again")
        verify(!below.visible, "a covered page leaves the screen")
        keyClick(Qt.Key_Escape)
        settle()
        compare(Nav.depth, 1)
        verify(findChild(app.contentItem, "firstPage") === below)
        verify(below.visible)
    }
}
