/*
 * Edits the yearly benefit limits of employees in a temporary cursor and builds three printable
 * lists. loadLimits fills POM_DATA from PRAC and the stored limits, copyPreviousYear overwrites
 * its amounts, limitsChanged compares them with BENLIM_PR and saveLimits writes them back. The
 * cursor is all these steps share, so loadLimits has to run first; limitsChanged and saveLimits
 * take the year from its rows. The report functions read the stored tables instead of POM_DATA, so
 * amounts not yet saved do not appear, and they share the alias TISK for their results.
 */
#include "employees/benefits/limits.h"

#include "employees/benefits/benefity.h"
#include "employees/benefits/scan.h"
#include "platform/value/runtime.h"
#include "records/benlim_pr.h"

#include <algorithm>
#include <array>
#include <map>

namespace dufo::employees::benefits {

using BenlimF = rec::BENLIM_PR::F;

namespace {

const QString kData = QStringLiteral("POM_DATA");
const QString kLimits = QStringLiteral("BENLIM_PR");

bool writeNow(WorkArea& a) { return a.buffering() == Buffering::None || a.write(true, true).ok(); }

struct Person {
    QString jmeno;
    qint64 centre = 0;
};

// Keyed by employee number. Where a number repeats, the row read last replaces the earlier one.
std::map<qint64, Person> employees(DataSession& s)
{
    std::map<qint64, Person> out;
    if (WorkArea* p = s.area(QStringLiteral("PRAC")))
        eachRow(*p, [&](WorkArea& row) {
            out[whole(row, "CCIS")] = {txt(row, "CPRI").trimmed() + QLatin1Char(' ') + txt(row, "CJME").trimmed(),
                                       whole(row, "CSTR")};
        });
    return out;
}

// The first limit row of each employee for the year.
std::map<qint64, Decimal> storedLimits(DataSession& s, int year)
{
    std::map<qint64, Decimal> out;
    if (WorkArea* l = s.area(kLimits)) {
        // The indexes of f follow this list of names, so f[0] is ROK, f[1] is BCIS and f[2] is
        // BENEFIT.
        const RowFields f(*l, {"ROK", "BCIS", "BENEFIT"});
        eachRow(*l, [&] {
            // emplace does not overwrite, so an employee's first row for the year stands, the same
            // choice as in remainingLimit.
            if (f[0].number().toInt64() == year)
                out.emplace(f[1].number().toInt64(), f[2].number());
        });
    }
    return out;
}

// The leading columns of both POM_DATA and the yearly report. Both are filled by position, so a
// column inserted here shifts the numbers used in loadLimits and reportYear.
QList<FieldDef> limitFields()
{
    return {{QStringLiteral("ID"), 'C', 10, 0}, {QStringLiteral("BCIS"), 'N', 10, 0},
            {QStringLiteral("ROK"), 'N', 4, 0}, {QStringLiteral("BENEFIT"), 'N', 12, 2}};
}

}  // namespace

// Full years completed by 1 January of the year. Entry on 15 March 2010 for 2024 gives 2024 - 2010
// = 14, less 1 because the anniversary is still to come, so 13; entry on 1 January 2010 gives 14.
// A missing entry date, or one after that 1 January, gives 0.
int yearsOfService(const QDate& entry, int year)
{
    const QDate at(year, 1, 1);
    if (!entry.isValid() || !at.isValid() || entry > at)
        return 0;
    int years = at.year() - entry.year();
    if (entry.month() > 1 || entry.day() > 1)  // the anniversary falls after 1 January
        --years;
    return years;
}

WorkArea* loadLimits(DataSession& s, int year)
{
    KeepSelection keep(s);
    struct Row { qint64 cislo; QString jmeno; QDate zar; };
    std::vector<Row> rows;
    if (WorkArea* p = s.area(QStringLiteral("PRAC"))) {
        const RowFields f(*p, {"CVYR", "CDATK", "CCIS", "CPRI", "CJME", "CDATZ"});
        eachRow(*p, [&] {
            if (f[0].logical())
                return;
            const QDate end = f[1].date();
            // Leaving during the year keeps the employee in the list: for 2024 an end on 31
            // December 2023 drops the row, one on 1 January 2024 does not. An empty end date drops
            // nothing.
            if (end.isValid() && end.year() < year)
                return;
            rows.push_back({f[2].number().toInt64(), f[3].text().trimmed() + QLatin1Char(' ') + f[4].text().trimmed(),
                            f[5].date()});
        });
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.cislo < b.cislo; });
    const std::map<qint64, Decimal> stored = storedLimits(s, year);

