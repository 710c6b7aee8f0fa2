import QtQuick
import Emberloom

// The recipe page ("/recipe/:id"); for now its title over the page.
TitledPage {
}
