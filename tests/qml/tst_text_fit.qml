import QtQuick
import QtTest
import Emberloom

// Every text of the home and search tabs fits, uncut, in all five languages at the narrow and
// the wide window: the cards' category pills (over the program's own catalogue, so every
// category shows), the search fields' hints, the navigation, the app bar and the headers.
// Recipe names and the time and temperature line may be cut with an ellipsis; nothing else.
AppTestCase {
    name: "TextFit"

    function test_texts_fit_data() {
        const rows = []
        for (const language of ["de", "en", "es", "fr", "it"]) {
            for (const size of [[360, 720], [420, 800], [1280, 720]])
                rows.push({ tag: language + " " + size[0] + "x" + size[1], language: language, width: size[0], height: size[1] })
        }
        return rows
    }

    // The texts under `root` shown in the window and cut short, as "objectName: text".
    function cutTexts(root) {
        const cut = []
        const visit = (item, inCard) => {
            if (!item.visible) return
            const card = inCard || item.objectName.startsWith("recipeCard_")
            const mayBeCut = card && item.objectName !== "categoryPill"
            if (item.truncated === true && !mayBeCut && isVisibleInWindow(item))
                cut.push((item.objectName || "text") + ": " + item.text)
            for (let i = 0; i < item.children.length; ++i) visit(item.children[i], card)
        }
        visit(root, false)
        return cut
    }

    function pillsUnder(root) {
        const pills = []
        const visit = (item) => {
            if (item.objectName === "categoryPill" && isVisibleInWindow(item)) pills.push(item)
            for (let i = 0; i < item.children.length; ++i) visit(item.children[i])
        }
        visit(root)
        return pills
    }

    function headerFits(header) {
        verify(header.implicitWidth <= header.parent.width,
               "the header \"" + header.text + "\" is " + header.implicitWidth + " wide in " + header.parent.width)
    }

    function test_texts_fit(data) {
        TestHarness.useProgramCatalog()
        TestHarness.setLanguage(data.language)
        openApp(data.width, data.height)
        compare(Messages.language, data.language)
        const home = homeScreen()
        compare(home.model.recipes.count, 200)
        // The hint is a text of the field's own; it is shown while the field is empty.
        compare(named("homeSearchField", home).text, "")
        compare(cutTexts(app.contentItem), [])
        headerFits(named("homeHeader", home))

        // Each category in turn: its cards' pills show the whole label, and no two
        // categories read alike.
        const labels = {}
        const categories = home.model.chips.map(chip => chip.id).filter(id => id !== "all")
        compare(categories.length, 8)
        for (const id of categories) {
            home.model.activeCategory = id
            settle()
            const pills = pillsUnder(named("homeGrid", home))
            verify(pills.length > 0, "cards of " + id + " are shown")
            for (const pill of pills) {
                verify(!pill.truncated, id + "'s pill is cut: " + pill.text + " in " + pill.width)
                verify(pill.text !== "", id + "'s pill has a label")
            }
            verify(!Object.values(labels).includes(pills[0].text),
                   id + "'s pill reads " + pills[0].text + " like another category's")
            labels[id] = pills[0].text
            compare(cutTexts(app.contentItem), [])
        }
        if (data.language === "en") {
            compare(labels, { breakfast: "Breakfast", appetizers: "Appetizers", poultry: "Poultry", beef: "Beef",
                              seafood: "Seafood", vegetarian: "Vegetarian", sides: "Side", desserts: "Desserts" })
        }

        clickTab(1)
        const search = searchScreen()
        tryVerify(() => named("searchField", search).activeFocus, 2000, "the search field takes the focus")
        compare(cutTexts(app.contentItem), [])
        headerFits(named("searchHeader", search))
    }

    // At the narrowest window the navigation's labels stay whole in every language, also the
    // current tab's in its heavier type, and so do the Saved tab's segments and the shopping
    // list's two buttons.
    function test_navigation_fits_the_narrowest_window_data() {
        const rows = []
        for (const language of ["de", "en", "es", "fr", "it"]) rows.push({ tag: language, language: language })
        return rows
    }

    function test_navigation_fits_the_narrowest_window(data) {
        TestHarness.setLanguage(data.language)
        TestHarness.addShoppingItems(3, 1)
        openApp(360, 700)
        const bar = named("bottomNavBar")
        verify(bar.visible, "the narrow window shows the bottom bar")
        for (let tab = 0; tab < 4; ++tab) {
            clickTab(tab)
            compare(cutTexts(bar), [], "tab " + tab + " chosen")
        }
        for (const segment of ["favorites", "collections", "shopping"]) {
            const button = named("segment_" + segment)
            mouseClick(button)
            settle()
            compare(cutTexts(button.parent), [], segment + " chosen")
        }
        // The shopping list's two buttons share the width under the list.
        for (const name of ["clearChecked", "clearList"]) {
            const button = named(name)
            verify(isVisibleInWindow(button), name + " is shown")
            compare(cutTexts(button), [], name)
        }
    }

    // The card's line: the facts share its width, so only what cannot fit is cut, and a short
    // fact keeps its text beside a long one.
    Component { id: cardFacts; CardFacts {} }

    function test_card_facts_share_the_line_data() {
        return [
            { tag: "both fit a narrow card", width: 132, time: "16 min", temp: "270°F", rating: -1, cut: [] },
            { tag: "a long time beside a short temperature", width: 132, time: "1 h 45 min (plus resting)", temp: "270°F",
              rating: -1, cut: ["timeFact"] },
            { tag: "no room for either", width: 70, time: "16 min", temp: "270°F", rating: -1, cut: ["timeFact", "tempFact"] },
            { tag: "rated, on a wide card", width: 220, time: "16 min", temp: "270°F", rating: 4, cut: [] },
            { tag: "rated, on a narrow card", width: 132, time: "16 min", temp: "270°F", rating: 4, cut: ["timeFact", "tempFact"] },
        ]
    }

    function test_card_facts_share_the_line(data) {
        const facts = createTemporaryObject(cardFacts, this, { width: data.width, timeLabel: data.time,
                                                                   tempText: data.temp, rating: data.rating })
        const cut = []
        for (const name of data.rating >= 0 ? ["timeFact", "tempFact", "ratingFact"] : ["timeFact", "tempFact"]) {
            const fact = named(name, facts)
            // A fact narrower than its text is drawn cut short with an ellipsis.
            if (fact.width < fact.implicitWidth - 0.5) cut.push(name)
        }
        compare(cut, data.cut)
        verify(facts.childrenRect.width <= data.width + 1, "the line stays within the card: " + facts.childrenRect.width)
    }

    // The other screens in every language, at the narrowest and a wide window: nothing is cut
    // but the titles that the pages shorten on one line by design (a recipe's name over its
    // picture and in cook mode's bar).
    function test_pages_fit_data() {
        const rows = []
        for (const language of ["de", "en", "es", "fr", "it"]) {
            for (const width of [360, 1280]) rows.push({ tag: language + " " + width, language: language, width: width })
        }
        return rows
    }

    function test_pages_fit(data) {
        TestHarness.useProgramCatalog()
        TestHarness.setLanguage(data.language)
        TestHarness.addShoppingItems(3, 1)
        TestHarness.setRating("1", 4)
        openApp(data.width, 720)
        const mayBeCut = ["recipeTitle", "cookModeTitle"]
        for (const location of ["/planner", "/saved", "/settings", "/recipe/1", "/recipe/57", "/recipe/1/cook"]) {
            Nav.go("/")
            Nav.push(location)
            settle()
            const cut = cutTexts(app.contentItem).filter(text => !mayBeCut.includes(text.split(":")[0]))
            compare(cut, [], location)
        }
    }

    // The window's dialogs at the narrowest window: the share sheet's actions and the
    // collection picker's name field keep their whole texts in every language.
    function test_dialogs_fit_data() {
        const rows = []
        for (const language of ["de", "en", "es", "fr", "it"]) rows.push({ tag: language, language: language })
        return rows
    }

    function test_dialogs_fit(data) {
        TestHarness.setLanguage(data.language)
        openApp(360, 640)
        const sheet = windowDialog("shareDialog")
        sheet.openFor("Wings", "text")
        tryVerify(() => sheet.opened, 2000, "the share sheet opens")
        settle()
        compare(cutTexts(sheet.contentItem), [], "share sheet")
        sheet.close()
        tryVerify(() => !sheet.visible, 2000, "the share sheet closes")

        RecipeActions.pickCollections("1")
        const picker = windowDialog("collectionPicker")
        tryVerify(() => picker.opened, 2000, "the collection picker opens")
        settle()
        compare(cutTexts(picker.contentItem), [], "collection picker")
        const field = named("collectionNameField", picker.contentItem)
        verify(field.width > 0 && named("collectionAdd", picker.contentItem).visible, "the name row shows field and button")
    }
}
