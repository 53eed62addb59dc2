/*
 * Works out one wage row: the boxes it opens, its hours from its days, its days from its dates,
 * and its amount. The amount comes from vypoc, which val_dat and daysLeft call once days and hours
 * are settled; the kind read by kindOf picks the formula. Nothing is kept between calls, and rows
 * are changed in place. After applyDefault the caller still has to run vypoc for the amount to
 * match.
 */
#include "monthly/entry/component_rules.h"

#include "platform/value/period.h"

namespace dufo::entry {

Kind kindOf(const QString& ltyp)
{
    const QString t = ltyp.trimmed().toUpper();
    if (t.size() != 1)
        return Kind::S;
    switch (t.at(0).unicode()) {
    case 'P': return Kind::P;
    case 'H': return Kind::H;
    case 'D': return Kind::D;
    case 'M': return Kind::M;
    case 'N': return Kind::N;
    case 'F': return Kind::F;
    default: return Kind::S;
    }
}

bool isEntryComponent(int n)
{
    return (n >= 1 && n <= 399) || (n >= 402 && n <= 429) || (n >= 475 && n <= 479) || (n >= 701 && n <= 899);
}

QString entryComponentCondition()
{
    return QStringLiteral("1-399,402-429,475-479,701-899");
}

bool countsCalendarDays(int component)
{
    return component == 80 || component == 81;
}

OpenBoxes openBoxes(const RowValues& row, bool standing)
{
    OpenBoxes b;
    if (row.slm == 0)
        return b;
    b.dates = b.days = b.hours = !standing;
    const Kind k = kindOf(row.typ);
    if (k == Kind::D || k == Kind::H || k == Kind::M || k == Kind::F)
        b.rate = true;
    if (k == Kind::P) {
        b.percent = true;
        // vypoc zeroes days and hours for these base kinds, so anything typed there would be lost.
        // Base kind 2 keeps them open but not the rate, which vypoc overwrites with the quarter
        // average.
        if (row.sku == 0 || row.sku == 1)
            b.dates = b.days = b.hours = false;
        if (row.sku == 3)
            b.rate = true;
    }
    if (k == Kind::F)
        b.percent = true;
    if (k == Kind::S)
        b.amount = true;
    return b;
}

namespace {

// The daily hours of a fund: the employee's, 8 when they are 0.
Decimal fundHours(const Decimal& chodd)
{
    return chodd.isZero() ? Decimal(8) : chodd;
}

// a / b in whole crowns, half away from zero; 0 when b is 0.
Decimal crowns(const Decimal& a, const Decimal& b)
{
    return b.isZero() ? Decimal(0) : a.divide(b, 0);
}

// With a rate of 30000, 20 weekdays and 8 daily hours the fund is 160. 10 days with 80 hours pay
// by days, 30000 × 10 / 20 = 15000; with only 76 hours they pay by the hour, 14250. 90 hours still
// give 15000 unless mesVypoc is set, which gives 16875.
Decimal monthlyWage(const RowValues& r, const RowContext& c)
{
    const Decimal fund = Decimal(c.dnum) * c.chodd;
    if (r.dnu.isZero() && !c.chodd.isZero())
        return crowns(r.cena * r.hod, fund);
    if (r.hod < r.dnu * c.chodd || c.mesVypoc)
        return crowns(r.cena * r.hod, fund);
    return crowns(r.cena * r.dnu, Decimal(c.dnum));
}

}  // namespace

void vypoc(RowValues& r, const RowContext& c)
{
    if (r.slm == 0)
        return;
    switch (kindOf(r.typ)) {
    case Kind::S:
        r.cena = Decimal(0);
        r.proc = Decimal(0);
        r.castka = r.castka.round(0);
        break;
    case Kind::P:
        if (r.sku == 2) {
            r.cena = c.pruh;
            r.castka = crowns(r.proc * r.cena * r.hod, Decimal(100));
        } else if (r.sku == 3) {
            // Without hours the rate is taken once as a lump sum: 10 % of 5000 is 500. With hours
            // it is an hourly rate.
            r.castka = crowns(r.hod.isZero() ? r.proc * r.cena : r.proc * r.cena * r.hod, Decimal(100));
        } else {
            r.hod = r.dnu = r.cena = r.castka = Decimal(0);
        }
        break;
    case Kind::H:
        r.proc = Decimal(0);
        r.castka = (r.hod * r.cena).round(0);
        break;
    case Kind::D:
        r.proc = Decimal(0);
        // Hours alone are turned into a part of a day: 4 hours at 1000 a day with 8 daily hours
        // give 500.
        r.castka = r.dnu.isZero() ? crowns(r.hod * r.cena, fundHours(c.chodd)) : (r.dnu * r.cena).round(0);
        break;
    case Kind::M:
        r.proc = Decimal(0);
        r.castka = monthlyWage(r, c);
        break;
    case Kind::N:
        r.cena = c.pruh;
        r.proc = Decimal(0);
        r.castka = (r.hod * r.cena).round(0);
        break;
    case Kind::F: {
        // A percent of 0 means the full share, not nothing: 80 hours of a 160-hour fund at 20000
        // give 10000, and 50 percent gives 5000.
        const Decimal fund = Decimal(c.dnum) * fundHours(c.chodd);
        if (c.dnum == 0)
            r.castka = Decimal(0);
        else if (r.proc.isZero())
            r.castka = crowns(r.hod * r.cena, fund);
        else
            r.castka = crowns(r.hod * r.cena * r.proc, fund * Decimal(100));
        break;
    }
    }
}

void val_dat(RowValues& r, const RowContext& c, const Holidays* holidays)
{
    const int type = countsCalendarDays(r.slm) ? kAnyDay : kWorkingDay;
    const int days = pdnu(r.datod, r.datdo, type, holidays);
    r.dnu = Decimal(days);
    // A count of 0 leaves the hours as they were, so hours typed without dates are still paid by
    // vypoc.
    if (days != 0)
        r.hod = r.dnu * c.chodd;
    vypoc(r, c);
}

bool daysLeft(RowValues& r, const RowContext& c, const Decimal& old)
{
    // Leaving the box with the same days must not overwrite hours typed by hand, such as 76 for 10
    // days.
    if (r.dnu == old && !r.hod.isZero())
        return false;
    r.hod = r.dnu * c.chodd;
    vypoc(r, c);
    return true;
}

bool dateInPeriod(const QDate& d, int period)
{
    if (!d.isValid())
        return true;
    int year = Period(period).year(), month = Period(period).month();
    if (month == 13)
        month = 12;
    return d.year() == year && d.month() == month;
}

bool dateFromLeft(RowValues& r)
{
    if (!r.datod.isValid())
        return false;
    if (!r.datdo.isValid() || r.datod > r.datdo)
        r.datdo = r.datod;
    return true;
}

bool dateToLeft(RowValues& r)
{
    if (!r.datdo.isValid()) {
        r.datod = QDate();
        return false;
    }
    if (!r.datod.isValid() || r.datdo < r.datod)
        r.datod = r.datdo;
    return true;
}

void applyDefault(RowValues& r, const Decimal& lcas)
{
    switch (kindOf(r.typ)) {
    case Kind::S: r.castka = lcas; break;
    case Kind::D:
    case Kind::M:
    case Kind::H: r.cena = lcas; break;
    case Kind::P: r.proc = lcas; break;
    case Kind::N:
    case Kind::F: break;
    }
}

QString quarterAverageField(int period)
{
    int month = Period(period).month();
    if (month == 13)
        month = 12;
    // Month 5 gives (5 - 1) / 3 + 1 = 2. A month out of range falls back to quarter 1, so the name
    // is one of the four fields.
    const int quarter = month >= 1 && month <= 12 ? (month - 1) / 3 + 1 : 1;
    return QStringLiteral("CPRUH%1").arg(quarter);
}

}  // namespace dufo::entry
