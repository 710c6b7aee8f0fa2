import QtQuick
import QtTest
import Emberloom

// The program's own share sheet: copy, e-mail and save as a text file.
AppTestCase {
    name: "ShareDialog"

    function openSheet(subject, text) {
        openApp(1100, 720)
        const sheet = windowDialog("shareDialog")
        sheet.openFor(subject, text)
        tryVerify(() => sheet.opened, 2000, "the sheet opens")
        settle()
        return sheet
    }

    function test_copy_puts_the_text_on_the_clipboard() {
        const sheet = openSheet("Wings", "🍗 Wings\n\nINGREDIENTS")
        verify(named("shareCopy", sheet.contentItem).activeFocus, "the first action has the focus")
        keyClick(Qt.Key_Return)
        compare(TestHarness.clipboardText(), "🍗 Wings\n\nINGREDIENTS")
        compare(named("shareStatus", sheet.contentItem).text, Messages.copiedToClipboard)
    }

    function test_email_opens_a_mail_link_with_the_subject_and_text() {
        const sheet = openSheet("Fish & Chips", "a+b\nc")
        mouseClick(named("shareEmail", sheet.contentItem))
        const urls = TestHarness.openedUrls()
        compare(urls.length, 1)
        // (The harness shows links in their readable form: blanks decoded, reserved characters not.)
        verify(urls[0].startsWith("mailto:?subject=Fish %26 Chips&body="), urls[0])
        verify(urls[0].endsWith("a%2Bb%0D%0Ac"), urls[0])
        tryVerify(() => !sheet.visible, 2000, "the sheet closes once the mail program has it")
    }

    function test_save_as_text_writes_the_chosen_file() {
        const path = TestHarness.temporaryFile("wings.txt")
        TestHarness.answerFileDialogs(path)
        const sheet = openSheet("Wings", "Wings ½ cup\n— Emberloom")
        mouseClick(named("shareSaveText", sheet.contentItem))
        tryVerify(() => !sheet.visible, 2000, "the sheet closes once the file is saved")
        compare(TestHarness.readFile(path), "Wings ½ cup\n— Emberloom")
    }

    function test_email_without_a_mail_program_says_so_and_each_message_replaces_the_last() {
        TestHarness.setUrlOpenerWorks(false)
        const sheet = openSheet("Wings", "Wings")
        const status = named("shareStatus", sheet.contentItem)
        mouseClick(named("shareCopy", sheet.contentItem))
        compare(status.text, Messages.copiedToClipboard)
        mouseClick(named("shareEmail", sheet.contentItem))
        compare(status.text, Messages.noMailProgram, "the sheet says why nothing opened, not a stale \"Copied\"")
        verify(status.visible)
        verify(sheet.opened, "the sheet stays open for another way")
        mouseClick(named("shareCopy", sheet.contentItem))
        compare(status.text, Messages.copiedToClipboard)
        for (const code of ["de", "es", "fr", "it"]) {
            TestHarness.setLanguage(code)
            mouseClick(named("shareEmail", sheet.contentItem))
            compare(status.text, Messages.noMailProgram)
            verify(Messages.noMailProgram !== "" && Messages.noMailProgram !== "No mail program is set up", code)
        }
        TestHarness.setLanguage("en")
        sheet.close()
    }

    function test_saving_names_the_file_written_or_says_it_could_not() {
        const path = TestHarness.temporaryFile("Bacon Cheddar Cheeseburgers.txt")
        TestHarness.answerFileDialogs(path)
        const sheet = openSheet("Bacon Cheddar Cheeseburgers", "text")
        mouseClick(named("shareSaveText", sheet.contentItem))
        tryVerify(() => !sheet.visible, 2000, "the sheet closes once the file is saved")
        const notice = named("fileNotice")
        tryCompare(notice, "text", "Saved Bacon Cheddar Cheeseburgers.txt")
        verify(notice.visible)

        // A folder that is not there: the sheet stays and says so, and so does the window.
        TestHarness.answerFileDialogs(TestHarness.temporaryFile("missing/folder/x.txt"))
        const again = windowDialog("shareDialog")
        again.openFor("Wings", "text")
        tryVerify(() => again.opened, 2000)
        mouseClick(named("shareSaveText", again.contentItem))
        tryCompare(named("shareStatus", again.contentItem), "text", Messages.fileSaveError)
        verify(again.opened)
        tryCompare(notice, "text", "Couldn't save x.txt")
        again.close()
    }
}
