/*
 * Turns location strings into routes and builds the path strings that lead back to them.
 * matchLocation cuts off the fragment, separates path from query, splits the path at slashes,
 * decodes each segment and tries the rows of kRoutes in order; a failure at any step returns the
 * default RouteMatch, which is the error route. The path builders run the other way and
 * percent-encode their parameters, so an id holding a slash still fills a single segment. The
 * table is constant and no call leaves state behind.
 */
#include "core/router.h"

#include <array>
#include <vector>

namespace emberloom {

namespace {

constexpr std::array<RouteEntry, 9> kRoutes{{
    {Route::Home, "/", RoutePlace::ShellTab, 0},
    {Route::Search, "/search", RoutePlace::ShellTab, 1},
    {Route::Planner, "/planner", RoutePlace::ShellTab, 2},
    {Route::Saved, "/saved", RoutePlace::ShellTab, 3},
    {Route::Recipe, "/recipe/:id", RoutePlace::AboveShell, -1},
    {Route::Cook, "/recipe/:id/cook", RoutePlace::AboveShell, -1},
    {Route::Settings, "/settings", RoutePlace::AboveShell, -1},
    {Route::Legal, "/legal/:key", RoutePlace::AboveShell, -1},
    {Route::Licenses, "/licenses", RoutePlace::AboveShell, -1},
}};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The raw segments between slashes of a path that starts with "/". "/" has no segments;
// "/a//b" has an empty one in the middle and "/a/" an empty one at the end.
std::vector<std::string_view> splitSegments(std::string_view path) {
  std::vector<std::string_view> segments;
  // Otherwise "/" would give one empty segment, which matchLocation rejects.
  if (path == "/") return segments;
  std::size_t start = 1;
  while (true) {
    const std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) {
      segments.push_back(path.substr(start));
      break;
    }
    segments.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return segments;
}

// Decodes "a=1&b=two" into the map; false when an escape is malformed.
bool parseQuery(std::string_view query, std::map<std::string, std::string>& out) {
  std::size_t start = 0;
  // For "a=1" the first pass sets amp to 3 and start to 4, which ends the loop. An empty query
  // makes one pass over an empty pair and succeeds.
  while (start <= query.size()) {
    std::size_t amp = query.find('&', start);
    if (amp == std::string_view::npos) amp = query.size();
    const std::string_view pair = query.substr(start, amp - start);
    if (!pair.empty()) {
      // Only the first "=" separates, so "a=b=c" gives a the value "b=c". A pair without "=" is a
      // name with an empty value.
      const std::size_t eq = pair.find('=');
      const auto name = percentDecode(pair.substr(0, eq), true);
      const auto value =
          eq == std::string_view::npos ? std::optional<std::string>("") : percentDecode(pair.substr(eq + 1), true);
      if (!name || !value) return false;
      // A pair without a name is dropped, but only after both halves have decoded, so a bad escape
      // in it still fails the query.
      if (!name->empty()) out[*name] = *value;
    }
    start = amp + 1;
  }
  return true;
}

// Matches decoded path segments against one pattern, filling the named parameters.
bool matchPattern(std::string_view pattern, const std::vector<std::string>& segments,
                  std::map<std::string, std::string>& params) {
  const std::vector<std::string_view> parts = splitSegments(pattern);
  if (parts.size() != segments.size()) return false;
  // Collected apart from params, so a mismatch in a later segment leaves the caller's map
  // untouched.
  std::map<std::string, std::string> found;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i].empty() && parts[i].front() == ':') {
      if (segments[i].empty()) return false;
      found[std::string(parts[i].substr(1))] = segments[i];
    } else if (parts[i] != segments[i]) {
      return false;
    }
  }
  params = std::move(found);
  return true;
}

}  // namespace

// The span points at static storage and stays valid for the whole run.
std::span<const RouteEntry> routeTable() { return kRoutes; }

