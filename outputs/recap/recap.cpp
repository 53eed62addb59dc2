// The recapitulation by wage component: its result sets.
#include "outputs/recap/recap.h"

#include "outputs/panel/tiskv.h"
#include "payroll/compute/employer_share.h"
#include "payroll/compute/rates.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "routines/texts.h"

#include <QHash>
#include <QSet>

#include <map>
#include <vector>

namespace dufo::outputs {

namespace {

// One row of VYPLATY: employee, component, cost centre, then hours, days and amount. prepare may
// change `dslm` in place.
struct Row {
    qint64 dprac = 0;
    int dslm = 0;
    int dnakl = 0;
    Decimal dhod, ddnu, dcastka;
};

// What the recapitulation needs from PRAC0: `cpom` decides the choice, `cnakl` the centre, `cvyu`
// the change of 900 to 901. The three flags on the last line are only passed on to
// addEmployerBase.
struct Employee {
    int cpom = 0;
    int cnakl = 0;
    bool cvyu = false;
    bool cpzamslsp = false, cpzachsp = false, cpsp_iv = false;
};

struct Sum {
    Decimal dhod, ddnu, dcastka;
};

// VYPLATY must be open and readable, or the result is false with the session's error set. PRAC0
// may be absent: `employees` then stays empty, and the callers treat each row as one of an unknown
// employee.
bool readRows(DataSession& session, std::vector<Row>& rows, QHash<qint64, Employee>& employees)
{
    WorkArea* vyplaty = session.area(QStringLiteral("VYPLATY"));
    if (!vyplaty) {
        session.setError(QStringLiteral("Není otevřen VYPLATY"));
        return false;
    }
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DNAKL", "DHOD", "DDNU", "DCASTKA"});
        if (!scanRows(t, [&](std::uint32_t, const RecordView& r) {
                rows.push_back({r.integer(f[0]), int(r.integer(f[1])), int(r.integer(f[2])), r.num(f[3]), r.num(f[4]),
                                r.num(f[5])});
            })) {
            session.setError(t.lastError());
            return false;
        }
    }
    if (WorkArea* prac0 = session.area(QStringLiteral("PRAC0"))) {
        Table& t = prac0->table();
        const FieldSet f(t, {"CCIS", "CPOM", "CNAKL", "CVYU", "CPZAMSLSP", "CPZACHSP", "CPSP_IV"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            const qint64 ccis = r.integer(f[0]);
            // With a repeated CCIS the first row in scan order counts.
            if (!employees.contains(ccis))
                employees.insert(ccis, {int(r.integer(f[1])), int(r.integer(f[2])), r.logical(f[3]), r.logical(f[4]),
                                        r.logical(f[5]), r.logical(f[6])});
        });
    }
    return true;
}

// Whether the choice keeps the rows of an employee of this kind of employment.
bool chosen(int vyber, int cpom)
{
    // 2 and 3 split the rows by one kind of employment, 4 and 5 by the other; each pair together
    // gives all the rows. 1 and any other number keep everything.
    switch (vyber) {
    case 2: return cpom != rates::cpom::kJobAgreement;
    case 3: return cpom == rates::cpom::kJobAgreement;
    case 4: return cpom != rates::cpom::kWorkActivity;
    case 5: return cpom == rates::cpom::kWorkActivity;
    default: return true;
    }
}

// Each row of an employee in PRAC0: 900 paid to an account becomes 901; the choice applied.
// A row of an employee missing from PRAC0 stays chosen. False: the row is left out.
bool prepare(Row& r, const QHash<qint64, Employee>& employees, int vyber)
{
    const auto e = employees.constFind(r.dprac);
    if (e == employees.constEnd())
        return true;
    // Changed in the caller's row before it is summed, so the amount goes to 901 and not to 900. A
    // row of an unknown employee has returned above and keeps 900.
    if (r.dslm == 900 && e->cvyu)
        r.dslm = 901;
    return chosen(vyber, e->cpom);
}

// The component names: LNAZ of SLM, else the recapitulation wording of the statistic rows.
QString componentName(const QHash<int, QString>& slm, int component)
{
    const auto n = slm.constFind(component);
    const QString name = n != slm.constEnd() ? *n : QString();
    // An empty LNAZ is treated like a missing component. The cut to 30 characters matches the
    // width of DNAZ.
    return (name.isEmpty() ? nazevsl(component, true).trimmed() : name).left(30);
}

// The columns shared by both forms of POM. buildCompanyRecap fills them from position 0,
// buildCentreRecap from position 2, after its two columns for the centre; a change of order here
// must be carried into both.
QList<FieldDef> sumFields()
{
    return {{QStringLiteral("DSLM"), 'N', 4, 0},    {QStringLiteral("DNAZ"), 'C', 30, 0},
            {QStringLiteral("DHOD"), 'N', 12, 2},   {QStringLiteral("DDNU"), 'N', 10, 2},
            {QStringLiteral("DCASTKA"), 'N', 15, 2}};
}

// parent related to child by `key` in the child's tag.
void relate(WorkArea& child, const char* tag, const char* key, WorkArea& parent)
{
    // When the child lacks the tag, the relation is left out without an error.
    if (child.setOrder(QString::fromLatin1(tag)))
        parent.setRelation(QString::fromLatin1(key), child);
}

}  // namespace

