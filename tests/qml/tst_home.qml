import QtQuick
import QtTest
import Emberloom

// The home tab over the test catalogue: breakfast 1–3, appetizers 4–7 and sides 8 (whose
// file says 2 recipes); 3 and 6 have no picture, 5 and 8 have none named at all.
AppTestCase {
    name: "Home"

    function chip(id) { return named("chip_" + id, homeScreen()) }
    function header() { return named("homeHeader", homeScreen()).text }
    function grid() { return named("homeGrid", homeScreen()) }

    function test_chips_show_the_catalogue_and_its_file_counts() {
        openApp(1280, 720)
        const chips = named("categoryChips", homeScreen())
        compare(chips.count, 4)
        compare(chip("all").text, "All · 8")
        compare(chip("all").emoji, "")
        compare(chip("breakfast").text, "Breakfast & Brunch · 3")
        compare(chip("breakfast").emoji, "🍳")
        compare(chip("appetizers").text, "Appetizers & Snacks · 4")
        compare(chip("appetizers").emoji, "🥟")
        // The number on a chip is the file's, even when it is wrong.
        compare(chip("sides").text, "Side Dishes & Veggies · 2")
        verify(chip("all").selected)
        compare(header(), "All recipes")
        compare(shownIds(grid()), ["1", "2", "3", "4", "5", "6", "7", "8"])
    }

    function test_header_and_shown_list_data() {
        return [
            { tag: "all, empty query", chip: "", query: "", header: "All recipes", ids: ["1", "2", "3", "4", "5", "6", "7", "8"] },
            { tag: "all, three spaces count as typed", chip: "", query: "   ", header: "8 recipes", ids: ["1", "2", "3", "4", "5", "6", "7", "8"] },
            { tag: "a category", chip: "breakfast", query: "", header: "3 recipes", ids: ["1", "2", "3"] },
            { tag: "a category whose file count is wrong", chip: "sides", query: "", header: "1 recipe", ids: ["8"] },
            { tag: "a query across all", chip: "", query: "wings", header: "3 recipes", ids: ["5", "4", "6"] },
            { tag: "category and query together", chip: "breakfast", query: "EGGS", header: "3 recipes", ids: ["1", "2", "3"] },
            { tag: "spaces around a query are ignored", chip: "breakfast", query: " Frittata ", header: "1 recipe", ids: ["3"] },
            { tag: "nothing matches", chip: "", query: "zzz", header: "0 recipes", ids: [] },
        ]
    }

    function test_header_and_shown_list(data) {
        openApp(1280, 720)
        if (data.chip !== "") mouseClick(chip(data.chip))
        if (data.query !== "") typeInto(named("homeSearchField", homeScreen()), data.query)
        settle()
        compare(header(), data.header)
        compare(shownIds(grid()), data.ids)
        // The empty state shows exactly when nothing is shown, with the pan emoji.
        const empty = named("emptyState", homeScreen())
        compare(empty.visible, data.ids.length === 0)
        if (data.ids.length === 0) {
            compare(named("emptyEmoji", empty).emoji, "🍳")
            compare(named("emptyMessage", empty).text, "No recipes match yet — try another category or search term.")
        }
    }

    function test_chip_selection() {
        openApp(1280, 720)
        mouseClick(chip("appetizers"))
        verify(chip("appetizers").selected)
        verify(!chip("all").selected)
        compare(header(), "4 recipes")
        // The selected chip is filled with its category's colour and labelled in white.
        verify(Qt.colorEqual(chip("appetizers").selectedColor, "#8B5CF6"))
        verify(Qt.colorEqual(chip("all").selectedColor, "#1A1A1A"))
        verify(Qt.colorEqual(named("chipLabel", chip("appetizers")).color, "white"))

        // Tapping the selected chip keeps it selected.
        mouseClick(chip("appetizers"))
        verify(chip("appetizers").selected)
        compare(header(), "4 recipes")

        // Another category replaces it; only All returns to every category.
        mouseClick(chip("sides"))
        verify(chip("sides").selected)
        verify(!chip("appetizers").selected)
        mouseClick(chip("all"))
        verify(chip("all").selected)
        compare(header(), "All recipes")
        compare(grid().recipes.count, 8)
    }

    function test_clearing_the_query_returns_to_all_recipes() {
        openApp(1280, 720)
        const field = named("homeSearchField", homeScreen())
        typeInto(field, "wing")
        compare(header(), "3 recipes")
        clearField(field)
        compare(field.text, "")
        compare(header(), "All recipes")
    }

    function test_find_shortcut_focuses_the_search_field_at_the_top() {
        openApp(700, 480)
        const g = grid()
        const top = g.contentY
        g.contentY = top + 300
        settle()
        keyClick(Qt.Key_F, Qt.ControlModifier)
        settle()
        verify(named("homeSearchField", homeScreen()).activeFocus)
        compare(g.contentY, top)
        typeInto(named("homeSearchField", homeScreen()), "beans")
        compare(shownIds(g), ["8"])
    }

    function test_die_with_nothing_shown_opens_nothing() {
        openApp(1280, 720)
        typeInto(named("homeSearchField", homeScreen()), "zzz")
        compare(grid().recipes.count, 0)
        for (let i = 0; i < 3; ++i) {
            TestHarness.advanceClock(7919)
            mouseClick(named("surpriseButton", homeScreen()))
            settle()
            compare(Nav.depth, 0)
        }
    }

    function test_die_with_one_recipe_always_opens_it() {
        openApp(1280, 720)
        mouseClick(chip("sides"))
        compare(shownIds(grid()), ["8"])
        for (let i = 0; i < 5; ++i) {
            TestHarness.advanceClock(1000003 * (i + 1))
            mouseClick(named("surpriseButton", homeScreen()))
            settle()
            compare(Nav.depth, 1)
            compare(Nav.pages[0].location, "/recipe/8")
            compare(named("recipeTitle").text, "Garlic Green Beans")
            verify(Nav.pop())
            settle()
        }
    }

    function test_die_picks_only_among_the_shown_recipes() {
        openApp(1280, 720)
        mouseClick(chip("breakfast"))
        const opened = {}
        for (let i = 0; i < 12; ++i) {
            TestHarness.advanceClock(999983 * (i + 1))
            mouseClick(named("surpriseButton", homeScreen()))
            settle()
            compare(Nav.depth, 1)
            const location = Nav.pages[0].location
            verify(["/recipe/1", "/recipe/2", "/recipe/3"].indexOf(location) >= 0, location + " is a breakfast recipe")
            opened[location] = true
            Nav.pop()
            settle()
        }
        verify(Object.keys(opened).length > 1, "different moments pick different recipes")
    }

    function test_heart_toggles_the_favourite_without_opening_the_recipe() {
        openApp(1280, 720)
        const card = named("recipeCard_4", grid())
        const heart = named("favoriteButton", card)
        // The heart sits 8 px inside its 36 px circle on every side.
        compare(heart.width, 36)
        compare(heart.contentItem.width, 20)
        compare(heart.contentItem.height, 20)
        verify(!card.favorite)
        mouseClick(heart)
        settle()
        verify(TestHarness.isFavorite("4"))
        verify(card.favorite, "the card shows the filled heart")
        compare(heart.contentItem.source.toString().endsWith("favorite-fill.svg"), true)
        compare(Nav.depth, 0)
        mouseClick(heart)
        settle()
        verify(!TestHarness.isFavorite("4"))
        verify(!card.favorite)
        compare(Nav.depth, 0)
    }

    function test_tapping_a_card_opens_its_recipe() {
        openApp(1280, 720)
        const card = named("recipeCard_2", grid())
        // The spacing between cards belongs to no card.
        verify(card.rightInset > 0 && card.bottomInset > 0)
        mouseClick(card, card.width - card.rightInset / 2, card.height / 2)
        mouseClick(card, card.width / 2, card.height - card.bottomInset / 2)
        compare(Nav.depth, 0)
        mouseClick(card, card.width / 2, card.height - 20)
        compare(Nav.depth, 1)
        compare(Nav.pages[0].location, "/recipe/2")
        compare(named("recipeTitle").text, "Cinnamon French Toast Sticks")
        verify(!TestHarness.isFavorite("2"))
    }

    function test_cards_show_picture_or_category_emoji_data() {
        return [
            { tag: "with a picture", id: "1", picture: true, emoji: "🍳", pill: "Breakfast", temp: "270°F" },
            { tag: "picture file missing", id: "3", picture: false, emoji: "🍳", pill: "Breakfast", temp: "350°F" },
            { tag: "no picture named, no °F", id: "6", picture: false, emoji: "🥟", pill: "Appetizers", temp: "200°C" },
            { tag: "side dish", id: "8", picture: false, emoji: "🥦", pill: "Side", temp: "375°F" },
        ]
    }

    function test_cards_show_picture_or_category_emoji(data) {
        // A missing picture is not worth a warning.
        failOnWarning(/Cannot open/)
        openApp(1280, 1400)
        const card = named("recipeCard_" + data.id, grid())
        const photo = named("recipePhoto", card)
        if (data.picture) {
            tryCompare(photo, "status", Image.Ready, 5000)
            verify(!named("placeholderEmoji", card).visible)
            // Decoded at the size it is shown: covered and cropped, not the file's 512 × 512.
            compare(photo.implicitWidth, photo.sourceSize.width)
            compare(photo.implicitHeight, photo.sourceSize.height)
            verify(photo.sourceSize.width < 512 && photo.sourceSize.height > 0)
        } else {
            tryVerify(() => photo.status === Image.Error || photo.status === Image.Null, 5000)
            const placeholder = named("placeholderEmoji", card)
            verify(isVisibleInWindow(placeholder))
            compare(placeholder.emoji, data.emoji)
            tryCompare(placeholder, "status", Image.Ready)
        }
        compare(named("categoryPill", card).text, data.pill)
        // The pill's emoji is a picture of the category's emoji, drawn once per size.
        const pillEmoji = named("categoryPillEmoji", card)
        compare(String(pillEmoji.source), "image://emoji/" + data.emoji.codePointAt(0).toString(16))
        compare(pillEmoji.status, Image.Ready)
        verify(isVisibleInWindow(pillEmoji))
        compare(card.tempText, data.temp)
    }
}
