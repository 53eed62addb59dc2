/*
 * Selects employees from PRAC into the cursor PRAC0P by the dialog's filter, then either prints it
 * or turns it into the export set PRAC_EXP. Both ways start with selectEmployees, so a printed
 * list and an export with the same filter hold the same employees, though the export is sorted
 * anew by employee number. Rows are tested and sorted in memory before a cursor is created. The
 * meaning of each vyber and qdat number is spread over txpodm, which words it, and
 * selectEmployees, which applies it, and the two must agree. The result sets are closed and the
 * caller's slot selected again at the end.
 */
#include "employees/lists/employee_lists.h"

#include "employees/lists/list_print.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/expr/context.h"
#include "records/poj.h"
#include "records/prac_cssz.h"
#include "routines/texts.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <map>
#include <set>

namespace dufo::employees {

using CsszF = rec::PRAC_CSSZ::F;
using PojF = rec::POJ::F;

namespace {

// An invalid date becomes an empty text, so a range without its first date reads like -31.01.2024.
QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

struct Row {
    std::vector<Value> values;
    int index(WorkArea& a, const char* name) const { return a.fieldIndex(QString::fromLatin1(name)); }
};

// Both limits belong to the range; an invalid d lies outside it.
bool between(const QDate& d, const QDate& from, const QDate& to) { return d.isValid() && d >= from && d <= to; }

// Employee numbers with a pension in PRAC_CSSZ.
std::set<qint64> pensioners(DataSession& session)
{
    // Stays empty when PRAC_CSSZ is not open or lacks one of the three fields, and the selection
    // of pensioners then finds nobody.
    std::set<qint64> out;
    WorkArea* c = session.area(QStringLiteral("PRAC_CSSZ"));
    if (!c)
        return out;
    const int ccis = c->fieldIndex(CsszF::ccis), duchod = c->fieldIndex(CsszF::cduchod),
              typ = c->fieldIndex(CsszF::ps_typ);
    if (ccis < 0 || duchod < 0 || typ < 0)
        return out;
    for (bool more = c->goTop(); more && !c->eof(); more = c->skip(1)) {
        const QString t = c->value(typ)->text().trimmed();
        // One record is enough: text in CDUCHOD counts, and so does a PS_TYP that is neither blank
        // nor 0. Several records of one employee collapse into one entry of the set.
        if (!c->value(duchod)->text().trimmed().isEmpty() || (!t.isEmpty() && t != QLatin1String("0")))
            out.insert(c->value(ccis)->integer());
    }
    return out;
}

}  // namespace

// For example, vyber 3 with qdat 2 for January 2024 gives "Důchodci & Pracovali
// 01.01.2024-31.01.2024". A single part stands alone without the joiner, and vyber 1 with qdat 1
// gives an empty text.
QString txpodm(const EmployeeFilter& f)
{
    // Indexed directly by vyber, so the empty entries must stay: 0 and 1 have no heading, and 7 is
    // composed below with the chosen citizenship.
    static const char* const headings[] = {"", "", "Smlouvy na dobu určitou", "Důchodci", "Zdravotně postižení",
                                           "Dohody o provedení práce", "Bez dohod o provedení práce", "",
                                           "Hlav. prac. poměr + sml. na dobu určitou"};
    QString refinement;
    if (f.vyber == 7)
        refinement = QStringLiteral("Státní občanství: ") + f.stobcan;
    else if (f.vyber >= 2 && f.vyber <= 8)
        refinement = QString::fromUtf8(headings[f.vyber]);
    QString dates;
    const QString range = dateText(f.qdat1) + QLatin1Char('-') + dateText(f.qdat2);
    if (f.qdat == 2)
        dates = QStringLiteral("Pracovali ") + range;
    else if (f.qdat == 3)
        dates = QStringLiteral("Nastoupili ") + range;
    else if (f.qdat == 4)
        dates = QStringLiteral("Ukončili ") + range;
    if (!refinement.isEmpty() && !dates.isEmpty())
        return refinement + QStringLiteral(" & ") + dates;
    return refinement.isEmpty() ? dates : refinement;
}

// Option 3 has two layouts, one for active employees and one for when retired employees can be in
// the list. Option 1 and unknown numbers fall to r3prac.
QString employeeListLayout(const EmployeeFilter& f)
{
    switch (f.sestava) {
    case 2: return QStringLiteral("r1prac");
    case 3: return f.aktivni == 1 ? QStringLiteral("r0prac") : QStringLiteral("r0pracv");
    case 4: return QStringLiteral("r1prac_adr");
    case 5: return QStringLiteral("r1pracs");
    case 6: return QStringLiteral("r1pracn");
    case 7: return QStringLiteral("r1prac_e");
    default: return QStringLiteral("r3prac");
    }
}

WorkArea* selectEmployees(DataSession& session, const EmployeeFilter& f)
{
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac)
        return nullptr;
    QList<FieldDef> fields = prac->fields();
    fields.append({QStringLiteral("TISK_ANO"), 'L', 1, 0});
    auto at = [&](const char* name) { return prac->fieldIndex(QString::fromLatin1(name)); };
    const int ccis = at("CCIS"), cvyr = at("CVYR"), agentura = at("AGENTURA"), cstr = at("CSTR"), cnakl = at("CNAKL"),
              cpoj = at("CPOJ"), cdurc = at("CDURC"), druhZps = at("DRUH_ZPS"), cpom = at("CPOM"), cstatp = at("CSTATP"),
              cdatz = at("CDATZ"), cdatk = at("CDATK");
    // Read once before the walk, and just for the choice that needs it.
    const std::set<qint64> pension = f.vyber == 3 ? pensioners(session) : std::set<qint64>{};

