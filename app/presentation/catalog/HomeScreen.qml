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
                tabRoute: "home"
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
                            placeholderText: Messages.searchHintHome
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
                            background: Rectangle {
                                radius: width / 2
                                color: Theme.c.secondaryContainer
                                border.width: die.visualFocus ? 2 : 0
                                border.color: Theme.primary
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
                            ToolTip.visible: hovered || visualFocus
                            ToolTip.delay: 500
                            ToolTip.text: Messages.tooltipSurpriseMe
                            onClicked: {
                                const id = screen.model.surprise()
                                if (id !== "") Nav.push("/recipe/" + id)
                            }
                        }
                    }
                    ListView {
                        objectName: "categoryChips"
                        width: parent.width
                        height: 40
                        orientation: ListView.Horizontal
                        spacing: 8
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: screen.model.chips
                        delegate: CategoryChip {
                            required property var modelData
                            objectName: "chip_" + modelData.id
                            text: modelData.label
                            emoji: modelData.emoji
                            selected: modelData.selected
                            selectedColor: modelData.color
                            onClicked: screen.model.activeCategory = modelData.id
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
