// The screens' properties notify only on a real change: setting the same value twice
// notifies once, so bindings and views are not redone for nothing.
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "catalog/catalog_screens.h"
#include "presentation_world.h"

namespace emberloom {
namespace {

TEST(NotifyOnce, SettingTheSameValueTwiceNotifiesOnce) {
  testing::PresentationWorld world;
  Presentation& ui = *world.ui;
  HomeScreenModel home;
  SearchScreenModel search;
  QCoreApplication::processEvents();  // the models build their lists once the event loop runs

  // Each case on its own, in turn, each changing something the case before left as it was: its signal is watched from just before the first set.
  auto add = [&](const char* what, auto* object, auto signal, const std::function<void()>& set) {
    QSignalSpy spy(object, signal);
    set();
    set();
    EXPECT_EQ(spy.count(), 1) << what;
  };
  add("home query", &home, &HomeScreenModel::queryChanged, [&] { home.setQuery(QStringLiteral("wings")); });
  add("home header", &home, &HomeScreenModel::shownChanged, [&] { home.setQuery(QString()); });
  add("category", &home, &HomeScreenModel::activeCategoryChanged, [&] { home.setActiveCategory(QStringLiteral("breakfast")); });
  add("chips", &home, &HomeScreenModel::chipsChanged, [&] { home.setActiveCategory(QStringLiteral("sides")); });
  add("search query", &search, &SearchScreenModel::queryChanged, [&] { search.setQuery(QStringLiteral("beef")); });
  add("theme", &ui.app(), &AppController::themeChanged, [&] { ui.app().setThemeMode(QStringLiteral("dark")); });
  add("theme colours", ui.theme().colors(), &ThemeColors::changed, [&] { ui.app().setThemeMode(QStringLiteral("light")); });
  add("language", &ui.messages(), &MessagesBridge::languageChanged, [&] { ui.messages().setLanguage(QStringLiteral("fr")); });
  add("tab", &ui.nav(), &Navigator::currentTabChanged, [&] { ui.nav().selectTabByRoute(QStringLiteral("planner")); });
  add("welcome", &ui.app(), &AppController::welcomeSeenChanged, [&] { ui.app().markWelcomeSeen(); });

}

TEST(NotifyOnce, TheBadgeFollowsTheUncheckedItemsOnly) {
  testing::PresentationWorld world;
  AppController& app = world.ui->app();
  QSignalSpy badge(&app, &AppController::badgeCountChanged);
  auto& list = world.container.shoppingListProvider();
  list.addItem("2 eggs", std::string("Test"));
  list.addItem("2 eggs", std::string("Test"));  // already in the list: no change
  EXPECT_EQ(app.badgeCount(), 1);
  EXPECT_EQ(badge.count(), 1);
  list.toggle(list.state().front().id);
  EXPECT_EQ(app.badgeCount(), 0);
  EXPECT_EQ(badge.count(), 2);
}

}  // namespace
}  // namespace emberloom