    std::vector<std::vector<Value>> rows;
    // A filter left on PRAC would narrow the selection unseen, so it is lifted for the walk. It
    // and the position are restored before the cursor is created, hence also when that fails.
    const QString filter = prac->filterText();
    const qint64 recno = prac->recno();
    prac->clearFilter();
    for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1)) {
        const auto v = prac->values();
        if (!v)
            continue;
        const auto& r = *v;
        const qint64 number = r[ccis].integer();
        if (number < f.prac1 || number > f.prac2)
            continue;
        const bool retired = r[cvyr].logical();
        // Value 1 drops the retired and 2 the active; 3 lets both through.
        if ((f.aktivni == 1 && retired) || (f.aktivni == 2 && !retired))
            continue;
        if (f.bez_agentur && r[agentura].logical())
            continue;
        // Zero in one of these three filter numbers means no restriction, so a record's own 0
        // cannot be searched for.
        if ((f.pstr != 0 && r[cstr].integer() != f.pstr) || (f.pnakl != 0 && r[cnakl].integer() != f.pnakl)
            || (f.jcis != 0 && r[cpoj].integer() != f.jcis))
            continue;
        const qint64 kind = r[cpom].integer();
        bool keep = true;
        // The cases follow the headings in txpodm, so a change here needs the same change there.
        // CPOM 3 stands for the agreements of choices 5 and 6, and CPOM 0 for the main employment
        // of choice 8. Choice 1 and unknown numbers keep the row.
        switch (f.vyber) {
        case 2: keep = r[cdurc].logical(); break;
        case 3: keep = pension.count(number) > 0; break;
        case 4: keep = r[druhZps].integer() > 1; break;
        case 5: keep = kind == 3; break;
        case 6: keep = kind != 3; break;
        case 7: keep = r[cstatp].text() == f.stobcan; break;
        case 8: keep = r[cdurc].logical() && kind == 0; break;
        default: break;
        }
        const QDate start = r[cdatz].date(), end = r[cdatk].date();
        // Having worked in the range means that the employment overlaps it. For 1.3. to 31.3.2024,
        // employment from 10.2. to 5.3. counts and one ending 28.2. does not; a missing end date
        // is taken as still employed. The date rules can only narrow keep, so the refinement must
        // hold as well.
        if (f.qdat == 2)
            keep = keep && start.isValid() && start <= f.qdat2 && (!end.isValid() || end >= f.qdat1);
        else if (f.qdat == 3)
            keep = keep && between(start, f.qdat1, f.qdat2);
        else if (f.qdat == 4)
            keep = keep && between(end, f.qdat1, f.qdat2);
        if (keep)
            rows.push_back(r);
    }
    if (!filter.isEmpty())
        prac->setFilter(filter);
    if (recno > 0)
        prac->go(recno);

    // Layout options 5 and 6 dictate their own order over the dialog's; for the others an empty
    // order means CCIS.
    const QString orderName = f.sestava == 5 ? QStringLiteral("CSTR")
                             : f.sestava == 6 ? QStringLiteral("CNAKL")
                                              : (f.order.isEmpty() ? QStringLiteral("CCIS") : f.order);
    // An unknown field name gives a negative index, which is raised to 0, so the list is then
    // sorted by PRAC's first column.
    const int key = std::max(0, prac->fieldIndex(orderName));
    // The type of the key column picks the comparison: text goes through the session's own
    // comparison, dates compare as dates and the rest as numbers. Employees with equal keys keep
    // the order in which PRAC was walked.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const Value& x = a[key];
        const Value& y = b[key];
        if (x.type() == Value::Type::Text)
            return session.compareText(x.text(), y.text(), false) < 0;
        if (x.type() == Value::Type::Date)
            return x.date() < y.date();
        return x.number() < y.number();
    });

    WorkArea* out = session.createCursor(QStringLiteral("PRAC0P"), fields);
    if (!out)
        return nullptr;
    const int tisk = out->fieldIndex(u"TISK_ANO");
    for (const auto& r : rows) {
        FieldValues values;
        for (int i = 0; i < int(r.size()); ++i)
            values.emplace_back(i, r[i]);
        // This column is not part of PRAC's row, so it is filled apart; each selected employee
        // starts with it set.
        values.emplace_back(tisk, Value(true));
        out->append(values);
    }
    out->goTop();
    return out;
}

