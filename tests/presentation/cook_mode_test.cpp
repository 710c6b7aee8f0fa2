// Cook mode's model over a small catalogue of its own: the steps one at a time, the first and
// last step, a recipe of one step, one without steps, one without a category, an unknown id,
// and the screen kept awake exactly while the page lives.
#include <QColor>
#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "core/color/contrast.h"
#include "data/asset_reader.h"
#include "presentation_world.h"
#include "recipe/cook_mode_model.h"

namespace emberloom {
namespace {

const char* kRecipes = R"({
  "categories": [
    {"id": "seafood", "order": 1, "label": "Seafood & Fish", "emoji": "🐟", "color": "#0EA5E9",
     "colorBg": "#E0F2FE", "colorDark": "#0369A1", "count": 3}
  ],
  "recipes": [
    {"id": 10, "name": "Crispy Cod", "slug": "crispy-cod", "category": "seafood", "steps": [
      "Preheat the air fryer to 400°F.",
      "Air fry 12 minutes, then 3 minutes more.",
      "Rest 20 seconds and serve."]},
    {"id": 11, "name": "Quick Shrimp", "slug": "quick-shrimp", "category": "seafood",
     "steps": ["Air fry for 10–12 minutes."]},
    {"id": 12, "name": "Plain Salmon", "slug": "plain-salmon", "category": "seafood", "steps": []},
    {"id": 13, "name": "Mystery Bites", "slug": "mystery-bites", "category": "mystery",
     "steps": ["Mix.", "Bake 45 seconds."]}
  ]
})";

const char* kLegal = R"({"privacy": {"title": "P", "body": "p"}, "terms": {"title": "T", "body": "t"},
  "disclaimer": {"title": "D", "body": "d"}})";

struct CookWorld : testing::PresentationWorld {
  CookWorld() {
    container.overrideCatalogRepositoryProvider(std::make_shared<const CatalogRepository>(
        std::make_shared<MemoryAssetReader>(std::map<std::string, std::string>{{kRecipesAsset, kRecipes},
                                                                               {kLegalAsset, kLegal}})));
    container.catalogProvider().reload();  // loads at once on the inline executor
  }
};

struct Shown {
  QString counter;
  double progress;
  bool canGoBack;
  bool lastStep;
  QString forwardText;
  QString forwardIcon;
};

void expectShown(const CookModeModel& m, const Shown& s) {
  SCOPED_TRACE(s.counter.toStdString());
  EXPECT_EQ(m.counter(), s.counter);
  EXPECT_DOUBLE_EQ(m.progress(), s.progress);
  EXPECT_EQ(m.canGoBack(), s.canGoBack);
  EXPECT_EQ(m.lastStep(), s.lastStep);
  EXPECT_EQ(m.forwardText(), s.forwardText);
  EXPECT_EQ(m.forwardIcon(), s.forwardIcon);
}

QStringList timerTexts(const CookModeModel& m) {
  QStringList out;
  for (const QVariant& t : m.timers()) {
    const QVariantMap timer = t.toMap();
    out << timer["text"].toString() + " = " + QString::number(timer["minutes"].toInt()) + " min (" +
               timer["label"].toString() + ")";
  }
  return out;
}

TEST(CookMode, GoesThroughTheStepsOneAtATime) {
  CookWorld world;
  CookModeModel m;
  m.setLocation(QStringLiteral("/recipe/10/cook"));
  ASSERT_TRUE(m.found());
  EXPECT_EQ(m.emoji(), QStringLiteral("🐟"));
  EXPECT_EQ(m.title(), QStringLiteral("Cook Mode · Crispy Cod"));

  // First step: no way back, and the text exactly as written (no conversion to °C).
  expectShown(m, {"1 / 3", 1.0 / 3, false, false, "Next", "chevron_right"});
  EXPECT_EQ(m.stepNumber(), QStringLiteral("1"));
  EXPECT_EQ(m.stepText(), QStringLiteral("Preheat the air fryer to 400°F."));
  EXPECT_TRUE(m.timers().isEmpty());
  EXPECT_FALSE(m.prev());
  EXPECT_EQ(m.index(), 0);

  ASSERT_TRUE(m.next());
  expectShown(m, {"2 / 3", 2.0 / 3, true, false, "Next", "chevron_right"});
  EXPECT_EQ(timerTexts(m), (QStringList{"Timer: 12 minutes = 12 min (12 minutes)", "Timer: 3 minutes = 3 min (3 minutes)"}));

  // Last step: "Done!" in place of Next, the bar full, and no step beyond it.
  ASSERT_TRUE(m.next());
  expectShown(m, {"3 / 3", 1.0, true, true, "Done!", "check_circle"});
  EXPECT_TRUE(m.timers().isEmpty());  // 20 seconds is too short for a timer
  EXPECT_FALSE(m.next());
  EXPECT_EQ(m.index(), 2);

  ASSERT_TRUE(m.prev());
  expectShown(m, {"2 / 3", 2.0 / 3, true, false, "Next", "chevron_right"});
}

TEST(CookMode, ARecipeOfOneStepShowsDoneAtOnce) {
  CookWorld world;
  CookModeModel m;
  m.setLocation(QStringLiteral("/recipe/11/cook"));
  expectShown(m, {"1 / 1", 1.0, false, true, "Done!", "check_circle"});
  EXPECT_FALSE(m.next());
  EXPECT_FALSE(m.prev());
  // A range counts its midpoint.
  EXPECT_EQ(timerTexts(m), QStringList{"Timer: 10–12 minutes = 11 min (10–12 minutes)"});
}

