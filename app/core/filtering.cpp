#include "core/filtering.h"

#include <algorithm>
#include <cstdint>

#include "core/json.h"
#include "core/unicode_text.h"

namespace emberloom {

namespace {

// Lower-cases one text at a time into a fixed buffer, so matching a recipe allocates
// nothing unless a line is longer than the buffer.
class LowerScratch {
 public:
  std::string_view operator()(std::string_view text) {
    return unicode::lowerCaseInto(text, buffer_, sizeof buffer_, spill_);
  }

 private:
  char buffer_[1024];
  std::string spill_;
};

int rankOfLoweredName(std::string_view name, std::string_view q) {
  if (q.empty()) return 0;
  const std::size_t at = name.find(q);
  if (at == std::string_view::npos) return 3;
  if (at == 0) return name.size() == q.size() ? 0 : 1;
  return 2;
}

// The rank of a recipe that matches the normalised query, or -1 when it does not match.
int matchRank(const Recipe& recipe, std::string_view q, LowerScratch& lower) {
  if (q.empty()) return 0;
  const int byName = rankOfLoweredName(lower(recipe.name), q);
  if (byName < 3) return byName;
  for (const auto& line : recipe.ingredients) {
    if (lower(line).find(q) != std::string_view::npos) return 3;
  }
  return -1;
}

struct Entry {
  int rank;
  bool numeric;     // the id is the text of a whole number
  std::int64_t id;  // its value when numeric
  const Recipe* recipe;
};

Entry entryFor(const Recipe& recipe, int rank) {
  try {
    return {rank, true, recipeIdNumber(recipe.id), &recipe};
  } catch (const FieldError&) {
    return {rank, false, 0, &recipe};
  }
}

// A total order on what a viewer can tell apart, so any input order gives the same list.
bool comesBefore(const Entry& a, const Entry& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  if (a.numeric != b.numeric) return a.numeric;
  if (a.numeric && a.id != b.id) return a.id < b.id;
  if (a.recipe->id != b.recipe->id) return a.recipe->id < b.recipe->id;
  return a.recipe->name < b.recipe->name;
}

}  // namespace

std::string normaliseQuery(std::string_view query) {
  return unicode::lowerCase(unicode::trimWhiteSpace(query));
}

bool matchesSearch(const Recipe& recipe, std::string_view query) {
  LowerScratch lower;
  return matchRank(recipe, normaliseQuery(query), lower) >= 0;
}

int rank(const Recipe& recipe, std::string_view normalisedQuery) {
  LowerScratch lower;
  return rankOfLoweredName(lower(recipe.name), normalisedQuery);
}

std::vector<const Recipe*> filterRecipes(std::span<const Recipe> recipes, std::string_view category,
                                         std::string_view query) {
  const std::string q = normaliseQuery(query);
  const bool everyCategory = category == kAllCategories;
  LowerScratch lower;
  // Reused by every call on this thread, so a query allocates only the list it returns.
  thread_local std::vector<Entry> entries;
  entries.clear();
  for (const Recipe& recipe : recipes) {
    if (!everyCategory && recipe.category != category) continue;
    const int r = matchRank(recipe, q, lower);
    if (r >= 0) entries.push_back(entryFor(recipe, r));
  }
  if (!std::is_sorted(entries.begin(), entries.end(), comesBefore)) {
    std::sort(entries.begin(), entries.end(), comesBefore);
  }
  std::vector<const Recipe*> result;
  result.reserve(entries.size());
  for (const auto& e : entries) result.push_back(e.recipe);
  return result;
}

int surpriseIndex(int count, const Clock& clock) {
  if (count < 1) return -1;
  // The low 32 bits of the current microsecond seed one step of a linear congruential draw.
  const auto seed = static_cast<std::uint32_t>(static_cast<std::uint64_t>(clock.nowMicros()));
  const std::uint64_t v = (static_cast<std::uint64_t>(seed) * 1103515245u + 12345u) & 0x7FFFFFFFu;
  return static_cast<int>(v % static_cast<std::uint64_t>(count));
}

}  // namespace emberloom
