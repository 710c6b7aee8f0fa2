import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// One recipe as a picture card: picture (or the category emoji when it is missing), the
// category pill, the heart, the name, time, temperature and the user's stars.
AbstractButton {
    id: card

    required property string recipeId
    required property string name
    required property url image
    required property string placeholderEmoji
    required property string pillText
    required property string pillEmoji
    required property color pillColor
    required property string timeLabel
    required property string tempText
    required property bool favorite
    required property int rating
    signal favoriteToggled()

    // The inset space around the card (the grid's spacing) is not part of it.
    rightPadding: rightInset
    bottomPadding: bottomInset
    containmentMask: background
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    // Read as the card shows it: the name, then category, time, temperature and the user's
    // stars.
    Accessible.name: name
    Accessible.description: pillText + ", " + timeLabel + ", " + tempText + (rating > 0 ? ", ★ " + rating : "")
    onClicked: Nav.openRecipe(recipeId)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()
    Component.onCompleted: showPicture()
    onImageChanged: showPicture()

    // A picture that is already decoded is shown in the same frame as the card's new texts;
    // one that is not is decoded off the interface thread and shown when it is ready.
    // Nothing is loaded before the card knows its size: a picture decoded at a passing size
    // would be decoded again at once.
    function showPicture() {
        if (photo.sourceSize.width <= 0 || photo.sourceSize.height <= 0) return
        photo.asynchronous = !Pictures.has(image, photo.sourceSize)
        photo.source = image
    }

    background: Rectangle {
        radius: Theme.sizes.cardRadius
        color: Theme.card
        border.width: Theme.sizes.cardBorder
        border.color: Theme.c.outlineVariant
        FocusRing { shown: card.visualFocus; radius_: Theme.sizes.cardRadius; outset: 2 }
    }

    contentItem: Item {
        Item {
            id: picture
            x: 1; y: 1
            width: parent.width - 2
            height: parent.height - text.height - 2
            clip: true

            Rectangle {
                anchors.fill: parent
                visible: photo.status !== Image.Ready
                color: Theme.c.surfaceContainerHighest
                EmojiImage {
                    objectName: "placeholderEmoji"
                    anchors.centerIn: parent
                    visible: photo.status === Image.Error || photo.status === Image.Null
                    emoji: visible ? card.placeholderEmoji : ""
                    size: Math.round(Math.min(parent.width, parent.height) * 0.4)
                }
            }
            Image {
                id: photo
                objectName: "recipePhoto"
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
                sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
                // The other cards' pictures are decoded ahead at this size.
                onSourceSizeChanged: { Pictures.warm(sourceSize); card.showPicture() }
                Component.onCompleted: Pictures.warm(sourceSize)
            }
            Rectangle {
                x: 10; y: 10
                height: 24
                // As wide as its label, up to a small gap before the heart.
                width: Math.min(pill.implicitWidth + pillEmoji.width + 24, heart.x - x - 4)
                radius: 12
                color: card.pillColor
                EmojiImage {
                    id: pillEmoji
                    objectName: "categoryPillEmoji"
                    // Narrower margins where the pill is held short of its label.
                    x: parent.width < pill.implicitWidth + pillEmoji.width + 24 ? 8 : 10
                    anchors.verticalCenter: parent.verticalCenter
                    emoji: card.pillEmoji
                    size: 13
                }
                Text {
                    id: pill
                    objectName: "categoryPill"
                    x: pillEmoji.x + pillEmoji.width + 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - pillEmoji.x
                    text: card.pillText
                    color: "white"
                    font.pixelSize: Theme.type.labelSmall
                    font.weight: Font.Bold
                    // The narrowest cards give a long category ("Végétarien") a smaller type
                    // before they cut it.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    elide: Text.ElideRight
                }
            }
            AbstractButton {
                id: heart
                objectName: "favoriteButton"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                width: 36; height: 36
                padding: 8
                // Reached with the mouse, or with F on the focused card.
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.Button
                Accessible.name: (card.favorite ? Messages.removeFromFavorites : Messages.saveToFavorites) + ": " + card.name
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: card.favorite ? Messages.removeFromFavorites : Messages.saveToFavorites
                background: Rectangle {
                    radius: width / 2
                    color: Theme.alpha("black", heart.pressed ? 0.55 : heart.hovered ? 0.48 : 0.38)
                }
                contentItem: IconImage {
                    source: Pictures.assetUrl("assets/icons/favorite" + (card.favorite ? "-fill" : "") + ".svg")
                    sourceSize.width: 40; sourceSize.height: 40
                    color: "white"
                    fillMode: Image.PreserveAspectFit
                }
                onClicked: card.favoriteToggled()
            }
        }
        Column {
            id: text
            anchors.bottom: parent.bottom
            width: parent.width
            padding: 12
            spacing: 6
            Text {
                width: parent.width - 24
                text: card.name
                font.pixelSize: Theme.type.bodyMedium
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.c.onSurface
                height: Math.ceil(fontMetrics.lineSpacing * 2) + 2
            }
            CardFacts {
                width: parent.width - 24
                timeLabel: card.timeLabel
                tempText: card.tempText
                rating: card.rating
            }
        }
        FontMetrics { id: fontMetrics; font.pixelSize: Theme.type.bodyMedium; font.weight: Font.Bold }
    }
}
