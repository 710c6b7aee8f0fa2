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

                // A focus scope remembers what had the keyboard in the home tab, and gives it
                // back when the tab is shown again.
                FocusScope {
                    id: homeTab
                    readonly property bool current: Nav.currentTabRoute === "home"
                    onCurrentChanged: if (current) InputMode.focus(homeTab)
                    HomeScreen { id: home; objectName: "homeScreen"; anchors.fill: parent; focus: true }
                }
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
                // The tab shown takes the keyboard: typing must never go to a screen that is
                // hidden (the home search field kept it before).
                Loader {
                    id: plannerTab
                    readonly property bool current: Nav.currentTabRoute === "planner"
                    active: current || item !== null
                    source: Qt.resolvedUrl("../planner/PlannerTab.qml")
                    onCurrentChanged: if (current) InputMode.focus(plannerTab)
                    onLoaded: { item.focus = true; if (current) InputMode.focus(plannerTab) }
                }
                Loader {
                    id: savedTab
                    readonly property bool current: Nav.currentTabRoute === "saved"
                    active: current || item !== null
                    source: Qt.resolvedUrl("../saved/SavedTab.qml")
                    onCurrentChanged: if (current) InputMode.focus(savedTab)
                    onLoaded: { item.focus = true; if (current) InputMode.focus(savedTab) }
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
