import QtQuick
import QtTest
import Emberloom

// The search tab: its field takes the focus, the header counts matches of a real query, the
// results are ranked, and a query without results shows the magnifier.
AppTestCase {
    name: "Search"

    function field() { return named("searchField", searchScreen()) }
    function header() { return named("searchHeader", searchScreen()).text }
    function grid() { return named("recipeGrid", searchScreen()) }

    function openSearch() {
        openApp(1100, 720)
        clickTab(1)
        compare(Nav.currentTab, 1)
    }

    function test_first_visit_shows_every_recipe_with_the_focus_in_the_field() {
        openSearch()
        tryVerify(() => field().activeFocus, 2000, "the search field takes the focus")
        compare(field().hint, "Search by name or ingredient…")
        compare(header(), "Search results")
        compare(shownIds(grid()), ["1", "2", "3", "4", "5", "6", "7", "8"])
        verify(!named("emptyState", searchScreen()).visible)
    }

    function test_query_data() {
        return [
            { tag: "only spaces is no query", query: "   ", header: "Search results", ids: ["1", "2", "3", "4", "5", "6", "7", "8"] },
            { tag: "name start, name, then ingredient", query: "wings", header: "3 matches", ids: ["5", "4", "6"] },
            { tag: "case and surrounding spaces do not matter", query: "  WINGS ", header: "3 matches", ids: ["5", "4", "6"] },
            { tag: "one match", query: "mozzarella", header: "1 match", ids: ["7"] },
            { tag: "an ingredient alone", query: "pretzels", header: "1 match", ids: ["6"] },
        ]
    }

    function test_query(data) {
        openSearch()
        typeInto(field(), data.query)
        compare(header(), data.header)
        compare(shownIds(grid()), data.ids)
        verify(!named("emptyState", searchScreen()).visible)
    }

    function test_query_without_results_shows_the_empty_state() {
        openSearch()
        typeInto(field(), "durian")
        compare(header(), "0 matches")
        compare(grid().recipes.count, 0)
        const empty = named("emptyState", searchScreen())
        verify(isVisibleInWindow(empty))
        compare(named("emptyEmoji", empty).emoji, "🔍")
        compare(named("emptyMessage", empty).text, "No recipes match yet — try another category or search term.")

        // Back to a query with results: the grid returns and the empty state goes.
        clearField(field())
        compare(header(), "Search results")
        verify(!empty.visible)
        compare(grid().recipes.count, 8)
    }

    function test_search_query_is_its_own() {
        openSearch()
        typeInto(field(), "wings")
        clickTab(0)
        compare(named("homeHeader", homeScreen()).text, "All recipes")
        compare(named("homeSearchField", homeScreen()).text, "")
        clickTab(1)
        compare(field().text, "wings")
        compare(header(), "3 matches")
    }

    function test_search_card_opens_its_recipe() {
        openSearch()
        typeInto(field(), "wings")
        const card = named("recipeCard_5", grid())
        mouseClick(card, card.width / 2, card.height - 20)
        compare(Nav.depth, 1)
        compare(Nav.pages[0].location, "/recipe/5")
        compare(named("recipeTitle").text, "Wings with Blue Cheese Dip")
    }
}
