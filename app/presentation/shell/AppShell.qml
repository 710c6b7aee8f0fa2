import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The shell: the app bar, the four tabs (each kept alive) and a navigation rail or bar
// chosen from the window's width.
Rectangle {
    id: shell
    objectName: "appShell"

    readonly property string navigation: Sizing.navigation(width)

    color: Theme.page
    Behavior on color { ColorAnimation { duration: 200 } }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Above the tabs' content, whatever scrolls beneath it.
        ShellAppBar { objectName: "shellAppBar"; Layout.fillWidth: true; z: 2 }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            NavRail {
                objectName: "navRail"
                Layout.fillHeight: true
                visible: shell.navigation !== "bar"
                extended: shell.navigation === "extendedRail"
            }
            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                visible: shell.navigation !== "bar"
                color: Theme.c.outlineVariant
            }
            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // A scrolled grid draws and takes clicks only inside its own area.
                clip: true
                currentIndex: Nav.currentTab

                HomeScreen { id: home; objectName: "homeScreen" }
                // The other tabs' screens are made when each is first shown, then kept. They
                // are loaded by their files, so the start does not wait for their types either.
                Loader {
                    id: search
                    active: Nav.currentTabRoute === "search" || item !== null
                    source: Qt.resolvedUrl("../catalog/SearchScreen.qml")
                }
                Binding {
                    target: search.item
                    property: "active"
                    value: Nav.currentTabRoute === "search"
                    when: search.item !== null
                }
                Loader {
                    active: Nav.currentTabRoute === "planner" || item !== null
                    source: Qt.resolvedUrl("../planner/PlannerTab.qml")
                }
                Loader {
                    active: Nav.currentTabRoute === "saved" || item !== null
                    source: Qt.resolvedUrl("../saved/SavedTab.qml")
                }
            }
        }

        BottomNavBar {
            objectName: "bottomNavBar"
            Layout.fillWidth: true
            visible: shell.navigation === "bar"
        }
    }
}
