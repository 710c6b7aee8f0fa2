/*
 * Finds messages by key name, picks plural forms and decides which language the interface uses.
 * Parameterless keys go through a table generated from the key macro; parameterised ones go
 * through a handwritten table that also states the kinds of their arguments. Both end in a virtual
 * call, so the language object answers with its own text. For the language,
 * environmentLanguageTags yields tags in order of preference, resolveInterfaceLanguage reduces
 * such a list to one code, and lookupAppLocalizations creates the catalogue for a code.
 */
#include "l10n/app_localizations.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "core/l10n_helpers.h"
#include "l10n/languages.h"

namespace emberloom {

UnsupportedLocaleError::UnsupportedLocaleError(const std::string& locale)
    : std::invalid_argument("No message catalogue for the locale \"" + locale +
                            "\"; the supported languages are de, en, es, fr and it"),
      locale_(locale) {}

// --- Look-up by name ---------------------------------------------------------------------

namespace {

using Getter = std::string (AppLocalizations::*)() const;

// The macro turns navHome into the pair of "navHome" and a pointer to that function. The table is
// built once, on first use, and its string_view keys point at literals that last as long as the
// program.
const std::unordered_map<std::string_view, Getter>& gettersByName() {
  static const std::unordered_map<std::string_view, Getter> getters = {
#define EMBERLOOM_GETTER_ENTRY(key) {#key, &AppLocalizations::key},
      EMBERLOOM_MESSAGE_KEYS(EMBERLOOM_GETTER_ENTRY)
#undef EMBERLOOM_GETTER_ENTRY
  };
  return getters;
}

// A text is not parsed, so "5" does not pass for the number 5.
std::optional<std::int64_t> intArg(const MessageArg& arg) {
  if (const auto* value = std::get_if<std::int64_t>(&arg)) return *value;
  return std::nullopt;
}

std::optional<std::string> textArg(const MessageArg& arg) {
  if (const auto* value = std::get_if<std::string>(&arg)) return *value;
  return formatInteger(std::get<std::int64_t>(arg));
}

enum class Kind { integer, text };

// One parameterised key: its parameters' kinds and how to call it with checked arguments.
struct Formatter {
  // One entry for each argument, in the order in which call reads them.
  std::vector<Kind> kinds;
  std::function<std::string(const AppLocalizations&, const std::vector<MessageArg>&)> call;
};

// These two throw std::bad_variant_access on the wrong alternative, so they rely on formatMessage
// having checked or converted the arguments.
std::int64_t i(const MessageArg& arg) { return std::get<std::int64_t>(arg); }
const std::string& t(const MessageArg& arg) { return std::get<std::string>(arg); }

const std::vector<std::pair<std::string_view, Formatter>>& formatters() {
  using L = const AppLocalizations&;
  using A = const std::vector<MessageArg>&;
  // Kept by hand, unlike the parameterless keys: a new parameterised message needs a row here to
  // be found by name. The kinds must match the function's parameters, with i used for each integer
  // and t for each text.
  static const std::vector<std::pair<std::string_view, Formatter>> table = {
      {"subtitleRecipeCount",
       {{Kind::integer, Kind::integer}, [](L l, A a) { return l.subtitleRecipeCount(i(a[0]), i(a[1])); }}},
      {"recipeCount", {{Kind::integer}, [](L l, A a) { return l.recipeCount(i(a[0])); }}},
      {"matchesCount", {{Kind::integer}, [](L l, A a) { return l.matchesCount(i(a[0])); }}},
      {"couldNotLoadRecipes", {{Kind::text}, [](L l, A a) { return l.couldNotLoadRecipes(t(a[0])); }}},
      {"fileSavedAs", {{Kind::text}, [](L l, A a) { return l.fileSavedAs(t(a[0])); }}},
      {"fileNotSaved", {{Kind::text}, [](L l, A a) { return l.fileNotSaved(t(a[0])); }}},
      {"backupCreatedAs", {{Kind::text}, [](L l, A a) { return l.backupCreatedAs(t(a[0])); }}},
      {"ingredientsServesN", {{Kind::integer}, [](L l, A a) { return l.ingredientsServesN(i(a[0])); }}},
      {"addedNItems", {{Kind::integer}, [](L l, A a) { return l.addedNItems(i(a[0])); }}},
      {"caloriesShort", {{Kind::integer}, [](L l, A a) { return l.caloriesShort(i(a[0])); }}},
      {"communityRating",
       {{Kind::text, Kind::integer}, [](L l, A a) { return l.communityRating(t(a[0]), i(a[1])); }}},
      {"stepXofY", {{Kind::integer, Kind::integer}, [](L l, A a) { return l.stepXofY(i(a[0]), i(a[1])); }}},
      {"itemsRemaining", {{Kind::integer}, [](L l, A a) { return l.itemsRemaining(i(a[0])); }}},
      {"weekOf", {{Kind::text}, [](L l, A a) { return l.weekOf(t(a[0])); }}},
      {"servesN", {{Kind::integer}, [](L l, A a) { return l.servesN(i(a[0])); }}},
      {"madeBy", {{Kind::text}, [](L l, A a) { return l.madeBy(t(a[0])); }}},
      {"versionLabel",
       {{Kind::text, Kind::text}, [](L l, A a) { return l.versionLabel(t(a[0]), t(a[1])); }}},
  };
  return table;
}

}  // namespace

std::optional<std::string> AppLocalizations::tryMessage(std::string_view key) const {
  const auto& getters = gettersByName();
  const auto found = getters.find(key);
  if (found == getters.end()) return std::nullopt;
  // The pointer names a virtual function, so the call reaches the override of the actual language.
  return (this->*(found->second))();
}

std::string AppLocalizations::message(std::string_view key) const {
  if (auto text = tryMessage(key)) return *std::move(text);
  return std::string(key);
}

std::optional<std::string> AppLocalizations::formatMessage(std::string_view key,
                                                           std::span<const MessageArg> args) const {
  const auto& table = formatters();
  const auto found = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == key; });
  if (found == table.end()) return std::nullopt;
  const Formatter& formatter = found->second;
  // The count is compared first because the loop below indexes kinds by argument position.
  if (args.size() != formatter.kinds.size()) return std::nullopt;
  // Holds the arguments in the exact kinds the row asks for, so the number 7 given for a text
  // becomes its digits. It must outlive the call, since the texts are passed on as views into it.
  std::vector<MessageArg> checked;
  checked.reserve(args.size());
  for (std::size_t index = 0; index < args.size(); ++index) {
    if (formatter.kinds[index] == Kind::integer) {
      const auto value = intArg(args[index]);
      if (!value) return std::nullopt;
      checked.emplace_back(*value);
    } else {
      // Dereferenced without a test because textArg has a value for either alternative.
      checked.emplace_back(*textArg(args[index]));
    }
  }
  return formatter.call(*this, checked);
}

