// The program's route table and the matching of locations against it. Screens move only by
// route paths ("/", "/recipe/12", "/recipe/12/cook?servings=6", …); the shell and the page
// stack in the window follow what matchLocation says about a path.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace emberloom {

enum class Route { Home, Search, Planner, Saved, Recipe, Cook, Settings, Legal, Licenses, Error };

// Where a route's page is shown: as one of the shell's four tabs, on the page stack above
// the whole shell (no app bar, no tab bar), or as the error page for an unknown location.
enum class RoutePlace { ShellTab, AboveShell, ErrorPage };

// One row of the route table. Parameter segments are written ":name".
struct RouteEntry {
  Route route;
  std::string_view pattern;  // "/recipe/:id/cook"
  RoutePlace place;
  int tabIndex;  // 0..3 for the tabs, -1 otherwise
};

// The whole table, tabs first in tab order.
std::span<const RouteEntry> routeTable();

// "home", "search", …, "error".
std::string_view routeName(Route route);

struct RouteMatch {
  Route route = Route::Error;
  RoutePlace place = RoutePlace::ErrorPage;
  int tabIndex = -1;                              // 0..3 for a tab route, -1 otherwise
  std::map<std::string, std::string> pathParams;  // "id", "key": percent-decoded, never empty
  std::map<std::string, std::string> queryParams;  // percent-decoded; "+" reads as a space

  bool isTab() const { return place == RoutePlace::ShellTab; }
  bool isAboveShell() const { return place == RoutePlace::AboveShell; }
  bool isError() const { return route == Route::Error; }
  // The named path or query parameter, or nothing when absent.
  std::optional<std::string> pathParam(std::string_view name) const;
  std::optional<std::string> queryParam(std::string_view name) const;
};

// Matches a location (a path with an optional "?query" and "#fragment") against the table.
// Matching is strict: a path must begin with "/", segments are compared case-sensitively,
// a trailing slash is not ignored ("/search/" is unknown; only "/" itself is the home
// path), empty segments ("//", "/recipe//cook") are unknown, every path parameter must be
// non-empty after decoding, and a malformed percent escape anywhere makes the location
// unknown. Unknown locations give the error route. When a query name repeats, the last
// value wins. The fragment is ignored.
RouteMatch matchLocation(std::string_view location);

// Percent-encodes everything except the unreserved characters (letters, digits, "-._~").
std::string percentEncode(std::string_view text);
// Decodes %XX escapes; nothing when an escape is malformed. With plusIsSpace (query
// text) "+" reads as a space.
std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace = false);

// Paths the screens push. Parameters are percent-encoded, so matchLocation gives them back
// unchanged.
std::string homePath();
std::string tabPath(int tabIndex);  // "/", "/search", "/planner", "/saved"; "/" out of range
std::string recipePath(std::string_view id);
std::string cookPath(std::string_view id, std::optional<int> servings = std::nullopt);
std::string settingsPath();
std::string legalPath(std::string_view key);
std::string licensesPath();

}  // namespace emberloom
