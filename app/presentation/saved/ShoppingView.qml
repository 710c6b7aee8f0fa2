import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The shopping list: how many items remain with copy and share; the items to buy (tick, swipe
// towards the start to remove; on a desktop also the remove button on hover and Delete on the
// focused row); the ticked-off items under their capitalised header, struck through with ×;
// and "Clear checked" (while some item is ticked) beside "Clear list".
Item {
    id: view
    objectName: "shoppingView"

    property SavedScreenModel model
    readonly property bool empty: model.openItems.length === 0 && model.checkedItems.length === 0
    // Nothing left here to take the keyboard: it goes back to the segments.
    signal leaveBackward()

    // "Clear checked" goes away with the items it cleared: the keyboard moves to the list, or
    // to the segments when the list is empty.
    function clearChecked(hadFocus) {
        view.model.clearChecked()
        if (!hadFocus) return
        if (list.count > 0) InputMode.focus(list)
        else view.leaveBackward()
    }

    // A control Tab reaches below the rows (the ticked items) is scrolled into view.
    FocusInView { flickable: list }

    EmptyState {
        objectName: "shoppingEmpty"
        anchors.fill: parent
        visible: view.empty
        emoji: "🛒"
        message: Messages.shoppingEmpty
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !view.empty
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            spacing: 0
            Label {
                objectName: "itemsRemaining"
                Layout.fillWidth: true
                text: view.model.remainingText
                font.pixelSize: Theme.type.bodySmall
                color: Theme.c.onSurfaceVariant
                elide: Text.ElideRight
            }
            IconButton {
                objectName: "copyList"
                iconName: "content_copy"
                tip: Messages.copyList
                onClicked: view.model.copyList()
            }
            IconButton {
                objectName: "shareList"
                iconName: "share"
                tip: Messages.share
                onClicked: view.model.shareList()
            }
        }

        ListView {
            id: list
            objectName: "openItems"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.model.openItems
            // The rows are one Tab stop: Up and Down move, Space ticks, Delete removes.
            activeFocusOnTab: count > 0
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: Messages.tabShopping }
            Keys.onDeletePressed: {
                const row = currentItem as ShoppingRow
                if (row) view.model.removeItem(row.itemId)
            }
            delegate: ShoppingRow {
                width: list.width
                screen: view.model
                keyboardCurrent: list.activeFocus && ListView.isCurrentItem
                onPicked: list.currentIndex = index
            }
            footer: Column {
                objectName: "checkedSection"
                width: list.width
                visible: view.model.checkedItems.length > 0
                height: visible ? implicitHeight : 0
                topPadding: 8
                Label {
                    objectName: "checkedHeader"
                    leftPadding: 16
                    bottomPadding: 4
                    text: view.model.checkedHeader
                    font.pixelSize: Theme.type.labelSmall
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                    color: Theme.c.onSurfaceVariant
                }
                Repeater {
                    model: view.model.checkedItems
                    delegate: RowLayout {
                        id: done
                        required property var modelData
                        required property int index
                        objectName: "checkedItem" + index
                        width: list.width
                        spacing: 4
                        TickBox {
                            objectName: "checkedTick"
                            Layout.leftMargin: 8
                            checked: true
                            label: done.modelData.text
                            onFlipped: view.model.toggleItem(done.modelData.id)
                        }
                        Label {
                            objectName: "checkedText"
                            Layout.fillWidth: true
                            text: done.modelData.text
                            font.pixelSize: Theme.type.bodyLarge
                            font.strikeout: true
                            color: Theme.c.onSurfaceVariant
                            elide: Text.ElideRight
                        }
                        IconButton {
                            objectName: "checkedRemove"
                            Layout.rightMargin: 8
                            implicitWidth: 40
                            implicitHeight: 40
                            iconName: "close"
                            tip: Messages.removeItem
                            onClicked: view.model.removeItem(done.modelData.id)
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.c.outlineVariant
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            IconTextButton {
                objectName: "clearChecked"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: view.model.checkedItems.length > 0
                text: Messages.clearChecked
                borderColor: Theme.c.outline
                labelColor: Theme.primaryText
                onClicked: view.clearChecked(activeFocus)
            }
            IconTextButton {
                objectName: "clearList"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Messages.clearList
                borderColor: Theme.c.outline
                labelColor: Theme.primaryText
                // The list goes with its buttons: the keyboard goes back to the segments.
                onClicked: {
                    const hadFocus = activeFocus
                    view.model.clearList()
                    if (hadFocus) view.leaveBackward()
                }
            }
        }
    }
}
