// The payroll sheets of a year.
#include "outputs/sheets/mzdlist.h"

#include "payroll/tables/table_rows.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/index/collation.h"
#include "platform/value/period.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <array>
#include <map>
#include <tuple>

namespace dufo::outputs {

namespace {

// A column that cannot be read gives an empty value instead of an error; whole and text rest on
// this.
Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }
qint64 whole(WorkArea& a, QStringView name) { return field(a, name).integer(); }
QString text(WorkArea& a, QStringView name) { return field(a, name).text().trimmed(); }

// Index 0 is for the row marked DMANZ, 1 to 4 for the children, 5 for the notice that there are
// more. Index 0 goes to the columns ending in 1.
constexpr int kSlots = 6;

struct Dependants {
    std::array<QString, kSlots> osoba, rc, obd;
};

// Twelve months from index 0, January. `days` is filled only on the two holiday lines of the years
// from 2021; elsewhere it stays zero.
struct Months {
    std::array<Decimal, 12> value{}, days{};
};

// One sheet row's key: sorting by surname puts the Czech sort key of the name first.
using LineKey = std::tuple<QByteArray, qint64, int>;

// Two digits, so 3 gives "03" and the column M03.
QString mm(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

// The first and last period of the year.
int first(int rok) { return Period::of(rok, 1).toInt(); }
int last(int rok) { return Period::of(rok, 12).toInt(); }

}  // namespace

QString obdobiClaim(qint64 od, qint64 do_)
{
    auto one = [](qint64 p) { return Period(int(p)).format(); };
    return one(od) + u'-' + one(do_);
}

// Gathers the rows of DETI by employee, then writes POMP with one row per employee and a group of
// columns for each slot. An employee without a matching claim gets no row. False when DETI is not
// open or POMP cannot be made.
bool mzdlist_pomp(DataSession& session, const MzdlistVolby& volby)
{
    WorkArea* deti = session.area(QStringLiteral("DETI"));
    if (!deti)
        return false;
    std::map<qint64, Dependants> people;
    for (bool more = deti->goTop(); more && !deti->eof(); more = deti->skip(1)) {
        const qint64 dcis = whole(*deti, u"DCIS");
        if (dcis < volby.prac1 || dcis > volby.prac2)
            continue;
        // Only a claim that reaches into the year (an open end: to this day).
        const qint64 od = whole(*deti, u"DOOD"), doo = whole(*deti, u"DODO");
        // Keeps claims that overlap the year. For 2021, one from 202011 to 202103 stays, one that
        // ended in 202012 is left out, and one from 202105 with end 0 stays.
        if (od > last(volby.rok) || (doo != 0 && doo < first(volby.rok)))
            continue;
        Dependants& d = people[dcis];
        int slot = -1;
        // The marked person has a fixed slot; a second such row for the same employee replaces the
        // first.
        if (field(*deti, u"DMANZ").logical()) {
            slot = 0;
        } else {
            // Children take the first slot whose name is still empty, in the order in which DETI
            // is read.
            for (int i = 1; i <= 4 && slot < 0; ++i)
                if (d.osoba[size_t(i)].isEmpty())
                    slot = i;
        }
        // From the fifth child on, the sheet carries a notice instead of the data; further
        // children write the same notice again.
        if (slot < 0) {
            d.osoba[5] = QStringLiteral("Více než čtyři děti");
            d.rc[5] = QStringLiteral("-");
            d.obd[5] = QStringLiteral("doplňte ručně !");
            continue;
        }
        d.osoba[size_t(slot)] = text(*deti, u"DJME");
        d.rc[size_t(slot)] = text(*deti, u"DRODC");
        d.obd[size_t(slot)] = obdobiClaim(od, doo);
    }

    // The cursor of an earlier run must go before a new one is made under the same name.
    if (!session.close(QStringLiteral("POMP")))
        return false;
    QList<FieldDef> fields{{QStringLiteral("CISPRAC"), 'N', 10, 0}};
    const std::pair<const char*, int> slotFields[] = {{"OSOBA", 40}, {"RC", 12}, {"OBD", 25}};
    // The loops run by kind first: OSOBA1 to OSOBA6 at positions 1 to 6, RC at 7 to 12, OBD at 13
    // to 18. The rows below count on this: for i = 2, RC3 is at 1 + 6 + 2 = 9.
    for (const auto& [name, width] : slotFields)
        for (int i = 1; i <= kSlots; ++i)
            fields << FieldDef{QString::fromLatin1(name) + QString::number(i), 'C', width, 0};
    WorkArea* pomp = session.createCursor(QStringLiteral("POMP"), fields);
    if (!pomp)
        return false;
    for (const auto& [cis, d] : people) {
        FieldValues row{{0, Value(Decimal(cis))}};
        for (int i = 0; i < kSlots; ++i) {
            row.push_back({1 + i, Value(d.osoba[size_t(i)])});
            row.push_back({1 + kSlots + i, Value(d.rc[size_t(i)])});
            row.push_back({1 + 2 * kSlots + i, Value(d.obd[size_t(i)])});
        }
        if (!pomp->append(row))
            return false;
    }
    // mzdlist_data relates POM to POMP by this tag.
    if (!pomp->table().createTag({QStringLiteral("CISPRAC"), QStringLiteral("CISPRAC"), QString(), false, false})
        || !pomp->setOrder(QStringLiteral("CISPRAC")))
        return false;
    pomp->goTop();
    return true;
}

// Reads ROKDATA once and adds each row to its own line and to the derived lines it belongs to,
// month by month. The lines are kept in a sorted map and written to POM at the end, so the key of
// the map sets the order of the sheets.
bool mzdlist_pom(DataSession& session, const MzdlistVolby& volby, const MzdlistNastaveni& nastaveni)
{
    WorkArea* rokdata = session.area(QStringLiteral("ROKDATA"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!rokdata || !prac)
        return false;
    const int rok = volby.rok;
    const bool od2021 = rok >= 2021;
    const bool pred2008 = rok < 2008;

    struct Employee {
        bool known = false;
        int cpoj = 0;
        QString jmeno;
        QByteArray key;
    };
    std::map<qint64, Employee> employees;
    // PRAC is searched once per employee and the result kept. Someone not found there has an empty
    // name and insurer 0.
    auto employee = [&](qint64 n) -> Employee& {
        auto [it, added] = employees.try_emplace(n);
        if (added && seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(n)))) {
            it->second.known = true;
            it->second.cpoj = static_cast<int>(whole(*prac, u"CPOJ"));
            it->second.jmeno = text(*prac, u"CPRI") + u' ' + text(*prac, u"CJME");
        }
        // The key is made only for sorting by name; otherwise it stays empty and the employee
        // number decides the order.
        if (added && volby.prijmeni)
            it->second.key = Collation::czech().sortKey(it->second.jmeno);
        return it->second;
    };