// The input's rows are read into memory and sorted by CCIS, whatever order the list had. The input
// is left open for the caller to close.
WorkArea* buildEmployeeExport(DataSession& session, WorkArea& in)
{
    const QList<FieldDef> fields = {
        {"CISLO", 'N', 10, 0},   {"PRIJMENI", 'C', 30, 0}, {"JMENO", 'C', 15, 0},    {"TITUL", 'C', 15, 0},
        {"POZICE", 'C', 30, 0},  {"DAT_NAR", 'D', 8, 0},   {"RC", 'C', 12, 0},       {"ULICE", 'C', 30, 0},
        {"CP", 'C', 15, 0},      {"PSC", 'N', 5, 0},       {"MESTO", 'C', 30, 0},    {"EMAIL", 'C', 45, 0},
        {"TELEFON", 'C', 20, 0}, {"HODINY", 'N', 5, 2},    {"NASTUP", 'D', 8, 0},    {"KONEC", 'D', 8, 0},
        {"CPOMERU", 'N', 2, 0},  {"M_ROZSAH", 'L', 1, 0},  {"POMER", 'C', 15, 0},    {"CPOJ", 'N', 2, 0},
        {"POJIST", 'C', 20, 0},  {"PROHL", 'C', 3, 0},     {"POH_SLOZKA", 'N', 6, 0}, {"ST_NAKLADO", 'N', 3, 0},
        {"ST_VYPLATN", 'N', 3, 0}};
    std::map<qint64, QString> insurers;
    if (WorkArea* poj = session.area(QStringLiteral("POJ"))) {
        const int jcis = poj->fieldIndex(PojF::jcis), jnaz = poj->fieldIndex(PojF::jnaz);
        // Without both fields the map stays empty and the insurer's name is blank in the export.
        // When an insurer's number repeats, emplace keeps the first name.
        if (jcis >= 0 && jnaz >= 0)
            for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
                insurers.emplace(poj->value(jcis)->integer(), poj->value(jnaz)->text());
    }
    std::vector<std::vector<Value>> rows;
    for (bool more = in.goTop(); more && !in.eof(); more = in.skip(1))
        if (auto v = in.values())
            rows.push_back(*v);
    const int ccis = in.fieldIndex(u"CCIS");
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return a[ccis].integer() < b[ccis].integer(); });

    WorkArea* out = session.createCursor(QStringLiteral("PRAC_EXP"), fields);
    if (!out)
        return nullptr;
    // Finds the column by name for each value, so the input must have all the columns named below.
    auto from = [&](const std::vector<Value>& r, const char* name) { return r[in.fieldIndex(QString::fromLatin1(name))]; };
    for (const auto& r : rows) {
        const int cpom = int(from(r, "CPOM").integer());
        const bool small = from(r, "M_ROZSAH").logical();
        const auto insurer = insurers.find(from(r, "CPOJ").integer());
        // The order has to follow the field list exactly, as values are stored by position. Texts
        // made here are cut to their column widths, POMER to 15 and POJIST to 20 characters, and
        // an insurer not found in POJ gives an empty name. PROHL is ANO when CZDAN is 0, otherwise
        // NE.
        const Value values[] = {from(r, "CCIS"), from(r, "CPRI"), from(r, "CJME"), from(r, "CTITL"), from(r, "CZAR"),
                                from(r, "CNAR"), from(r, "CRODC"), from(r, "CULI"), from(r, "CULIC"), from(r, "CPSC"),
                                from(r, "COBE"), from(r, "EMAIL"), from(r, "CTEL"), from(r, "CHODD"), from(r, "CDATZ"),
                                from(r, "CDATK"), from(r, "CPOM"), Value(small), Value(dpom(cpom, small).left(15)),
                                from(r, "CPOJ"), Value(insurer == insurers.end() ? QString() : insurer->second.left(20)),
                                Value(from(r, "CZDAN").integer() == 0 ? QStringLiteral("ANO") : QStringLiteral("NE")),
                                from(r, "POHSL_DO"), from(r, "CNAKL"), from(r, "CSTR")};
        FieldValues fv;
        for (int i = 0; i < int(std::size(values)); ++i)
            fv.emplace_back(i, values[i]);
        out->append(fv);
    }
    out->goTop();
    return out;
}

