// Conversions between the core's UTF-8 texts and colours and Qt's types.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace emberloom {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string utf8(const QString& text) { return text.toStdString(); }
inline QColor argbColor(std::uint32_t argb) { return QColor::fromRgba(argb); }

}  // namespace emberloom
