import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The settings page ("/settings"): language, appearance, units, backup and restore, the legal
// documents, the licences and the program's about section, in one scrolling list. Choices
// take effect at once; messages of the backup and restore show in the page's snack bar.
Rectangle {
    id: page
    objectName: "settingsPage"

    property string location: ""
    readonly property SettingsModel model: SettingsModel {}

    // Keeps the focused control inside the visible part of the list.
    function reveal(item) {
        if (!item || !isInside(item)) return
        const top = item.mapToItem(list, 0, 0).y
        const bottom = top + item.height
        if (top < flick.contentY) flick.contentY = Math.max(0, top - 8)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom + 8 - flick.height)
    }
    function isInside(item) {
        for (let i = item; i; i = i.parent) if (i === list) return true
        return false
    }

    color: Theme.page

    Connections {
        target: page.model
        function onToast(text) { snackBar.show(text, true) }
        function onConfirmRestore() { confirmDialog.ask() }
    }
    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() { page.reveal(page.Window.activeFocusItem) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        BackBar { Layout.fillWidth: true; title: Messages.settingsTitle }
        Flickable {
            id: flick
            objectName: "settingsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: list.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: Messages.settingsTitle }

            Column {
                id: list
                x: Math.round((flick.width - width) / 2)
                width: Math.min(760, flick.width)

                SettingsHeader { objectName: "headerLanguage"; width: parent.width; text: page.model.headers.language }
                SettingsRow {
                    width: parent.width
                    iconName: "language"
                    text: Messages.sectionLanguage
                    interactive: false
                    LanguageDropDown { settings: page.model }
                }

                SettingsHeader { objectName: "headerAppearance"; width: parent.width; text: page.model.headers.appearance }
                SettingsRadioGroup {
                    objectName: "themeChoice"
                    width: parent.width
                    namePrefix: "theme_"
                    options: [{ value: "system", label: Messages.themeSystem }, { value: "light", label: Messages.themeLight },
                              { value: "dark", label: Messages.themeDark }]
                    value: App.themeMode
                    onChosen: (value) => App.setThemeMode(value)
                }

                SettingsHeader { objectName: "headerUnits"; width: parent.width; text: page.model.headers.units }
                SettingsRadioGroup {
                    objectName: "unitsChoice"
                    width: parent.width
                    namePrefix: "units_"
                    options: [{ value: "us", label: Messages.unitsUs }, { value: "metric", label: Messages.unitsMetric }]
                    value: page.model.metric ? "metric" : "us"
                    onChosen: (value) => page.model.setMetric(value === "metric")
                }
                Label {
                    objectName: "measurementNote"
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 4
                    bottomPadding: 12
                    text: Messages.measurementNote
                    font.pixelSize: Theme.type.bodySmall
                    color: Theme.c.onSurfaceVariant
                    wrapMode: Text.Wrap
                }

                SettingsHeader { objectName: "headerData"; width: parent.width; text: page.model.headers.data }
                SettingsRow { objectName: "backupRow"; width: parent.width; iconName: "backup"; text: Messages.backupNow; onClicked: page.model.backup() }
                SettingsRow { objectName: "restoreRow"; width: parent.width; iconName: "restore_page"; text: Messages.restoreBackup; onClicked: page.model.restore() }
                SettingsRow { objectName: "exportRow"; width: parent.width; iconName: "share"; text: Messages.exportData; onClicked: page.model.exportData() }

                SettingsHeader { objectName: "headerLegal"; width: parent.width; text: page.model.headers.legal }
                Repeater {
                    model: [{ key: "privacy", title: Messages.privacyPolicy }, { key: "terms", title: Messages.termsOfService },
                            { key: "disclaimer", title: Messages.recipeDisclaimer }]
                    delegate: SettingsRow {
                        required property var modelData
                        objectName: "legalRow_" + modelData.key
                        width: list.width
                        iconName: "description"
                        text: modelData.title
                        onClicked: page.model.openLegal(modelData.key)
                    }
                }
                SettingsRow { objectName: "licensesRow"; width: parent.width; iconName: "article"; text: Messages.openSourceLicenses; onClicked: page.model.openLicenses() }

                SettingsHeader { objectName: "headerAbout"; width: parent.width; text: page.model.headers.about }
                SettingsRow { objectName: "aboutRow"; width: parent.width; iconName: "info"; text: App.title; subtitle: page.model.versionText; interactive: false }
                Label {
                    objectName: "aboutBlurb"
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 4
                    bottomPadding: 8
                    text: Messages.aboutBlurb
                    font.pixelSize: Theme.type.bodyMedium
                    color: Theme.c.onSurface
                    wrapMode: Text.Wrap
                }
                SettingsRow { objectName: "websiteRow"; width: parent.width; iconName: "public"; text: Messages.website; onClicked: page.model.openWebsite() }
                SettingsRow { objectName: "supportRow"; width: parent.width; iconName: "mail"; text: Messages.contactSupport; onClicked: page.model.contactSupport() }
                Item { width: 1; height: 16 }
                Label {
                    objectName: "settingsFooter"
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    horizontalAlignment: Text.AlignHCenter
                    text: page.model.footerText
                    font.pixelSize: Theme.type.bodySmall
                    color: Theme.c.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: 24 }
            }
        }
    }

    SnackBar {
        id: snackBar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
    }

    RestoreConfirmDialog {
        id: confirmDialog
        onAnswered: (yes) => page.model.answerRestore(yes)
    }
}
