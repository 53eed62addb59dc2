/*
 * Holds one benefit kind as a map of field values and works out how much of a yearly benefit limit
 * an employee has used. create checks that BENEFITY is open, fills defaults from the dictionary
 * layout and lays a stored row over them; ulozeni writes the map back to the row with the same ID.
 * The account functions do not use that record: they scan BEN_PRAC for drawings and BENLIM_PR for
 * limits. remainingLimit covers a whole year, while sum_benf counts drawings up to the end of a
 * period's month.
 */
#include "employees/benefits/benefity.h"

#include "dictionary/layouts.h"
#include "employees/benefits/scan.h"
#include "platform/ui/dialogs.h"
#include "platform/value/period.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::employees::benefits {

namespace {

const QString kBenefity = QStringLiteral("BENEFITY");

bool inYear(const QDate& d, int year) { return d.isValid() && d.year() == year; }

}  // namespace

Benefity::Benefity(AppState& app, DataSession& session) : app_(&app), session_(&session) {}

bool Benefity::tableOpen() const
{
    if (session_->area(kBenefity))
        return true;
    app_->vq->zprava({QStringLiteral("Není otevřena tabulka BENEFITY.DBF !!!"),
                      QStringLiteral("Upozornění ... "), ui::Icon::Stop, ui::Buttons::Ok,
                      ui::Answer::Ok});
    return false;
}

// An identifier without a stored row still gives an object, because the result of nacti is not
// looked at; its properties then keep the defaults.
std::optional<Benefity> Benefity::create(AppState& app, DataSession& session, const QString& id)
{
    Benefity b(app, session);
    if (!b.tableOpen())
        return std::nullopt;
    b.defaults();
    b.naplnTypy();
    if (!id.isEmpty())
        b.nacti(id);
    return b;
}

// The keys come from the layout in upper case, which is why property and setProperty upper-case
// their argument. nacti and ulozeni walk these same keys.
void Benefity::defaults()
{
    props_.clear();
    for (const layouts::Row& r : layouts::rawLayout(kBenefity)) {
        const QString name = QString::fromLatin1(r.name).trimmed().toUpper();
        switch (r.type) {
        case 'N': case 'F': case 'I': case 'Y': props_[name] = Value(Decimal(0)); break;
        case 'D': case 'T': props_[name] = Value(app_->uz_datum); break;
        case 'L': props_[name] = Value(false); break;
        default: props_[name] = Value(QString()); break;
        }
    }
}

void Benefity::naplnTypy()
{
    laTypy_ = {
        {QStringLiteral("Zaměstnanec nedaní, firma jako uznatelný základ"), 0},
        {QStringLiteral("Zaměstnanec nedaní, firma neuznatelný základ"), 1},
        {QStringLiteral("Zaměstnanec zdaňuje, firma jako uznatelný základ"), 2},
        {QStringLiteral("Zaměstnanec zdaňuje, firma neuznatelný základ"), 3},
    };
}

QString Benefity::vratTypPopis(int code) const
{
    for (const auto& [text, c] : laTypy_)
        if (c == code)
            return text;
    return QStringLiteral("Neznámý typ č. ") + QString::number(code);
}

Value Benefity::property(const QString& field) const
{
    const auto it = props_.find(field.toUpper());
    return it == props_.end() ? Value() : it->second;
}

void Benefity::setProperty(const QString& field, const Value& value) { props_[field.toUpper()] = value; }

// True means that the table was open, not that a row matched.
bool Benefity::nacti(const QString& id)
{
    if (!tableOpen())
        return false;
    KeepSelection keep(*session_);
    defaults();
    WorkArea& a = *session_->area(kBenefity);
    eachRow(a, [&](WorkArea& row) {
        // A blank identifier matches no row, so a row with an empty ID is not picked up for it.
        if (txt(row, "ID").trimmed() != id.trimmed() || id.trimmed().isEmpty())
            return;
        // A field the row cannot supply keeps its default.
        for (auto& [name, value] : props_)
            value = row.value(name).value_or(value);
    });
    return true;
}

