import QtQuick
import QtQuick.Controls
import Emberloom

// The calories planned on each day of the week as seven columns, scaled to the week's
// highest day; a day with nothing planned (or nothing with calories) has no bar. Shown only
// while some day has calories.
Item {
    id: chart

    property PlannerScreenModel model
    readonly property real barArea: 56

    visible: model.maxCalories > 0
    implicitHeight: visible ? barArea + 36 : 0
    Accessible.role: Accessible.Chart
    Accessible.name: {
        const parts = []
        for (const day of model.days) if (day.calories > 0) parts.push(day.name + " " + day.caloriesText)
        return Messages.caloriesPerDay + ": " + parts.join(", ")
    }

    Label {
        id: caption
        text: Messages.caloriesPerDay
        font.pixelSize: Theme.type.labelSmall
        color: Theme.c.onSurfaceVariant
    }
    Row {
        anchors.top: caption.bottom
        anchors.topMargin: 4
        width: parent.width
        Repeater {
            model: chart.model.days
            delegate: Item {
                id: column
                required property var modelData
                required property int index
                objectName: "chartDay" + index
                readonly property bool hasBar: modelData.calories > 0
                width: chart.width / 7
                height: chart.barArea + 18
                Rectangle {
                    objectName: "chartBar"
                    visible: column.hasBar
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: dayLabel.top
                    anchors.bottomMargin: 2
                    width: Math.min(28, parent.width - 12)
                    height: Math.max(3, chart.barArea * column.modelData.calories / Math.max(1, chart.model.maxCalories))
                    radius: 4
                    color: Theme.primary
                }
                Label {
                    id: dayLabel
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: column.modelData.shortName
                    font.pixelSize: Theme.type.labelSmall
                    color: Theme.c.onSurfaceVariant
                }
            }
        }
    }
}