    QList<FieldDef> f = limitFields();
    f << FieldDef{QStringLiteral("CISLO_PR"), 'N', 10, 0} << FieldDef{QStringLiteral("JMENO_PR"), 'C', 50, 0}
      << FieldDef{QStringLiteral("DAT_ZAR"), 'D', 8, 0} << FieldDef{QStringLiteral("POCET_LET"), 'N', 5, 0};
    WorkArea* d = s.createCursor(kData, f);
    if (!d)
        return nullptr;
    appendRows(d->table(), rows, [&](const Row& r) {
        const auto it = stored.find(r.cislo);
        // The employee number goes in twice, as BCIS and as CISLO_PR; the functions that work on
        // the cursor later read CISLO_PR. An employee without a stored limit starts at 0. ID is
        // not filled, since saveLimits makes one for each row it adds to BENLIM_PR.
        return std::to_array<std::pair<int, Value>>(
            {{1, Value(Decimal(r.cislo))}, {2, Value(year)}, {3, Value(it == stored.end() ? Decimal(0) : it->second)},
             {4, Value(Decimal(r.cislo))}, {5, Value(r.jmeno)}, {6, Value(r.zar)}, {7, Value(yearsOfService(r.zar, year))}});
    });
    d->goTop();
    return d;
}

// A missing stored limit is compared as 0, so an untouched zero is no change. Without the cursor
// there is nothing to compare and the answer is false.
bool limitsChanged(DataSession& s)
{
    WorkArea* d = s.area(kData);
    if (!d)
        return false;
    bool changed = false;
    std::map<int, std::map<qint64, Decimal>> byYear;
    eachRow(*d, [&](WorkArea& row) {
        const int year = static_cast<int>(whole(row, "ROK"));
        // Each year's limits are read once and kept. The test is for the key, not for an empty
        // map, because a year without any limits is a valid result too.
        if (!byYear.count(year))
            byYear[year] = storedLimits(s, year);
        const auto& stored = byYear[year];
        const auto it = stored.find(whole(row, "CISLO_PR"));
        const Decimal was = it == stored.end() ? Decimal(0) : it->second;
        if (num(row, "BENEFIT") != was)
            changed = true;
    });
    return changed;
}

bool saveLimits(DataSession& s)
{
    WorkArea* d = s.area(kData);
    WorkArea* l = s.area(kLimits);
    // No cursor means nothing to save and counts as success; a cursor without the limits table is
    // a failure.
    if (!d)
        return true;
    if (!l)
        return false;
    KeepSelection keep(s);
    bool ok = true;
    eachRow(*d, [&](WorkArea& row) {
        const qint64 cislo = whole(row, "CISLO_PR");
        const int year = static_cast<int>(whole(row, "ROK"));
        const Decimal benefit = num(row, "BENEFIT");
        bool found = false;
        // Leaves BENLIM_PR standing on the matching row, which the replace after the search then
        // writes to. Only this area moves, so the walk through POM_DATA is not disturbed.
        for (l->goTop(); !l->eof(); l->skip(1))
            if (!l->isDeleted().value_or(false) && whole(*l, "BCIS") == cislo && whole(*l, "ROK") == year) {
                found = true;
                break;
            }
        if (!found) {
            // The new row gets its key fields here and its amount from the replace that follows,
            // which relies on the appended row being current. An employee with an amount of 0 gets
            // a row as well.
            ok = l->append({{l->fieldIndex(BenlimF::id), Value(rt::uniqueName())},
                            {l->fieldIndex(BenlimF::bcis), Value(Decimal(cislo))},
                            {l->fieldIndex(BenlimF::rok), Value(year)}}) && ok;
        }
        // ok stands last so that an earlier failure does not short-circuit the write: the
        // remaining employees are still saved, and the result stays false.
        ok = l->replace(BenlimF::benefit, Value(benefit)) && writeNow(*l) && ok;
    });
    return ok;
}