// Must group the numbers just as chosen() does, or the printed heading would not fit the rows.
QString tx_pomer(int vyber)
{
    switch (vyber) {
    case 2: return QStringLiteral("bez DPP");
    case 3: return QStringLiteral("jen DPP");
    case 4: return QStringLiteral("bez DPČ");
    case 5: return QStringLiteral("jen DPČ");
    default: return QStringLiteral("vše");
    }
}

// Goes through the rows once, collecting the employer's bases from all of them and the sums by
// component from the chosen ones. Then it puts the employer's amounts, computed from the bases,
// into the sums and writes POM. On a late failure `pom` is null although the other two results may
// already be filled.
CompanyRecap buildCompanyRecap(DataSession& session, int period, int vyber)
{
    CompanyRecap out;
    std::vector<Row> rows;
    QHash<qint64, Employee> employees;
    if (!readRows(session, rows, employees))
        return out;

    EmployerSocialBases bases;
    std::map<int, Sum> sums;
    QSet<qint64> counted;
    for (Row& r : rows) {
        const auto e = employees.constFind(r.dprac);
        // Stands before prepare on purpose: a row left out by the choice must still enter the
        // bases, as the employer's share is that of the whole company. With choice 3, for example,
        // the 497 rows of all other employees still count here.
        if (r.dslm == 497) {
            // Without a PRAC0 row the kind of employment and the flags are unknown, so the amount
            // goes straight to `others`.
            if (e == employees.constEnd()) {
                bases.others += r.dcastka;
            } else {
                addEmployerBase(bases, period, r.dcastka, e->cpom == rates::cpom::kExecutive, e->cpzamslsp, e->cpzachsp,
                                e->cpsp_iv);
            }
        }
        if (!prepare(r, employees, vyber))
            continue;
        // A set, so an employee with ten chosen rows counts once.
        counted.insert(r.dprac);
        // A component met for the first time starts from zero. The map keeps the components
        // ascending, which gives the order of the rows in POM.
        Sum& s = sums[r.dslm];
        s.dhod += r.dhod;
        s.ddnu += r.ddnu;
        s.dcastka += r.dcastka;
    }
    out.employerShare = employerSocialShare(period, bases);
    out.pompocp = int(counted.size());
    // Replaces the sum of the rows with the share computed from the bases. If no chosen row has
    // 500, no such line is added.
    if (const auto s = sums.find(500); s != sums.end())
        s->second.dcastka = out.employerShare;
    // Applies from 202302 on; for 202301 and earlier the line keeps the sum of its rows.
    if (const auto s = sums.find(501); s != sums.end() && period >= 202302)
        s->second.dcastka = employerSocialDiscount(period, bases);

    const QHash<int, QString> names = nazvySlozek(session);
    WorkArea* pom = session.createCursor(QStringLiteral("POM"), sumFields());
    if (!pom)
        return out;
    RecordBuilder b(pom->table());
    for (const auto& [component, s] : sums) {
        b.start();
        b.setNumber(0, Decimal(component));
        b.set(1, Value(componentName(names, component)));
        b.setNumber(2, s.dhod);
        b.setNumber(3, s.ddnu);
        b.setNumber(4, s.dcastka);
        if (!b.append()) {
            session.setError(pom->table().lastError());
            static_cast<void>(session.close(QStringLiteral("POM")));  // discarded rows; the error above is the one to tell
            return out;
        }
    }
    if (!pom->table().flush()) {
        session.setError(pom->table().lastError());
        return out;
    }
    // SLM is optional: the names are already in DNAZ, so POM can be used without the relation.
    if (WorkArea* slm = session.area(QStringLiteral("SLM")))
        relate(*slm, "LCIS", "DSLM", *pom);
    pom->goTop();
    session.select(pom->slot());
    out.pom = pom;
    return out;
}

