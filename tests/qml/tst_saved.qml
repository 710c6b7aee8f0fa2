import QtQuick
import QtTest
import Emberloom

// The Saved tab: the segment an unknown value shows, favourites without missing recipes,
// collections made through the name prompt with counts that count missing ids, and the
// shopping list's sections, removal by swipe, button and Delete, copy and share.
AppTestCase {
    name: "SavedTab"

    function openSaved(width, height) {
        openApp(width === undefined ? 1100 : width, height === undefined ? 720 : height)
        clickTab(3)
        return named("savedTab")
    }

    function segment(value) { return named("segment_" + value, named("savedSegments")) }

    function test_an_unknown_value_shows_favourites_and_missing_recipes_are_left_out() {
        TestHarness.setSavedTab("planner")
        TestHarness.setFavorites(["404"])
        const tab = openSaved()
        verify(segment("favorites").selected, "Favorites is the chosen segment")
        verify(!segment("shopping").selected)
        tryVerify(() => shown("favoritesEmpty"), 2000, "only a missing recipe: the empty state")
        compare(named("emptyMessage", named("favoritesEmpty")).text, "No saved recipes yet — tap the heart on any recipe.")

        TestHarness.setFavorites(["7", "404", "2"])
        const grid = named("favoritesGrid")
        tryCompare(grid, "count", 2)
        compare(shownIds(grid), ["2", "7"], "in catalogue order, the missing one left out")
        verify(!shown("favoritesEmpty"))

        mouseClick(segment("shopping"))
        verify(segment("shopping").selected)
        verify(shown("shoppingEmpty"), "the empty list shows its empty state")
    }

    function test_the_app_bars_list_button_opens_the_shopping_list() {
        TestHarness.addShoppingItem("Milk", "")
        openApp(1100, 720)
        mouseClick(named("shoppingListButton"))
        settle()
        verify(shown("savedTab"))
        verify(segment("shopping").selected)
        verify(shown("shoppingView"))
    }

    function test_new_collection_through_the_prompt_and_the_card() {
        openSaved()
        mouseClick(segment("collections"))
        verify(shown("collectionsEmpty"))
        let prompt = null

        // Blank names and Cancel make nothing.
        const blanks = ["", "   "]
        for (const text of blanks) {
            mouseClick(named("newCollectionButton"))
            prompt = named("savedTab").namePrompt
            tryVerify(() => prompt.opened)
            const field = named("namePromptField", prompt.contentItem)
            verify(field.activeFocus, "the field has the focus at once")
            for (let i = 0; i < text.length; ++i) keyClick(text[i])
            mouseClick(named("namePromptAdd", prompt.contentItem))
            tryVerify(() => !prompt.visible)
            compare(TestHarness.collections().length, 0, "blank \"" + text + "\" makes nothing")
        }
        mouseClick(named("newCollectionButton"))
        tryVerify(() => prompt.opened)
        keyClick("X")
        mouseClick(named("namePromptCancel", prompt.contentItem))
        tryVerify(() => !prompt.visible)
        compare(TestHarness.collections().length, 0)

        mouseClick(named("newCollectionButton"))
        tryVerify(() => prompt.opened)
        const field = named("namePromptField", prompt.contentItem)
        for (const c of "  Brunch ") keyClick(c)
        keyClick(Qt.Key_Return)
        tryVerify(() => !prompt.visible)
        compare(TestHarness.collections().length, 1)
        compare(TestHarness.collections()[0].name, "Brunch")

        // Two ids, one the catalogue lacks: the count says two, the open card one row.
        const id = TestHarness.collections()[0].id
        TestHarness.toggleInCollection(id, "3")
        TestHarness.toggleInCollection(id, "404")
        settle()
        const card = named("collectionCard0")
        compare(named("collectionCount", card).text, "2 recipes")
        verify(!shown("collectionRecipe0", card))
        mouseClick(named("collectionHeader", card))
        settle()
        verify(shown("collectionRecipe0", named("collectionCard0")))
        verify(findChild(named("collectionCard0"), "collectionRecipe1") === null, "no row for the missing recipe")

        // The row opens the recipe above the tab; back returns here, the card still open.
        mouseClick(named("collectionRecipe0", named("collectionCard0")))
        tryCompare(Nav, "depth", 1)
        verify(Nav.pop())
        settle()
        verify(shown("collectionRecipe0", named("collectionCard0")))

        mouseClick(named("removeFromCollection", named("collectionCard0")))
        settle()
        compare(TestHarness.collections()[0].recipeIds, ["404"])
        compare(named("collectionCount", named("collectionCard0")).text, "1 recipe")

        // Enter on the focused header closes the card and the keyboard stays on it.
        named("collectionHeader", named("collectionCard0")).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        settle()
        verify(!shown("collectionRecipe0", named("collectionCard0")), "closed")
        tryVerify(() => named("collectionHeader", named("collectionCard0")).activeFocus, 2000, "the header keeps the focus")

        mouseClick(named("deleteCollection", named("collectionCard0")))
        settle()
        compare(TestHarness.collections().length, 0, "deleted at once, without asking")
        verify(shown("collectionsEmpty"))
    }

    function test_all_ticked_shows_nothing_left_the_capital_header_and_both_buttons() {
        TestHarness.addShoppingItems(2, 2)
        TestHarness.setSavedTab("shopping")
        openSaved()
        compare(named("itemsRemaining").text, "Nothing left")
        verify(shown("checkedSection"))
        compare(named("checkedHeader").text, "SHOPPING")
        verify(named("checkedText").font.strikeout)
        verify(shown("clearChecked"))
        verify(shown("clearList"))

        // Unticking moves the item back up; Clear checked takes the other.
        mouseClick(named("checkedTick", named("checkedItem0")))
        settle()
        compare(named("itemsRemaining").text, "1 item remaining")
        mouseClick(named("clearChecked"))
        settle()
        compare(TestHarness.shoppingLines(), ["Item 1 | Test"])
        verify(!shown("clearChecked"), "nothing ticked: no Clear checked")
        mouseClick(named("clearList"))
        settle()
        compare(TestHarness.shoppingLines(), [])
        verify(shown("shoppingEmpty"))
    }

    function test_copy_share_and_the_list_text() {
        TestHarness.addShoppingItem("Milk", "")
        TestHarness.addShoppingItem("2 eggs", "Frittata")
        TestHarness.setSavedTab("shopping")
        openSaved()
        mouseClick(named("copyList"))
        compare(TestHarness.clipboardText(), "• Milk\n• 2 eggs  [Frittata]")
        tryCompare(named("snackBarText", named("savedTab")), "text", "List copied to clipboard")

        mouseClick(named("openTick", named("openItem0")))
        settle()
        const before = TestHarness.sharedTexts().length
        mouseClick(named("shareList"))
        compare(TestHarness.sharedTexts().length, before + 1)
        compare(TestHarness.sharedSubjects()[before], "Shopping")
        compare(TestHarness.sharedTexts()[before], "✓ Milk\n• 2 eggs  [Frittata]", "the text as stored, ticked items marked")
    }

    function test_rows_go_by_swipe_hover_button_and_delete_key() {
        TestHarness.addShoppingItem("Apples", "")
        TestHarness.addShoppingItem("Bread", "Toast")
        TestHarness.addShoppingItem("Cheese", "")
        TestHarness.addShoppingItem("Dates", "")
        TestHarness.setSavedTab("shopping")
        openSaved(420, 800)
        const list = named("openItems")
        compare(list.count, 4)
        compare(named("openRecipeName", named("openItem1")).text, "Toast")

        // A swipe from the end towards the start removes that row, and only it.
        const row = named("openItem1")
        mouseDrag(row, row.width - 20, row.height / 2, -row.width * 0.8, 0)
        tryVerify(() => TestHarness.shoppingLines().length === 3, 3000, "the swiped row goes")
        compare(TestHarness.shoppingLines(), ["Apples | ", "Cheese | ", "Dates | "])

        // The remove button shows on hover.
        settle()
        const first = named("openItem0")
        mouseMove(first, first.width / 2, first.height / 2)
        tryVerify(() => named("openRemove", first).opacity === 1)
        mouseClick(named("openRemove", first))
        settle()
        compare(TestHarness.shoppingLines(), ["Cheese | ", "Dates | "])

        // Delete on the focused row; Space ticks.
        list.forceActiveFocus(Qt.TabFocusReason)
        list.currentIndex = 1
        keyClick(Qt.Key_Delete)
        settle()
        compare(TestHarness.shoppingLines(), ["Cheese | "])
        list.currentIndex = 0
        keyClick(Qt.Key_Space)
        settle()
        compare(TestHarness.shoppingItems()[0].checked, true)
    }

    function test_clearing_and_deleting_act_at_once_and_undo_puts_back_exactly_what_went() {
        TestHarness.addShoppingItems(4, 2)
        TestHarness.setSavedTab("shopping")
        const tab = openSaved()
        const lines = TestHarness.shoppingLines()
        const stored = TestHarness.storedOnDisk("shopping")

        mouseClick(named("clearChecked"))
        settle()
        compare(TestHarness.shoppingLines().length, 2, "cleared at once")
        compare(named("snackBarText", tab).text, "Checked items removed")
        const undo = named("snackBarAction", tab)
        verify(shown("snackBarAction", tab))
        compare(undo.text, "Undo")
        mouseClick(undo)
        settle()
        compare(TestHarness.shoppingLines(), lines)
        compare(TestHarness.storedOnDisk("shopping"), stored, "the same items, ticks and places in the store")
        verify(!shown("snackBarAction", tab), "an undo is offered once")

        // Clear list, undone from the keyboard.
        mouseClick(named("clearList"))
        settle()
        compare(TestHarness.shoppingLines(), [])
        compare(named("snackBarText", tab).text, "List cleared")
        keySequence(StandardKey.Undo)
        settle()
        compare(TestHarness.shoppingLines(), lines)
        compare(TestHarness.storedOnDisk("shopping"), stored)

        // The offer goes with the message after a few seconds.
        mouseClick(named("clearList"))
        tryVerify(() => !shown("snackBarAction", tab), 8000, "the offer lasts a few seconds")
        compare(TestHarness.shoppingLines(), [])

        // Deleting a collection, undone: the same collection in the same place.
        TestHarness.createCollection("Weeknight")
        TestHarness.advanceClock(5000)
        TestHarness.createCollection("Party")
        TestHarness.toggleInCollection(TestHarness.collections()[0].id, "2")
        const collections = JSON.stringify(TestHarness.collections())
        mouseClick(segment("collections"))
        settle()
        mouseClick(named("deleteCollection", named("collectionCard0")))
        settle()
        compare(TestHarness.collections().length, 1, "deleted at once")
        compare(named("snackBarText", tab).text, "Collection deleted")
        mouseClick(named("snackBarAction", tab))
        settle()
        compare(JSON.stringify(TestHarness.collections()), collections)
        compare(TestHarness.storedOnDisk("collections"), JSON.stringify(JSON.parse(TestHarness.storedOnDisk("collections"))))
        verify(TestHarness.storedOnDisk("collections").indexOf("Weeknight") < TestHarness.storedOnDisk("collections").indexOf("Party"))
    }
}
