import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// A legal document ("/legal/:key"): the page title in the interface language over the
// catalogue's document (English), or "—" when the catalogue has none under the key.
Rectangle {
    id: page
    objectName: "legalPage"

    property string location: ""
    readonly property LegalPageModel model: LegalPageModel { location: page.location }

    color: Theme.page
    PageTitle { id: titleModel; location: page.location }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        BackBar { Layout.fillWidth: true; title: titleModel.title }
        CatalogBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true
            content: Component {
                Item {
                    Label {
                        objectName: "legalMissing"
                        anchors.centerIn: parent
                        visible: !page.model.found
                        text: "—"
                        font.pixelSize: Theme.type.titleMedium
                        color: Theme.c.onSurface
                    }
                    Flickable {
                        id: flick
                        objectName: "legalScroll"
                        anchors.fill: parent
                        visible: page.model.found
                        clip: true
                        contentWidth: width
                        contentHeight: doc.height
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: page.model.title }

                        Column {
                            id: doc
                            x: Math.round((flick.width - width) / 2)
                            width: Math.min(760, flick.width)
                            topPadding: 16
                            bottomPadding: 40
                            leftPadding: 20
                            rightPadding: 20
                            readonly property real textWidth: width - leftPadding - rightPadding

                            Label {
                                objectName: "legalTitle"
                                width: doc.textWidth
                                text: page.model.title
                                font.pixelSize: Theme.type.headlineSmall
                                color: Theme.c.onSurface
                                wrapMode: Text.Wrap
                                Accessible.role: Accessible.Heading
                            }
                            Item { width: 1; height: 4 }
                            Label {
                                objectName: "legalDate"
                                width: doc.textWidth
                                text: page.model.date
                                font.pixelSize: Theme.type.bodySmall
                                color: Theme.c.onSurfaceVariant
                                wrapMode: Text.Wrap
                            }
                            Item {
                                width: doc.textWidth
                                height: 28
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width
                                    height: 1
                                    color: Theme.c.outlineVariant
                                }
                            }
                            Label {
                                objectName: "legalBody"
                                width: doc.textWidth
                                text: page.model.body
                                font.pixelSize: Theme.type.bodyLarge
                                lineHeight: 1.6
                                color: Theme.c.onSurface
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
    }
}
