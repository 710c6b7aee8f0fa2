import QtQuick
import QtQuick.Controls
import Emberloom

// The recipe's collapsing header: the picture (or a plain panel) under a dark gradient with
// the name, shrinking to a bar in the category's dark colour as the page scrolls; Back, the
// heart, add to collection and share on it.
Rectangle {
    id: header
    objectName: "recipeHeader"

    required property RecipePageModel model
    // 0 collapsed … 1 expanded.
    readonly property real openness: Math.max(0, Math.min(1, (height - collapsedHeight) / (expandedHeight - collapsedHeight)))
    readonly property real expandedHeight: 260
    readonly property real collapsedHeight: 56
    property alias backButton: back
    signal collectionRequested()

    color: model.headerColor
    clip: true

    Item {
        anchors.fill: parent
        opacity: header.openness
        Rectangle {
            objectName: "headerPanel"
            anchors.fill: parent
            visible: photo.status !== Image.Ready
            color: Theme.c.surfaceContainerHighest
        }
        Image {
            id: photo
            objectName: "headerPicture"
            width: parent.width
            height: header.expandedHeight
            y: (header.height - height) / 2
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
            source: width > 0 ? header.model.image : ""
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.4; color: "transparent" }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.87) }
            }
        }
    }

    Label {
        objectName: "recipeTitle"
        x: 56 + (16 - 56) * header.openness
        width: actions.x - x - 8 + (header.width - 16 - actions.x + 8) * header.openness
        y: (header.collapsedHeight - height) / 2 + (header.height - header.collapsedHeight) * header.openness * 0.92
        text: header.model.name
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "white"
        font.pixelSize: Theme.type.titleLarge + 4 * header.openness
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    IconButton {
        id: back
        objectName: "backButton"
        x: 6
        y: 6
        iconName: "arrow_back"
        tip: Messages.tooltipBack
        tint: "white"
        onClicked: Nav.pop()
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 6
        IconButton {
            objectName: "headerFavorite"
            iconName: "favorite"
            filled: header.model.favorite
            tip: header.model.favoriteTip
            tint: "white"
            onClicked: header.model.toggleFavorite()
        }
        IconButton {
            objectName: "headerCollection"
            iconName: "bookmark_add"
            tip: Messages.addToCollection
            tint: "white"
            onClicked: header.collectionRequested()
        }
        IconButton {
            objectName: "headerShare"
            iconName: "share"
            tip: Messages.share
            tint: "white"
            onClicked: header.model.share()
        }
    }
}
