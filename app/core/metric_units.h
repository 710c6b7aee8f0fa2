// US customary measures in a text rewritten as a metric kitchen writes them: cups, fluid
// ounces, pints, quarts and gallons as ml or l, ounces and pounds as g or kg, inches as cm.
// Teaspoons and tablespoons stay as they are (metric kitchens measure with spoons too).
// The unit words are read as the catalogue writes them in English, German, Spanish, French and
// Italian ("1 cup", "½ Tasse", "¼ de taza", "2 tasses", "1 tazza"; "lb", "oz"; "½-inch",
// "1 Zoll", "¼ de pulgada", "6 pouces", "½ pollice").
#pragma once

#include <string>
#include <string_view>

namespace emberloom {

// How a metric amount is rounded, so that it reads like a metric cookbook and does not claim
// more precision than a cup or an ounce ever had:
// - ml and g: to 5 below 100, to 10 from 100, to 25 from 500; from 1000 as l or kg to 0.1;
// - cm: to 0.5 below 3 cm, to whole centimetres from 3 cm.
// `languageCode` chooses the decimal separator ("1.5 cm" in English, "1,5 cm" elsewhere) and
// reads the decimal comma of the catalogue's translations ("16,3 oz").
std::string toMetricUnits(std::string_view text, std::string_view languageCode);

}  // namespace emberloom
