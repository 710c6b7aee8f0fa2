import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import Emberloom

// The language drop-down: the six entries, each language named in itself. Drawn with plain
// shapes (every renderer shows it); the list opens under it, arrows and Enter choose.
ComboBox {
    id: box
    objectName: "languageDropDown"

    required property SettingsModel settings

    textRole: "name"
    valueRole: "code"
    model: box.settings.languages
    currentIndex: box.settings.languageIndex
    implicitHeight: 40
    implicitWidth: Math.max(150, contentItem.implicitWidth + 40)
    leftPadding: 12
    rightPadding: 32
    Accessible.name: Messages.sectionLanguage
    Material.elevation: 0
    // The choice is the cell's: after asking, the shown entry follows it again.
    // The open list keeps the keyboard on the box: the entry it moves to is spoken.
    onHighlightedIndexChanged: {
        if (!popup.visible || highlightedIndex < 0) return
        const entry = box.settings.languages[highlightedIndex]
        if (entry) Announce.say(entry.name)
    }
    onActivated: (index) => {
        box.settings.chooseLanguage(index)
        currentIndex = Qt.binding(() => box.settings.languageIndex)
    }

    background: Rectangle {
        radius: 8
        color: box.hovered ? Theme.alpha(Theme.c.onSurface, 0.05) : "transparent"
        border.width: 1
        border.color: Theme.c.outline
        FocusRing { shown: box.visualFocus; radius_: 8 }
    }
    contentItem: Label {
        text: box.displayText
        font.pixelSize: Theme.type.bodyLarge
        color: Theme.c.onSurface
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: IconImage {
        x: box.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        source: Pictures.assetUrl("assets/icons/arrow_drop_down.svg")
        sourceSize.width: 48
        sourceSize.height: 48
        color: Theme.c.onSurfaceVariant
    }
    delegate: ItemDelegate {
        id: entry
        required property var modelData
        required property int index
        objectName: "language_" + modelData.code
        width: ListView.view ? ListView.view.width : box.width
        height: 44
        highlighted: box.highlightedIndex === index
        text: modelData.name
        Accessible.name: text
        background: Rectangle {
            color: entry.highlighted ? Theme.alpha(Theme.c.onSurface, 0.10) : entry.hovered ? Theme.alpha(Theme.c.onSurface, 0.05) : "transparent"
        }
        contentItem: Label {
            text: entry.text
            font.pixelSize: Theme.type.bodyLarge
            font.weight: entry.index === box.currentIndex ? Font.Bold : Font.Normal
            color: Theme.c.onSurface
            verticalAlignment: Text.AlignVCenter
        }
    }
    popup: Popup {
        objectName: "languageList"
        y: box.height + 4
        width: Math.max(box.width, 200)
        implicitHeight: contentItem.implicitHeight + 16
        padding: 8
        Material.elevation: 0
        background: Rectangle {
            radius: 8
            color: Theme.c.surfaceContainer
            border.width: 1
            border.color: Theme.c.outlineVariant
        }
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
        }
    }
}
