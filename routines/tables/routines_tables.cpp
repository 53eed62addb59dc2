// The date, period and text routines over the tables of the current data session.
#include "routines/tables/routines_tables.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/value/period.h"
#include "records/deti.h"
#include "records/dod.h"
#include "records/prac.h"
#include "records/slm.h"
#include "records/vyplaty.h"
#include "routines/child_credit.h"
#include "routines/tables/calendar_tables.h"
#include "routines/texts.h"
#include "settings/company_settings.h"
#include "vq_class/vq_proc.h"

namespace dufo {

using VypF = rec::VYPLATY::F;
using DetiF = rec::DETI::F;
using PracF = rec::PRAC::F;

namespace {

// A field by name, with the place it has in its table's own layout when known: a table of that
// layout is not searched.
struct FieldName {
    FieldName(QStringView n, int at = -1) : name(n), hint(at) {}
    template <class R, class T> FieldName(const rec::Field<R, T>& f) : name(f.view()), hint(f.index) {}
    QStringView name;
    int hint;
};

int fieldIndex(WorkArea& area, const FieldName& f)
{
    const QList<FieldDef>& fields = area.fields();
    if (f.hint >= 0 && f.hint < fields.size() && f.name.compare(fields[f.hint].name, Qt::CaseInsensitive) == 0)
        return f.hint;
    return area.fieldIndex(f.name);
}

// The fields of one work area as one routine reads them: a missing area or field is logged
// (once per name) and reads as the empty value.
class Fields {
public:
    Fields(vq_proc& vq, WorkArea* area, QString routine) : vq_(vq), area_(area), routine_(std::move(routine)) {}

    // The area of `alias` in the current data session; its absence is logged.
    static Fields ofAlias(vq_proc& vq, const QString& alias, const QString& routine)
    {
        WorkArea* a = vq.session().area(alias);
        if (!a)
            vq.chyba(13, QStringLiteral("Alias %1 nebyl nalezen.").arg(alias), routine);
        return Fields(vq, a, routine);
    }
    // The selected work area of the current data session; none is logged.
    static Fields ofSelected(vq_proc& vq, const QString& routine)
    {
        WorkArea* a = vq.session().current();
        if (!a)
            vq.chyba(52, QStringLiteral("V aktuální pracovní oblasti není otevřena žádná tabulka."), routine);
        return Fields(vq, a, routine);
    }

    WorkArea* area() const { return area_; }
    explicit operator bool() const { return area_ != nullptr; }

