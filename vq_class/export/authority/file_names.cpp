/*
 * Reduces free text to characters that are harmless in a file name, falling back to a fixed word
 * when nothing remains.
 */
#include "vq_class/export/authority/file_names.h"

#include "routines/texts.h"

namespace dufo::authority {

QString safeFileName(const QString& text)
{
    QString out;
    // "Novák & syn" gives "Novak__syn": both blanks become "_" and the "&" is dropped.
    for (const QChar c : winnic(text.trimmed())) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-')
            out += c;
        else if (c.isSpace())
            out += QLatin1Char('_');
    }
    return out.isEmpty() ? QStringLiteral("soubor") : out;
}

}  // namespace dufo::authority