    std::map<LineKey, Months> lines;
    // The call alone creates the line, with zeros, and so a row in POM. Some callers below depend
    // on this.
    auto line = [&](qint64 n, int dslm) -> Months& {
        const Employee& e = employee(n);
        return lines[LineKey{volby.prijmeni ? e.key : QByteArray(), n, dslm}];
    };

    for (bool more = rokdata->goTop(); more && !rokdata->eof(); more = rokdata->skip(1)) {
        const Period obd(int(whole(*rokdata, u"DOBD")));
        const qint64 n = whole(*rokdata, u"DPRAC");
        const int m = obd.month() - 1;
        // An invalid month must stop here, since `m` becomes an array index below.
        if (obd.year() != rok || m < 0 || m > 11 || n < volby.prac1 || n > volby.prac2)
            continue;
        const int slm = static_cast<int>(whole(*rokdata, u"DSLM"));
        const Decimal castka = field(*rokdata, u"DCASTKA").number();
        const Decimal hod = field(*rokdata, u"DHOD").number();
        const Decimal dnu = field(*rokdata, u"DDNU").number();
        const size_t mi = size_t(m);

        // The row's own line.
        if (!(od2021 && slm == -4)) {
            Decimal v;
            // Which figure a line shows: hours for -1, -2 and -5, days for the other negative
            // components, the amount for 0 and above. From 2021 a stored -6 row adds zero, because
            // its line is filled from `ddovp` below.
            if (slm == -5 || slm == -1 || slm == -2)
                v = hod;
            else if (slm == -6)
                v = od2021 ? Decimal(0) : dnu;
            else if (slm < 0)
                v = dnu;
            else
                v = castka;
            Months& l = line(n, slm);
            l.value[mi] = l.value[mi] + v;
        }

        // The derived lines.
        if (slm >= 400 && slm <= 439) {
            Months& l = line(n, 440);
            l.value[mi] = l.value[mi] + castka;
            if (pred2008) {
                Months& z = line(n, 450);
                z.value[mi] = z.value[mi] + castka;
            }
        }
        if (pred2008 && slm >= 550 && slm <= 569) {
            Months& z = line(n, 450);
            z.value[mi] = z.value[mi] - castka;
        }
        if (!nastaveni.dpres.isEmpty() && nastaveni.dpres.contains(slm)) {
            Months& l = line(n, 0);
            l.value[mi] = l.value[mi] + hod;
        }
        if (od2021) {
            const std::pair<int, int> holidays[] = {{nastaveni.ddov, -4}, {nastaveni.ddovp, -6}};
            for (const auto& [component, target] : holidays) {
                // 0 means that the company has no such component set, and then this loop makes no
                // line for it.
                if (component == 0)
                    continue;
                // Taken before the component is compared, so each employee with a row in the year
                // gets the holiday line, even when it stays at zero.
                Months& l = line(n, target);
                if (slm != component)
                    continue;
                // DOVOL_S tells the unit of the row: set, its days go to `days`; not set, its
                // hours go to `value`.
                if (field(*rokdata, u"DOVOL_S").logical())
                    l.days[mi] = l.days[mi] + dnu;
                else
                    l.value[mi] = l.value[mi] + hod;
            }
        }
    }

