import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The Planner tab: one week, Monday to Sunday. The header moves between weeks (also
// Alt+Left/Alt+Right or PageUp/PageDown; Home returns to this week), the chart shows the
// calories planned per day, each day card plans, changes and removes meals, and while the
// week has meals "Build shopping list" and "Clear week" show.
Item {
    id: tab
    objectName: "plannerTab"

    readonly property PlannerScreenModel model: PlannerScreenModel {}
    // The day a recipe is being planned on while the picker and the slot sheet are open.
    property int addingDay: -1
    property string addingRecipe: ""
    // The two sheets (for the tests, which cannot reach a popup through the item tree).
    readonly property alias picker: picker
    readonly property alias slotSheet: slotSheet
    readonly property bool keysFree: Nav.currentTabRoute === "planner" && Nav.depth === 0 && App.welcomeSeen
                                     && !picker.opened && !slotSheet.opened

    function addToDay(day) {
        addingDay = day
        picker.pick()
    }

    // The item named `name` under `root`: the week's header and days are made by the
    // catalogue's builder, out of reach of ids.
    function findNamed(root, name) {
        if (!root) return null
        if (root.objectName === name) return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = findNamed(root.children[i], name)
            if (found) return found
        }
        return null
    }
    // The planned meals' rows of a day, by their entries' ids.
    function mealRows(day) {
        const card = findNamed(tab, "dayCard" + day)
        const rows = {}
        if (!card) return rows
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName.indexOf("mealRow") === 0) rows[child.entryId !== undefined ? child.entryId : child.modelData.id] = child
                else walk(child)
            }
        }
        walk(card)
        return rows
    }
    // A week's arrow or Today keeps the keyboard while the week changes under it.
    function moveWeek(step, name) {
        const button = findNamed(tab, name)
        const hadFocus = button !== null && button.activeFocus
        if (step < 0) tab.model.previousWeek()
        else if (step > 0) tab.model.nextWeek()
        else tab.model.thisWeek()
        if (hadFocus) {
            refocus.name = name
            refocus.restart()
        }
    }

    // Shown (Ctrl+3 or its tab), the tab gives the keyboard to its first control.
    onActiveFocusChanged: if (activeFocus && Window.activeFocusItem === tab) InputMode.focus(findNamed(tab, "previousWeek"))

    // After a slot is chosen, the keyboard goes to the new meal's row.
    function plan(day, recipeId, slot) {
        const before = mealRows(day)
        tab.model.addToDay(day, recipeId, slot)
        Qt.callLater(() => {
            const after = mealRows(day)
            for (const id in after) if (!(id in before)) { InputMode.focus(after[id]); return }
        })
    }


    Connections {
        target: tab.model
        function onToast(text, replaceShown) { snackBar.show(text, replaceShown) }
        function onUndoOffered(text) { snackBar.show(text, true, Messages.actionUndo, () => tab.model.undo()) }
    }

    Shortcut { sequences: ["Alt+Left", "PgUp"]; enabled: tab.keysFree; onActivated: tab.model.previousWeek() }
    Shortcut { sequences: ["Alt+Right", "PgDown"]; enabled: tab.keysFree; onActivated: tab.model.nextWeek() }
    Shortcut { sequence: "Home"; enabled: tab.keysFree; onActivated: tab.model.thisWeek() }

    CatalogBuilder {
        anchors.fill: parent
        content: Component {
            ListView {
                id: days
                objectName: "plannerDays"
                readonly property real columnWidth: Math.min(width - 32, 760)
                // The day cards' column, centred in a wide window.
                readonly property real columnX: Math.round((width - columnWidth) / 2)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                spacing: 12
                model: tab.model.days
                ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: tab.model.weekTitle }
                Connections {
                    target: Nav
                    function onTabReset(tabRoute) { if (tabRoute === "planner") days.positionViewAtBeginning() }
                }
                header: Column {
                    x: days.columnX
                    width: days.columnWidth
                    topPadding: 8
                    bottomPadding: 12
                    spacing: 4
                    RowLayout {
                        width: parent.width
                        IconButton {
                            objectName: "previousWeek"
                            iconName: "chevron_left"
                            tip: Messages.previousWeek
                            onClicked: tab.moveWeek(-1, "previousWeek")
                        }
                        Label {
                            objectName: "weekTitle"
                            Layout.fillWidth: true
                            text: tab.model.weekTitle
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: Theme.type.titleMedium
                            font.weight: Font.DemiBold
                            color: Theme.c.onSurface
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.Heading
                            property int readerRole: Accessible.Heading
                            Accessible.name: text
                        }
                        IconButton {
                            objectName: "nextWeek"
                            iconName: "chevron_right"
                            tip: Messages.nextWeek
                            onClicked: tab.moveWeek(1, "nextWeek")
                        }
                    }
                    TextButton {
                        objectName: "todayButton"
                        anchors.right: parent.right
                        text: Messages.today
                        onClicked: tab.moveWeek(0, "todayButton")
                    }
                    CaloriesChart {
                        objectName: "caloriesChart"
                        width: parent.width
                        model: tab.model
                    }
                }
                delegate: DayCard {
                    x: days.columnX
                    width: days.columnWidth
                    screen: tab.model
                    onAddRequested: (day) => tab.addToDay(day)
                }
                footer: Item {
                    x: days.columnX
                    width: days.columnWidth
                    // Room below the last card so that the floating button never covers it.
                    height: clearWeek.height + 96
                    IconTextButton {
                        id: clearWeek
                        objectName: "clearWeek"
                        y: 12
                        visible: tab.model.hasEntries
                        iconName: "cleaning_services"
                        text: Messages.clearWeek
                        borderColor: Theme.c.outline
                        labelColor: Theme.primaryText
                        onClicked: tab.model.clearWeek()
                    }
                }
            }
        }
    }

    IconTextButton {
        objectName: "buildShoppingList"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: tab.model.hasEntries && App.catalogStatus === App.Ready
        implicitHeight: 56
        iconName: "playlist_add"
        text: Messages.buildShoppingList
        fillColor: Theme.c.primaryContainer
        labelColor: Theme.c.onPrimaryContainer
        onClicked: tab.model.buildShoppingList()
    }

    RecipePickerSheet {
        id: picker
        onChosen: (recipeId) => {
            tab.addingRecipe = recipeId
            slotSheet.open()
        }
    }

    SlotSheet {
        id: slotSheet
        mealSlots: tab.model.mealSlots
        dayName: tab.addingDay >= 0 && tab.findNamed(tab, "dayCard" + tab.addingDay) ? tab.findNamed(tab, "dayCard" + tab.addingDay).dayName : ""
        onChosen: (slot) => tab.plan(tab.addingDay, tab.addingRecipe, slot)
    }

    SnackBar {
        id: snackBar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 88
    }

    // Gives the keyboard back to a week's arrow once the new week's controls are in place.
    Timer {
        id: refocus
        property string name
        interval: 0
        onTriggered: InputMode.focus(tab.findNamed(tab, name))
    }
}
