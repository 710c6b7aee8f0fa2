#include "domain/filtering.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>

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

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; }

// `text` (any UTF-8) begins with `q` (lower-case ASCII) when ASCII letters are compared
// without case. Bytes outside ASCII never equal a byte of `q`.
bool startsWithNoCase(const char* text, std::size_t size, std::string_view q) {
  if (size < q.size()) return false;
  for (std::size_t i = 0; i < q.size(); ++i) {
    if (asciiLower(text[i]) != q[i]) return false;
  }
  return true;
}

// How often a byte turns up in recipe text, roughly (per thousand letters of English): the
// search looks for the query's rarest byte first, so it stops at few false candidates.
int commonness(char c) {
  static constexpr std::array<std::uint8_t, 26> kLetters{82, 15, 28, 43, 127, 22, 20, 61, 70, 2,  8,  40, 24,
                                                         67, 75, 19, 1,  60, 63, 91, 28, 10, 24, 2, 20, 1};
  if (c >= 'a' && c <= 'z') return kLetters[static_cast<std::size_t>(c - 'a')];
  if (c == ' ') return 180;
  if (c >= '0' && c <= '9') return 20;
  return 5;
}

// Where `q` (non-empty, lower-case ASCII) first occurs in `text` with ASCII letters compared
// without case, or npos. `anchor` is the position in `q` of the byte to look for first;
// candidates for it are found eight bytes at a time.
std::size_t findNoCase(std::string_view text, std::string_view q, std::size_t anchor) {
  if (text.size() < q.size()) return std::string_view::npos;
  const auto wanted = static_cast<unsigned char>(q[anchor]);
  // Setting bit 5 folds an ASCII capital onto its small letter; for a byte outside ASCII it
  // gives a byte outside ASCII, which never equals a letter of the query.
  const unsigned char fold = wanted >= 'a' && wanted <= 'z' ? 0x20 : 0x00;
  const char* begin = text.data();
  const std::size_t first = anchor;                             // first possible anchor position
  const std::size_t end = text.size() - q.size() + anchor + 1;  // one past the last
  const auto check = [&](std::size_t at) { return startsWithNoCase(begin + at - anchor, q.size(), q); };

  std::size_t i = first;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const std::uint64_t foldMask = ones * fold;
    const std::uint64_t pattern = ones * wanted;
    for (; i + 8 <= end; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, begin + i, 8);
      const std::uint64_t x = (word | foldMask) ^ pattern;  // zero bytes are candidates
      std::uint64_t hits = (x - ones) & ~x & highs;
      while (hits) {
        // The lowest flagged byte is exact; later flags may be borrows, so each is checked.
        const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
        if (static_cast<unsigned char>(begin[at] | fold) == wanted && check(at)) return at - anchor;
        hits &= hits - 1;
      }
    }
  }
  for (; i < end; ++i) {
    if (static_cast<unsigned char>(begin[i] | fold) == wanted && check(i)) return i - anchor;
  }
  return std::string_view::npos;
}

bool isAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The only characters outside ASCII whose lower-case form has ASCII letters in it: the
// capital I with a dot above (to "i" and a combining dot) and the Kelvin sign (to "k").
// Text without them can be matched against an ASCII query byte by byte; text with them may
// match where the bytes do not.
bool lowersIntoAscii(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const auto at = [&](std::size_t i) {
    return (s[i] == 0xC4 && i + 1 < n && s[i + 1] == 0xB0) ||
           (s[i] == 0xE2 && i + 2 < n && s[i + 1] == 0x84 && s[i + 2] == 0xAA);
  };
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a time, stopping only where a lead byte 0xC4 or 0xE2 may be.
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, s + i, 8);
      const std::uint64_t a = word ^ (ones * 0xC4);
      const std::uint64_t b = word ^ (ones * 0xE2);
      if ((((a - ones) & ~a) | ((b - ones) & ~b)) & highs) {
        for (std::size_t k = i; k < i + 8; ++k) {
          if (at(k)) return true;
        }
      }
    }
  }
  for (; i < n; ++i) {
    if (at(i)) return true;
  }
  return false;
}

