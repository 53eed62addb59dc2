// The lists that the company settings keep as text.
#include "settings/lists.h"

#include "platform/table/engine/workarea.h"

#include <algorithm>

namespace dufo {

namespace {

bool wholeNumber(const QString& item, int* out)
{
    // Nine digits at most keep the value at 999999999 or below, which fits an int, so the sum
    // below cannot overflow.
    if (item.isEmpty() || item.size() > 9)
        return false;
    int n = 0;
    for (const QChar c : item) {
        // Compared with '0' and '9' because QChar::isDigit would accept digits of other scripts
        // too.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + (c.unicode() - '0');
    }
    *out = n;
    return true;
}

}  // namespace

ComponentList ComponentList::parse(const QString& text)
{
    ComponentList list;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return list;
    for (const QString& part : trimmed.split(QLatin1Char(','))) {
        int n = 0;
        // Items that do not parse are dropped without notice; order and duplicates are kept, so
        // "310,,12a,310" gives 310 twice.
        if (wholeNumber(part.trimmed(), &n))
            list.numbers_ << n;
    }
    return list;
}

Denominations Denominations::read(WorkArea& dodm)
{
    Denominations d;
    // yearlyCleanup relies on this flag to tell a missing row from a row of zeros.
    d.hasRow = !dodm.eof();
    if (!d.hasRow)
        return d;
    for (int i = 0; i < kSlots; ++i) {
        const QString name = QStringLiteral("DMINC%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const int f = dodm.fieldIndex(name);
        if (f < 0)
            continue;
        if (const auto v = dodm.value(f))
            d.slot[static_cast<size_t>(i)] = v->number();
    }
    return d;
}

Denominations Denominations::defaults()
{
    static constexpr int values[kSlots] = {5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1, 0, 0, 0};
    Denominations d;
    for (int i = 0; i < kSlots; ++i)
        d.slot[static_cast<size_t>(i)] = Decimal(values[i]);
    d.hasRow = true;
    return d;
}

bool Denominations::isEmpty() const
{
    return std::all_of(slot.begin(), slot.end(), [](const Decimal& v) { return v.isZero(); });
}

Denominations Denominations::yearlyCleanup() const
{
    if (!hasRow)
        return defaults();
    Denominations d = *this;
    for (Decimal& v : d.slot) {
        // 0.50 differs from its whole part and is cleared, 20 stays. Only the copy changes.
        if (v != v.trunc())
            v = Decimal();
    }
    return d;
}

std::array<qint64, Denominations::kSlots> Denominations::counts(const Decimal& amount, Decimal* rest) const
{
    std::array<qint64, kSlots> taken{};
    // A negative amount starts with nothing left, so no slot is taken and `rest` gets the amount
    // back unchanged.
    Decimal left = amount.isNegative() ? Decimal() : amount;
    for (size_t i = 0; i < slot.size(); ++i) {
        const Decimal& value = slot[i];
        // Skipping values of 0 or less also keeps the division below from dividing by zero.
        if (value.sign() <= 0 || left < value)
            continue;
        // divide rounds half away: step back when the rounded count overshoots
        Decimal n = left.divide(value, 0);
        // With 1800 left and a value of 1000, the quotient 1.8 is rounded to 2; 2000 is too much,
        // so n becomes 1 and 800 goes on to the next slot.
        while (n * value > left)
            n -= Decimal(1);
        if (n.sign() <= 0)
            continue;
        // Slots are used in stored order and are not sorted, so a small denomination placed first
        // would take the amount before the larger ones.
        left -= n * value;
        taken[i] = n.toInt64();
    }
    if (rest)
        *rest = amount.isNegative() ? amount : left;
    return taken;
}

QList<Denominations::Taken> Denominations::breakdown(const Decimal& amount, Decimal* rest) const
{
    const auto taken = counts(amount, rest);
    QList<Taken> parts;
    for (size_t i = 0; i < slot.size(); ++i)
        if (taken[i] > 0)
            parts.append({slot[i], taken[i]});
    return parts;
}

QString Denominations::heading(int index) const
{
    const Decimal& value = slot[static_cast<size_t>(index)];
    if (value.isZero())
        return QString();
    const Decimal one(1);
    // 0.50 is shown with its decimals, while 2.50 loses them and is headed by 2. `index` must lie
    // between 0 and 14.
    return (value < one ? value.format(2, false) : value.trunc().format(0, false)).rightJustified(5);
}

}  // namespace dufo