    Value get(const FieldName& name)
    {
        if (!area_)
            return {};
        const int f = fieldIndex(*area_, name);
        if (f < 0) {
            const QString n = name.name.toString().toUpper();
            if (!missing_.contains(n)) {
                missing_ << n;
                vq_.chyba(12, QStringLiteral("Proměnná %1 nebyla nalezena.").arg(n), routine_);
            }
            return {};
        }
        return area_->value(f).value_or(Value());
    }
    int integer(const FieldName& name) { return static_cast<int>(get(name).integer()); }
    Decimal number(const FieldName& name) { return get(name).number(); }
    QString text(const FieldName& name) { return get(name).text(); }
    QDate date(const FieldName& name) { return get(name).date(); }
    bool logical(const FieldName& name) { return get(name).logical(); }

private:
    vq_proc& vq_;
    WorkArea* area_;
    QString routine_;
    QStringList missing_;
};

QString monthField(const char* prefix, int month)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

// Opens `alias` through use when the current data session does not have it; the selection is
// what use leaves (the opened table).
WorkArea* openedArea(vq_proc& vq, const QString& alias)
{
    if (WorkArea* a = vq.session().area(alias))
        return a;
    if (!openTable(vq.app(), alias))
        return nullptr;
    return vq.session().area(alias);
}

// LTYP, LSKU and JEDNOTKA of the first row of SLM (not deleted) whose LCIS is `component`,
// read from the file without moving SLM's pointer.
ComponentText componentText(vq_proc& vq, int component)
{
    ComponentText c;
    WorkArea* slm = vq.session().area(QStringLiteral("SLM"));
    if (!slm) {
        vq.chyba(13, QStringLiteral("Alias SLM nebyl nalezen."), QStringLiteral("VYPLTEXT"));
        return c;
    }
    using F = rec::SLM::F;
    Table& t = slm->table();
    const FieldSet f(t, {F::lcis.name, F::ltyp.name, F::lsku.name, F::jednotka.name});
    if (f[0] < 0)
        return c;
    bool found = false;
    scanRows(t, [&](std::uint32_t, const RecordView& row) {
        if (found || row.integer(f[0]) != component)
            return;
        found = true;
        c.ltyp = row.text(f[1]);
        c.lsku = static_cast<int>(row.integer(f[2]));
        c.jednotka = row.text(f[3]);
    });
    return c;
}

// DZV_DITE1..3 of the current row of DOD, read as CompanySettings reads them (all 0 at the end
// of the table or when the row cannot be read, 0 for a missing field).
ChildCreditRates creditRates(WorkArea& dod)
{
    using F = rec::DOD::F;
    ChildCreditRates rates;
    if (dod.eof())
        return rates;
    Decimal* out[] = {&rates.dite1, &rates.dite2, &rates.dite3};
    const FieldName names[] = {F::dzv_dite1, F::dzv_dite2, F::dzv_dite3};
    for (int i = 0; i < 3; ++i) {
        const int f = fieldIndex(dod, names[i]);
        if (f < 0)
            continue;
        const std::optional<Value> v = dod.value(f);
        if (!v)
            return {};
        *out[i] = v->number();
    }
    return rates;
}

// The rows of DETI whose DCIS is `employee`, found through the DCIS tag, when that finds
// exactly the rows a walk of the area would compare: the tag is the plain whole-number field
// without a filter, and the area holds no buffered changes and no filter expression (the rows
// found are still checked against the filter and the deleted setting). nullopt: walk them all.
std::optional<std::vector<std::uint32_t>> employeeChildren(WorkArea& deti, qint64 employee)
{
    if (employee == 0 || deti.hasChanges() || !deti.filterText().isEmpty())
        return std::nullopt;
    Table& t = deti.table();
    const int f = t.fieldIndex(DetiF::dcis);
    if (f < 0 || !t.hasIndex())
        return std::nullopt;
    const FieldDef& field = t.fields().at(f);
    if ((field.type != 'N' && field.type != 'I') || field.decimals != 0)
        return std::nullopt;
    const QString tag = DetiF::dcis.view().toString();
    const std::optional<TagDef> def = t.tagDef(tag);
    if (!def || def->keyExpr.trimmed().compare(tag, Qt::CaseInsensitive) != 0 || !def->forExpr.trimmed().isEmpty())
        return std::nullopt;
    const QByteArray key = t.seekKey(tag, Value(Decimal(employee)));
    std::vector<std::uint32_t> rows;
    if (!t.collect(tag, key, key, rows))
        return std::nullopt;
    return rows;
}

}  // namespace

int pdnu(vq_proc& vq, const QDate& first, const QDate& last, int type)
{
    const std::optional<Holidays> company = sessionHolidays(vq.session());
    return pdnu(first, last, type, company ? &*company : nullptr);
}

bool psvatek(vq_proc& vq, const QDate& d)
{
    return ptyp_dne(vq, d) == kHolidayDay;
}

WorkingDays workingDays(vq_proc& vq)
{
    Fields dod = Fields::ofAlias(vq, QStringLiteral("DOD"), QStringLiteral("POCDNU"));
    if (!dod)
        return {};
    const CompanySettings s = CompanySettings::read(*dod.area());
    return {s.dnum, s.dnus};
}

int pocdnu(vq_proc& vq)
{
    return pocdnu(workingDays(vq));
}

QString pocdnu_text(vq_proc& vq)
{
    return pocdnu_text(workingDays(vq));
}

bool podminka(vq_proc& vq, const QDate& first, const QDate& last)
{
    Fields row = Fields::ofSelected(vq, QStringLiteral("PODMINKA"));
    if (!row)
        return false;
    using F = rec::PRAC::F;
    EmployeeDates e;
    e.cpom = rec::get(row, F::cpom).toInt();
    e.cvyr = rec::get(row, F::cvyr);
    e.cdatz = rec::get(row, F::cdatz);
    e.cdatk = rec::get(row, F::cdatk);
    return podminka(e, first, last);
}

QString vypltext(vq_proc& vq, std::optional<int> pocetDnum)
{
    Fields row = Fields::ofSelected(vq, QStringLiteral("VYPLTEXT"));
    if (!row)
        return {};
    PayRowText pay;
    pay.dslm = row.integer(VypF::dslm);
    pay.ddnu = row.number(VypF::ddnu);
    pay.dhod = row.number(VypF::dhod);
    pay.dcena = row.number(VypF::dcena);
    pay.dproc = row.number(VypF::dproc);
    pay.dsru = row.text(VypF::dsru);
    pay.dsrs = row.get(VypF::dsrs).integer();
    pay.datod = row.date(VypF::datod);
    pay.datdo = row.date(VypF::datdo);
    const ComponentText component = componentText(vq, pay.dslm);
    int days = 0;
    if (pocetDnum)
        days = *pocetDnum;
    else if (Fields dod = Fields::ofAlias(vq, QStringLiteral("DOD"), QStringLiteral("VYPLTEXT")))
        days = CompanySettings::read(*dod.area()).dnum;
    return vypltext(pay, component, days);
}

QString procent(vq_proc& vq, int recno, const Value& ccrec)
{
    const QString text = procent_text(recno, ccrec);
    if (!text.isEmpty())
        vq.wait(text);
    return {};
}

std::optional<Decimal> prepoc_dan_zv(vq_proc& vq, qint64 employee, int period)
{
    const QString routine = QStringLiteral("PREPOC_DAN_ZV");
    WorkArea* dodArea = openedArea(vq, QStringLiteral("DOD"));
    if (!dodArea)
        return std::nullopt;
    const ChildCreditRates rates = creditRates(*dodArea);

    WorkArea* deti = openedArea(vq, QStringLiteral("DETI"));
    if (!deti)
        return std::nullopt;
    DataSession& s = vq.session();
    s.select(deti->slot());
    Fields row(vq, deti, routine);

    const int month = Period(period).month();
    const bool monthColumns = month >= 1 && month <= 12;
    const auto m = static_cast<size_t>(monthColumns ? month - 1 : 0);
    const QString porName = monthColumns ? monthField("POR", month) : QString();
    const QString ztppName = monthColumns ? monthField("ZTPP", month) : QString();
    // in DETI's own layout the month columns follow one another: POR01, ZTPP01, POR02 ...
    const FieldName por(porName, DetiF::por01.index + 2 * int(m));
    const FieldName ztpp(ztppName, DetiF::ztpp01.index + 2 * int(m));

    Decimal total;
    bool ok = true;
    // One row of the employee: its credit added, its changed columns written.
    auto visit = [&] {
        if (!row.logical(DetiF::dmanz)) {
            ChildRow child;
            child.dood = row.integer(DetiF::dood);
            child.dodo = row.integer(DetiF::dodo);
            child.poradi = row.integer(DetiF::poradi);
            child.ztpp = row.logical(DetiF::ztpp);
            child.dcastka = row.number(DetiF::dcastka);
            if (monthColumns) {
                child.por[m] = row.integer(por);
                child.ztppMonth[m] = row.logical(ztpp);
            }
            const ChildRow before = child;
            total += prepoc_dan_zv(rates, period, std::span<ChildRow>(&child, 1));

            FieldValues changes;
            auto change = [&](const FieldName& name, const Value& v) {
                const int f = fieldIndex(*deti, name);
                if (f >= 0)
                    changes.emplace_back(f, v);
            };
            if (child.dcastka != before.dcastka)
                change(DetiF::dcastka, child.dcastka);
            if (monthColumns && child.por[m] != before.por[m])
                change(por, child.por[m]);
            if (monthColumns && child.ztppMonth[m] != before.ztppMonth[m])
                change(ztpp, child.ztppMonth[m]);
            if (!changes.empty() && !deti->replace(changes)) {
                vq.chyba(109, deti->lastError(), routine);
                ok = false;
            }
        }
    };
    auto failed = [&] {
        vq.chyba(109, deti->lastError(), routine);
        ok = false;
    };
    if (const auto found = employeeChildren(*deti, employee)) {
        for (std::uint32_t r : *found) {
            if (!deti->go(r)) {
                failed();
                break;
            }
            if (deti->isVisible() && !deti->isDeleted().value_or(false))
                visit();
        }
        // left at the end of the table, as after the walk
        if (ok && (!deti->goBottom() || (!deti->eof() && !deti->skip(1))))
            failed();
    } else {
        for (deti->goTop(); !deti->eof();) {
            const bool deleted = deti->isDeleted().value_or(false);
            if (!deleted && row.get(DetiF::dcis).integer() == employee)
                visit();
            if (!deti->skip(1)) {
                failed();
                break;
            }
        }
    }
    if (!ok)
        return std::nullopt;
    return total;
}

std::optional<Decimal> storeChildCredit(vq_proc& vq, int period)
{
    const QString routine = QStringLiteral("PREPOC_DAN_ZV");
    Fields prac = Fields::ofAlias(vq, QStringLiteral("PRAC"), routine);
    if (!prac)
        return std::nullopt;
    const qint64 employee = prac.get(PracF::ccis).integer();
    const bool claims = prac.integer(PracF::czdan) == 0 && !prac.logical(PracF::cpom_sd);
    Decimal credit;
    if (claims) {
        const std::optional<Decimal> computed = prepoc_dan_zv(vq, employee, period);
        if (!computed)
            return std::nullopt;
        credit = *computed;
    }
    WorkArea* a = prac.area();
    if (prac.number(PracF::cdan_zv) != credit) {
        const int f = fieldIndex(*a, PracF::cdan_zv);
        if (!(f >= 0 ? a->replace(f, credit) : a->replace(PracF::cdan_zv, credit))) {
            vq.chyba(109, a->lastError(), routine);
            return std::nullopt;
        }
    }
    return credit;
}

}  // namespace dufo