// A normalised query, and how to look for it in a text.
class Needle {
 public:
  explicit Needle(std::string_view q) : q_(q), ascii_(isAscii(q)) {
    for (std::size_t i = 1; i < q_.size(); ++i) {
      if (commonness(q_[i]) < commonness(q_[anchor_])) anchor_ = i;
    }
  }
  bool empty() const { return q_.empty(); }

  // Whether the lower-cased text contains the query.
  bool isIn(std::string_view text, LowerScratch& lower) const {
    if (ascii_) {
      if (findNoCase(text, q_, anchor_) != std::string_view::npos) return true;
      if (!lowersIntoAscii(text)) return false;
    }
    return lower(text).find(q_) != std::string_view::npos;
  }

  // 0 when the lower-cased text is the query, 1 when it starts with it, 2 when it contains it
  // elsewhere, 3 when it does not contain it.
  int rankIn(std::string_view text, LowerScratch& lower) const {
    if (ascii_) {
      const std::size_t at = findNoCase(text, q_, anchor_);
      if (at == 0) return text.size() == q_.size() ? 0 : 1;
      if (!lowersIntoAscii(text)) return at == std::string_view::npos ? 3 : 2;
    }
    const std::string_view lowered = lower(text);
    const std::size_t at = lowered.find(q_);
    if (at == std::string_view::npos) return 3;
    if (at == 0) return lowered.size() == q_.size() ? 0 : 1;
    return 2;
  }

 private:
  std::string_view q_;
  bool ascii_;
  std::size_t anchor_ = 0;
};

// Asks for a line's bytes ahead of their use: in a large catalogue the lines lie scattered
// over the heap and reading them is bound by memory, not by the comparisons.
inline void prefetch(const char* bytes) {
#if defined(__GNUC__)
  __builtin_prefetch(bytes);
#else
  (void)bytes;
#endif
}

// The rank of a recipe that matches the normalised query, or -1 when it does not match.
int matchRank(const Recipe& recipe, const Needle& q, LowerScratch& lower) {
  if (q.empty()) return 0;
  const int byName = q.rankIn(recipe.name, lower);
  if (byName < 3) return byName;
  const auto& lines = recipe.ingredients;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 < lines.size()) prefetch(lines[i + 1].data());
    if (q.isIn(lines[i], lower)) return 3;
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
  const std::string q = normaliseQuery(query);
  LowerScratch lower;
  return matchRank(recipe, Needle(q), lower) >= 0;
}

int rank(const Recipe& recipe, std::string_view normalisedQuery) {
  LowerScratch lower;
  const Needle q(normalisedQuery);
  return q.empty() ? 0 : q.rankIn(recipe.name, lower);
}

