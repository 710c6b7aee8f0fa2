import QtQuick

// One window of the program's size: a title and three rows of four cards.
Window {
    width: 1280
    height: 720
    visible: true
    title: "Floor"
    color: "#fff8f5"

    Text {
        id: heading
        x: 24; y: 16
        text: "All recipes"
        font.pixelSize: 24
        color: "#201a17"
    }
    Grid {
        anchors { top: heading.bottom; left: parent.left; right: parent.right; margins: 24 }
        columns: 4
        spacing: 16
        Repeater {
            model: 12
            Rectangle {
                required property int index
                width: 296; height: 180
                radius: 12
                color: Qt.hsla(index / 12, 0.55, 0.55, 1)
                Text {
                    anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
                    text: "Recipe " + (parent.index + 1)
                    font.pixelSize: 16
                    color: "white"
                }
            }
        }
    }
}