    if (!session.close(QStringLiteral("POM")))
        return false;
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0},
                           {QStringLiteral("JMENO"), 'C', 30, 0},
                           {QStringLiteral("DSLM"), 'N', 3, 0},
                           {QStringLiteral("CPOJ"), 'N', 5, 0}};
    // Two loops, so M01 to M12 take positions 4 to 15 and M01D to M12D positions 16 to 27; the
    // rows below are filled by these numbers.
    for (int i = 1; i <= 12; ++i)
        fields << FieldDef{QStringLiteral("M") + mm(i), 'N', 12, 2};
    for (int i = 1; i <= 12; ++i)
        fields << FieldDef{QStringLiteral("M") + mm(i) + u'D', 'N', 12, 2};
    WorkArea* pom = session.createCursor(QStringLiteral("POM"), fields);
    if (!pom)
        return false;
    for (const auto& [key, months] : lines) {
        const qint64 n = std::get<1>(key);
        const Employee& e = employees[n];
        // The insurer is checked only here, once the lines are summed; 0 keeps all. An employee
        // missing from PRAC has 0 and drops out when one insurer is chosen.
        if (volby.pojistovna != 0 && e.cpoj != volby.pojistovna)
            continue;
        FieldValues row{{0, Value(Decimal(n))},
                        {1, Value(volby.prijmeni ? e.jmeno : QString())},
                        {2, Value(Decimal(std::get<2>(key)))},
                        {3, Value(Decimal(e.cpoj))}};
        for (int i = 0; i < 12; ++i) {
            row.push_back({4 + i, Value(months.value[size_t(i)])});
            row.push_back({16 + i, Value(months.days[size_t(i)])});
        }
        if (!pom->append(row))
            return false;
    }
    pom->goTop();
    return true;
}

