/*
 * Checks how location strings are turned into routes and how paths are built from parameters.
 * Table-driven tests feed literal locations to the matcher and compare the route, place, tab index
 * and decoded parameters. Other tests send built paths back through the matcher, so encoding and
 * decoding must undo each other. The last tests hold the route table to its own patterns and pin
 * down the percent coding directly.
 */
#include "core/router.h"

#include <gtest/gtest.h>

namespace emberloom {
namespace {

using Params = std::map<std::string, std::string>;

TEST(MatchLocation, KnownRoutes) {
  struct Case {
    const char* location;
    Route route;
    RoutePlace place;
    // Position among the shell tabs, counted from 0, or -1 for a page above the shell.
    int tab;
    Params path;
    Params query;
  };
  const Case cases[] = {
      {"/", Route::Home, RoutePlace::ShellTab, 0, {}, {}},
      {"/search", Route::Search, RoutePlace::ShellTab, 1, {}, {}},
      {"/planner", Route::Planner, RoutePlace::ShellTab, 2, {}, {}},
      {"/saved", Route::Saved, RoutePlace::ShellTab, 3, {}, {}},
      {"/recipe/12", Route::Recipe, RoutePlace::AboveShell, -1, {{"id", "12"}}, {}},
      {"/recipe/12/cook", Route::Cook, RoutePlace::AboveShell, -1, {{"id", "12"}}, {}},
      {"/recipe/12/cook?servings=6", Route::Cook, RoutePlace::AboveShell, -1, {{"id", "12"}}, {{"servings", "6"}}},
      {"/settings", Route::Settings, RoutePlace::AboveShell, -1, {}, {}},
      {"/legal/privacy", Route::Legal, RoutePlace::AboveShell, -1, {{"key", "privacy"}}, {}},
      {"/legal/terms", Route::Legal, RoutePlace::AboveShell, -1, {{"key", "terms"}}, {}},
      {"/licenses", Route::Licenses, RoutePlace::AboveShell, -1, {}, {}},
      // Parameters are passed on unchecked: the screen decides whether the recipe exists.
      {"/recipe/abc", Route::Recipe, RoutePlace::AboveShell, -1, {{"id", "abc"}}, {}},
      {"/recipe/cook", Route::Recipe, RoutePlace::AboveShell, -1, {{"id", "cook"}}, {}},
      {"/recipe/a%2Fb", Route::Recipe, RoutePlace::AboveShell, -1, {{"id", "a/b"}}, {}},
      {"/recipe/%20", Route::Recipe, RoutePlace::AboveShell, -1, {{"id", " "}}, {}},
      // Query text is decoded; the last repeat wins; empty pairs and names are skipped.
      {"/search?q=fried%20rice&x=a+b", Route::Search, RoutePlace::ShellTab, 1, {}, {{"q", "fried rice"}, {"x", "a b"}}},
      {"/?a=1&a=2", Route::Home, RoutePlace::ShellTab, 0, {}, {{"a", "2"}}},
      {"/saved?&flag&=7&b=", Route::Saved, RoutePlace::ShellTab, 3, {}, {{"flag", ""}, {"b", ""}}},
      {"/saved?", Route::Saved, RoutePlace::ShellTab, 3, {}, {}},
      {"/settings#top", Route::Settings, RoutePlace::AboveShell, -1, {}, {}},
      {"/recipe/7/cook?servings=6#x", Route::Cook, RoutePlace::AboveShell, -1, {{"id", "7"}}, {{"servings", "6"}}},
  };
  for (const Case& c : cases) {
    const RouteMatch m = matchLocation(c.location);
    // Comparing names instead of enum values makes a failure print readable routes.
    EXPECT_EQ(routeName(m.route), routeName(c.route)) << c.location;
    EXPECT_EQ(m.place, c.place) << c.location;
    EXPECT_EQ(m.tabIndex, c.tab) << c.location;
    EXPECT_EQ(m.pathParams, c.path) << c.location;
    EXPECT_EQ(m.queryParams, c.query) << c.location;
  }
}

// The rows pin down how strict matching is: case counts ("/Search"), a trailing or doubled slash
// is not ignored, a parameter may not be empty ("/recipe/"), and a broken escape spoils the
// location even when it sits in the query ("/search?q=%g1").
TEST(MatchLocation, UnknownOrMalformedLocationsGiveTheErrorRoute) {
  const char* const locations[] = {
      "",           "search",          "/search/",         "/recipe/",     "/recipe//cook", "/recipe/12/",
      "/recipe/12/cook/", "/recipe/12/bake", "/legal",     "/legal/",      "/legal/a/b",    "//",
      "/Search",    "/SETTINGS",       "/unknown",         "/recipe",      "/recipe/%",     "/recipe/%4",
      "/recipe/%zz", "/search?q=%g1",  "?x=1",             "#/search",     "/recipe/12//cook",
  };
  for (const char* location : locations) {
    const RouteMatch m = matchLocation(location);
    EXPECT_TRUE(m.isError()) << location << " matched " << routeName(m.route);
    EXPECT_EQ(m.place, RoutePlace::ErrorPage) << location;
    EXPECT_EQ(m.tabIndex, -1) << location;
    // A partial match must leave nothing behind: "/recipe/12/bake" may not report the id 12.
    EXPECT_TRUE(m.pathParams.empty()) << location;
  }
}

TEST(MatchLocation, ParameterAccessors) {
  const RouteMatch m = matchLocation("/recipe/12/cook?servings=6");
  EXPECT_EQ(m.pathParam("id"), "12");
  EXPECT_EQ(m.queryParam("servings"), "6");
  // An absent parameter is nullopt, which differs from one that is present but empty, like flag in
  // the table above.
  EXPECT_EQ(m.pathParam("key"), std::nullopt);
  EXPECT_EQ(m.queryParam("other"), std::nullopt);
  EXPECT_TRUE(m.isAboveShell());
  EXPECT_FALSE(m.isTab());
}

// Servings live in the query, so they change neither the route nor the path parameters, the two
// things compared here.
TEST(MatchLocation, CookWithAndWithoutServingsIsTheSamePage) {
  const RouteMatch with = matchLocation("/recipe/12/cook?servings=6");
  const RouteMatch without = matchLocation("/recipe/12/cook");
  EXPECT_EQ(with.route, without.route);
  EXPECT_EQ(with.pathParams, without.pathParams);
}

TEST(RoutePaths, BuiltPathsMatchBackToTheirParameters) {
  EXPECT_EQ(recipePath("12"), "/recipe/12");
  EXPECT_EQ(cookPath("12", 6), "/recipe/12/cook?servings=6");
  EXPECT_EQ(cookPath("12"), "/recipe/12/cook");
  EXPECT_EQ(legalPath("privacy"), "/legal/privacy");
  EXPECT_EQ(settingsPath(), "/settings");
  EXPECT_EQ(homePath(), "/");

  // Several of these ids would break an unescaped path: "a/b" would add a segment, "?#&" would
  // start a query, and "100%" would end in a broken escape.
  for (const char* id : {"12", "a/b", "x y", "100%", "?#&", "ü"}) {
    const RouteMatch recipe = matchLocation(recipePath(id));
    EXPECT_EQ(recipe.route, Route::Recipe) << id;
    EXPECT_EQ(recipe.pathParam("id"), id);
    const RouteMatch cook = matchLocation(cookPath(id, 3));
    EXPECT_EQ(cook.route, Route::Cook) << id;
    EXPECT_EQ(cook.pathParam("id"), id);
    EXPECT_EQ(cook.queryParam("servings"), "3");
    const RouteMatch legal = matchLocation(legalPath(id));
    EXPECT_EQ(legal.route, Route::Legal) << id;
    EXPECT_EQ(legal.pathParam("key"), id);
  }
  // An empty id builds a path that no route accepts.
  EXPECT_TRUE(matchLocation(recipePath("")).isError());
  EXPECT_TRUE(matchLocation(legalPath("")).isError());
}

TEST(RoutePaths, TabPathsFollowTheTabOrder) {
  for (int i = 0; i < 4; ++i) {
    const RouteMatch m = matchLocation(tabPath(i));
    EXPECT_TRUE(m.isTab()) << i;
    EXPECT_EQ(m.tabIndex, i);
  }
  // An index outside 0 to 3 falls back to the home path.
  EXPECT_EQ(tabPath(-1), "/");
  EXPECT_EQ(tabPath(4), "/");
}

TEST(RouteTable, EveryRowMatchesItsOwnPattern) {
  for (const RouteEntry& entry : routeTable()) {
    std::string path(entry.pattern);
    // Filling each placeholder with "p1" makes a concrete path out of a pattern. A new placeholder
    // name has to be added to this list, or its literal text is matched instead.
    for (const char* name : {":id", ":key"}) {
      const std::size_t at = path.find(name);
      if (at != std::string::npos) path.replace(at, std::string(name).size(), "p1");
    }
    const RouteMatch m = matchLocation(path);
    // A row whose path is claimed by a different row fails here, because the other row's route
    // comes back.
    EXPECT_EQ(m.route, entry.route) << entry.pattern;
    EXPECT_EQ(m.place, entry.place) << entry.pattern;
    EXPECT_EQ(m.tabIndex, entry.tabIndex) << entry.pattern;
  }
}

TEST(PercentCoding, RoundTripsAndRejectsBrokenEscapes) {
  // The ü is encoded as its two UTF-8 bytes, C3 BC. Encoding writes upper-case hex digits, while
  // decoding also takes lower case, as %2f below shows.
  EXPECT_EQ(percentEncode("a b/ü-._~"), "a%20b%2F%C3%BC-._~");
  EXPECT_EQ(percentDecode("a%20b%2f%C3%BC"), "a b/ü");
  EXPECT_EQ(percentDecode("a+b"), "a+b");
  // The second argument turns a plus into a space; without it a plus stays as it is.
  EXPECT_EQ(percentDecode("a+b", true), "a b");
  EXPECT_EQ(percentDecode("%"), std::nullopt);
  EXPECT_EQ(percentDecode("%4"), std::nullopt);
  EXPECT_EQ(percentDecode("ab%"), std::nullopt);
  EXPECT_EQ(percentDecode("%G0"), std::nullopt);
  EXPECT_EQ(percentDecode(""), "");
}

}  // namespace
}  // namespace emberloom