const std::vector<std::string_view>& AppLocalizations::messageKeys() {
  // Expanded from the same macro as the look-up table, so the two hold the same names; the vector
  // adds the written order, which the hash map does not keep.
  static const std::vector<std::string_view> keys = {
#define EMBERLOOM_KEY_NAME(key) #key,
      EMBERLOOM_MESSAGE_KEYS(EMBERLOOM_KEY_NAME)
#undef EMBERLOOM_KEY_NAME
  };
  return keys;
}

const std::vector<std::string_view>& AppLocalizations::parameterisedMessageKeys() {
  // The lambda runs once, when the list is first asked for, and takes the names from the formatter
  // table, so there is no second list to maintain.
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> names;
    for (const auto& entry : formatters()) names.push_back(entry.first);
    return names;
  }();
  return keys;
}

// --- Helpers for the language files ------------------------------------------------------

std::string AppLocalizations::plural(std::int64_t count, const PluralForms& forms) const {
  std::string_view pattern;
  // The last argument tells the selector whether a zero form exists. The zero case reads the
  // optional unchecked, so the selector must not answer zero when the flag is false.
  switch (selectPluralForm(localeName_, count, forms.zero.has_value())) {
    case PluralForm::zero: pattern = *forms.zero; break;
    case PluralForm::one: pattern = forms.one; break;
    case PluralForm::other: pattern = forms.other; break;
  }
  static constexpr std::string_view kPlaceholder = "{count}";
  const std::string digits = num(count);
  std::string text;
  std::size_t from = 0;
  // Copies the text before each placeholder, then the digits, and goes on behind it. For "{count}
  // recipes" and 5, the placeholder is at 0, "5" is appended, from becomes 7 and the rest gives "5
  // recipes". A pattern without a placeholder is copied whole by the last append.
  for (std::size_t at; (at = pattern.find(kPlaceholder, from)) != std::string_view::npos;
       from = at + kPlaceholder.size()) {
    text.append(pattern.substr(from, at - from));
    text.append(digits);
  }
  text.append(pattern.substr(from));
  return text;
}

