// The recapitulation of the wage components over a closed interval, for the company and per
// cost centre: the stored amounts as they are, 900 paid to an account split off as 901 by each
// period's snapshot, the employer's social insurance rounded up once on its sum.
#include "outputs/statistics/periods/periods.h"
#include "outputs/statistics/periods/periods_common.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "routines/texts.h"
#include "vq_class/app_state.h"

#include <QSet>

#include <map>

namespace dufo::outputs {

using namespace periods;

namespace {

// Hours, days and amount of one group, added up unrounded.
struct Suma {
    Decimal dhod, ddnu, dcastka;
    void add(const Ulozeny& w)
    {
        dhod += w.dhod;
        ddnu += w.ddnu;
        dcastka += w.dcastka;
    }
};

// The export's name of a component: LNAZ, else the recapitulation wording of the statistic rows
// and 901, else 20 blanks.
QString nazevExport(const QHash<int, QString>& slm, int component)
{
    if (const auto n = slm.constFind(component); n != slm.constEnd())
        return n->left(30);
    // Component -5 or 901 missing from SLM thus still gets a wording in the export, cut to the 30
    // characters of DNAZ.
    if ((component >= -10 && component <= -1) || component == 901)
        return nazevsl(component, true).trimmed().left(30);
    return QString(20, u' ');
}

// Links parent rows to the child row found through the child's order, so the order is set first.
// If the child is not open or lacks the tag, no relation is made and the output continues without
// it.
void navaz(WorkArea& parent, const QString& key, WorkArea* child, const QString& tag)
{
    if (child && child->setOrder(tag))
        parent.setRelation(key, *child);
}

std::shared_ptr<expr::Variables> promenne(statis& st)
{
    auto vars = st.variables();
    vars->set(QStringLiteral("qobd1"), Value(Decimal(st.obd1)));
    vars->set(QStringLiteral("qobd2"), Value(Decimal(st.obd2)));
    vars->set(QStringLiteral("tx_pomer"), Value(QString()));
    return vars;
}

// The columns common to both recapitulations. rek_str puts two columns in front, which moves these
// from positions 0 to 4 to positions 2 to 6.
QList<FieldDef> sumy()
{
    return {{QStringLiteral("DSLM"), 'N', 4, 0},  {QStringLiteral("DNAZ"), 'C', 30, 0},
            {QStringLiteral("DHOD"), 'N', 12, 2}, {QStringLiteral("DDNU"), 'N', 10, 2},
            {QStringLiteral("DCASTKA"), 'N', 15, 2}};
}

}  // namespace

// Groups the stored rows by component for the whole company and writes them in ascending component
// order.
bool rek_celk(statis& st, bool exportXls)
{
    if (!zacni(st, exportXls))
        return false;
    statis::InSession in(st);
    st.cekej();
    const QHash<qint64, Snimek> oprac = snimky(st.session, QStringLiteral("OPRAC"), st.obd1, st.obd2);
    std::map<int, Suma> sums;
    QSet<qint64> people;
    ulozene(st.session, st.obd1, st.obd2, [&](const Ulozeny& w) {
        int slm = w.dslm;
        // The split follows the snapshot of the row's period, so one employee can have amounts
        // under both 900 and 901. Without a snapshot the amount stays under 900.
        if (slm == 900)
            if (const auto o = oprac.constFind(snimekKey(w.dobd, w.dprac)); o != oprac.constEnd() && o->cvyu)
                slm = 901;
        // A set, so an employee with rows in three periods counts once in pompocp.
        people.insert(w.dprac);
        sums[slm].add(w);
    });
    // Rounding must wait until the sum is complete: 100.20 and 100.30 make 200.50 and round to
    // 201, while rounding each row would give 202.
    if (const auto s = sums.find(500); s != sums.end())
        s->second.dcastka = s->second.dcastka.ceil(0);
    // Names are written into the rows only for an export. For a print DNAZ stays empty and the
    // relation to SLM set below makes the component's row available.
    const QHash<int, QString> names = exportXls ? nazvySlozek(st.session) : QHash<int, QString>{};
    WorkArea* pom = vytvor(st, QStringLiteral("POM"), sumy());
    if (!pom) {
        st.hotovo();
        return false;
    }
    for (const auto& [component, s] : sums)
        pom->append({{0, Value(Decimal(component))},
                     {1, Value(exportXls ? nazevExport(names, component) : QString())},
                     {2, Value(s.dhod)},
                     {3, Value(s.ddnu)},
                     {4, Value(s.dcastka)}});
    navaz(*pom, QStringLiteral("DSLM"), st.session.area(QStringLiteral("SLM")), QStringLiteral("LCIS"));
    auto vars = promenne(st);
    vars->set(QStringLiteral("pompocp"), Value(Decimal(qint64(people.size()))));
    return vydej(st, exportXls, QStringLiteral("POM"), QStringLiteral("r0slozky"), std::move(vars));
}

// Groups by cost centre and component, and keeps the head count of each centre in a second cursor,
// POCPRAC, linked to the main one.
bool rek_str(statis& st, bool exportXls)
{
    if (!zacni(st, exportXls))
        return false;
    statis::InSession in(st);
    st.cekej();
    const QHash<qint64, Snimek> oprac = snimky(st.session, QStringLiteral("OPRAC"), st.obd1, st.obd2);
    std::map<std::pair<int, int>, Suma> sums;  // (centre, component)
    std::map<int, QSet<qint64>> people;
    ulozene(st.session, st.obd1, st.obd2, [&](const Ulozeny& w) {
        int slm = w.dslm, centre = w.dstr;
        // The centre is the snapshot's cnakl for the row's period; the dstr stored in the row
        // serves only when there is no snapshot.
        if (const auto o = oprac.constFind(snimekKey(w.dobd, w.dprac)); o != oprac.constEnd()) {
            if (slm == 900 && o->cvyu)
                slm = 901;
            centre = o->cnakl;
        }
        // An employee who changed centre within the interval is counted in both, so the centres'
        // counts can add up to more than the company's.
        people[centre].insert(w.dprac);
        sums[{centre, slm}].add(w);
    });
    // Rounded up per centre, so the centres may exceed the company figure: 100.20 and 100.30 in
    // two centres give 101 + 101 = 202, against 201 in rek_celk.
    for (auto& [key, s] : sums)
        if (key.second == 500)
            s.dcastka = s.dcastka.ceil(0);

    WorkArea* pocprac = vytvor(st, QStringLiteral("POCPRAC"), {{QStringLiteral("DSTR"), 'N', 3, 0}, {QStringLiteral("POCET"), 'N', 6, 0}});
    QList<FieldDef> fields{{QStringLiteral("DSTR"), 'N', 3, 0}, {QStringLiteral("SNAZ"), 'C', 20, 0}};
    fields += sumy();
    WorkArea* pom = pocprac ? vytvor(st, QStringLiteral("POM"), fields) : nullptr;
    if (!pom) {
        st.hotovo();
        return false;
    }
    for (const auto& [centre, who] : people)
        pocprac->append({{0, Value(Decimal(centre))}, {1, Value(Decimal(qint64(who.size())))}});
    // The tag DSTR created here is the one the relation to POCPRAC selects below, so this must
    // come before navaz.
    serad(*pocprac, QStringLiteral("DSTR"), QStringLiteral("DSTR"));

    QHash<int, QString> names, centres;
    if (exportXls) {
        names = nazvySlozek(st.session);
        if (WorkArea* str = st.session.area(QStringLiteral("STR")))
            for (bool more = str->goTop(); more && !str->eof(); more = str->skip(1)) {
                const int scis = int(str->value(u"SCIS").value_or(Value()).integer());
                if (!centres.contains(scis))
                    centres.insert(scis, str->value(u"SNAZ").value_or(Value()).text().trimmed());
            }
    }
    // The map yields centre first and component second, which keeps the rows of a centre together.
    // centres is filled only for an export, so SNAZ is empty in a print.
    for (const auto& [key, s] : sums)
        pom->append({{0, Value(Decimal(key.first))},
                     {1, Value(centres.value(key.first).left(20))},
                     {2, Value(Decimal(key.second))},
                     {3, Value(exportXls ? nazevExport(names, key.second) : QString())},
                     {4, Value(s.dhod)},
                     {5, Value(s.ddnu)},
                     {6, Value(s.dcastka)}});
    // Components are looked up in SLM, and the centre both in STR and in POCPRAC for its head
    // count.
    navaz(*pom, QStringLiteral("DSLM"), st.session.area(QStringLiteral("SLM")), QStringLiteral("LCIS"));
    navaz(*pom, QStringLiteral("DSTR"), st.session.area(QStringLiteral("STR")), QStringLiteral("SCIS"));
    navaz(*pom, QStringLiteral("DSTR"), pocprac, QStringLiteral("DSTR"));
    // POCPRAC is named so that vydej closes it together with POM.
    return vydej(st, exportXls, QStringLiteral("POM"), QStringLiteral("r0slozks"), promenne(st), {QStringLiteral("POCPRAC")});
}

}  // namespace dufo::outputs
