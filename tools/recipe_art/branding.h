// The program's two branding pictures: the app icon and the welcome picture.
#pragma once

#include <QImage>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace art {

// The icon, size × size: an ember-orange flame rising from an air-fryer basket on a dark
// rounded tile, with bold shapes so it still reads at 30 × 30.
QImage renderAppIcon(int size);

// The welcome picture, 1600 × 1200 on white: the icon, the word "Emberloom" and a few
// plated dishes drawn from descriptions (the members "welcome" of descriptions.json if
// present, else a built-in set).
QImage renderWelcome(const nlohmann::json& descriptions, QStringList& warnings);

}  // namespace art
