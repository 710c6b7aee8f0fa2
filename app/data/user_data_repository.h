// The one place where the user's data is read and written. Every record is kept in the
// preference store as a JSON text under "hlm_" + its name; readers never fail (a missing or
// unreadable record gives its default) and writers never wait for the disk.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/json_fwd.h"
#include "data/preference_store.h"
#include "domain/models/user_data.h"

namespace emberloom {

// The data names, in the order a backup lists them.
inline constexpr const char* kDataNames[] = {"favorites", "ratings",   "notes",   "collections",
                                             "shopping",  "mealPlan",  "units",   "themeMode",
                                             "servingsOverride", "language", "welcomeSeen"};
inline constexpr const char* kKeyPrefix = "hlm_";

inline constexpr const char* kBackupMagic = "emberloom-cookery.backup";
inline constexpr const char* kMsgNotValidBackup = "Not a valid backup file.";
inline constexpr const char* kMsgNotOurBackup = "This file is not an Emberloom backup.";
inline constexpr const char* kMsgOtherVersion = "This backup was made by a different app version.";
inline constexpr const char* kMsgNoData = "Backup contains no data.";
// A backup file larger than this is refused as "Not a valid backup file.".
inline constexpr std::size_t kMaxBackupBytes = 50u * 1024u * 1024u;

class UserDataRepository {
 public:
  UserDataRepository(std::shared_ptr<PreferenceStore> store, std::shared_ptr<const Clock> clock)
      : prefs_(std::move(store)), clock_(std::move(clock)) {}

  IdSet getFavorites() const;
  void setFavorites(const IdSet& ids);
  OrderedMap<int> getRatings() const;
  void setRatings(const OrderedMap<int>& ratings);
  OrderedMap<std::string> getNotes() const;
  void setNotes(const OrderedMap<std::string>& notes);
  std::vector<RecipeCollection> getCollections() const;
  void setCollections(const std::vector<RecipeCollection>& collections);
  std::vector<ShoppingItem> getShoppingList() const;
  void setShoppingList(const std::vector<ShoppingItem>& items);
  std::vector<MealPlanEntry> getMealPlan() const;
  void setMealPlan(const std::vector<MealPlanEntry>& entries);
  UnitSystem getUnitSystem() const;
  void setUnitSystem(UnitSystem units);
  ThemeMode getThemeMode() const;
  void setThemeMode(ThemeMode mode);
  std::optional<std::string> getLanguageCode() const;
  void setLanguageCode(const std::optional<std::string>& code);
  OrderedMap<int> getServingsOverride() const;
  void setServingsOverride(const OrderedMap<int>& servings);
  bool getWelcomeSeen() const;
  void setWelcomeSeen();  // there is no way to store false

  // The backup object built from the stored texts, and its two-space-indented encoding.
  Json exportAll() const;
  std::string exportAllJson() const;
  // Validates a backup text and stores its records; returns none on success or the message
  // that says why the file was refused (nothing is written then). Besides the header, the
  // whole text must be valid UTF-8 of at most kMaxBackupBytes, and every known record's
  // text must read as its reader reads it; else the file is "Not a valid backup file.".
  std::optional<std::string> importAll(const std::string& text);
  // The checks of importAll alone, storing nothing: a restore asks the user only about a
  // file that it would import.
  static std::optional<std::string> checkBackup(const std::string& text);

  PreferenceStore& store() { return *prefs_; }
  const Clock& clock() const { return *clock_; }

 private:
  template <class T, class Convert>
  T read(const char* name, Convert convert, T fallback) const;
  void write(const char* name, const Json& value);

  std::shared_ptr<PreferenceStore> prefs_;
  std::shared_ptr<const Clock> clock_;
};

}  // namespace emberloom
