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

    // Back from a page above the shell: Alt+Left, Escape (when no popup takes it first) and
    // the mouse's back button. Alt+Left is named once: the platform's Back key is the same
    // sequence on X11, and a sequence named twice is ambiguous and never fires. While the
    // welcome overlay shows it takes all input, the shortcuts included.
    Shortcut { sequences: ["Escape", "Alt+Left"]; enabled: App.welcomeSeen && Nav.depth > 0; onActivated: Nav.pop() }
    MouseArea {
        objectName: "mouseBack"
        anchors.fill: parent
        z: 1000
        acceptedButtons: Qt.BackButton
        enabled: App.welcomeSeen && Nav.depth > 0
        onClicked: Nav.pop()
    }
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
        // The shell comes with the catalogue: its first frame shows the grid, not an empty
        // search row that fills in later.
        active: window.firstFrameShown && (App.catalogStatus !== App.Loading || item !== null)
        focus: true
        // Covered by a page, the shell leaves the screen (and the accessibility tree); its
        // items stay, so Back returns the focus to where it was.
        visible: Nav.depth === 0
        enabled: Nav.depth === 0
        // By its file: the shell's screens are loaded with it, after the first frame.
        source: Qt.resolvedUrl("AppShell.qml")
        // The home search field has the focus when the window opens: typing searches.
        onLoaded: Nav.focusSearch()
    }
    Connections {
        target: Nav
        function onPagesChanged() { if (Nav.depth === 0) InputMode.focus(shell) }
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: shell.status !== Loader.Ready
        visible: running
    }

    // Pages above the shell, each over the whole window.
    // A page that opens adds a view and one that closes removes its own; the pages under it
    // stay as they are.
    Repeater {
        model: Nav.stack
        delegate: PageHost {
            objectName: "pageHost"
            required property int index
            anchors.fill: parent
            z: 10 + index
            // Only the top page shows; those under it leave the screen and the
            // accessibility tree while covered.
            visible: index === Nav.depth - 1
        }
    }

    // The dialogs any page opens over the window (share sheet, collection picker, timer), loaded
    // in the background after the first frame. A request that comes before they are ready is
    // kept and answered once they are.
    Loader {
        id: dialogs
        objectName: "windowDialogs"
        anchors.fill: parent
        active: window.firstFrameShown
        asynchronous: true
        source: Qt.resolvedUrl("WindowDialogs.qml")
        property var waiting: []
        function run(request) {
            if (item === null) {
                // Asked before they are ready: finish loading them now (a load in the
                // background completes at once when it stops being asynchronous).
                asynchronous = false
                active = true
            }
            if (item !== null) {
                request(item)
                return
            }
            waiting.push(request)
        }
        onLoaded: {
            const requests = waiting
            waiting = []
            for (const request of requests) request(item)
        }
    }
    Connections {
        target: Desktop
        function onShareSheetRequested(subject, text) { dialogs.run(d => d.share(subject, text)) }
        function onFileShareSheetRequested(path, name) { dialogs.run(d => d.shareFile(path, name)) }
    }
    Connections {
        target: RecipeActions
        function onCollectionPickerRequested(recipeId) { dialogs.run(d => d.pickCollections(recipeId)) }
    }
    Connections {
        target: Timers
        function onOpenRequested(minutes, title) { dialogs.run(d => d.openTimer(minutes, title)) }
    }

    // The live regions a screen reader hears when their names change (see Announce): a
    // notification for news that waits its turn, an alert for what must be heard at once.
    // Never drawn, and outside every page, so a dialog that hides its page keeps them.
    Item {
        objectName: "politeAnnouncer"
        width: 1
        height: 1
        Accessible.role: Accessible.Notification
        Accessible.name: Announce.polite
    }
    Item {
        objectName: "urgentAnnouncer"
        width: 1
        height: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: Announce.urgent
    }

    // What became of a file the user saved (a recipe as text or PDF, a backup), naming it.
    SnackBar {
        id: fileNotice
        objectName: "fileNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        z: 200
    }
    Connections {
        target: Desktop
        function onSavedNotice(message) { fileNotice.show(message, true) }
    }

    // Why changes are not saved, for as long as that holds: another copy holds the store, it
    // cannot be read, there is no folder for it, or its last write failed. A line along the
    // window's foot, under every page and the welcome overlay, never covered by them.
    readonly property string storeNoticeText: App.storeReadOnly ? Messages.storeReadOnly
                                            : App.storeUnreadable ? Messages.storeUnreadable
                                            : App.storeWithoutFolder ? Messages.storeNoFolder
                                            : App.storeWriteFailed ? Messages.storeWriteFailed : ""
    footer: Rectangle {
        objectName: "storeNotice"
        visible: window.storeNoticeText !== ""
        implicitHeight: storeNoticeLabel.implicitHeight + 16
        color: Theme.c.errorContainer
        Accessible.role: Accessible.AlertMessage
        Accessible.name: window.storeNoticeText
        Label {
            id: storeNoticeLabel
            objectName: "storeNoticeText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            text: window.storeNoticeText
            color: Theme.c.onErrorContainer
            font.pixelSize: Theme.type.bodyMedium
            wrapMode: Text.Wrap
        }
    }

    Loader {
        id: welcomeLayer
        objectName: "welcomeLayer"
        anchors.fill: parent
        z: 100
        active: !App.welcomeSeen
        // By its file: a start after the first one never loads it.
        source: Qt.resolvedUrl("../welcome/WelcomeScreen.qml")
    }
    Connections {
        target: welcomeLayer.item
        ignoreUnknownSignals: true
        function onDone() { App.markWelcomeSeen() }
    }
}
