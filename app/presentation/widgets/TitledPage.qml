import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// A page above the shell that shows its title under an app bar with a way back.
Rectangle {
    id: page
    objectName: "titledPage"

    property string location: ""
    property alias title: titleModel.title

    color: Theme.page
    PageTitle { id: titleModel; location: page.location }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        BackBar { Layout.fillWidth: true; title: page.title }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: page.title
            font.pixelSize: Theme.type.headlineSmall
            color: Theme.c.onSurface
        }
    }
}
