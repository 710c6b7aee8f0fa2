import QtQuick
import Emberloom
import "../screens"

// Shows the screen of one page above the shell by its route.
Item {
    id: host

    required property var page

    Loader {
        anchors.fill: parent
        sourceComponent: host.page.route === "error" ? errorPage : titledPage
        focus: true
    }

    Component {
        id: errorPage
        ErrorPage { location: host.page.location }
    }
    Component {
        id: titledPage
        TitledPage { location: host.page.location }
    }
}
