import QtQuick
import Emberloom

// Cook mode ("/recipe/:id/cook"); for now its title over the page.
TitledPage {
}
