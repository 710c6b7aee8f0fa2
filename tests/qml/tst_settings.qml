import QtQuick
import QtTest
import Emberloom

// The settings page driven as a user does: the language drop-down, the theme and unit
// radios, backup and restore with its confirmation, and the rows that open other pages.
AppTestCase {
    name: "Settings"

    readonly property string header: '"magic": "emberloom-cookery.backup", "schema": 1, "app": "Emberloom"'

    function openSettings(width, height) {
        openApp(width === undefined ? 1100 : width, height === undefined ? 720 : height)
        Nav.push("/settings")
        tryVerify(() => shown("settingsPage"), 2000, "the settings page opens")
        settle()
        return named("settingsPage")
    }

    // Brings a row into view and clicks it.
    function clickRow(name) {
        const row = named(name)
        row.forceActiveFocus(Qt.TabFocusReason)
        settle()
        mouseClick(row)
        settle()
    }

    function snackText() {
        const bar = named("snackBar", named("settingsPage"))
        return bar.visible ? bar.text : ""
    }

    function confirmDialog() { return named("restoreConfirmDialog", named("settingsPage")) }

    // Chooses `path` in the file dialog and waits for the confirmation.
    function chooseBackup(path) {
        TestHarness.answerFileDialogs(path)
        clickRow("restoreRow")
        tryVerify(() => confirmDialog().opened, 2000, "the confirmation opens")
        settle()
    }

    function test_language_drop_down_switches_every_text() {
        TestHarness.followDevice()
        openSettings()
        const box = named("languageDropDown")
        compare(box.displayText, "Match device")
        mouseClick(box)
        tryVerify(() => box.popup.opened, 2000, "the list opens")
        const names = []
        for (let i = 0; i < box.count; ++i) names.push(box.textAt(i))
        compare(names, ["Match device", "English", "Français", "Español", "Italiano", "Deutsch"])
        mouseClick(named("language_de", box.popup.contentItem))
        settle()
        compare(Messages.language, "de")
        compare(box.displayText, "Deutsch")
        compare(named("headerLanguage").text, "SPRACHE")
        compare(named("headerAppearance").text, Messages.sectionAppearance.toUpperCase())
        compare(named("theme_light").text, Messages.themeLight)
        verify(Messages.themeLight !== "Light", "the radios are in German")
        compare(named("backupRow").text, Messages.backupNow)
        // Back to the device: the drop-down names that choice in German.
        tryVerify(() => !box.popup.visible, 2000, "the list has closed")
        mouseClick(box)
        tryVerify(() => box.popup.opened, 2000, "the list opens again")
        mouseClick(named("language_system", box.popup.contentItem))
        settle()
        compare(box.currentIndex, 0)
        compare(Messages.language, "en", "the device's language (en-US) is used")
    }

    function test_theme_radios_and_the_shell_toggle_agree() {
        openSettings()
        verify(named("theme_light").checked)
        mouseClick(named("theme_system"))
        compare(App.themeMode, "system")
        verify(named("theme_system").checked && !named("theme_light").checked)
        mouseClick(named("theme_dark"))
        compare(App.themeMode, "dark")
        verify(App.dark)
        // The shell's toggle moves the selection here.
        Nav.pop()
        settle()
        mouseClick(named("themeToggle"))
        compare(App.themeMode, "light")
        mouseClick(named("settingsButton"))
        tryVerify(() => shown("settingsPage"), 2000)
        settle()
        verify(named("theme_light").checked && !named("theme_dark").checked && !named("theme_system").checked)
    }

    function test_unit_radios_follow_the_cell() {
        openSettings()
        verify(named("units_us").checked)
        mouseClick(named("units_metric"))
        verify(named("units_metric").checked && !named("units_us").checked)
        TestHarness.setMetric(false)
        verify(named("units_us").checked && !named("units_metric").checked)
    }

    function test_backup_then_restore_on_a_changed_store_gives_back_every_value() {
        TestHarness.toggleFavorite("1")
        TestHarness.setRating("2", 4)
        TestHarness.saveNote("1", "Less salt")
        TestHarness.createCollection("Weeknight")
        TestHarness.addShoppingItems(2, 1)
        TestHarness.setMetric(true)
        App.setThemeMode("dark")
        TestHarness.setLanguage("fr")
        const before = TestHarness.storedData()
        openSettings()
        // "Back up now" asks where to save it and names the file once it is written there.
        const shares = TestHarness.sharedFilePaths().length
        const path = TestHarness.temporaryFile("Emberloom-backup-chosen.json")
        TestHarness.answerFileDialogs(path)
        clickRow("backupRow")
        tryCompare(named("fileNotice"), "text", "Sauvegarde créée\u00a0: Emberloom-backup-chosen.json")
        verify(named("fileNotice").visible)
        compare(TestHarness.sharedFilePaths().length, shares, "no share sheet")
        verify(TestHarness.readFile(path).indexOf("emberloom-cookery.backup") > 0)

        // Everything changes before the restore.
        TestHarness.toggleFavorite("1")
        TestHarness.toggleFavorite("3")
        TestHarness.setRating("2", 1)
        TestHarness.saveNote("1", "")
        TestHarness.createCollection("Party")
        TestHarness.addShoppingItems(5, 0)
        TestHarness.setMetric(false)
        App.setThemeMode("light")
        TestHarness.setLanguage("de")
        settle()
        verify(TestHarness.storedData() !== before)

        chooseBackup(path)
        compare(named("dialogTitle", confirmDialog().contentItem).text, Messages.restoreConfirmTitle)
        mouseClick(named("restoreOk", confirmDialog().contentItem))
        tryVerify(() => !confirmDialog().visible, 2000, "the dialog closes")
        settle()
        compare(TestHarness.storedData(), before)
        compare(Messages.language, "fr", "the restored language takes over at once")
        compare(named("languageDropDown").displayText, "Français")
        compare(named("headerLanguage").text, "LANGUE")
        verify(named("units_metric").checked)
        verify(named("theme_dark").checked)
        verify(App.dark)
        verify(TestHarness.isFavorite("1") && !TestHarness.isFavorite("3"))
        compare(TestHarness.rating("2"), 4)
        compare(TestHarness.storedNote("1"), "Less salt")
        compare(TestHarness.collections().length, 1)
        compare(TestHarness.shoppingLines().length, 2)
        tryVerify(() => snackText() === "Restauration terminée", 2000, "the restore is announced in the restored language")
    }

    function test_each_refused_file_says_why_and_changes_nothing_data() {
        return [
            { tag: "not JSON", text: "{ nope", latin1: false, message: "Not a valid backup file." },
            { tag: "not ours", text: '{"magic": "other", "schema": 1, "data": {}}', latin1: false,
              message: "This file is not an Emberloom backup." },
            { tag: "schema 2", text: '{"magic": "emberloom-cookery.backup", "schema": 2, "data": {}}', latin1: false,
              message: "This backup was made by a different app version." },
            { tag: "data as a list", text: "{" + header + ', "data": []}', latin1: false, message: "Backup contains no data." },
            { tag: "not UTF-8", text: "{" + header + ', "data": {"notes": "{\\"1\\": \\"Crème\\"}"}}', latin1: true,
              message: "Not a valid backup file." },
        ]
    }
    function test_each_refused_file_says_why_and_changes_nothing(data) {
        TestHarness.toggleFavorite("1")
        const before = TestHarness.storedData()
        openSettings()
        TestHarness.answerFileDialogs(TestHarness.writeFile("refused.json", data.text, data.latin1))
        clickRow("restoreRow")
        // The whole file is checked first: the user is never asked about a file that is refused.
        tryVerify(() => snackText() === data.message, 2000, "the file is refused before any question")
        verify(!confirmDialog().visible)
        compare(TestHarness.storedData(), before)
    }

    function test_a_valid_backup_with_odd_members_restores_the_rest() {
        openSettings()
        chooseBackup(TestHarness.writeFile("odd.json",
            "{" + header + ', "data": {"favorites": ["1"], "themeMode": "\\"dark\\"", "other": "\\"x\\""}}', false))
        mouseClick(named("restoreOk", confirmDialog().contentItem))
        tryVerify(() => snackText() === "Restore complete", 2000)
        compare(App.themeMode, "dark")
        verify(!TestHarness.isFavorite("1"))
    }

    function test_saying_no_changes_nothing_data() {
        return [{ tag: "Cancel" }, { tag: "Escape" }, { tag: "click outside" }]
    }
    function test_saying_no_changes_nothing(data) {
        const path = TestHarness.writeFile("good.json", "{" + header + ', "data": {"themeMode": "\\"dark\\""}}', false)
        const before = TestHarness.storedData()
        openSettings()
        chooseBackup(path)
        const dialog = confirmDialog()
        verify(named("restoreCancel", dialog.contentItem).activeFocus, "Cancel has the focus")
        if (data.tag === "Cancel") mouseClick(named("restoreCancel", dialog.contentItem))
        else if (data.tag === "Escape") keyClick(Qt.Key_Escape)
        else mouseClick(app.contentItem, 5, 5)
        tryVerify(() => !dialog.visible, 2000, "the dialog closes")
        settle()
        compare(TestHarness.storedData(), before)
        compare(App.themeMode, "light")
        compare(snackText(), "")
        verify(shown("settingsPage"), "the page stays")
    }

    function test_a_cancelled_file_dialog_asks_nothing() {
        openSettings()
        TestHarness.answerFileDialogs("")
        clickRow("restoreRow")
        wait(50)
        verify(!confirmDialog().visible)
        compare(snackText(), "")
    }

    function test_about_section_and_links() {
        openSettings()
        compare(named("rowSubtitle", named("aboutRow")).text, "Version 1.5.0 (2)")
        verify(named("settingsFooter").text.startsWith("Created by Emberloom Kitchen · © 2024"), named("settingsFooter").text)
        clickRow("websiteRow")
        clickRow("supportRow")
        const urls = TestHarness.openedUrls()
        compare(urls.slice(-2), ["https://emberloom.app", "mailto:support@emberloom.app"])
    }

    function test_legal_rows_open_their_documents() {
        openSettings()
        clickRow("legalRow_disclaimer")
        tryVerify(() => shown("legalPage"), 2000)
        settle()
        compare(named("legalTitle").text, "Recipe Disclaimer")
        compare(named("legalDate").text, "", "an empty date keeps its line")
        compare(named("legalBody").text, "Cook meat through.")
        compare(named("legalBody").lineHeight, 1.6)
        keyClick(Qt.Key_Escape)
        tryVerify(() => shown("settingsPage") && !shown("legalPage"), 2000, "back on the settings page")
    }

    function test_a_key_without_a_document_shows_a_dash_under_the_disclaimer_title() {
        openApp()
        TestHarness.setLanguage("de")
        Nav.push("/legal/cookies")
        tryVerify(() => shown("legalPage"), 2000)
        settle()
        verify(shown("legalMissing"))
        compare(named("legalMissing").text, "—")
        verify(!shown("legalScroll"))
        compare(named("pageTitle", named("legalPage")).text, Messages.recipeDisclaimer)
        verify(Messages.recipeDisclaimer !== "Recipe Disclaimer", "the title is in German")
    }

    function test_licenses_page_lists_the_components() {
        openSettings()
        clickRow("licensesRow")
        tryVerify(() => shown("licensesPage"), 2000)
        settle()
        const list = named("licensesList")
        verify(list.count > 10, "the whole list is shown")
        const first = named("license_0", list)
        verify(first.Accessible.name.startsWith("Qt 6"), first.Accessible.name)
        mouseClick(first)
        compare(TestHarness.openedUrls().slice(-1), ["https://www.qt.io"])
    }

    function test_keyboard_walks_the_page_one_group_at_a_time() {
        openSettings()
        verify(named("backButton", named("settingsPage")).activeFocus, "the page opens with the focus on Back")
        keyClick(Qt.Key_Tab)
        verify(named("languageDropDown").activeFocus, "the drop-down is the next stop")
        keyClick(Qt.Key_Tab)
        verify(named("theme_light").activeFocus, "the theme group is entered at its chosen row")
        keyClick(Qt.Key_Down)
        verify(named("theme_dark").activeFocus)
        compare(App.themeMode, "light", "moving does not choose")
        keyClick(Qt.Key_Space)
        compare(App.themeMode, "dark")
        keyClick(Qt.Key_Tab)
        verify(named("units_us").activeFocus, "the unit group is one stop")
        keyClick(Qt.Key_Tab)
        verify(named("backupRow").activeFocus, "then the rows, one by one")
        TestHarness.answerFileDialogs(TestHarness.temporaryFile("keys-backup.json"))
        keyClick(Qt.Key_Return)
        tryCompare(named("fileNotice"), "text", "Backup created: keys-backup.json")
        keyClick(Qt.Key_Tab)
        verify(named("restoreRow").activeFocus)
        TestHarness.answerFileDialogs(TestHarness.writeFile("keys.json", "{" + header + ', "data": {"themeMode": "\\"system\\""}}', false))
        keyClick(Qt.Key_Return)
        tryVerify(() => confirmDialog().opened, 2000, "Return on the row starts the restore")
        keyClick(Qt.Key_Tab)
        verify(named("restoreOk", confirmDialog().contentItem).activeFocus, "Tab goes from Cancel to OK")
        keyClick(Qt.Key_Return)
        tryCompare(App, "themeMode", "system")
    }
}