// Updates an existing row only: without a match it gives false and appends nothing. BENEFITY stays
// selected afterwards.
bool Benefity::ulozeni()
{
    WorkArea* a = session_->area(kBenefity);
    if (!a)
        return false;
    session_->select(kBenefity);
    const QString id = property(QStringLiteral("ID")).text().trimmed();
    for (a->goTop(); !a->eof(); a->skip(1)) {
        if (a->isDeleted().value_or(false) || txt(*a, "ID").trimmed() != id)
            continue;
        // ID is the search key and stays as stored. The first refused field ends the save, with
        // the fields before it in name order already replaced.
        for (const auto& [name, value] : props_)
            if (name != QLatin1String("ID") && !a->replace(name, value))
                return false;
        return true;
    }
    return false;
}

Decimal Benefity::nactiZbyvajiciLimit(qint64 employee, int year) const
{
    return remainingLimit(*session_, employee, year);
}

// A limit of 5000 with drawings of 1000 and 500 leaves 3500; with exceptId naming the 500 drawing
// it leaves 4000. Overdrawing gives a negative amount.
Decimal remainingLimit(DataSession& session, qint64 employee, int year, const QString& exceptId)
{
    KeepSelection keep(session);
    Decimal drawn;
    if (WorkArea* d = session.area(QStringLiteral("BEN_PRAC")))
        eachRow(*d, [&](WorkArea& row) {
            if (whole(row, "CISP") != employee || !inYear(cell(row, "DATUM").date(), year))
                return;
            if (!exceptId.trimmed().isEmpty() && txt(row, "ID").trimmed() == exceptId.trimmed())
                return;
            drawn += num(row, "CASTKA");
        });
    std::optional<Decimal> limit;
    if (WorkArea* l = session.area(QStringLiteral("BENLIM_PR")))
        eachRow(*l, [&](WorkArea& row) {
            // The first row found for the year counts, whereas sum_benf adds up the rows of the
            // year.
            if (!limit && whole(row, "BCIS") == employee && whole(row, "ROK") == year)
                limit = num(row, "BENEFIT");
        });
    // No limit row gives exactly 0, whatever has been drawn.
    return limit ? *limit - drawn : Decimal(0);
}

QString accountText(const Decimal& drawn, const Decimal& limit)
{
    return QStringLiteral("Konto benefitů: vyčerpáno -  ") + drawn.format(2, false)
        + QStringLiteral(" z částky: ") + limit.format(2, false) + QStringLiteral(" Kč");
}

QDate periodEnd(int period)
{
    const int year = Period(period).year();
    // 202402 ends on 29 February 2024; 202413 is clamped to month 12 and ends on 31 December 2024.
    const int month = std::clamp(Period(period).month(), 1, 12);
    const QDate first(year, month, 1);
    return first.isValid() ? first.addMonths(1).addDays(-1) : QDate();
}

QString sum_benf(AppState& app, qint64 employee, int period)
{
    DataSession& s = app.vq->session();
    KeepSelection keep(s);
    // Tables opened here are not closed again. One that still has no area adds nothing, so its sum
    // is printed as zero.
    for (const char* t : {"BEN_PRAC", "BENLIM_PR"}) {
        const QString alias = QString::fromLatin1(t);
        if (!s.area(alias))
            openTable(app, alias);
    }
    const int year = Period(period).year();
    const QDate end = periodEnd(period);
    Decimal drawn, limit;
    if (WorkArea* d = s.area(QStringLiteral("BEN_PRAC")))
        eachRow(*d, [&](WorkArea& row) {
            const QDate at = cell(row, "DATUM").date();
            if (whole(row, "CISP") == employee && at.isValid() && at.year() == year && at <= end)
                drawn += num(row, "CASTKA");
        });
    if (WorkArea* l = s.area(QStringLiteral("BENLIM_PR")))
        eachRow(*l, [&](WorkArea& row) {
            if (whole(row, "BCIS") == employee && whole(row, "ROK") == year)
                limit += num(row, "BENEFIT");
        });
    return accountText(drawn, limit);
}

}  // namespace dufo::employees::benefits