// Sums by centre and component, and counts the employees of each centre. Unlike buildCompanyRecap
// it needs no period and computes no employer's share from bases; component 500 is the sum of its
// rows, rounded up.
WorkArea* buildCentreRecap(DataSession& session, int vyber)
{
    std::vector<Row> rows;
    QHash<qint64, Employee> employees;
    if (!readRows(session, rows, employees))
        return nullptr;

    std::map<std::pair<int, int>, Sum> sums;   // (centre, component)
    std::map<int, QSet<qint64>> people;        // centre -> employees
    for (Row& r : rows) {
        const auto e = employees.constFind(r.dprac);
        // The centre in PRAC0 takes precedence over the one on the row: with `cnakl` 12 and
        // `dnakl` 7 the row goes to 12. The row's own centre is used just for an employee who is
        // not in PRAC0.
        const int centre = e == employees.constEnd() ? r.dnakl : e->cnakl;
        if (!prepare(r, employees, vyber))
            continue;
        // Filled after the choice, so an employee without chosen rows is not counted; one with
        // several rows in the centre is counted once.
        people[centre].insert(r.dprac);
        Sum& s = sums[{centre, r.dslm}];
        s.dhod += r.dhod;
        s.ddnu += r.ddnu;
        s.dcastka += r.dcastka;
    }
    // Rounded up only after the summing, once per centre: rows of 100.40 and 200.30 give 300.70
    // and so 301, while rounding each row first would give 302.
    for (auto& [key, s] : sums)
        if (key.second == 500)
            s.dcastka = s.dcastka.ceil(0);

    QHash<int, QString> centres;
    WorkArea* str = session.area(QStringLiteral("STR"));
    if (str) {
        const FieldSet f(str->table(), {"SCIS", "SNAZ"});
        scanRows(str->table(), [&](std::uint32_t, const RecordView& r) {
            const int scis = int(r.integer(f[0]));
            // With a repeated SCIS the first name counts. When STR is not open the map stays empty
            // and SNAZ is not filled.
            if (!centres.contains(scis))
                centres.insert(scis, r.text(f[1]).trimmed());
        });
    }
    const QHash<int, QString> names = nazvySlozek(session);

    WorkArea* pocprac = session.createCursor(QStringLiteral("POCPRAC"),
                                             {{QStringLiteral("DSTR"), 'N', 3, 0}, {QStringLiteral("POCET"), 'N', 6, 0}});
    if (!pocprac)
        return nullptr;
    for (const auto& [centre, who] : people)
        if (!pocprac->append({{0, Value(Decimal(centre))}, {1, Value(Decimal(qint64(who.size())))}})) {
            session.setError(pocprac->lastError());
            static_cast<void>(session.close(QStringLiteral("POCPRAC")));  // discarded rows; the error above is the one to tell
            return nullptr;
        }
    // The relation from POM at the end finds the count through this tag.
    pocprac->table().createTag(TagDef{QStringLiteral("DSTR"), QStringLiteral("DSTR"), {}, false, false});

    // The two centre columns take positions 0 and 1, so those of sumFields follow at 2 to 6.
    QList<FieldDef> fields{{QStringLiteral("DSTR"), 'N', 3, 0}, {QStringLiteral("SNAZ"), 'C', 20, 0}};
    fields += sumFields();
    WorkArea* pom = session.createCursor(QStringLiteral("POM"), fields);
    if (!pom) {
        // POCPRAC is complete by now, but without POM it is of no use to the caller, who gets
        // null.
        static_cast<void>(session.close(QStringLiteral("POCPRAC")));  // discarded rows; the error above is the one to tell
        return nullptr;
    }
    RecordBuilder b(pom->table());
    // The map runs by centre and then by component, so the rows of one centre lie together in POM.
    for (const auto& [key, s] : sums) {
        b.start();
        b.setNumber(0, Decimal(key.first));
        if (const auto c = centres.constFind(key.first); c != centres.constEnd())
            b.set(1, Value(c->left(20)));
        b.setNumber(2, Decimal(key.second));
        b.set(3, Value(componentName(names, key.second)));
        b.setNumber(4, s.dhod);
        b.setNumber(5, s.ddnu);
        b.setNumber(6, s.dcastka);
        if (!b.append()) {
            session.setError(pom->table().lastError());
            static_cast<void>(session.close(QStringLiteral("POM")));  // discarded rows; the error above is the one to tell
            static_cast<void>(session.close(QStringLiteral("POCPRAC")));
            return nullptr;
        }
    }
    if (!pom->table().flush()) {
        session.setError(pom->table().lastError());
        return nullptr;
    }
    if (WorkArea* slm = session.area(QStringLiteral("SLM")))
        relate(*slm, "LCIS", "DSLM", *pom);
    if (str)
        relate(*str, "SCIS", "DSTR", *pom);
    // Each row of POM reaches the number of employees of its centre through this relation.
    relate(*pocprac, "DSTR", "DSTR", *pom);
    pom->goTop();
    session.select(pom->slot());
    return pom;
}

}  // namespace dufo::outputs
