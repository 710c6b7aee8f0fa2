import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// Chooses a recipe to plan: a sheet nine tenths of the window high with "Pick a recipe", a
// search field (recipe names only) and the recipes with their pictures. The query starts
// empty each time; a row closes the sheet with its recipe, anything else with none.
BottomSheet {
    id: sheet
    objectName: "recipePicker"

    signal chosen(string recipeId)

    function pick() {
        field.text = ""
        recipes.query = ""
        open()
    }

    function choose(recipeId) {
        close()
        chosen(recipeId)
    }

    heightShare: 0.9
    initialFocus: field
    title: Messages.pickRecipe

    RecipePickerModel { id: recipes }
    // The list once the catalogue is there, else null.
    readonly property ListView recipeList: builder.item as ListView

    function chooseAt(index) {
        if (index >= 0 && index < recipes.recipes.length) choose(recipes.recipes[index].id)
    }

    Label {
        text: Messages.pickRecipe
        font.pixelSize: Theme.type.titleLarge
        color: Theme.c.onSurface
        Accessible.role: Accessible.Heading
        property int readerRole: Accessible.Heading
        Accessible.name: text
    }
    SearchField {
        id: field
        objectName: "pickerSearch"
        width: sheet.bodyWidth
        hint: Messages.searchHintSearch
        onTextEdited: recipes.query = text
        // Down goes to the list; Enter takes the first recipe shown.
        Keys.onDownPressed: if (sheet.recipeList) sheet.recipeList.forceActiveFocus(Qt.TabFocusReason)
        Keys.onReturnPressed: sheet.chooseAt(0)
        Keys.onEnterPressed: sheet.chooseAt(0)
    }
    CatalogBuilder {
        id: builder
        width: sheet.bodyWidth
        height: sheet.availableHeight - y
        compact: true
        content: Component {
            ListView {
                id: list
                objectName: "pickerList"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: recipes.recipes
                activeFocusOnTab: count > 0
                keyNavigationEnabled: true
                highlightFollowsCurrentItem: false
                ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: Messages.pickRecipe }
                Keys.onReturnPressed: sheet.chooseAt(currentIndex)
                Keys.onEnterPressed: sheet.chooseAt(currentIndex)
                Keys.onSpacePressed: sheet.chooseAt(currentIndex)
                delegate: AbstractButton {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "pickerRow" + index
                    width: list.width
                    implicitHeight: 58
                    focusPolicy: Qt.NoFocus
                    text: modelData.name
                    Accessible.role: Accessible.ListItem
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    onClicked: sheet.choose(modelData.id)
                    background: Rectangle {
                        color: Theme.alpha(Theme.c.onSurface, row.pressed ? 0.08 : row.hovered ? 0.04 : 0)
                        FocusRing { shown: list.activeFocus && row.ListView.isCurrentItem; radius_: 8; outset: -2 }
                    }
                    contentItem: RowLayout {
                        spacing: 14
                        Item {
                            Layout.leftMargin: 8
                            Layout.preferredWidth: 46
                            Layout.preferredHeight: 46
                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: Theme.c.surfaceContainerHighest
                            }
                            Image {
                                objectName: "pickerPicture"
                                anchors.fill: parent
                                source: row.modelData.image
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: true
                                sourceSize.width: Math.ceil(46 * Screen.devicePixelRatio)
                                sourceSize.height: Math.ceil(46 * Screen.devicePixelRatio)
                            }
                            // Rounds the picture's corners by 8: a frame in the sheet's colour
                            // whose inner edge is the rounded square.
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: -4
                                radius: 12
                                color: "transparent"
                                border.width: 4
                                border.color: Theme.c.surfaceContainerLow
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.text
                            font.pixelSize: Theme.type.bodyLarge
                            color: Theme.c.onSurface
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