std::string_view routeName(Route route) {
  switch (route) {
    case Route::Home: return "home";
    case Route::Search: return "search";
    case Route::Planner: return "planner";
    case Route::Saved: return "saved";
    case Route::Recipe: return "recipe";
    case Route::Cook: return "cook";
    case Route::Settings: return "settings";
    case Route::Legal: return "legal";
    case Route::Licenses: return "licenses";
    case Route::Error: return "error";
  }
  // Reached only by a value outside the enum. The switch has no default label, so compilers can
  // warn when a new Route lacks a name.
  return "error";
}

std::optional<std::string> RouteMatch::pathParam(std::string_view name) const {
  const auto it = pathParams.find(std::string(name));
  if (it == pathParams.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> RouteMatch::queryParam(std::string_view name) const {
  const auto it = queryParams.find(std::string(name));
  if (it == queryParams.end()) return std::nullopt;
  return it->second;
}

// Works byte by byte, so "ü" in UTF-8 (C3 BC) becomes "%C3%BC". A space becomes "%20" and "+"
// becomes "%2B", so the result decodes the same with or without plusIsSpace.
std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // A plain char may be signed; a byte such as 0xC3 would then be negative and shift to an index
    // before the start of kHex.
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Both digits must exist: "%4" has size 2, and 0 + 2 >= 2 rejects it, while "%41" passes and
      // gives 4 * 16 + 1 = 65, "A".
      if (i + 2 >= text.size()) return std::nullopt;
      const int hi = hexValue(text[i + 1]);
      const int lo = hexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else if (c == '+' && plusIsSpace) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

RouteMatch matchLocation(std::string_view location) {
  RouteMatch error;
  // The fragment goes first, so a "?" after "#" does not start a query: "/search#a?b=1" has none.
  const std::size_t hash = location.find('#');
  if (hash != std::string_view::npos) location = location.substr(0, hash);
  std::string_view path = location;
  std::string_view query;
  const std::size_t question = location.find('?');
  if (question != std::string_view::npos) {
    path = location.substr(0, question);
    query = location.substr(question + 1);
  }
  if (path.empty() || path.front() != '/') return error;

  std::vector<std::string> segments;
  for (const std::string_view raw : splitSegments(path)) {
    if (raw.empty()) return error;  // "//", a trailing slash
    // Decoding comes after splitting, so "%2F" cannot create a new segment: "/recipe/a%2Fb" has
    // the id "a/b". A "+" in the path stays a plus.
    auto decoded = percentDecode(raw);
    if (!decoded) return error;
    segments.push_back(std::move(*decoded));
  }

  std::map<std::string, std::string> queryParams;
  if (!parseQuery(query, queryParams)) return error;

  for (const RouteEntry& entry : kRoutes) {
    std::map<std::string, std::string> params;
    // Segment counts must agree, so "/recipe/12/cook" passes over "/recipe/:id" and reaches the
    // Cook row.
    if (matchPattern(entry.pattern, segments, params)) {
      RouteMatch match;
      match.route = entry.route;
      match.place = entry.place;
      match.tabIndex = entry.tabIndex;
      match.pathParams = std::move(params);
      match.queryParams = std::move(queryParams);
      return match;
    }
  }
  return error;
}

std::string homePath() { return "/"; }

std::string tabPath(int tabIndex) {
  for (const RouteEntry& entry : kRoutes) {
    // The place is checked too, because other rows carry the index -1; tabPath(-1) therefore falls
    // through to the home path. Tab patterns have no parameters, so they serve directly as paths.
    if (entry.place == RoutePlace::ShellTab && entry.tabIndex == tabIndex) return std::string(entry.pattern);
  }
  return homePath();
}

// The id must not be empty: "/recipe/" ends in an empty segment, which matchLocation answers with
// the error route.
std::string recipePath(std::string_view id) { return "/recipe/" + percentEncode(id); }

std::string cookPath(std::string_view id, std::optional<int> servings) {
  std::string path = recipePath(id) + "/cook";
  if (servings) path += "?servings=" + std::to_string(*servings);
  return path;
}

std::string settingsPath() { return "/settings"; }

std::string legalPath(std::string_view key) { return "/legal/" + percentEncode(key); }

std::string licensesPath() { return "/licenses"; }

}  // namespace emberloom
