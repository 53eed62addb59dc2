/*
 * Finds the tag that can sort a grid column and sizes the grid, in functions that share no state.
 * gridSortTag puts both the field and each tag's key through gridNormalizeKey, so case and spacing
 * never decide a match.
 */
#include "vq_class/grid/grid_sort.h"

namespace dufo {

QString gridSourceField(const QString& source)
{
    const int dot = source.indexOf(QLatin1Char('.'));
    return (dot < 0 ? source : source.mid(dot + 1)).trimmed();
}

QString gridNormalizeKey(const QString& expression)
{
    QString out;
    out.reserve(expression.size());
    // Holds the closing mark while inside a quoted part, where text is kept exactly: upper( "a b"
    // ) becomes UPPER("a b").
    QChar quote;
    for (const QChar c : expression) {
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('[')) {
            quote = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            out += c;
        } else if (!c.isSpace()) {
            out += c.toUpper();
        }
    }
    return out;
}

std::optional<QString> gridSortTag(const std::vector<TagDef>& tags, const QString& field)
{
    const QString want = gridNormalizeKey(field);
    if (want.isEmpty())
        return std::nullopt;
    for (const TagDef& t : tags) {
        if (gridNormalizeKey(t.keyExpr) == want)
            return t.name;
    }
    return std::nullopt;
}

int gridExtent(int available, int position, int margin)
{
    // With position 60 and margin 5, available 100 leaves 40 and gives 35, while 99 leaves 39 and
    // gives 34, so the result never drops below 34.
    const int room = available - position;
    return room > 34 + margin ? room - margin : 34;
}

}  // namespace dufo
