import QtQuick
import Emberloom

// The planner tab (the week's meals); for now its name, centred.
TabPlaceholder {
    objectName: "plannerTab"
    text: Messages.navPlanner
}
