import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The shell's app bar: icon, title and recipe count, theme toggle, shopping list with its
// badge, and settings.
Rectangle {
    id: bar

    implicitHeight: Theme.sizes.appBarHeight
    color: Theme.c.surface
    Behavior on color { ColorAnimation { duration: 200 } }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        spacing: 0

        Image {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            source: Pictures.assetUrl("assets/branding/app_icon_master_512.png")
            // Decoded off the interface's thread, once, at the size the navigation rail uses too.
            asynchronous: true
            sourceSize.width: 80; sourceSize.height: 80
            smooth: true
            mipmap: true
        }
        Item { Layout.preferredWidth: 10 }
        CatalogBuilder {
            objectName: "appBarCatalog"
            Layout.fillWidth: true
            Layout.fillHeight: true
            compact: true
            content: Component {
                Item {
                  Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    Label {
                        width: parent.width
                        text: App.title
                        font.pixelSize: Theme.type.titleMedium
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        color: Theme.c.onSurface
                    }
                    Label {
                        objectName: "appBarSubtitle"
                        width: parent.width
                        text: App.subtitle
                        font.pixelSize: Theme.type.labelMedium
                        elide: Text.ElideRight
                        color: Theme.c.onSurfaceVariant
                    }
                  }
                }
            }
        }
        IconButton {
            objectName: "themeToggle"
            iconName: App.themeToggleIcon
            tip: App.themeToggleTooltip
            onClicked: App.toggleTheme()
        }
        Item {
            implicitWidth: cart.implicitWidth
            implicitHeight: cart.implicitHeight
            IconButton {
                id: cart
                objectName: "shoppingListButton"
                iconName: "shopping_cart"
                tip: Messages.tooltipShoppingList
                onClicked: App.showShoppingList()
            }
            Badge {
                objectName: "shoppingBadge"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: 4
                anchors.topMargin: 4
                count: App.badgeCount
            }
        }
        IconButton {
            objectName: "settingsButton"
            iconName: "settings"
            tip: Messages.settingsTitle
            onClicked: Nav.push("/settings")
        }
    }
}