std::string AppLocalizations::num(std::int64_t value) { return formatInteger(value); }

// --- The supported languages -------------------------------------------------------------

const std::vector<std::string>& supportedLanguageCodes() {
  // The first entry is the fallback of resolveInterfaceLanguage, so reordering changes the default
  // language. A code added here also needs a branch in lookupAppLocalizations, or isSupported
  // would accept a language that then throws.
  static const std::vector<std::string> codes = {"de", "en", "es", "fr", "it"};
  return codes;
}

bool isSupported(std::string_view localeTag) {
  const std::string code = languageCodeOf(localeTag);
  const auto& codes = supportedLanguageCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(std::string_view localeTag) {
  const std::string code = languageCodeOf(localeTag);
  if (code == "de") return makeAppLocalizationsDe();
  if (code == "en") return makeAppLocalizationsEn();
  if (code == "es") return makeAppLocalizationsEs();
  if (code == "fr") return makeAppLocalizationsFr();
  if (code == "it") return makeAppLocalizationsIt();
  // Reports the tag as it was asked for, region included, not the code derived from it.
  throw UnsupportedLocaleError(std::string(localeTag));
}

std::string resolveInterfaceLanguage(const std::optional<std::string>& chosen,
                                     const std::vector<std::string>& deviceLocales) {
  const std::string fallback = supportedLanguageCodes().front();
  // An unsupported choice goes straight to the fallback without a look at the device's languages.
  if (chosen) return isSupported(*chosen) ? languageCodeOf(*chosen) : fallback;
  // For "pt-BR" then "fr-CA" the first is passed over and the second gives "fr", a bare code
  // without its region.
  for (const std::string& tag : deviceLocales) {
    if (isSupported(tag)) return languageCodeOf(tag);
  }
  return fallback;
}

namespace {

// A POSIX locale name as a language tag: "fr_FR.UTF-8@euro" → "fr-FR". The C locale, by any
// of its names, gives nothing.
std::string languageTagOfLocaleName(std::string_view name) {
  // With neither a dot nor an @ in the name, find_first_of gives npos and substr keeps the whole
  // name.
  const std::string_view base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return {};
  std::string tag(base);
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

}  // namespace

std::vector<std::string> environmentLanguageTags(std::string_view language, std::string_view lcAll,
                                                 std::string_view lcMessages, std::string_view lang) {
  std::string_view messagesLocale;
  // An empty value counts as unset and the next one is tried. If all three are empty,
  // messagesLocale stays empty and so does the tag made from it, which ends the function before
  // LANGUAGE is read.
  for (const std::string_view value : {lcAll, lcMessages, lang}) {
    if (!value.empty()) {
      messagesLocale = value;
      break;
    }
  }
  const std::string localeTag = languageTagOfLocaleName(messagesLocale);
  if (localeTag.empty()) return {};

  std::vector<std::string> tags;
  const auto add = [&tags](std::string tag) {
    // Empty tags come from C or POSIX entries and from doubled colons. A repeated tag keeps its
    // first place, so the order of preference holds.
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
  };
  // Takes one entry off the front each time; the last has no colon, so the view becomes empty and
  // the loop ends. "fr_CA:en" with the locale "fr_FR.UTF-8" gives fr-CA, en and then fr-FR.
  while (!language.empty()) {
    const std::size_t colon = language.find(':');
    add(languageTagOfLocaleName(language.substr(0, colon)));
    language = colon == std::string_view::npos ? std::string_view() : language.substr(colon + 1);
  }
  // Added after the LANGUAGE entries because those rank higher.
  add(localeTag);
  return tags;
}

}  // namespace emberloom