// The years from 2021 have layouts of their own, as their holiday lines carry hours and days side
// by side.
QString mzdlistLayout(int rok, bool mesice)
{
    if (rok < 2021)
        return mesice ? QStringLiteral("r1mlist") : QStringLiteral("r2mlist");
    return mesice ? QStringLiteral("r1mlist1") : QStringLiteral("r2mlist1");
}

// Builds both cursors and then links them with the open tables. The order matters: the links need
// POM, and POMP with its tag. Any table, tag or relation missing makes the result false.
bool mzdlist_data(DataSession& session, const MzdlistVolby& volby)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return false;
    dod->goTop();
    const CompanySettings s = CompanySettings::read(*dod);
    if (!mzdlist_pomp(session, volby) || !mzdlist_pom(session, volby, {s.dpres, s.ddov, s.ddovp}))
        return false;
    struct Link {
        const char* parent;
        const char* expression;
        const char* child;
        const char* tag;
    };
    // The sheet rows reach the employee (and his insurer), his register row, the component and
    // his dependants.
    constexpr Link links[] = {{"PRAC", "CPOJ", "POJ", "JCIS"},
                              {"POM", "PRAC", "PRAC", "CCIS"},
                              {"POM", "PRAC", "PRAC_CSSZ", "CCIS"},
                              {"POM", "DSLM", "SLM", "LCIS"},
                              {"POM", "PRAC", "POMP", "CISPRAC"}};
    // In each link the child is switched to its tag first, since the relation looks the value of
    // the parent's expression up in the child's current order.
    for (const Link& l : links) {
        WorkArea* parent = session.area(QString::fromLatin1(l.parent));
        WorkArea* child = session.area(QString::fromLatin1(l.child));
        if (!parent || !child || !child->setOrder(QString::fromLatin1(l.tag))
            || !parent->setRelation(QString::fromLatin1(l.expression), *child))
            return false;
    }
    session.select(QStringLiteral("POM"));
    session.area(QStringLiteral("POM"))->goTop();
    return true;
}

// Prepares the data, prints and cleans up. False when the data could not be built, nothing was
// printed or a cursor failed to close.
bool mzdlist_tisk(AppState& app, DataSession& session, const MzdlistVolby& volby, bool mesice)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod || !mzdlist_data(session, volby))
        return false;
    auto v = std::make_shared<expr::Variables>();
    v->set(QStringLiteral("qrok"), Value(Decimal(volby.rok)));
    v->set(QStringLiteral("prac1"), Value(Decimal(volby.prac1)));
    v->set(QStringLiteral("prac2"), Value(Decimal(volby.prac2)));
    // The layout gets the list as the text stored in DOD, while mzdlist_pom works with the form
    // read by CompanySettings.
    v->set(QStringLiteral("ppres"), Value(field(*dod, u"DPRES").text().trimmed()));
    v->set(QStringLiteral("ddov"), Value(Decimal(whole(*dod, u"DDOV"))));
    v->set(QStringLiteral("ddovp"), Value(Decimal(whole(*dod, u"DDOVP"))));
    session.select(QStringLiteral("POM"));
    const bool printed = print::tiskw(app, mzdlistLayout(volby.rok, mesice), {v, nullptr});
    // PRAC is not closed here, so the relation to POJ made in mzdlist_data has to be taken off.
    if (WorkArea* prac = session.area(QStringLiteral("PRAC")))
        prac->clearRelations();
    // The result is kept aside and POMP is closed in any case; only then do the outcomes decide
    // the return value.
    const bool pom = app.vq->closeReported(session, QStringLiteral("POM"), QStringLiteral("MZDLIST"));
    return app.vq->closeReported(session, QStringLiteral("POMP"), QStringLiteral("MZDLIST")) && pom && printed;
}

}  // namespace dufo::outputs
