import QtQuick
import QtTest
import Emberloom

// The collection picker that the recipe page opens: ticks apply at once, the name row makes
// a collection that holds the recipe, and Close keeps every change.
AppTestCase {
    name: "CollectionPicker"

    function openPicker(recipeId) {
        openApp(1100, 720)
        RecipeActions.pickCollections(recipeId)
        const picker = windowDialog("collectionPicker")
        tryVerify(() => picker.opened, 2000, "the picker opens")
        settle()
        return picker
    }

    function rowsOf(picker) { return named("collectionRows", picker.contentItem) }

    function test_creating_from_empty_ticks_the_new_collection() {
        const picker = openPicker("1")
        const field = named("collectionNameField", picker.contentItem)
        verify(shown("collectionsEmpty", picker.contentItem), "the empty line shows")
        verify(field.activeFocus, "with no collections the name field has the focus")

        // A blank name is ignored.
        typeInto(field, "   ")
        mouseClick(named("collectionAdd", picker.contentItem))
        compare(TestHarness.collections().length, 0)

        clearField(field)
        typeInto(field, "Brunch")
        mouseClick(named("collectionAdd", picker.contentItem))
        settle()
        const made = TestHarness.collections()
        compare(made.length, 1)
        compare(made[0].name, "Brunch")
        compare(made[0].recipeIds, ["1"])
        compare(field.text, "", "the field is cleared")
        verify(!shown("collectionsEmpty", picker.contentItem), "the empty line is gone")
        const rows = rowsOf(picker)
        compare(rows.count, 1)
        verify(rows.itemAtIndex(0).ticked, "the new row is ticked")
        verify(picker.opened, "the picker stays open")

        // Enter in the field adds as the button does; the same name makes a second collection.
        typeInto(field, "Brunch")
        keyClick(Qt.Key_Return)
        settle()
        compare(TestHarness.collections().length, 2)
        compare(TestHarness.collections()[1].recipeIds, ["1"])
        compare(rows.count, 2)
    }

    function test_ticks_apply_at_once_and_close_keeps_them() {
        TestHarness.createCollection("Weeknight")
        TestHarness.advanceClock(5000)
        TestHarness.createCollection("Party")
        const picker = openPicker("2")
        const rows = rowsOf(picker)
        compare(rows.count, 2)
        verify(!rows.itemAtIndex(0).ticked)

        mouseClick(rows.itemAtIndex(1))
        compare(TestHarness.collections()[1].recipeIds, ["2"], "a tick is applied at once")
        verify(rows.itemAtIndex(1).ticked)

        // The keyboard: the rows are one stop, Down moves, Space ticks.
        rows.forceActiveFocus(Qt.TabFocusReason)
        rows.currentIndex = 0
        keyClick(Qt.Key_Space)
        compare(TestHarness.collections()[0].recipeIds, ["2"])

        // Unticking leaves the collection in place, without the recipe.
        mouseClick(rows.itemAtIndex(1))
        compare(TestHarness.collections().length, 2)
        compare(TestHarness.collections()[1].recipeIds, [])

        mouseClick(named("collectionPickerClose", picker.contentItem))
        tryVerify(() => !picker.visible, 2000, "Close closes the picker")
        compare(TestHarness.collections()[0].recipeIds, ["2"], "closing keeps the changes")
    }

    function test_escape_closes_without_leaving_the_page() {
        openApp(1100, 720)
        Nav.openRecipe("1")
        settle()
        RecipeActions.pickCollections("1")
        const picker = windowDialog("collectionPicker")
        tryVerify(() => picker.opened, 2000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.visible, 2000)
        compare(Nav.depth, 1, "Escape closed the picker, not the recipe page")
    }
}
