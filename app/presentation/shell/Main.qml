import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Emberloom

ApplicationWindow {
    id: window

    width: 1280
    height: 720
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: App.title
    color: Theme.page

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.page
    Material.foreground: Theme.c.onSurface

    Behavior on color { ColorAnimation { duration: 200 } }

    // Back from a page above the shell. While the welcome overlay shows it takes all input,
    // the shortcuts included.
    Shortcut { sequences: [StandardKey.Back, "Escape", "Alt+Left"]; enabled: App.welcomeSeen && Nav.depth > 0; onActivated: Nav.pop() }
    Shortcut { sequence: "Ctrl+1"; enabled: App.welcomeSeen; onActivated: Nav.go("/") }
    Shortcut { sequence: "Ctrl+2"; enabled: App.welcomeSeen; onActivated: Nav.go("/search") }
    Shortcut { sequence: "Ctrl+3"; enabled: App.welcomeSeen; onActivated: Nav.go("/planner") }
    Shortcut { sequence: "Ctrl+4"; enabled: App.welcomeSeen; onActivated: Nav.go("/saved") }
    Shortcut { sequence: StandardKey.Find; enabled: App.welcomeSeen; onActivated: Nav.focusSearch() }

    // True once the first frame is on screen: the shell is built after it, so the window
    // shows at once (with a spinner) instead of waiting for every screen to be made.
    property bool firstFrameShown: false
    onFrameSwapped: firstFrameShown = true

    Loader {
        id: shell
        objectName: "shellLoader"
        anchors.fill: parent
        active: window.firstFrameShown
        enabled: Nav.depth === 0
        sourceComponent: AppShell {}
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: shell.status !== Loader.Ready
        visible: running
    }

    // Pages above the shell, each over the whole window.
    Repeater {
        model: Nav.pages
        delegate: PageHost {
            objectName: "pageHost"
            required property var modelData
            required property int index
            anchors.fill: parent
            page: modelData
            z: 10 + index
        }
    }

    Loader {
        objectName: "welcomeLayer"
        anchors.fill: parent
        z: 100
        active: !App.welcomeSeen
        sourceComponent: WelcomeScreen { onDone: App.markWelcomeSeen() }
    }
}
