import QtQuick
import QtTest
import Emberloom

// The recipe page driven as a user does: servings, the temperature pill, an ingredient row
// twice, the stars, the note, the keyboard, and an unknown id.
AppTestCase {
    name: "RecipePage"

    // Opens the recipe page of `id` above the shell.
    function openRecipe(id, width, height) {
        openApp(width === undefined ? 1100 : width, height === undefined ? 720 : height)
        Nav.push("/recipe/" + id)
        tryVerify(() => findChild(app.contentItem, "recipeDetail") !== null || findChild(app.contentItem, "recipeNotFound") !== null,
                  3000, "the recipe page is built")
        settle()
    }

    function lines() {
        const out = []
        for (let i = 0; findChild(app.contentItem, "ingredient" + i) !== null; ++i) out.push(named("ingredient" + i).text)
        return out
    }

    // The recipe page's own snack bar (the Saved and Planner tabs have theirs).
    function snack() {
        const page = named("recipePage")
        return shown("snackBar", page) ? named("snackBarText", page).text : ""
    }

    function test_servings_scale_the_lines_and_the_title() {
        openRecipe("2")  // written for 4
        compare(named("recipeTitle").text, "Cinnamon French Toast Sticks")
        verify(named("servings4").checked)
        verify(!named("servings2").checked && !named("servings6").checked)
        compare(lines(), ["6 slices thick bread", "2 eggs", "1 tsp cinnamon"])
        mouseClick(named("servings2"))
        settle()
        verify(named("servings2").checked)
        verify(!named("servings4").checked)
        compare(lines(), ["3 slices thick bread", "1 eggs", "½ tsp cinnamon"])
        compare(named("ingredientsCard").title, "Ingredients · serves 2")
    }

    function test_a_base_of_six_then_another_choice() {
        openRecipe("6")  // written for 6, no Fahrenheit number: "200°C" in both systems
        verify(named("servings6").checked)
        compare(named("pillText", named("temperaturePill")).text, "200°C")
        mouseClick(named("servings4"))
        settle()
        compare(lines(), ["⅔ lb chicken wings", "⅔ cup pretzels"])
    }

    function test_the_temperature_pill_switches_units_everywhere() {
        openRecipe("2")
        const pill = named("temperaturePill")
        compare(named("pillText", pill).text, "370°F")
        mouseClick(pill)
        settle()
        compare(named("pillText", pill).text, "188°C")
        compare(TestHarness.storedOnDisk("units"), "\"metric\"")
        mouseClick(pill)
        settle()
        compare(named("pillText", pill).text, "370°F")
    }

    function test_an_ingredient_row_twice_then_all() {
        openRecipe("2")
        mouseClick(named("ingredient1"))
        compare(snack(), "Added to list")
        mouseClick(named("ingredient1"))
        compare(snack(), "Already in list")  // in place of the first message
        compare(TestHarness.shoppingLines(), ["2 eggs | Cinnamon French Toast Sticks"])
        mouseClick(named("addAllButton"))
        compare(snack(), "Added 2 ingredients")
        compare(TestHarness.shoppingLines().length, 3)
        compare(App.badgeCount, 3)
    }

    function test_stars_set_and_the_same_star_clears() {
        openRecipe("2")
        mouseClick(named("star3"))
        settle()
        compare(TestHarness.rating("2"), 3)
        verify(named("star3").filled && !named("star4").filled)
        mouseClick(named("star3"))
        settle()
        compare(TestHarness.rating("2"), 0)
        verify(!named("star1").filled)
        mouseClick(named("star5"))
        settle()
        compare(TestHarness.rating("2"), 5)
    }

    function test_the_note_is_saved_and_the_field_keeps_its_text() {
        openRecipe("2")
        const field = named("noteField")
        compare(field.text, "")
        typeInto(field, "  Less sugar")
        mouseClick(named("saveNoteButton"))
        settle()
        compare(TestHarness.storedNote("2"), "Less sugar")
        verify(!field.activeFocus, "saving takes the focus from the field")
        compare(snack(), "Save")
        // The stored note is trimmed; the field keeps what was typed.
        compare(field.text, "  Less sugar")
    }

    function test_a_note_being_edited_survives_theme_and_language() {
        openRecipe("2")
        typeInto(named("noteField"), "Half the butter")
        App.toggleTheme()
        settle()
        TestHarness.setLanguage("de")
        settle()
        compare(named("saveNoteButton").text, "Notiz speichern", "the page now speaks German")
        compare(named("noteField").text, "Half the butter")
        compare(TestHarness.storedNote("2"), "", "nothing was saved unasked")
    }

    function test_save_as_pdf_writes_the_document_and_reports_a_failure() {
        openRecipe("2")
        const target = TestHarness.temporaryFile("toast-sticks.pdf")
        TestHarness.answerFileDialogs(target)
        mouseClick(named("pdfButton"))
        tryVerify(() => TestHarness.readFile(target).startsWith("%PDF-"), 3000, "the document is written")
        tryCompare(named("fileNotice"), "text", "Saved toast-sticks.pdf")
        TestHarness.answerFileDialogs(TestHarness.temporaryFile("no/such/folder/toast-sticks.pdf"))
        mouseClick(named("pdfButton"))
        tryCompare(named("fileNotice"), "text", "Couldn't save toast-sticks.pdf")
        verify(named("fileNotice").visible)
    }

    function test_header_share_and_cook_mode() {
        openRecipe("2")
        verify(named("backButton").activeFocus, "Back has the focus on open")
        mouseClick(named("headerFavorite"))
        settle()
        verify(TestHarness.isFavorite("2"))
        compare(named("recipeFavoriteButton").text, "Saved")
        mouseClick(named("shareButton"))
        compare(TestHarness.sharedSubjects().slice(-1)[0], "Cinnamon French Toast Sticks")
        const spy = createTemporaryObject(signalSpy, this, { target: named("recipePage"), signalName: "timerRequested" })
        mouseClick(named("timerChip"))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 8)
        compare(spy.signalArguments[0][1], "8 minutes")
        // The chip opened the timer dialog; Escape closes it and leaves the page where it is.
        const host = named("timerDialogHost")
        verify(host.current !== null, "the timer dialog is open")
        const depth = Nav.depth
        keyClick(Qt.Key_Escape)
        tryVerify(() => host.current === null, 3000, "the timer dialog closed")
        wait(400)  // its closing transition
        compare(Nav.depth, depth)
        mouseClick(named("cookModeButton"))
        settle()
        compare(Nav.pages[Nav.depth - 1].location, "/recipe/2/cook?servings=4")
    }

    function test_keyboard_servings_group_is_one_stop() {
        openRecipe("2", 420, 800)
        const pill = named("temperaturePill")
        pill.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(named("servings4").activeFocus, "Tab enters the servings at the chosen one")
        keyClick(Qt.Key_Right)
        verify(named("servings6").activeFocus)
        keyClick(Qt.Key_Space)
        settle()
        verify(named("servings6").checked)
        verify(named("servings6").activeFocus, "the chosen segment keeps the focus")
        keyClick(Qt.Key_Tab)
        verify(named("addAllButton").activeFocus, "Tab leaves the group")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(named("servings6").activeFocus, "Shift+Tab comes back to the group")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(pill.activeFocus, "Shift+Tab leaves the group backward")
    }

    function test_an_unknown_recipe() {
        openRecipe("999")
        verify(shown("recipeNotFound"))
        compare(named("recipeNotFound").text, "Recipe not found")
        verify(named("backButton").activeFocus)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