std::vector<const Recipe*> filterRecipes(std::span<const Recipe> recipes, std::string_view category,
                                         std::string_view query) {
  const std::string normalised = normaliseQuery(query);
  const Needle q(normalised);
  const bool everyCategory = category == kAllCategories;
  LowerScratch lower;
  // Reused by every call on this thread, so a query allocates only the list it returns.
  thread_local std::vector<Entry> entries;
  entries.clear();
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const Recipe& recipe = recipes[i];
    if (i + 1 < recipes.size()) {
      prefetch(recipes[i + 1].name.data());
      if (!recipes[i + 1].ingredients.empty()) prefetch(recipes[i + 1].ingredients.front().data());
    }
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

namespace {

// Between two ingredient lines in the index's block: a byte that UTF-8 text never holds, so
// no query taken from text can match across it.
constexpr char kLineBreak = '\xFF';

}  // namespace

SearchIndex::SearchIndex(std::span<const Recipe> recipes) {
  std::size_t bytes = 0;
  for (const Recipe& r : recipes) {
    bytes += r.name.size();
    for (const auto& line : r.ingredients) bytes += line.size() + 1;
  }
  // Lower-casing rarely changes a text's length; a little room keeps it to one allocation.
  text_.reserve(bytes + bytes / 32 + 16);
  entries_.reserve(recipes.size());
  LowerScratch lower;
  for (const Recipe& r : recipes) {
    Entry e{};
    e.name = static_cast<std::uint32_t>(text_.size());
    text_ += lower(r.name);
    e.ingredients = static_cast<std::uint32_t>(text_.size());
    for (std::size_t i = 0; i < r.ingredients.size(); ++i) {
      if (i > 0) text_ += kLineBreak;
      text_ += lower(r.ingredients[i]);
    }
    try {
      e.id = recipeIdNumber(r.id);
      e.numeric = true;
    } catch (const FieldError&) {
      e.numeric = false;
    }
    entries_.push_back(e);
  }
  text_.shrink_to_fit();
  static std::atomic<std::uint64_t> built{0};
  serial_ = ++built;
}

std::string_view SearchIndex::name(std::size_t position) const {
  const Entry& e = entries_[position];
  return std::string_view(text_).substr(e.name, e.ingredients - e.name);
}

std::string_view SearchIndex::ingredients(std::size_t position) const {
  const std::size_t end = position + 1 < entries_.size() ? entries_[position + 1].name : text_.size();
  return std::string_view(text_).substr(entries_[position].ingredients, end - entries_[position].ingredients);
}

int SearchIndex::matchRank(std::size_t position, std::string_view q) const {
  if (q.empty()) return 0;
  const std::string_view lowered = name(position);
  const std::size_t at = lowered.find(q);
  if (at == 0) return lowered.size() == q.size() ? 0 : 1;
  if (at != std::string_view::npos) return 2;
  return ingredients(position).find(q) != std::string_view::npos ? 3 : -1;
}

std::vector<const Recipe*> RecipeFilter::filter(std::span<const Recipe> recipes, const SearchIndex& index,
                                                std::string_view category, std::string_view query) {
  std::string q = normaliseQuery(query);
  if (index.size() != recipes.size() || q.find(kLineBreak) != std::string::npos) {
    // Not this list's index, or a query the index cannot answer: the plain way.
    recipes_ = nullptr;
    return filterRecipes(recipes, category, query);
  }
  const bool everyCategory = category == kAllCategories;
  // Every match of a query is a match of any text it contains, so a longer query only needs
  // the previous query's matches.
  const bool narrowing = recipes_ == recipes.data() && serial_ == index.serial() && size_ == recipes.size() &&
                         category_ == category && q.find(query_) != std::string::npos;
  std::vector<std::uint32_t> matches;
  thread_local std::vector<Entry> entries;
  entries.clear();
  const auto consider = [&](std::size_t i) {
    const Recipe& recipe = recipes[i];
    if (!everyCategory && recipe.category != category) return;
    const int r = index.matchRank(i, q);
    if (r < 0) return;
    matches.push_back(static_cast<std::uint32_t>(i));
    entries.push_back({r, index.numericId(i), index.idNumber(i), &recipe});
  };
  if (narrowing) {
    matches.reserve(matches_.size());
    for (const std::uint32_t i : matches_) consider(i);
  } else {
    for (std::size_t i = 0; i < recipes.size(); ++i) consider(i);
  }
  if (!std::is_sorted(entries.begin(), entries.end(), comesBefore)) {
    std::sort(entries.begin(), entries.end(), comesBefore);
  }
  std::vector<const Recipe*> result;
  result.reserve(entries.size());
  for (const auto& e : entries) result.push_back(e.recipe);

  recipes_ = recipes.data();
  serial_ = index.serial();
  size_ = recipes.size();
  category_ = std::string(category);
  query_ = std::move(q);
  matches_ = std::move(matches);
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