// Without steps the page says so and offers only "Done!"; there is no counter or step number.
TEST(CookMode, ARecipeWithoutStepsSaysSoAndOffersDone) {
  CookWorld world;
  CookModeModel m;
  m.setLocation(QStringLiteral("/recipe/12/cook"));
  ASSERT_TRUE(m.found());
  EXPECT_FALSE(m.hasSteps());
  expectShown(m, {"", 0.0, false, true, "Done!", "check_circle"});
  EXPECT_EQ(m.stepNumber(), QString());
  EXPECT_EQ(m.stepText(), QStringLiteral("This recipe has no steps to follow."));
  EXPECT_FALSE(m.next());
  EXPECT_FALSE(m.prev());
}

TEST(CookMode, AnUnknownIdShowsNothing) {
  CookWorld world;
  for (const char* location : {"/recipe/999/cook", "/recipe/abc/cook", "/recipe/10"}) {
    CookModeModel m;
    m.setLocation(QString::fromUtf8(location));
    EXPECT_FALSE(m.found()) << location;
    EXPECT_EQ(m.title(), QString()) << location;
    EXPECT_EQ(m.stepText(), QString()) << location;
    EXPECT_FALSE(m.next()) << location;
  }
}

// The page takes the category's colours; its texts stay readable on them.
TEST(CookMode, TakesTheCategorysColoursAndKeepsTextReadable) {
  CookWorld world;
  CookModeModel m;
  m.setLocation(QStringLiteral("/recipe/10/cook"));
  EXPECT_EQ(m.accent(), QColor(0x0E, 0xA5, 0xE9));
  EXPECT_EQ(m.pageColor(), QColor(0x03, 0x69, 0xA1));
  const auto argb = [](const QColor& c) { return static_cast<Argb>(c.rgba()); };
  // White reads at under 3:1 on this light blue: the button's label and the number go dark.
  EXPECT_GE(color::contrastRatio(argb(m.onAccent()), argb(m.accent())), 4.5);
  // The counter is softened white, at least 70 % and still 4.5:1 on the page.
  EXPECT_GE(m.softText().alphaF(), 0.7 - 1e-3);
  EXPECT_GE(color::contrastRatio(color::composite(argb(m.softText()), argb(m.pageColor())), argb(m.pageColor())), 4.5);

  // Without a category: no emoji, the theme's primary colour and a black page.
  CookModeModel lost;
  lost.setLocation(QStringLiteral("/recipe/13/cook"));
  ASSERT_TRUE(lost.found());
  EXPECT_EQ(lost.emoji(), QString());
  EXPECT_EQ(lost.title(), QStringLiteral("Cook Mode · Mystery Bites"));
  EXPECT_EQ(lost.accent(), world.ui->theme().primary());
  EXPECT_EQ(lost.pageColor(), QColor(Qt::black));
  lost.next();
  EXPECT_EQ(timerTexts(lost), QStringList{"Timer: 45 seconds = 1 min (45 seconds)"});
}

TEST(CookMode, KeepsTheScreenAwakeWhileOpenAndStartsAtTheFirstStepEachTime) {
  CookWorld world;
  EXPECT_FALSE(world.desktop.keepAwake->held());
  {
    CookModeModel m;
    m.setLocation(QStringLiteral("/recipe/10/cook"));
    EXPECT_TRUE(world.desktop.keepAwake->held());
    m.next();
    m.next();
  }
  EXPECT_FALSE(world.desktop.keepAwake->held());
  CookModeModel again;
  again.setLocation(QStringLiteral("/recipe/10/cook"));
  EXPECT_EQ(again.index(), 0);
  EXPECT_EQ(again.counter(), QStringLiteral("1 / 3"));
}

// The texts follow the language; the step shown stays the same.
TEST(CookMode, FollowsTheLanguageOnTheSameStep) {
  CookWorld world;
  CookModeModel m;
  m.setLocation(QStringLiteral("/recipe/10/cook"));
  m.next();
  QSignalSpy shown(&m, &CookModeModel::shownChanged);
  world.ui->messages().setLanguage(QStringLiteral("de"));
  EXPECT_GE(shown.count(), 1);
  EXPECT_EQ(m.index(), 1);
  EXPECT_EQ(m.title(), QStringLiteral("Kochmodus · Crispy Cod"));
  EXPECT_EQ(m.forwardText(), QStringLiteral("Weiter"));
  EXPECT_EQ(timerTexts(m).value(0), QStringLiteral("Timer: 12 minutes = 12 min (12 minutes)"));
}

TEST(CookMode, NotifiesOnlyOnARealChange) {
  CookWorld world;
  CookModeModel m;
  QSignalSpy location(&m, &CookModeModel::locationChanged);
  QSignalSpy shown(&m, &CookModeModel::shownChanged);
  m.setLocation(QStringLiteral("/recipe/11/cook"));
  m.setLocation(QStringLiteral("/recipe/11/cook"));
  EXPECT_EQ(location.count(), 1);
  EXPECT_EQ(shown.count(), 1);
  m.next();  // the one step is the last: nothing moves
  m.prev();
  EXPECT_EQ(shown.count(), 1);
}

}  // namespace
}  // namespace emberloom
