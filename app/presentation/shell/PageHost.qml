import QtQuick
import Emberloom

// Shows the screen of one page above the shell by its route.
Item {
    id: host

    required property var page

    // The page that opens takes the keyboard focus (its first control has it).
    Component.onCompleted: pageLoader.forceActiveFocus()
    // Uncovered again (the page above it closed), the page takes the keyboard back, on the
    // control that had it: its items stayed while it was covered.
    onVisibleChanged: if (visible) pageLoader.forceActiveFocus()

    Loader {
        id: pageLoader
        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (host.page.route) {
            case "recipe": return recipePage
            case "cook": return cookModePage
            case "settings": return settingsPage
            case "legal": return legalPage
            case "licenses": return licensesPage
            default: return errorPage
            }
        }
    }

    Component { id: errorPage; ErrorPage { location: host.page.location } }
    Component { id: recipePage; RecipePage { location: host.page.location } }
    Component { id: cookModePage; CookModePage { location: host.page.location } }
    Component { id: settingsPage; SettingsPage { location: host.page.location } }
    Component { id: legalPage; LegalPage { location: host.page.location } }
    Component { id: licensesPage; LicensesPage { location: host.page.location } }
}
