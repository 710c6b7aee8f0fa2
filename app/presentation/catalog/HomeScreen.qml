import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Emberloom

// The home tab: search field and die, category chips, the header and the recipe grid.
Item {
    id: screen

    readonly property HomeScreenModel model: HomeScreenModel {}


    CatalogBuilder {
        id: builder
        anchors.fill: parent
        content: Component {
            RecipeGrid {
                id: grid
                objectName: "homeGrid"
                recipes: screen.model.recipes
                title: screen.model.headerText
                tabRoute: "home"
                onLeaveBackward: chipRow.focusChip(chipRow.selectedIndex, true)
                header: Column {
                    Connections {
                        target: Nav
                        function onSearchFocusRequested(route) {
                            if (route !== "home") return
                            grid.positionViewAtBeginning()
                            search.forceActiveFocus()
                        }
                    }
                    width: grid.innerWidth
                    topPadding: 16
                    onHeightChanged: grid.keepHeaderInView()
                    spacing: 14
                    RowLayout {
                        width: parent.width
                        spacing: 10
                        SearchField {
                            id: search
                            objectName: "homeSearchField"
                            Layout.fillWidth: true
                            hint: Messages.searchHintHome
                            onTextEdited: screen.model.query = text
                            // A field made again (after a language change) shows the query in force.
                            Component.onCompleted: text = screen.model.query
                        }
                        AbstractButton {
                            id: die
                            objectName: "surpriseButton"
                            Layout.preferredWidth: 50
                            Layout.preferredHeight: 50
                            focusPolicy: Qt.StrongFocus
                            Accessible.role: Accessible.Button
                            Accessible.name: Messages.tooltipSurpriseMe
                            Accessible.onPressAction: clicked()
                            Keys.onTabPressed: chipRow.focusChip(chipRow.selectedIndex, true)
                            background: Rectangle {
                                radius: width / 2
                                color: Theme.c.secondaryContainer
                                FocusRing { shown: die.visualFocus; radius_: width / 2 }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: width / 2
                                    color: Theme.c.onSecondaryContainer
                                    opacity: die.pressed ? 0.14 : die.hovered ? 0.08 : 0
                                }
                            }
                            contentItem: Item {
                                EmojiImage { anchors.centerIn: parent; emoji: "🎲"; size: 26 }
                            }
                            // Below the die, so that it never covers the app bar's buttons.
                            ToolTip {
                                y: die.height + 4
                                visible: die.hovered || die.visualFocus
                                delay: 500
                                text: Messages.tooltipSurpriseMe
                            }
                            onClicked: {
                                const id = screen.model.surprise()
                                if (id !== "") Nav.push("/recipe/" + id)
                            }
                        }
                    }
                    // One Tab stop (the chosen chip); the arrow keys move along the row and
                    // keep the focused chip in view.
                    ListView {
                        id: chipRow
                        objectName: "categoryChips"
                        readonly property int selectedIndex: screen.model.selectedChip
                        // After a choice the chips are made anew; the focus goes back to the
                        // chosen one.
                        property bool refocus: false
                        property bool refocusShowsRing: false
                        function focusChip(i, showRing) {
                            const at = Math.max(0, Math.min(count - 1, i))
                            positionViewAtIndex(at, ListView.Contain)
                            const chip = itemAtIndex(at)
                            if (chip) chip.forceActiveFocus(showRing ? Qt.TabFocusReason : Qt.OtherFocusReason)
                        }
                        width: parent.width
                        height: 40
                        orientation: ListView.Horizontal
                        spacing: 8
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: screen.model.chips
                        onModelChanged: if (refocus) refocusTimer.start()
                        Timer {
                            id: refocusTimer
                            interval: 0
                            onTriggered: {
                                chipRow.refocus = false
                                // Only while the focus is still in the row (the focused chip
                                // went with the old chips): a click elsewhere meanwhile wins.
                                if (chipRow.activeFocus) chipRow.focusChip(chipRow.selectedIndex, chipRow.refocusShowsRing)
                            }
                        }
                        delegate: CategoryChip {
                            required property var modelData
                            required property int index
                            objectName: "chip_" + modelData.id
                            text: modelData.label
                            emoji: modelData.emoji
                            selected: modelData.selected
                            selectedColor: modelData.color
                            selectedTextColor: modelData.textColor
                            // The row is one Tab stop: the die hands Tab to the chosen chip, a chip
                            // hands it on to the grid.
                            focusPolicy: Qt.ClickFocus
                            Keys.onTabPressed: (event) => { if (!grid.enter()) event.accepted = false }
                            Keys.onBacktabPressed: die.forceActiveFocus(Qt.BacktabFocusReason)
                            onActiveFocusChanged: if (activeFocus) chipRow.positionViewAtIndex(index, ListView.Contain)
                            Keys.onLeftPressed: chipRow.focusChip(index - 1, true)
                            Keys.onRightPressed: chipRow.focusChip(index + 1, true)
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            onClicked: {
                                chipRow.refocus = activeFocus
                                chipRow.refocusShowsRing = visualFocus
                                screen.model.activeCategory = modelData.id
                            }
                        }
                    }
                    Label {
                        objectName: "homeHeader"
                        text: screen.model.headerText
                        font.pixelSize: Theme.type.titleMedium
                        font.weight: Font.Medium
                        color: Theme.c.onSurface
                        bottomPadding: 2
                    }
                }
                footer: EmptyState {
                    objectName: "emptyState"
                    width: grid.width - Sizing.gridSpacing()
                    height: screen.model.showEmpty ? Math.max(implicitHeight, grid.height - (grid.headerItem ? grid.headerItem.height : 0)) : 0
                    visible: screen.model.showEmpty
                    emoji: "🍳"
                    message: screen.model.emptyMessage
                }
            }
        }
    }
}
