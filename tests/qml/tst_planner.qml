import QtQuick
import QtTest
import Emberloom

// The Planner tab: an empty week, weeks that always start on a Monday (buttons and keys),
// meals sorted by slot, a missing recipe, servings kept between 1 and 24, planning through
// the picker and the slot sheet, and the shopping list built in metric from scaled lines.
AppTestCase {
    name: "PlannerTab"

    function openPlanner(width, height) {
        openApp(width === undefined ? 1100 : width, height === undefined ? 720 : height)
        clickTab(2)
        return named("plannerTab")
    }

    function day(index) { return named("dayCard" + index) }

    // The date key of the Monday `weeks` weeks from this one.
    function mondayAfter(weeks) { return dayKey(7 * weeks) }
    // The date key `days` days after this week's Monday.
    function dayKey(days) {
        const d = new Date(TestHarness.thisMonday() + "T12:00:00Z")
        d.setUTCDate(d.getUTCDate() + days)
        return d.toISOString().slice(0, 10)
    }

    function test_an_empty_week_and_moving_between_weeks() {
        const tab = openPlanner()
        const model = tab.model
        compare(model.weekStartKey, TestHarness.thisMonday())
        compare(named("weekTitle").text, "Week of " + Qt.formatDate(new Date(TestHarness.thisMonday() + "T12:00:00"), "MMMM d, yyyy"))
        for (let i = 0; i < 7; ++i) verify(shown("planEmptyDay", day(i)), "day " + i + " has nothing planned")
        compare(named("dayName", day(0)).text, "Monday")
        compare(named("dayName", day(6)).text, "Sunday")
        verify(!shown("buildShoppingList"))
        verify(!shown("clearWeek"))
        verify(!shown("caloriesChart"))

        // Buttons and keys move a week at a time and always land on a Monday.
        mouseClick(named("previousWeek"))
        compare(model.weekStartKey, mondayAfter(-1))
        compare(named("dayName", day(0)).text, "Monday")
        mouseClick(named("nextWeek"))
        compare(model.weekStartKey, mondayAfter(0))
        const keys = [[Qt.Key_PageDown, Qt.NoModifier, 1], [Qt.Key_Right, Qt.AltModifier, 2],
                      [Qt.Key_Left, Qt.AltModifier, 1], [Qt.Key_PageUp, Qt.NoModifier, 0],
                      [Qt.Key_PageUp, Qt.NoModifier, -1]]
        for (const [key, modifiers, weeks] of keys) {
            keyClick(key, modifiers)
            compare(model.weekStartKey, mondayAfter(weeks), "key " + key + " gives week " + weeks)
        }
        for (let i = 0; i < 60; ++i) keyClick(Qt.Key_PageDown)
        compare(model.weekStartKey, mondayAfter(59))
        keyClick(Qt.Key_Home)
        compare(model.weekStartKey, TestHarness.thisMonday(), "Home returns to this week")
        keyClick(Qt.Key_PageDown)
        mouseClick(named("todayButton"))
        compare(model.weekStartKey, TestHarness.thisMonday(), "Today returns to this week")
    }

    function test_meals_by_slot_a_missing_recipe_and_servings_bounds() {
        TestHarness.addMeal("3", 1, "dinner", 1)
        TestHarness.addMeal("404", 1, "snack", 24)
        TestHarness.addMeal("2", 1, "breakfast", 4)
        openPlanner()
        const card = day(1)
        compare(named("mealName", named("mealRow0", card)).text, "Cinnamon French Toast Sticks")
        compare(named("mealName", named("mealRow1", card)).text, "Garden Vegetable Frittata")
        compare(named("mealSubtitle", named("mealRow1", card)).text, "Dinner · Serves 1")
        const missing = named("mealRow2", card)
        compare(named("mealName", missing).text, "—")
        compare(named("mealSubtitle", missing).text, "Snack · Serves 24")
        verify(shown("buildShoppingList"))
        verify(shown("clearWeek"))

        // Minus at 1 and plus at 24 leave the numbers as they are; both stay enabled.
        const dinner = named("mealRow1", card)
        verify(named("fewerServings", dinner).enabled)
        mouseClick(named("fewerServings", dinner))
        mouseClick(named("moreServings", missing))
        settle()
        compare(TestHarness.mealPlan().map(e => e.servings), [1, 24, 4])
        mouseClick(named("moreServings", named("mealRow1", day(1))))
        settle()
        compare(named("mealServings", named("mealRow1", day(1))).text, "2")

        // The missing recipe adds nothing to the list and can be removed.
        mouseClick(named("removeMeal", named("mealRow2", day(1))))
        settle()
        compare(TestHarness.mealPlan().map(e => e.recipeId), ["3", "2"])

        // Clear week empties the week at once.
        TestHarness.addMeal("1", 7, "lunch", 6)
        named("plannerDays").positionViewAtEnd()
        settle()
        mouseClick(named("clearWeek"))
        settle()
        compare(TestHarness.mealPlan().map(e => e.recipeId), ["1"], "the next week's meal stays")
        verify(shown("planEmptyDay", day(1)))
        verify(!shown("buildShoppingList"))
    }

    function test_planning_through_the_picker_and_the_slot_sheet() {
        openPlanner()
        mouseClick(named("addRecipe", day(2)))
        const picker = named("plannerTab").picker
        tryVerify(() => picker.opened, 2000, "the picker opens")
        const field = named("pickerSearch", picker.contentItem)
        verify(field.activeFocus)
        const list = named("pickerList", picker.contentItem)
        compare(list.count, 8)
        for (const c of "wings") keyClick(c)
        tryCompare(list, "count", 2)
        keyClick("x")
        tryCompare(list, "count", 0, 2000, "names only: no match")
        keyClick(Qt.Key_Backspace)
        settle()
        mouseClick(named("pickerRow1", list))
        tryVerify(() => !picker.visible)
        const slots = named("plannerTab").slotSheet
        tryVerify(() => slots.opened, 2000, "the slot sheet opens")
        mouseClick(named("slot_lunch", slots.contentItem))
        tryVerify(() => !slots.visible)
        const plan = TestHarness.mealPlan()
        compare(plan.length, 1)
        compare(plan[0].recipeId, "5")
        compare(plan[0].slot, "lunch")
        compare(plan[0].servings, 4, "the recipe's base servings")
        compare(plan[0].date, dayKey(2), "on the Wednesday of the week shown")
        compare(named("mealName", named("mealRow0", day(2))).text, "Wings with Blue Cheese Dip")

        // Dismissed sheets plan nothing; the query starts empty again.
        mouseClick(named("addRecipe", day(0)))
        tryVerify(() => picker.opened)
        compare(field.text, "")
        compare(list.count, 8)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.visible)
        mouseClick(named("addRecipe", day(0)))
        tryVerify(() => picker.opened)
        mouseClick(named("pickerRow0", list))
        tryVerify(() => slots.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !slots.visible)
        compare(TestHarness.mealPlan().length, 1)
    }

    function test_build_list_scales_then_converts_in_metric() {
        TestHarness.useProgramCatalog()
        TestHarness.setMetric(true)
        // Yeast donuts, written for 8, planned for 16: "¾ cup warm milk (110°F)" doubles, then
        // turns to °C.
        TestHarness.addMeal("177", 0, "breakfast", 16)
        TestHarness.addMeal("177", 3, "breakfast", 8)
        openPlanner()
        tryVerify(() => shown("buildShoppingList"), 5000)
        verify(shown("caloriesChart"), "the week's calories show as a chart")
        compare(named("dayCalories", day(0)).text, (310 * 16) + " cal")
        mouseClick(named("buildShoppingList"))
        settle()
        const lines = TestHarness.shoppingLines()
        verify(lines.indexOf("1 ½ cup warm milk (43°C) | Vanilla Glazed Yeast Donuts") >= 0, lines.join("\n"))
        verify(lines.indexOf("¾ cup warm milk (43°C) | Vanilla Glazed Yeast Donuts") >= 0, "base servings: unscaled, converted")
        tryCompare(named("snackBarText", named("plannerTab")), "text", "Added this week's ingredients to your shopping list")
    }

    function test_clear_week_can_be_undone_with_every_meal_in_its_place() {
        TestHarness.addMeal("3", 1, "dinner", 2)
        TestHarness.addMeal("1", 7, "lunch", 6)
        TestHarness.addMeal("2", 4, "breakfast", 3)
        const tab = openPlanner()
        const plan = JSON.stringify(TestHarness.mealPlan())
        const stored = TestHarness.storedOnDisk("mealPlan")
        named("plannerDays").positionViewAtEnd()
        settle()
        mouseClick(named("clearWeek"))
        settle()
        compare(TestHarness.mealPlan().map(e => e.recipeId), ["1"], "cleared at once")
        compare(named("snackBarText", tab).text, "Week cleared")
        mouseClick(named("snackBarAction", tab))
        settle()
        compare(JSON.stringify(TestHarness.mealPlan()), plan)
        compare(TestHarness.storedOnDisk("mealPlan"), stored)
        verify(shown("clearWeek"))
    }
}
