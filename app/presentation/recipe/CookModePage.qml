import QtQuick
import QtQuick.Layouts
import Emberloom

// Cook mode ("/recipe/:id/cook"): the recipe one step at a time, in large type on the
// category's dark colour. While the catalogue loads it shows the catalogue's spinner; for an
// id that is not in the catalogue, a plain page with only the way back. The screen is kept
// awake while the page is open (the model holds it).
Rectangle {
    id: page
    objectName: "cookModePage"

    property string location: ""

    color: cookModel.found ? cookModel.pageColor : Theme.page

    CookModeModel {
        id: cookModel
        location: page.location
    }

    CatalogBuilder {
        anchors.fill: parent
        visible: App.catalogStatus !== App.Ready
    }

    Loader {
        id: body
        anchors.fill: parent
        focus: true
        active: App.catalogStatus === App.Ready
        sourceComponent: cookModel.found ? cookView : notFound
    }

    Component {
        id: cookView
        CookModeView {
            focus: true
            model: cookModel
        }
    }

    Component {
        id: notFound
        ColumnLayout {
            objectName: "cookModeNotFound"
            spacing: 0
            BackBar { Layout.fillWidth: true }
            Item { Layout.fillHeight: true }
        }
    }
}
