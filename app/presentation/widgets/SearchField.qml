import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// A filled search field with a search icon in front and no visible outline. Its hint is a
// label of its own: in a narrow window a long hint takes a smaller type before it is cut
// (the control's own hint keeps one size).
TextField {
    id: field

    // The hint shown while the field is empty, also the field's name for screen readers.
    property string hint: ""

    leftPadding: Theme.sizes.fieldPadH + 32
    rightPadding: Theme.sizes.fieldPadH
    topPadding: Theme.sizes.fieldPadV
    bottomPadding: Theme.sizes.fieldPadV
    font.pixelSize: Theme.type.bodyLarge
    selectByMouse: true
    Accessible.name: hint
    color: Theme.c.onSurface

    background: Rectangle {
        implicitHeight: 50
        radius: Theme.sizes.fieldRadius
        color: Theme.textFieldFill
        border.width: field.activeFocus ? 2 : 0
        border.color: Theme.primary
    }

    Label {
        objectName: "searchHint"
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: field.length === 0 && field.preeditText === ""
        text: field.hint
        font: field.font
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
        color: Theme.c.onSurfaceVariant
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