bool printEmployees(AppState& app, DataSession& session, const EmployeeFilter& f)
{
    const int previous = session.currentSlot();
    WorkArea* sel = selectEmployees(session, f);
    if (!sel)
        return false;
    WorkArea* poj = session.area(QStringLiteral("POJ"));
    // The relation needs POJ ordered by the insurer's number. Without POJ or that order the list
    // is still printed, just unrelated.
    if (poj && poj->setOrder(QStringLiteral("JCIS")))
        sel->setRelation(QStringLiteral("CPOJ"), *poj);
    return printList(app, session, *sel, employeeListLayout(f), QStringLiteral("txpodm"), Value(txpodm(f)), previous);
}

CopyToXlsResult exportEmployees(AppState& app, DataSession& session, const EmployeeFilter& f, const QString& file)
{
    const int previous = session.currentSlot();
    WorkArea* sel = selectEmployees(session, f);
    WorkArea* exp = sel ? buildEmployeeExport(session, *sel) : nullptr;
    CopyToXlsResult result;
    if (exp) {
        // copytoxls is given no area, so the export set is made the current one first.
        session.select(exp->slot());
        result = copytoxls(app, file);
    }
    // Reached after a failure too, so a PRAC0P whose export set could not be made does not stay
    // open. The caller then gets a default result.
    app.vq->closeReported(session, QStringLiteral("PRAC_EXP"), QStringLiteral("EXPORT"));
    app.vq->closeReported(session, QStringLiteral("PRAC0P"), QStringLiteral("EXPORT"));
    session.select(previous);
    return result;
}

}  // namespace dufo::employees