// Changes the cursor only; BENLIM_PR stays as it is until saveLimits. For 2025 the amounts of 2024
// are read.
void copyPreviousYear(DataSession& s, int year)
{
    WorkArea* d = s.area(kData);
    if (!d)
        return;
    const std::map<qint64, Decimal> previous = storedLimits(s, year - 1);
    std::map<qint64, bool> taken;
    eachRow(*d, [&](WorkArea& row) {
        const qint64 cislo = whole(row, "CISLO_PR");
        const auto it = previous.find(cislo);
        // Where an employee number occurs in several rows, the first takes the amount and the
        // others get 0, so the limit is not multiplied.
        const bool first = !taken[cislo];
        taken[cislo] = true;
        // An employee without a limit in the previous year is set to 0, even if an amount was
        // already entered.
        row.replace(u"BENEFIT", Value(first && it != previous.end() ? it->second : Decimal(0)));
    });
}

QString copyQuestion(int year)
{
    return QStringLiteral("Opravdu chcete načíst výši benefitů k pracovníkům z roku ") + QString::number(year - 1)
        + QStringLiteral("?\n\nStávající výše benefitů bude smazána.");
}

// Lists the benefit kinds in the order they are read, without sorting.
WorkArea* reportList(DataSession& s)
{
    KeepSelection keep(s);
    QList<FieldDef> f = {{QStringLiteral("ID"), 'C', 10, 0}, {QStringLiteral("CISLO"), 'N', 10, 0},
                         {QStringLiteral("POPIS"), 'C', 100, 0}, {QStringLiteral("SLOZKA"), 'N', 3, 0},
                         {QStringLiteral("VYRAZENO"), 'L', 1, 0}, {QStringLiteral("TYP_POPIS"), 'C', 50, 0}};
    struct Kind { QString id; Value cislo, popis, slozka; };
    std::vector<Kind> kinds;
    if (WorkArea* k = s.area(QStringLiteral("BENEFITY")))
        eachRow(*k, [&](WorkArea& row) {
            // Kinds with VYRAZENO set are left out, which is why that column can be filled with a
            // constant false. TYP_POPIS is not filled.
            if (!cell(row, "VYRAZENO").logical())
                kinds.push_back({txt(row, "ID"), cell(row, "CISLO"), cell(row, "POPIS"), cell(row, "SLOZKA")});
        });
    WorkArea* t = s.createCursor(QStringLiteral("TISK"), f);
    if (!t)
        return nullptr;
    for (const Kind& k : kinds)
        t->append({{0, Value(k.id)}, {1, k.cislo}, {2, k.popis}, {3, k.slozka}, {4, Value(false)}});
    t->goTop();
    return t;
}

// One line per limit row of the year, ordered by employee number. A centre of 0 takes every
// centre.
WorkArea* reportYear(DataSession& s, int year, int centre)
{
    KeepSelection keep(s);
    const std::map<qint64, Person> people = employees(s);
    struct Row { QString id; qint64 cislo; Decimal benefit; };
    std::vector<Row> rows;
    if (WorkArea* l = s.area(kLimits))
        eachRow(*l, [&](WorkArea& row) {
            const qint64 cislo = whole(row, "BCIS");
            const auto it = people.find(cislo);
            // A limit whose employee is not in PRAC is dropped here; people.at relies on that when
            // the name is filled in.
            if (whole(row, "ROK") != year || it == people.end() || (centre != 0 && it->second.centre != centre))
                return;
            rows.push_back({txt(row, "ID"), cislo, num(row, "BENEFIT")});
        });
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.cislo < b.cislo; });
    QList<FieldDef> f = limitFields();
    f << FieldDef{QStringLiteral("CISLO_PR"), 'N', 10, 0} << FieldDef{QStringLiteral("JMENO_PR"), 'C', 50, 0}
      << FieldDef{QStringLiteral("BEN_ZBYVA"), 'N', 12, 2} << FieldDef{QStringLiteral("BEN_VYC"), 'N', 12, 2};
    std::vector<Decimal> remaining;
    // remaining[i] belongs to rows[i], so rows must keep its order from here on.
    for (const Row& r : rows)
        remaining.push_back(remainingLimit(s, r.cislo, year));
    WorkArea* t = s.createCursor(QStringLiteral("TISK"), f);
    if (!t)
        return nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // The drawn amount is derived, not summed again: a limit of 5000 with 3500 remaining gives
        // BEN_VYC 1500.
        t->append({{0, Value(r.id)}, {1, Value(Decimal(r.cislo))}, {2, Value(year)}, {3, Value(r.benefit)},
                   {4, Value(Decimal(r.cislo))}, {5, Value(people.at(r.cislo).jmeno)},
                   {6, Value(remaining[i])}, {7, Value(r.benefit - remaining[i])}});
    }
    t->goTop();
    return t;
}

