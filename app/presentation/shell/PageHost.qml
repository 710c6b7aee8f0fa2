import QtQuick
import Emberloom

// Shows the screen of one page above the shell by its route.
Item {
    id: host

    required property var page

    // The page that opens takes the keyboard focus (its first control has it).
    // With the keyboard in use, the control that takes it shows its ring.
    Component.onCompleted: InputMode.focus(pageLoader)
    // Uncovered again (the page above it closed), the page takes the keyboard back, on the
    // control that had it: its items stayed while it was covered.
    onVisibleChanged: if (visible) InputMode.focus(pageLoader)

    // Each screen is loaded by its file when its page first opens, so the program's start
    // does not wait for screens nobody has opened yet.
    readonly property url screen: {
        switch (host.page.route) {
        case "recipe": return Qt.resolvedUrl("../recipe/RecipePage.qml")
        case "cook": return Qt.resolvedUrl("../recipe/CookModePage.qml")
        case "settings": return Qt.resolvedUrl("../settings/SettingsPage.qml")
        case "legal": return Qt.resolvedUrl("../settings/LegalPage.qml")
        case "licenses": return Qt.resolvedUrl("../settings/LicensesPage.qml")
        default: return Qt.resolvedUrl("ErrorPage.qml")
        }
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
        focus: true
        Component.onCompleted: setSource(host.screen, { location: host.page.location })
        // The loader gives its page the focus without a reason: again, with the ring while
        // the keyboard is in use.
        onLoaded: if (host.visible) InputMode.focus(pageLoader)
    }
}
