/*
 * Turns a grid's column settings into one text and back, and derives the header captions, input
 * masks and number texts of its columns. layoutValue and applyLayoutValue are a pair: the item
 * names and the ".T." spelling written by the first must match what the second accepts. Captions
 * and masks come from the column's data, the container or the table field, and maskedNumber reads
 * such a mask. Nothing is kept between calls but the compiled patterns.
 */
#include "vq_class/dochaz/grid_layout.h"

#include "vq_class/container/container.h"
#include "vq_class/grid/grid_sort.h"

#include <QRegularExpression>
#include <QStringList>

namespace dufo::dochaz {

namespace {

// The number a text begins with, as the runtime's VAL reads it (0 when none).
std::optional<long long> leadingNumber(const QString& text)
{
    // "12abc" gives 12 and a text without digits gives 0; nullopt is left for digits that overflow
    // 64 bits, so the caller can tell that from a real 0.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const long long n = m.captured(1).toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

QString itemName(int n, const char* property)
{
    return QStringLiteral("this.Column%1.%2").arg(n).arg(QLatin1String(property));
}

}  // namespace

QString layoutValue(const QList<ColumnLayout>& columns)
{
    QString out;
    for (int i = 0; i < columns.size(); ++i) {
        const ColumnLayout& c = columns[i];
        const int n = i + 1;
        out += itemName(n, "ColumnOrder") + u';' + QString::number(c.order) + u'#';
        out += itemName(n, "Width") + u';' + QString::number(c.width) + u'#';
        out += itemName(n, "Visible") + u';' + (c.visible ? u".T."_qs : u".F."_qs) + u'#';
    }
    return out;
}

void applyLayoutValue(const QString& value, QList<ColumnLayout>& columns)
{
    // Six digits at most keep toInt from overflowing, and a first digit of 1 to 9 refuses
    // "Column0" and "Column01".
    static const QRegularExpression re(
        QStringLiteral("^this\\.Column([1-9]\\d{0,5})\\.(ColumnOrder|Width|Visible)$"),
        QRegularExpression::CaseInsensitiveOption);
    const qsizetype count = columns.size();
    for (const QString& raw : value.split(u'#')) {
        const QString piece = raw.trimmed();
        const qsizetype semi = piece.indexOf(u';');
        if (semi < 0)
            continue;
        const auto m = re.match(piece.left(semi));
        if (!m.hasMatch())
            continue;
        const int n = m.captured(1).toInt();
        if (n < 1 || n > count)
            continue;
        const QString v = piece.mid(semi + 1);
        ColumnLayout& c = columns[n - 1];
        const QString property = m.captured(2).toLower();
        if (property == u"visible") {
            // Whatever is not .T. hides the column, an empty text too.
            c.visible = v.trimmed().toUpper() == u".T.";
            continue;
        }
        const auto number = leadingNumber(v);
        if (!number)
            continue;
        // An order without digits reads as 0 and is dropped here, while such a width is taken as
        // 0. Of repeated items the last valid one wins.
        if (property == u"columnorder" && *number >= 1 && *number <= count)
            c.order = int(*number);
        else if (property == u"width" && *number >= 0 && *number <= 10000)
            c.width = int(*number);
    }
}

QString withoutSortIndicator(const QString& caption)
{
    if (caption.startsWith(u'<') || caption.startsWith(u'>'))
        return caption.mid(2);
    return caption;
}

QString sortHeader(const QString& caption, bool sorted, bool descending)
{
    // The old indicator goes before the cut, so repeated sorts do not stack signs and the 30
    // characters count the caption alone; with a new sign the header can reach 32.
    const QString plain = withoutSortIndicator(caption).left(30);
    if (!sorted)
        return plain;
    return (descending ? u"> "_qs : u"< "_qs) + plain;
}

QString fieldMask(const FieldDef& f)
{
    FieldSpec spec;
    spec.width = f.width;
    spec.decimals = f.decimals;
    switch (f.type) {
    case 'C':
    case 'D':
    case 'I':
    case 'N':
        spec.type = f.type;
        break;
    case 'F':
        spec.type = 'N';
        break;
    case 'T':
        return QStringLiteral("99.99.9999 99:99:99");
    default:
        return {};
    }
    return container::inputMask(spec);
}

QString maskedNumber(const QString& mask, const Decimal& value)
{
    if (mask.isEmpty())
        return value.format(-1, false);
    // Mask "9999.99" gives places 2 and whole 4: 12345.6 becomes "12345,60", whose 5 characters
    // before the comma exceed 4, so seven stars come back; -123.4 fits as "-123,40". Rounding
    // comes first because it can add a digit: 9999.996 becomes 10000,00.
    const qsizetype point = mask.indexOf(u'.');
    const int places = point < 0 ? 0 : int(mask.mid(point + 1).count(u'9'));
    const int whole = int(mask.left(point < 0 ? mask.size() : point).count(u'9'));
    const QString text = value.round(places).format(places, false);
    const qsizetype comma = text.indexOf(u',');
    if ((comma < 0 ? text.size() : comma) > whole)
        return QString(mask.size(), u'*');
    return text;
}

bool sortableField(const QString& field, const std::vector<TagDef>& tags)
{
    const QString name = field.trimmed().toUpper();
    // The key is compared whole, so a field that is only part of a longer key expression does not
    // count.
    for (const TagDef& t : tags)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0 || gridNormalizeKey(t.keyExpr) == name)
            return true;
    return false;
}

QString dataCaption(const ColumnData& c, const QString& table)
{
    if (c.caption)
        return c.caption->trimmed();
    // This answer is returned even when empty; only the lookup by the column's own field falls
    // back to the field name.
    if (c.maskAlias)
        return container::caption(c.maskAlias->trimmed(), c.maskField.trimmed());
    const QString t = table.isEmpty() ? c.alias : table;
    const QString caption = container::caption(t.trimmed(), c.field.trimmed());
    return caption.isEmpty() ? c.field.trimmed().toUpper() : caption;
}

QString dataMask(const ColumnData& c, const QString& table, const FieldDef& field)
{
    switch (field.type) {
    case 'N':
    case 'F':
    case 'Y':
    case 'B':
    case 'I': {
        const QString mask = c.maskAlias
                                 ? container::property(c.maskAlias->trimmed(), c.maskField.trimmed(), u"inputmask")
                                 : container::property((table.isEmpty() ? c.alias : table).trimmed(),
                                                       c.field.trimmed(), u"inputmask");
        // For types Y and B fieldMask returns nothing, so the mask can stay empty and maskedNumber
        // then shows the number unmasked.
        return mask.isEmpty() ? fieldMask(field) : mask;
    }
    case 'C':
        return QString(field.width, u'X');
    case 'D':
        return QStringLiteral("99.99.9999");
    case 'T':
        return QStringLiteral("99.99.9999 99:99:99");
    default:
        return {};
    }
}

}  // namespace dufo::dochaz
