// The address label's rule.
#include "vq_class/controls/link_rules.h"

#include <QRegularExpression>

namespace dufo::controls {

namespace {

// A plain address: no blanks, no query or other mailto: fields, no leading "-".
const QRegularExpression& mailPattern()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^[A-Za-z0-9_][A-Za-z0-9._%+\-]*@[A-Za-z0-9](?:[A-Za-z0-9\-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9\-]*[A-Za-z0-9])?)+$)"));
    return re;
}

// A host name with at least one dot and an optional path, without a scheme.
const QRegularExpression& bareHostPattern()
{
    // A port of one to five digits may follow the host, and a path must start with "/".
    static const QRegularExpression re(QStringLiteral(
        R"(^[A-Za-z0-9](?:[A-Za-z0-9\-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9\-]*[A-Za-z0-9])?)+(?::[0-9]{1,5})?(?:/\S*)?$)"));
    return re;
}

}  // namespace

std::optional<QUrl> hyperlinkUrl(const QString& caption)
{
    QString text = caption.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The ends are already trimmed, so a blank found here lies inside the caption and rules it
    // out.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c.isSpace())
            return std::nullopt;
    // An "@" anywhere selects the mail branch, so a web address with a user name before its host
    // fails the mail pattern and opens nothing.
    if (text.contains(QLatin1Char('@'))) {
        if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            text = text.mid(7);
        if (!mailPattern().match(text).hasMatch())
            return std::nullopt;
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(text);
        return url;
    }
    const bool http = text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (!http) {
        if (!bareHostPattern().match(text).hasMatch())
            return std::nullopt;
        text = QStringLiteral("http://") + text;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

}  // namespace dufo::controls
