/*
 * Turns the bytes of a portal file into checked records, and the records into working rows.
 * readPortalJson comes first and is all or nothing: one bad value empties the result, so
 * mapPortalSource can rely on a value within its unit's range for each key of portalKeyRules. The
 * mapping runs as a callback inside buildRows, which looks up the employee and hands over a
 * builder already set to him. The duplicate check and that lookup both read the same employee key.
 */
#include "monthly/attendance/portal_source.h"

#include "monthly/attendance/row_builder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace dufo::attendance {

namespace {

const QString kId = QStringLiteral("PERSONALID");

// A key the record does not hold gives a default Decimal and no error, so keys used with this
// helper must be spelled as in portalKeyRules, upper case and with the leading underscore.
Decimal v(const SourceRecord& r, const char* key) { return r.get(QString::fromLatin1(key)); }

}  // namespace

// The table decides what a record must contain: readPortalJson looks up each name without regard
// to `required` and passes over keys not listed here. Adding a key therefore refuses files that
// lack it.
QList<FieldRule> portalKeyRules()
{
    return {
        {kId, Unit::Employee},
        {QStringLiteral("TOTAL"), Unit::Hours},
        {QStringLiteral("VACATION"), Unit::Hours},
        {QStringLiteral("VACATIONDAYS"), Unit::Days},
        {QStringLiteral("HOLIDAY"), Unit::Hours},
        {QStringLiteral("SATURDAY"), Unit::Hours},
        {QStringLiteral("SUNDAY"), Unit::Hours},
        {QStringLiteral("PREMIUM"), Unit::Percent},
        {QStringLiteral("REWARD"), Unit::Money},
        {QStringLiteral("PERFORMANCE"), Unit::Money},
        {QStringLiteral("OVERTIME"), Unit::Hours},
        {QStringLiteral("OVERTIMESATURDAY"), Unit::Hours},
        {QStringLiteral("OVERTIMESUNDAY"), Unit::Hours},
        {QStringLiteral("OVERTIMEHOLIDAY"), Unit::Hours},
        {QStringLiteral("OVERTIMESATURDAYHOLIDAY"), Unit::Hours},
        {QStringLiteral("OVERTIMESUNDAYHOLIDAY"), Unit::Hours},
        {QStringLiteral("UNWORKEDHOLIDAY"), Unit::Hours},
        {QStringLiteral("_5"), Unit::Hours},
        {QStringLiteral("_6"), Unit::Hours},
        {QStringLiteral("_4"), Unit::Hours},
        {QStringLiteral("_10"), Unit::Hours},
        {QStringLiteral("BASEWAGE"), Unit::Money},
        {QStringLiteral("FOOD"), Unit::Money},
        {QStringLiteral("TRAVEL"), Unit::Money},
    };
}

QString portalFileName(int period)
{
    // The padding keeps the two cuts at fixed places: a short number such as 5 becomes "000005"
    // and gives "0000-05.json".
    const QString p = QString::number(period).rightJustified(6, QLatin1Char('0'));
    return p.left(4) + QLatin1Char('-') + p.mid(4, 2) + QStringLiteral(".json");
}

PortalRead readPortalJson(const QByteArray& text, qint64 maxBytes)
{
    PortalRead out;
    // Drops the records read so far, so an error in the third element leaves nothing of the first
    // two.
    const auto refuse = [&](int element, const QString& key, const QString& reason) {
        out.ok = false;
        out.records.clear();
        out.error = {element, key, reason};
        return out;
    };
    if (text.size() > maxBytes)
        return refuse(0, QStringLiteral("-"), QStringLiteral("soubor je větší než %1 bajtů").arg(maxBytes));
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError)
        return refuse(0, QStringLiteral("-"),
                      QStringLiteral("soubor není platný JSON (%1, pozice %2)").arg(parse.errorString()).arg(parse.offset));
    if (!doc.isArray())
        return refuse(0, QStringLiteral("-"), QStringLiteral("soubor neobsahuje pole záznamů"));
    const QList<FieldRule> rules = portalKeyRules();
    const QJsonArray array = doc.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const int number = int(i + 1);
        if (!array[i].isObject())
            return refuse(number, QStringLiteral("-"), QStringLiteral("záznam není objekt"));
        // Keys by upper case; "5" and "_5" alike.
        QHash<QString, QJsonValue> byKey;
        const QJsonObject o = array[i].toObject();
        // Keys are compared in one spelling, so "overtime" beside "Overtime", or "5" beside "_5",
        // refuses the file; the message shows the key as the file spells it.
        for (auto it = o.begin(); it != o.end(); ++it) {
            QString k = it.key().trimmed().toUpper();
            if (!k.isEmpty() && k[0].isDigit())
                k.prepend(QLatin1Char('_'));
            if (byKey.contains(k))
                return refuse(number, it.key(), QStringLiteral("klíč je v záznamu vícekrát"));
            byKey.insert(k, it.value());
        }
        SourceRecord rec;
        rec.number = number;
        for (const FieldRule& rule : rules) {
            const auto it = byKey.constFind(rule.name);
            if (it == byKey.constEnd())
                return refuse(number, rule.name.toLower(), missingFieldReason());
            Decimal value(0);
            // A null stays 0, which passes every unit except the employee number, where checkValue
            // refuses it.
            if (!it->isNull()) {
                if (!it->isDouble())
                    return refuse(number, rule.name.toLower(), notNumberReason());
                const double d = it->toDouble();
                if (!std::isfinite(d) || std::fabs(d) >= 1e15)
                    return refuse(number, rule.name.toLower(), QStringLiteral("hodnota je příliš velká"));
                value = Decimal::fromDoubleAtEdge(d, 6);
            }
            // The check sees the value before it is rounded for storage: 744.004 hours are
            // refused, although they would be stored as 744.00.
            if (const QString why = checkValue(rule.unit, value); !why.isEmpty())
                return refuse(number, rule.name.toLower(), why);
            const int places = rule.unit == Unit::Employee ? 0 : rule.name == QLatin1String("VACATIONDAYS") ? 3 : 2;
            rec.values.insert(rule.name, value.round(places));
        }
        out.records << rec;
    }
    // Comes after the loop because it compares employee numbers across all records.
    if (const auto dup = findDuplicate(out.records, kId))
        return refuse(dup->record, dup->field.toLower(), dup->reason);
    out.ok = true;
    return out;
}

