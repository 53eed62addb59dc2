// Recipient fields and header values.
#include "platform/mail/message.h"

#include <QRegularExpression>

namespace dufo::mail {

namespace {

bool plainAddress(const QString& a)
{
    static const QRegularExpression re(QStringLiteral("^[^\\s@<>()\\[\\],;:\"\\\\]+@[^\\s@<>()\\[\\],;:\"\\\\]+$"));
    return !a.startsWith(u'-') && re.match(a).hasMatch();
}

}  // namespace

bool headerValueSafe(const QString& text)
{
    for (const QChar c : text)
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f)
            return false;
    return true;
}

std::optional<QStringList> addressList(const QString& field)
{
    if (!headerValueSafe(field))
        return std::nullopt;
    QStringList out;
    static const QRegularExpression sep(QStringLiteral("[,;]"));
    for (QString item : field.split(sep)) {
        item = item.trimmed();
        if (item.isEmpty())
            continue;
        // "Name <address>": the address between the last pair of angle brackets.
        const qsizetype open = item.lastIndexOf(u'<');
        if (open >= 0) {
            if (!item.endsWith(u'>'))
                return std::nullopt;
            item = item.mid(open + 1, item.size() - open - 2).trimmed();
        }
        if (!plainAddress(item))
            return std::nullopt;
        out << item;
    }
    return out;
}

}  // namespace dufo::mail
