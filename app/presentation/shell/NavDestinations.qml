import QtQuick

// The four tabs: icon and label key, in tab order.
ListModel {
    ListElement { iconKey: "restaurant"; labelKey: "navHome" }
    ListElement { iconKey: "search"; labelKey: "navSearch" }
    ListElement { iconKey: "calendar_month"; labelKey: "navPlanner" }
    ListElement { iconKey: "favorite"; labelKey: "navSaved" }
}
