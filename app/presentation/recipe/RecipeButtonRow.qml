import QtQuick
import Emberloom

// The row of the page's actions: cook mode, the heart, print, save as PDF, share, add to
// collection.
Flow {
    id: actions

    required property RecipePageModel model
    signal printRequested()
    signal pdfRequested()
    signal collectionRequested()

    spacing: 10

    PageButton {
        objectName: "cookModeButton"
        look: "filled"
        iconName: "play_arrow"
        text: Messages.startCookMode
        onClicked: Nav.push(actions.model.cookLocation)
    }
    PageButton {
        objectName: "recipeFavoriteButton"
        iconName: "favorite"
        iconFilled: actions.model.favorite
        text: actions.model.favoriteLabel
        onClicked: actions.model.toggleFavorite()
    }
    PageButton {
        objectName: "printButton"
        iconName: "print"
        text: Messages.printRecipe
        onClicked: actions.printRequested()
    }
    PageButton {
        objectName: "pdfButton"
        iconName: "picture_as_pdf"
        text: Messages.saveAsPdf
        onClicked: actions.pdfRequested()
    }
    PageButton {
        objectName: "shareButton"
        iconName: "share"
        text: Messages.share
        onClicked: actions.model.share()
    }
    PageButton {
        objectName: "collectionButton"
        iconName: "folder"
        text: Messages.addToCollection
        onClicked: actions.collectionRequested()
    }
}
