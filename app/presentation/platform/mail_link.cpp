/*
 * Joins the separately percent-encoded subject and body into one encoded link, which QUrl then
 * parses.
 */
#include "platform/mail_link.h"

namespace emberloom {

QUrl mailLink(const QString& subject, const QString& body) {
  QString crlf = body;
  // Existing CR LF pairs become LF first; otherwise "a\r\nb" would turn into "a\r\r\nb".
  crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const QByteArray link = QByteArrayLiteral("mailto:?subject=") + QUrl::toPercentEncoding(subject) +
                          QByteArrayLiteral("&body=") + QUrl::toPercentEncoding(crlf);
  return QUrl::fromEncoded(link, QUrl::StrictMode);
}

}  // namespace emberloom
