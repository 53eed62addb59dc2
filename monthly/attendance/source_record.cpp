/*
 * Holds the checks that decide whether a source file is accepted, and the texts that explain a
 * refusal. checkValue judges one value by its unit and answers with an empty string when it
 * passes; findDuplicate needs the complete list. Neither changes a record, and stopping at the
 * first error is left to the caller.
 */
#include "monthly/attendance/source_record.h"

#include <QHash>

namespace dufo::attendance {

bool fitsField(const Decimal& value, int width, int decimals)
{
    // Rounding comes first because it can add a digit: 999.996 as N(6,2) becomes "1000.00", seven
    // characters, and does not fit. The decimal point counts towards the width.
    return value.round(decimals).toString(decimals).size() <= width;
}

QString missingFieldReason() { return QStringLiteral("pole v souboru chybí"); }
QString notNumberReason() { return QStringLiteral("hodnota není číslo"); }

QString checkValue(Unit unit, const Decimal& value)
{
    const Decimal v = value.normalized();
    // Negative values are refused before the switch, so the cases below test only form and upper
    // limits.
    if (v.isNegative())
        return QStringLiteral("hodnota %1 je záporná").arg(v.toString());
    const auto tooWide = [&] { return QStringLiteral("hodnota %1 je příliš velká").arg(v.toString()); };
    switch (unit) {
    case Unit::Employee:
        if (v != v.trunc(0))
            return QStringLiteral("číslo pracovníka %1 není celé").arg(v.toString());
        if (v.isZero() || !fitsField(v, 10, 0))
            return QStringLiteral("číslo pracovníka %1 není platné").arg(v.toString());
        return {};
    case Unit::Minutes:
        return v > Decimal(744 * 60) ? QStringLiteral("více než 744 hodin (%1 minut)").arg(v.toString()) : QString();
    case Unit::Hhmm:
        if (v != v.trunc(0))
            return QStringLiteral("hodnota %1 není ve tvaru HHMM").arg(v.toString());
        // The last two digits are minutes: 1230 passes, 1275 is refused. The whole-number test
        // above must come first, as toInt64 is used here.
        if (v.toInt64() % 100 >= 60)
            return QStringLiteral("minuty hodnoty %1 nejsou menší než 60").arg(v.toString());
        return v.toInt64() / 100 > 744 ? QStringLiteral("více než 744 hodin (%1)").arg(v.toString()) : QString();
    case Unit::Hours:
        return v > Decimal(744) ? QStringLiteral("více než 744 hodin (%1)").arg(v.toString()) : QString();
    case Unit::Days:
        return v > Decimal(31) ? QStringLiteral("více než 31 dní (%1)").arg(v.toString()) : QString();
    case Unit::Count:
        return fitsField(v, 6, 1) ? QString() : tooWide();
    case Unit::Money:
        return fitsField(v, 10, 2) ? QString() : tooWide();
    case Unit::Percent:
        return fitsField(v, 6, 2) ? QString() : tooWide();
    }
    return {};
}

std::optional<SourceError> findDuplicate(const SourceRecords& records, const QString& employeeField)
{
    QHash<qint64, int> seen;
    for (const SourceRecord& r : records) {
        // Numbers are compared as integers, and the first record's number is kept for the message.
        const qint64 n = r.employee(employeeField);
        if (const auto it = seen.constFind(n); it != seen.constEnd())
            return SourceError{r.number, employeeField,
                               QStringLiteral("pracovník %1 je v souboru podruhé (poprvé v záznamu %2)").arg(n).arg(*it)};
        seen.insert(n, r.number);
    }
    return std::nullopt;
}

QString sourceErrorText(const SourceError& e)
{
    // Field and reason go in with one call, so a percent sign in a key taken from the file is not
    // read as another placeholder.
    return QStringLiteral("Soubor docházky nelze načíst: záznam %1, pole %2: %3.\nNic nebylo načteno.")
        .arg(e.record)
        .arg(e.field, e.reason);
}

}  // namespace dufo::attendance
