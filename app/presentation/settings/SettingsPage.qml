import QtQuick
import Emberloom

// The settings page ("/settings"); for now its title over the page.
TitledPage {
}
