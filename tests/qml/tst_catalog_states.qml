import QtQuick
import QtTest
import Emberloom

// What the screens show while the catalogue loads and when its load failed; the rest of the
// program stays usable either way.
AppTestCase {
    name: "CatalogStates"

    readonly property string loadError: "Couldn't load recipes: assets/data/recipes.json: not valid JSON"

    function test_failed_load_shows_its_message_and_the_shell_stays_usable() {
        TestHarness.useBrokenCatalog(true)
        openApp(1100, 720)

        const home = homeScreen()
        const error = named("catalogError", home)
        verify(isVisibleInWindow(error))
        compare(error.text, loadError)
        compare(findChild(home, "homeGrid"), null, "no grid without a catalogue")
        verify(!named("catalogSpinner", home).visible)
        // The app bar shows the same message where the recipe count would be.
        compare(named("catalogError", named("shellAppBar")).text, loadError)

        // The tabs still switch, and the search tab shows the message too.
        clickTab(1)
        compare(Nav.currentTab, 1)
        compare(named("catalogError", searchScreen()).text, loadError)
        verify(isVisibleInWindow(named("catalogError", searchScreen())))
        clickTab(2)
        compare(Nav.currentTab, 2)

        // The theme toggle and the shopping list still work.
        mouseClick(named("themeToggle"))
        compare(App.themeMode, "dark")
        mouseClick(named("shoppingListButton"))
        compare(Nav.currentTab, 3)

        // And the settings open over the shell.
        mouseClick(named("settingsButton"))
        compare(Nav.depth, 1)
        compare(Nav.pages[0].location, "/settings")
    }

    function test_a_later_good_load_replaces_the_message() {
        TestHarness.useBrokenCatalog(true)
        openApp(1100, 720)
        verify(isVisibleInWindow(named("catalogError", homeScreen())))
        TestHarness.useBrokenCatalog(false)
        settle()
        verify(!named("catalogError", homeScreen()).visible)
        compare(named("homeGrid", homeScreen()).recipes.count, 8)
        compare(named("appBarSubtitle", named("shellAppBar")).text, "8 recipes · 8 categories")
    }

    function test_loading_shows_the_spinner_until_the_catalogue_is_there() {
        openApp(1100, 720)
        TestHarness.holdCatalogLoads()
        TestHarness.reloadCatalog()
        settle()
        const home = homeScreen()
        verify(isVisibleInWindow(named("catalogSpinner", home)))
        verify(named("catalogSpinner", home).running)
        compare(findChild(home, "homeGrid"), null)
        verify(!named("catalogError", home).visible)
        // Meanwhile the tabs work.
        clickTab(1)
        compare(Nav.currentTab, 1)
        verify(isVisibleInWindow(named("catalogSpinner", searchScreen())))
        clickTab(0)

        TestHarness.releaseCatalogLoads()
        settle()
        verify(!named("catalogSpinner", home).visible)
        compare(named("homeGrid", home).recipes.count, 8)
        compare(named("homeHeader", home).text, "All recipes")
    }
}
