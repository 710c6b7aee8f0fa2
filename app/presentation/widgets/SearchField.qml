import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// A filled search field with a search icon in front and no visible outline.
TextField {
    id: field

    leftPadding: Theme.sizes.fieldPadH + 32
    rightPadding: Theme.sizes.fieldPadH
    topPadding: Theme.sizes.fieldPadV
    bottomPadding: Theme.sizes.fieldPadV
    font.pixelSize: Theme.type.bodyLarge
    selectByMouse: true
    Accessible.name: placeholderText
    color: Theme.c.onSurface
    placeholderTextColor: Theme.c.onSurfaceVariant

    background: Rectangle {
        implicitHeight: 50
        radius: Theme.sizes.fieldRadius
        color: Theme.textFieldFill
        border.width: field.activeFocus ? 2 : 0
        border.color: Theme.primary
    }

    IconImage {
        x: Theme.sizes.fieldPadH
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        source: Pictures.assetUrl("assets/icons/search.svg")
        sourceSize.width: 44; sourceSize.height: 44
        color: Theme.c.onSurfaceVariant
    }
}
