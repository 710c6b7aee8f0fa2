import QtQuick
import Emberloom

// A legal document ("/legal/:key"); for now its title over the page.
TitledPage {
}