// Sums the year's drawings by kind, or by kind and employee. Zero for centre or kind switches that
// filter off; kind is compared with the number CISLO, not with the ID.
WorkArea* reportDrawings(DataSession& s, int year, int centre, qint64 kind, bool byEmployee)
{
    KeepSelection keep(s);
    const std::map<qint64, Person> people = employees(s);
    struct Kind { qint64 cislo; QString popis; };
    std::map<QString, Kind> kinds;
    if (WorkArea* k = s.area(QStringLiteral("BENEFITY")))
        eachRow(*k, [&](WorkArea& row) {
            const QString id = txt(row, "ID").trimmed();
            if (!id.isEmpty())
                kinds.emplace(id, Kind{whole(row, "CISLO"), txt(row, "POPIS")});
        });
    // (kind number, employee or 0) -> sum, with the kind's ID
    std::map<std::pair<qint64, qint64>, std::pair<QString, Decimal>> sums;
    if (WorkArea* d = s.area(QStringLiteral("BEN_PRAC")))
        eachRow(*d, [&](WorkArea& row) {
            const QDate at = cell(row, "DATUM").date();
            const auto k = kinds.find(txt(row, "ID_BEN").trimmed());
            const qint64 cisp = whole(row, "CISP");
            const auto p = people.find(cisp);
            // A drawing counts only when its kind and its employee are both found. The later
            // lookups with at depend on this.
            if (!at.isValid() || at.year() != year || k == kinds.end() || p == people.end())
                return;
            if ((centre != 0 && p->second.centre != centre) || (kind != 0 && k->second.cislo != kind))
                return;
            // Drawings of kind 2, 300 by employee 5 and 200 by employee 8, go to keys (2,5) and
            // (2,8), or without byEmployee to the single key (2,0) with 500. Kinds that share a
            // number share a sum, which carries the ID of the drawing added last.
            auto& slot = sums[{k->second.cislo, byEmployee ? cisp : 0}];
            slot.first = k->first;
            slot.second += num(row, "CASTKA");
        });
    QList<FieldDef> f = {{QStringLiteral("ID_BEN"), 'C', 10, 0}};
    if (byEmployee)
        f << FieldDef{QStringLiteral("CISP"), 'N', 10, 0} << FieldDef{QStringLiteral("CISLO_PR"), 'N', 10, 0}
          << FieldDef{QStringLiteral("JMENO_PR"), 'C', 50, 0};
    f << FieldDef{QStringLiteral("CASTKA"), 'N', 12, 2} << FieldDef{QStringLiteral("CISLO"), 'N', 10, 0}
      << FieldDef{QStringLiteral("POPIS"), 'C', 100, 0};
    WorkArea* t = s.createCursor(QStringLiteral("TISK"), f);
    if (!t)
        return nullptr;
    // The map is ordered by its key, so the lines come out by kind number and then employee number
    // without a sort.
    for (const auto& [key, value] : sums) {
        // Positions are looked up by name because the employee columns, when present, shift those
        // after them.
        FieldValues v = {{t->fieldIndex(u"ID_BEN"), Value(value.first)},
                         {t->fieldIndex(u"CASTKA"), Value(value.second)},
                         {t->fieldIndex(u"CISLO"), Value(Decimal(key.first))},
                         {t->fieldIndex(u"POPIS"), Value(kinds.at(value.first).popis)}};
        if (byEmployee) {
            v.push_back({t->fieldIndex(u"CISP"), Value(Decimal(key.second))});
            v.push_back({t->fieldIndex(u"CISLO_PR"), Value(Decimal(key.second))});
            // The second key part is a real employee number only with byEmployee; otherwise it is
            // 0 and must not be looked up in people.
            v.push_back({t->fieldIndex(u"JMENO_PR"), Value(people.at(key.second).jmeno)});
        }
        t->append(v);
    }
    t->goTop();
    return t;
}

}  // namespace dufo::employees::benefits
