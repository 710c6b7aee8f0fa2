// A recipe picture: a table surface in the category's colours, a plate or board, the dish
// laid out on it, a dip, sauce and garnish, all from the recipe's short description.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace art {

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 600;

// Draws one recipe picture. The description is the recipe's entry in descriptions.json;
// problems in it (unknown shapes or garnish) are appended to warnings and drawn as well as
// can be. The same slug always gives the same picture.
QImage renderRecipe(const nlohmann::json& description, const QString& slug, const QColor& categoryColor,
                    QStringList& warnings);

// Draws a plated dish without a table (transparent around the plate), sized size × size:
// used by the welcome picture.
QImage renderPlatedDish(const nlohmann::json& description, const QString& slug, int size, QStringList& warnings);

}  // namespace art