DochRows mapPortalSource(const SourceRecords& records, const ImportContext& ctx)
{
    const CompanySettings& dod = ctx.dod;
    const Decimal zero(0);
    return buildRows(records, ctx, kId, [&](RowBuilder& b, const SourceRecord& r) {
        const ImportEmployee& e = b.employee();
        const Decimal avg = e.average(ctx.period);
        const Decimal total = v(r, "TOTAL"), overtime = v(r, "OVERTIME");
        const Decimal sat = v(r, "OVERTIMESATURDAY"), sun = v(r, "OVERTIMESUNDAY");
        const Decimal satHol = v(r, "OVERTIMESATURDAYHOLIDAY"), sunHol = v(r, "OVERTIMESUNDAYHOLIDAY");
        // With TOTAL 176, OVERTIME 10, Saturday 4 and Sunday 2 the base is 160 hours; at 8 hours a
        // day, days() makes 20 days of it.
        const Decimal base = total - overtime - sat - sun;
        const Decimal weekend = sat + sun;
        const Decimal holidayOvertime = sunHol + satHol + v(r, "OVERTIMEHOLIDAY");
        const Decimal weekendHoliday = satHol + sunHol;
        const Decimal d = e.fundDailyHours();
        const Decimal basewage = v(r, "BASEWAGE");
        // A nonzero BASEWAGE alone selects the agreement branches below, which use it as the rate
        // of the main row and leave out absences, premium, food and travel.
        const bool agreement = !basewage.isZero();
        const auto days = [&](const Decimal& hours) { return hours.divide(d, 6); };
        if (agreement) {
            b.add(e.doch_slm, zero, total, basewage, true);
        } else {
            b.add(e.doch_slm, days(base), base, e.doch_cast, true);
            const std::pair<int, const char*> absences[] = {
                {dod.d_jinna, "_6"}, {dod.d_pohreb, "_10"}, {dod.d_krev, "_4"}, {dod.d_lekar, "_5"}};
            for (const auto& [component, key] : absences)
                b.add(component, days(v(r, key)), v(r, key), avg, false);
        }
        b.add(e.doch_slmp, zero, overtime + weekend + holidayOvertime, b.aboveFundRate(e.doch_slmp), true);
        // Days and hours come from separate keys. If the file gives 2 days but 0 hours, add()
        // fills in the hours from the employee's daily hours.
        b.add(dod.ddov, v(r, "VACATIONDAYS"), v(r, "VACATION"), avg, false);
        const auto hourlyOrAverage = [&](const Component& c) {
            return c.ltyp.trimmed().toUpper() == QLatin1String("H") ? c.lcas : avg;
        };
        if (agreement) {
            // The component is looked up first because its group decides the rate; one that is not
            // found gets no row, whereas a plain add() would still make one.
            if (const Component* c = ctx.component(dod.d_so_d))
                b.add(dod.d_so_d, zero, weekend, c->lsku == 3 ? basewage : avg, false);
            if (const Component* c = ctx.component(dod.d_sv_d))
                b.add(dod.d_sv_d, zero, satHol + sunHol + v(r, "HOLIDAY"), c->lsku == 3 ? basewage : avg, false);
        } else {
            // With a rate of 0 the amount is 0 for every kind; what the row can carry is the
            // percent, which add() takes over only under its own conditions.
            b.add(dod.d_premie, zero, zero, zero, true, v(r, "PREMIUM"));
            const std::pair<int, Decimal> supplements[] = {
                {dod.d_so, weekend}, {dod.d_sv, v(r, "HOLIDAY")}, {dod.d_sv_so_ne, weekendHoliday}, {dod.d_presc, overtime}};
            for (const auto& [component, hours] : supplements)
                if (const Component* c = ctx.component(component))
                    b.add(component, zero, hours, hourlyOrAverage(*c), false);
        }
        // For an agreement a zero reward gives no row; for other employees the row is added even
        // at zero.
        if (!agreement || !v(r, "REWARD").isZero())
            b.add(dod.d_odmena, zero, zero, v(r, "REWARD"), false);
        if (!agreement) {
            b.add(dod.d_odmen1, zero, zero, v(r, "PERFORMANCE"), false);
            b.add(dod.d_str_pa, zero, zero, v(r, "FOOD"), false);
            b.add(dod.d_str_paz, zero, zero, v(r, "FOOD"), false);
            b.add(dod.d_cestovne, zero, zero, v(r, "TRAVEL"), false);
        }
    });
}

}  // namespace dufo::attendance
