import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The open-source licences ("/licenses"): every component the program ships or links, its
// licence, and a link to its website.
Rectangle {
    id: page
    objectName: "licensesPage"

    property string location: ""
    readonly property LicensesModel model: LicensesModel {}

    color: Theme.page

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        BackBar { Layout.fillWidth: true; title: Messages.openSourceLicenses }
        ListView {
            id: listView
            objectName: "licensesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.model.components
            Accessible.role: Accessible.List
            Accessible.name: Messages.openSourceLicenses
            ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: Messages.openSourceLicenses }
            header: Label {
                width: listView.width
                leftPadding: Math.max(16, (listView.width - 760) / 2 + 16)
                rightPadding: leftPadding
                topPadding: 16
                bottomPadding: 8
                text: Messages.licensesIntro
                font.pixelSize: Theme.type.bodyMedium
                color: Theme.c.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            delegate: AbstractButton {
                id: entry
                required property var modelData
                required property int index
                objectName: "license_" + index
                x: Math.max(0, (listView.width - width) / 2)
                width: Math.min(760, listView.width)
                implicitHeight: texts.implicitHeight
                focusPolicy: Qt.ClickFocus
                hoverEnabled: true
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.name + ", " + modelData.license
                Accessible.onPressAction: clicked()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: page.model.openWebsite(modelData.website)
                background: Rectangle {
                    color: entry.hovered ? Theme.alpha(Theme.c.onSurface, 0.05) : "transparent"
                    FocusRing { shown: entry.ListView.isCurrentItem && listView.activeFocus; radius_: 8; outset: -2 }
                }
                contentItem: Column {
                    id: texts
                    topPadding: 10
                    bottomPadding: 10
                    leftPadding: 16
                    rightPadding: 16
                    Label {
                        width: entry.width - 32
                        text: entry.modelData.name
                        font.pixelSize: Theme.type.bodyLarge
                        color: Theme.c.onSurface
                        wrapMode: Text.Wrap
                    }
                    Label {
                        width: entry.width - 32
                        text: entry.modelData.license + "  ·  " + entry.modelData.website
                        font.pixelSize: Theme.type.bodySmall
                        color: Theme.c.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }
                }
            }
            // Enter, Return or Space opens the current component's website.
            function activate() {
                if (currentIndex >= 0) page.model.openWebsite(page.model.components[currentIndex].website)
            }
            Keys.onReturnPressed: activate()
            Keys.onEnterPressed: activate()
            Keys.onSpacePressed: activate()
        }
    }
}
