import QtQuick
import Emberloom

// The saved tab (favourites, collections, shopping list); for now its name, centred.
TabPlaceholder {
    objectName: "savedTab"
    text: Messages.navSaved
}
