// The five catalogues, one per language file. Only lookupAppLocalizations creates them;
// creating each one here is what makes a key missing in some language a build error.
#pragma once

#include <memory>

#include "l10n/app_localizations.h"

namespace emberloom {

std::unique_ptr<AppLocalizations> makeAppLocalizationsDe();
std::unique_ptr<AppLocalizations> makeAppLocalizationsEn();
std::unique_ptr<AppLocalizations> makeAppLocalizationsEs();
std::unique_ptr<AppLocalizations> makeAppLocalizationsFr();
std::unique_ptr<AppLocalizations> makeAppLocalizationsIt();

}  // namespace emberloom
