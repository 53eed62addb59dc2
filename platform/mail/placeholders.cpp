// Placeholders in mail texts.
#include "platform/mail/placeholders.h"

namespace dufo::mail {

QString fillPlaceholders(const QString& text, const PlaceholderLookup& lookup)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'{', i);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        // A "{" inside the braces starts the placeholder afresh ("{a{b}" fills "b").
        const qsizetype inner = text.lastIndexOf(u'{', close);
        out += text.mid(i, inner - i);
        const std::optional<QString> value = lookup ? lookup(text.mid(inner + 1, close - inner - 1)) : std::nullopt;
        out += value ? *value : text.mid(inner, close - inner + 1);
        i = close + 1;
    }
    out += text.mid(i);
    return out;
}

}  // namespace dufo::mail
