import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The recipe page ("/recipe/:id"): the catalogue's spinner or error while it loads, then the
// recipe, or "Recipe not found" for an id the catalogue does not have. Messages of the
// page's actions show in its snack bar.
Rectangle {
    id: page
    objectName: "recipePage"

    property string location: ""
    readonly property var route: Nav.match(location)
    readonly property RecipePageModel model: RecipePageModel { recipeId: page.route.id }
    readonly property bool showsRecipe: App.catalogStatus === App.Ready && model.found

    // What other parts of the program answer: the countdown of a step's timer (the timer
    // dialog), the collection picker and the printout. Each function is where the page asks
    // for it; the signals tell whoever watches the page.
    signal timerRequested(int minutes, string label)
    signal collectionPickerRequested(string recipeId)
    signal printRequested(string recipeId)

    function openTimer(minutes, label) {
        page.timerRequested(minutes, label)
        Timers.open(minutes, label)
    }
    function addToCollection() {
        page.collectionPickerRequested(page.model.recipeId)
        RecipeActions.pickCollections(page.model.recipeId)
    }
    // The printout reports back through model.printFinished(ok): "Couldn't open the print
    // dialog" when it failed.
    function printRecipe() {
        page.printRequested(page.model.recipeId)
        page.model.printFinished(RecipeActions.print(page.model.recipeId, page.model.servings))
    }

    // The same document written to a file the user picks; a failure shows in the snack bar.
    function savePdf() {
        RecipeActions.saveAsPdf(page.model.recipeId, page.model.servings)
    }

    color: Theme.page

    Connections {
        target: page.model
        function onToast(text, replaceShown) { snackBar.show(text, replaceShown) }
    }
    Connections {
        target: RecipeActions
        enabled: page.visible
        function onPdfSaveFailed() { snackBar.show(Messages.fileSaveError, true) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // The recipe has a Back of its own in its header.
        Loader {
            Layout.fillWidth: true
            focus: true
            active: !page.showsRecipe
            visible: active
            sourceComponent: BackBar {}
        }
        CatalogBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true
            content: Component {
                Item {
                    Loader {
                        anchors.fill: parent
                        active: page.model.found
                        sourceComponent: RecipeDetail {
                            model: page.model
                            onTimerRequested: (minutes, label) => page.openTimer(minutes, label)
                            onCollectionRequested: page.addToCollection()
                            onPrintRequested: page.printRecipe()
                            onPdfRequested: page.savePdf()
                        }
                    }
                    Label {
                        objectName: "recipeNotFound"
                        anchors.centerIn: parent
                        visible: !page.model.found
                        text: "Recipe not found"
                        color: Theme.c.onSurface
                        font.pixelSize: Theme.type.titleMedium
                    }
                }
            }
        }
    }

    SnackBar {
        id: snackBar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
    }
}
