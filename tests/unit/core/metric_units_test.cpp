#include "core/metric_units.h"

#include <gtest/gtest.h>


namespace emberloom {
namespace {

struct Case {
  const char* language;
  const char* written;
  const char* metric;
};

// Lines as the catalogue writes them, per language, and what a metric reader sees.
TEST(ToMetricUnits, ConvertsTheCataloguesUnitsInEveryLanguage) {
  const Case cases[] = {
      // English: cups, pounds, ounces, inches (also as compounds), pints; spoons stay.
      {"en", "1 cup rolled oats", "240 ml rolled oats"},
      {"en", "⅓ cup packed brown sugar", "80 ml packed brown sugar"},
      {"en", "4 cups ice cubes", "950 ml ice cubes"},
      {"en", "6 cups cold water", "1.4 l cold water"},
      {"en", "1 ½ lb russet potatoes, peeled", "675 g russet potatoes, peeled"},
      {"en", "2 lb chicken wings", "900 g chicken wings"},
      {"en", "1 whole chicken (3 ½–4 lb), giblets removed", "1 whole chicken (1.6–1.8 kg), giblets removed"},
      {"en", "1 can (14.5 oz) crushed tomatoes", "1 can (410 g) crushed tomatoes"},
      {"en", "4 oz cream cheese, softened", "110 g cream cheese, softened"},
      {"en", "1 lb Yukon Gold potatoes, cut into ½-inch dice", "450 g Yukon Gold potatoes, cut into 1.5-cm dice"},
      {"en", "2 ribeye steaks, 1 inch thick (12 oz each)", "2 ribeye steaks, 2.5 cm thick (340 g each)"},
      {"en", "8 wooden skewers (6 inches)", "8 wooden skewers (15 cm)"},
      {"en", "1 ¼ lb cod fillets, cut into 1-inch-wide strips", "575 g cod fillets, cut into 2.5-cm-wide strips"},
      {"en", "3 medium apples, peeled and sliced ¼ inch thick", "3 medium apples, peeled and sliced 0.5 cm thick"},
      {"en", "1 pint cherry tomatoes", "470 ml cherry tomatoes"},
      {"en", "1 ½ lb large shrimp (21–25 per lb), peeled and deveined",
       "675 g large shrimp (46–55 per kg), peeled and deveined"},
      {"en", "1 ½ tbsp olive oil", "1 ½ tbsp olive oil"},
      {"en", "Pinch of salt", "Pinch of salt"},
      // German: Tasse/Tassen, Zoll, the decimal comma of the translation.
      {"de", "½ Tasse Weizenmehl (Type 405)", "120 ml Weizenmehl (Type 405)"},
      {"de", "2 Tassen fein gehackter Grünkohl", "470 ml fein gehackter Grünkohl"},
      {"de", "1 Dose (16,3 oz) große Kühlregal-Biscuits", "1 Dose (460 g) große Kühlregal-Biscuits"},
      {"de", "1 ½ lb Rinderhüfte, in 1 ¼ Zoll große Würfel geschnitten",
       "675 g Rinderhüfte, in 3 cm große Würfel geschnitten"},
      {"de", "1 lb Riesengarnelen (16–20 Stück pro lb), geschält", "450 g Riesengarnelen (35–44 Stück pro kg), geschält"},
      {"de", "¼ TL geräuchertes Paprikapulver", "¼ TL geräuchertes Paprikapulver"},
      // Spanish: "de" between a fraction and its unit, the cup's agreeing words.
      {"es", "½ taza de pan rallado panko", "120 ml de pan rallado panko"},
      {"es", "3 manzanas medianas, peladas y en láminas de ¼ de pulgada",
       "3 manzanas medianas, peladas y en láminas de 0,5 cm"},
      {"es", "1 taza bien llena de espinacas baby, picadas finas", "240 ml generosos de espinacas baby, picadas finas"},
      {"es", "1 pinta de tomates cherry", "470 ml de tomates cherry"},
      {"es", "alubias pintas refritas", "alubias pintas refritas"},
      {"es", "1 ½ cdas. de aceite", "1 ½ cdas. de aceite"},
      // French: "à la lb", "de pouce", the packed cup.
      {"fr", "1 lb de très grosses crevettes (16–20 à la lb)", "450 g de très grosses crevettes (35–44 au kg)"},
      {"fr", "2 tasses d’eau", "470 ml d’eau"},
      {"fr", "1 tasse bien tassée de persil plat", "240 ml bien tassés de persil plat"},
      {"fr", "4 tranches épaisses de challah, d’environ 1 pouce d’épaisseur",
       "4 tranches épaisses de challah, d’environ 2,5 cm d’épaisseur"},
      {"fr", "1 citron, coupé en quartiers", "1 citron, coupé en quartiers"},
      // Italian: tazza/tazze, pollice/pollici, the heaped cup.
      {"it", "¼ tazza colma di foglie di prezzemolo", "60 ml abbondanti di foglie di prezzemolo"},
      {"it", "3 tazze di cavolo", "700 ml di cavolo"},
      {"it", "4 pita (da 6 pollici)", "4 pita (da 15 cm)"},
      {"it", "1 lb di gamberoni (16–20 per lb)", "450 g di gamberoni (35–44 per kg)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toMetricUnits(c.written, c.language), c.metric) << c.language << ": " << c.written;
  }
}

TEST(ToMetricUnits, RoundsAsAMetricCookbookWrites) {
  const Case cases[] = {
      {"en", "⅛ cup", "30 ml"},      // 29.6: steps of 5 below 100
      {"en", "1 oz", "30 g"},        // 28.3
      {"en", "½ cup", "120 ml"},     // 118.3: steps of 10 from 100
      {"en", "1 ¼ lb", "575 g"},     // 567: steps of 25 from 500
      {"en", "2 ¼ cups", "525 ml"},  // 532.3
      {"en", "2 ¼ lb", "1 kg"},      // 1020.6: kg to 0.1, whole kilograms without decimals
      {"en", "12 cups", "2.8 l"},
      {"de", "2 ½ lb", "1,1 kg"},
      {"en", "⅓ inch", "1 cm"},      // 0.85: half centimetres below 3
      {"en", "1 ½ inches", "4 cm"},  // 3.8: whole centimetres from 3
      {"en", "⅛ inch", "0.5 cm"},    // never below half a centimetre
      {"en", "1-2 cups", "240-470 ml"},
      {"en", "2–2 ½ lb", "0.9–1.1 kg"},  // a range takes the unit of its upper end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toMetricUnits(c.written, c.language), c.metric) << c.written;
  }
}

TEST(ToMetricUnits, LeavesWordsThatOnlyLookLikeUnits) {
  for (const char* text : {"2 cupcakes", "1 ounce of patience", "Ounces", "5 inchworms", "4 Tassenküchlein", "lb",
                           "cup", "12 ozzies", "⅙ oz", "2 tbsp butter", "½ tsp salt"}) {
    EXPECT_EQ(toMetricUnits(text, "en"), text);
  }
}

}  // namespace
}  // namespace emberloom
