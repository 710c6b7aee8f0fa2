// The "mailto:" link that opens a new message with a subject and a body.
#pragma once

#include <QString>
#include <QUrl>

namespace emberloom {

// Every character outside the unreserved set is percent-encoded (so "&", "=", "+", "#" and
// "%" in the texts stay text), and line breaks are sent as CR LF, as mail links require.
QUrl mailLink(const QString& subject, const QString& body);

}  // namespace emberloom
