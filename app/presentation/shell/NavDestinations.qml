import QtQuick

// The four tabs' icons, in tab order (NavDestination names them).
ListModel {
    ListElement { iconKey: "restaurant" }
    ListElement { iconKey: "search" }
    ListElement { iconKey: "calendar_month" }
    ListElement { iconKey: "favorite" }
}
