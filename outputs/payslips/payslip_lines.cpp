/*
 * Turns the rows of VYPLATY into lines for print, mail or a spreadsheet, and fills the cursor POM
 * that layouts and the export read. payslipLines takes PRAC0 and SLM into memory and walks
 * VYPLATY; removeForPrint, keepEmployees and prepareExport then change just the rows in memory.
 * makePom writes the printable rows to POM and relates it to the open tables, and refillPom reuses
 * that cursor for other rows. makeOverview goes its own way: it sums VYPLATY per employee into a
 * POM of another shape. Both builders close an existing POM first, because they share the name.
 */
#include "outputs/payslips/payslip_lines.h"

#include "monthly/mesdata/payslip.h"
#include "outputs/panel/tiskv.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/index/collation.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/slm.h"
#include "records/vyplaty.h"
#include "routines/texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHash>

#include <algorithm>

namespace dufo::outputs {

using PracF = rec::PRAC::F;
using SlmF = rec::SLM::F;
using VypF = rec::VYPLATY::F;

namespace {

// The part of a PRAC0 record that the lines need, copied out so that rows can be matched by number
// without moving PRAC0 again.
struct Employee {
    qint64 ccis = 0;
    qint64 cstr = 0;
    qint64 cpoj = 0;
    QString cpri, cjme;
    bool mail = false;
};

// PRAC0 read once: number to his record.
QHash<qint64, Employee> employeesOf(DataSession& s)
{
    QHash<qint64, Employee> out;
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    if (!prac0)
        return out;
    // The walk moves the record pointer, which belongs to the open area and not to this function;
    // it is put back after the loop.
    const qint64 at = prac0->recno();
    for (bool more = prac0->goTop(); more && !prac0->eof(); more = prac0->skip(1)) {
        Employee e;
        e.ccis = rec::get(*prac0, PracF::ccis).toInt64();
        e.cstr = rec::get(*prac0, PracF::cstr).toInt64();
        e.cpoj = rec::get(*prac0, PracF::cpoj).toInt64();
        e.cpri = rec::get(*prac0, PracF::cpri).trimmed();
        e.cjme = rec::get(*prac0, PracF::cjme).trimmed();
        // Both the mark and a non-blank address are needed. An employee marked for mail whose
        // address holds just blanks counts as not mailed and so stays in the print.
        e.mail = rec::get(*prac0, PracF::pasky_eml)
            && !rec::get(*prac0, PracF::email).trimmed().isEmpty();
        // With two records of the same number the later one replaces the earlier.
        out.insert(e.ccis, e);
    }
    prac0->go(at);
    return out;
}

// Czech alphabetical order of names (keys made once per name).
class NameOrder {
public:
    int compare(const QString& a, const QString& b)
    {
        const QByteArray& x = key(a);
        const QByteArray& y = key(b);
        return x == y ? 0 : (x < y ? -1 : 1);
    }

private:
    const QByteArray& key(const QString& text)
    {
        // The key is made from the trimmed text but kept under the text as given, so "Novak" and
        // "Novak " take two entries with equal keys.
        auto it = keys_.find(text);
        if (it == keys_.end())
            it = keys_.insert(text, Collation::czech().sortKey(text.trimmed()));
        return *it;
    }
    QHash<QString, QByteArray> keys_;
};

// Compares by whole numbers, key after key, and the first difference decides. With the keys DSTR,
// DPRAC the rows (3, 20) and (5, 10) order by 3 < 5, and DPRAC is not looked at. The result is 0
// when no key differs.
int compareRows(const FieldRow& a, const FieldRow& b, std::initializer_list<QStringView> keys)
{
    for (QStringView k : keys) {
        const qint64 x = a.integer(k), y = b.integer(k);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// Links POM to a lookup table by an index tag. A table that is not open is passed over, so POM is
// still usable but has no relation to it. The order is set before the relation because the
// expression's value is looked up in the child's current order.
void relate(DataSession& s, WorkArea& pom, const char16_t* expression, const QString& alias, const QString& tag)
{
    WorkArea* child = s.area(alias);
    if (!child)
        return;
    child->setOrder(tag);
    pom.setRelation(QString::fromUtf16(expression), *child);
}

}  // namespace

// The component is read from DSLM. A line with component 0 stays in the rows, where the employee
// still counts, but never reaches a payslip.
bool PayslipLines::printable(const FieldRow& row) const
{
    const qint64 c = row.integer(VypF::dslm);
    return c > 0 && !notPrinted.contains(int(c));
}

// The set answers whether a number was seen, the list keeps the order. Rows of employees 7, 3, 7
// give 7, 3, so the result follows the panel's sort and not the numbers.
QList<qint64> PayslipLines::employees() const
{
    QList<qint64> out;
    QSet<qint64> seen;
    for (const FieldRow& r : rows) {
        const qint64 e = r.integer(VypF::dprac);
        if (!seen.contains(e)) {
            seen.insert(e);
            out << e;
        }
    }
    return out;
}

// Also writes to VYPLATY: rows whose centre or insurer differ from PRAC0 are corrected in the
// table, not just in the copy returned.
std::optional<PayslipLines> payslipLines(tiskv& panel)
{
    DataSession& s = panel.session;
    WorkArea* vyplaty = s.area(QStringLiteral("VYPLATY"));
    if (!vyplaty)
        return std::nullopt;
    const QHash<qint64, Employee> staff = employeesOf(s);

    PayslipLines out;
    if (WorkArea* slm = s.area(QStringLiteral("SLM"))) {
        // SLM is shared with the rest of the session, so its record is remembered and restored as
        // with PRAC0.
        const qint64 at = slm->recno();
        for (bool more = slm->goTop(); more && !slm->eof(); more = slm->skip(1))
            if (rec::get(*slm, SlmF::lnetisk))
                out.notPrinted.insert(int(rec::get(*slm, SlmF::lcis).toInt64()));
        slm->go(at);
    }
    // The added fields must carry the names set on each row further down, since POM is created
    // from this list and filled from those rows.
    out.fields = vyplaty->fields();
    out.fields << FieldDef{QStringLiteral("SKUP"), 'N', 1, 0} << FieldDef{QStringLiteral("DTISK"), 'L', 1, 0}
               << FieldDef{QStringLiteral("PJMENO"), 'C', 30, 0} << FieldDef{QStringLiteral("DNAZ"), 'C', 30, 0}
               << FieldDef{QStringLiteral("TRIDIT"), 'N', 5, 0} << FieldDef{QStringLiteral("NSTRANA"), 'N', 3, 0};

    // Sorts 3 and 4 begin with the centre. NSTRANA then holds the centre, and 0 under the other
    // sorts, so its value changes just where the centre does.
    const bool byCentre = panel.trideni == 3 || panel.trideni == 4;
    for (bool more = vyplaty->goTop(); more && !vyplaty->eof(); more = vyplaty->skip(1)) {
        FieldRow r = rowOf(*vyplaty);
        const qint64 who = r.integer(VypF::dprac);
        const auto e = staff.constFind(who);
        const qint64 dstr = e == staff.constEnd() ? 0 : e->cstr;
        const qint64 dpoj = e == staff.constEnd() ? 0 : e->cpoj;
        // Runs before the range test, so rows outside the range are corrected too. With DSTR 3 in
        // the row and 5 in PRAC0, both the table and r get 5, and the filter below sees 5. Rows
        // that already agree cause no write.
        if (r.integer(VypF::dstr) != dstr || r.integer(VypF::dpoj) != dpoj) {
            vyplaty->replace(VypF::dstr, Value(dstr));
            vyplaty->replace(VypF::dpoj, Value(dpoj));
            r.set(VypF::dstr, Value(dstr));
            r.set(VypF::dpoj, Value(dpoj));
        }
        // A qstr of 0 takes every centre. An employee missing from PRAC0 has centre 0, so he is
        // left out as soon as one centre is chosen.
        if (who < panel.prac1 || who > panel.prac2 || (panel.qstr != 0 && dstr != panel.qstr))
            continue;
        const int c = int(r.integer(VypF::dslm));
        r.with(u"SKUP", Value(qint64(mesdata::payslipGroup(c))))
            .with(u"DTISK", Value(true))
            .with(u"PJMENO", Value(QString()))
            .with(u"DNAZ", Value(QString()))
            .with(u"TRIDIT", Value(qint64(0)))
            .with(u"NSTRANA", Value(byCentre ? dstr : qint64(0)));
        out.rows.push_back(std::move(r));
    }

    // DSLM is the last key in each case, so an employee's lines come by component number. Sorts 2
    // and 4 use PORADI from the rows; an unknown sort falls back to employee number.
    auto order = [&panel](const FieldRow& a, const FieldRow& b) {
        switch (panel.trideni) {
        case 2: return compareRows(a, b, {VypF::poradi, VypF::dprac, VypF::dslm}) < 0;
        case 3: return compareRows(a, b, {VypF::dstr, VypF::dprac, VypF::dslm}) < 0;
        case 4: return compareRows(a, b, {VypF::dstr, VypF::poradi, VypF::dprac, VypF::dslm}) < 0;
        default: return compareRows(a, b, {VypF::dprac, VypF::dslm}) < 0;
        }
    };
    // Stable, so lines that agree in all the keys, such as two of the same component, keep their
    // order from VYPLATY.
    std::stable_sort(out.rows.begin(), out.rows.end(), order);
    return out;
}

// Gathers the numbers to drop first and erases once at the end, because both rules remove whole
// employees and not single lines.
void removeForPrint(tiskv& panel, PayslipLines& lines)
{
    QSet<qint64> drop;
    if (panel.tisk_bez_eml) {
        const QHash<qint64, Employee> staff = employeesOf(panel.session);
        for (const Employee& e : staff)
            if (e.mail)
                drop.insert(e.ccis);
    }
    // Needs two passes, as one line with content saves all the others. An employee with components
    // 0 and 400 is dropped; one with 400 and 590 stays with both lines.
    if (panel.bez_prazdnych) {
        QSet<qint64> withContent;
        for (const FieldRow& r : lines.rows) {
            const qint64 c = r.integer(VypF::dslm);
            if (c > 0 && c != 400)
                withContent.insert(r.integer(VypF::dprac));
        }
        for (const FieldRow& r : lines.rows)
            if (!withContent.contains(r.integer(VypF::dprac)))
                drop.insert(r.integer(VypF::dprac));
    }
    if (drop.isEmpty())
        return;
    std::erase_if(lines.rows, [&drop](const FieldRow& r) { return drop.contains(r.integer(VypF::dprac)); });
}

void keepEmployees(PayslipLines& lines, const QSet<qint64>& employees)
{
    std::erase_if(lines.rows, [&employees](const FieldRow& r) { return !employees.contains(r.integer(VypF::dprac)); });
}

// The `only` filter comes on top of printable(). A number that no line has gives an empty POM with
// its relations in place, which the mailing uses as a starting point for refillPom.
WorkArea* makePom(tiskv& panel, const PayslipLines& lines, std::optional<qint64> only)
{
    DataSession& s = panel.session;
    // The name POM is reused by every print and export here, so the earlier cursor has to be
    // closed before a new one is made.
    if (!panel.app.vq->closeReported(s, QStringLiteral("POM"), QStringLiteral("TISKV")))
        return nullptr;
    WorkArea* pom = s.createCursor(QStringLiteral("POM"), lines.fields);
    if (!pom)
        return nullptr;
    for (const FieldRow& r : lines.rows)
        if (lines.printable(r) && (!only || r.integer(VypF::dprac) == *only))
            if (!appendRow(*pom, r))
                return nullptr;
    // Related after the rows are in, and followed by goTop, so that the cursor stands on the first
    // line when a layout starts reading.
    relate(s, *pom, u"DSTR", QStringLiteral("STR"), QStringLiteral("SCIS"));
    relate(s, *pom, u"DSLM", QStringLiteral("SLM"), QStringLiteral("LCIS"));
    relate(s, *pom, u"DPRAC", QStringLiteral("PRAC0"), QStringLiteral("CCIS"));
    relate(s, *pom, u"DPOJ", QStringLiteral("POJ"), QStringLiteral("JCIS"));
    pom->goTop();
    s.select(QStringLiteral("POM"));
    return pom;
}

// Takes indexes into lines.rows, so the rows must not be sorted or erased between building the
// indexes and this call. It does not test printable() itself; the caller passes indexes already
// filtered. The relations are not set again, because the cursor is emptied and not replaced.
bool refillPom(WorkArea& pom, const PayslipLines& lines, const std::vector<int>& rows)
{
    if (!pom.table().zap())
        return false;
    for (const int i : rows)
        if (!appendRow(pom, lines.rows[size_t(i)]))
            return false;
    pom.goTop();
    return true;
}

// Fills the two text columns first and sorts afterwards, since the sort compares the PJMENO
// written here.
void prepareExport(tiskv& panel, PayslipLines& lines)
{
    DataSession& s = panel.session;
    const QHash<qint64, Employee> staff = employeesOf(s);
    QHash<int, QString> names;
    if (WorkArea* slm = s.area(QStringLiteral("SLM"))) {
        const qint64 at = slm->recno();
        for (bool more = slm->goTop(); more && !slm->eof(); more = slm->skip(1))
            names.insert(int(rec::get(*slm, SlmF::lcis).toInt64()), rec::get(*slm, SlmF::lnaz));
        slm->go(at);
    }
    for (FieldRow& r : lines.rows) {
        const auto e = staff.constFind(r.integer(u"DPRAC"));
        if (e != staff.constEnd())
            r.set(u"PJMENO", Value((e->cpri + QLatin1Char(' ') + e->cjme).left(30)));
        const int c = int(r.integer(u"DSLM"));
        const auto n = names.constFind(c);
        // Cut to 30 characters, the width of the DNAZ field in payslipLines; PJMENO is cut the
        // same way.
        r.set(u"DNAZ", Value((n != names.constEnd() ? *n : nazevsl(c)).left(30)));
    }
    NameOrder people;
    auto byName = [&people](const FieldRow& a, const FieldRow& b) {
        return people.compare(a.text(u"PJMENO"), b.text(u"PJMENO"));
    };
    // Differs from the print's sort: 2 and 4 go by name here and not by PORADI. Under 4 the keys
    // are centre, name, employee number, component, so two people of the same name in one centre
    // do not have their lines mixed.
    auto order = [&](const FieldRow& a, const FieldRow& b) {
        int c = 0;
        if (panel.trideni == 3 || panel.trideni == 4)
            c = compareRows(a, b, {VypF::dstr});
        if (c == 0 && (panel.trideni == 2 || panel.trideni == 4))
            c = byName(a, b);
        if (c == 0)
            c = compareRows(a, b, {VypF::dprac, VypF::dslm});
        return c < 0;
    };
    std::stable_sort(lines.rows.begin(), lines.rows.end(), order);
}

// These names are matched against the fields of PayslipLines, and a name without a match gives no
// column. Their order is the order of columns in the spreadsheet.
QStringList exportColumns()
{
    return {QStringLiteral("DPRAC"), QStringLiteral("PJMENO"), QStringLiteral("DSTR"), QStringLiteral("DNAKL"),
            QStringLiteral("DPOJ"),  QStringLiteral("DSLM"),   QStringLiteral("DNAZ"), QStringLiteral("DATOD"),
            QStringLiteral("DATDO"), QStringLiteral("DDNU"),   QStringLiteral("DHOD"), QStringLiteral("DPROC"),
            QStringLiteral("DCENA"), QStringLiteral("DCASTKA")};
}

// The position in this list is the column: component 459 at index 1 is summed in sums[1] and
// written to field 4. The list is not in number order (596 stands after 651), so it is searched
// and not bisected.
const QList<int>& overviewComponents()
{
    static const QList<int> all{400, 459, 490, 497, 498, 550, 551, 560, 579, 580, 590, 600, 641, 651, 596, 900};
    return all;
}

// Works straight from VYPLATY and does not use payslipLines, so DSTR and DPOJ are not corrected
// here, and SLM's mark against printing has no effect on the sums.
WorkArea* makeOverview(tiskv& panel)
{
    DataSession& s = panel.session;
    WorkArea* vyplaty = s.area(QStringLiteral("VYPLATY"));
    if (!vyplaty)
        return nullptr;
    const QHash<qint64, Employee> staff = employeesOf(s);
    struct Line {
        qint64 ccis = 0;
        QString cnaz;
        qint64 cstr = 0;
        std::vector<Decimal> sums;
    };
    const QList<int>& components = overviewComponents();
    std::vector<Line> lines;
    QHash<qint64, int> lineOf;
    QSet<qint64> skipped;
    for (bool more = vyplaty->goTop(); more && !vyplaty->eof(); more = vyplaty->skip(1)) {
        const qint64 who = rec::get(*vyplaty, VypF::dprac).toInt64();
        // An employee refused for his centre is remembered in skipped, so his other rows are
        // passed over without looking him up again.
        if (who < panel.prac1 || who > panel.prac2 || skipped.contains(who))
            continue;
        auto at = lineOf.constFind(who);
        if (at == lineOf.constEnd()) {
            Line l;
            l.ccis = who;
            l.sums.resize(size_t(components.size()));
            const auto e = staff.constFind(who);
            if (e != staff.constEnd()) {
                // The centre is tested just for an employee found in PRAC0. One who is missing
                // there keeps a line with a blank name and centre 0, whatever centre is chosen.
                if (panel.qstr != 0 && e->cstr != panel.qstr) {
                    skipped.insert(who);
                    continue;
                }
                l.cnaz = (e->cpri + QLatin1Char(' ') + e->cjme).left(30);
                l.cstr = e->cstr;
            }
            // lineOf holds positions in lines, which stay right while lines are only appended.
            // After the sort below they no longer fit and are not used.
            at = lineOf.insert(who, int(lines.size()));
            lines.push_back(std::move(l));
        }
        // A component outside the list adds nothing, but its row has already made the employee's
        // line, so he can appear with zeros throughout.
        const qsizetype col = components.indexOf(int(rec::get(*vyplaty, VypF::dslm).toInt64()));
        if (col >= 0)
            lines[size_t(*at)].sums[size_t(col)] += rec::get(*vyplaty, VypF::dcastka);
    }
    NameOrder names;
    auto order = [&](const Line& a, const Line& b) {
        int c = 0;
        if (panel.trideni == 3 || panel.trideni == 4)
            c = a.cstr == b.cstr ? 0 : (a.cstr < b.cstr ? -1 : 1);
        if (c == 0 && (panel.trideni == 2 || panel.trideni == 4))
            c = names.compare(a.cnaz, b.cnaz);
        if (c == 0)
            c = a.ccis == b.ccis ? 0 : (a.ccis < b.ccis ? -1 : 1);
        return c < 0;
    };
    std::stable_sort(lines.begin(), lines.end(), order);

    QList<FieldDef> fields{{QStringLiteral("CCIS"), 'N', 10, 0}, {QStringLiteral("CNAZ"), 'C', 30, 0},
                           {QStringLiteral("CSTR"), 'N', 3, 0}};
    // The number is padded to three digits, so component 400 gives S400.
    for (const int c : components)
        fields.push_back({QStringLiteral("S%1").arg(c, 3, 10, QLatin1Char('0')), 'N', 12, 2});
    if (!panel.app.vq->closeReported(s, QStringLiteral("POM"), QStringLiteral("TISKV")))
        return nullptr;
    WorkArea* pom = s.createCursor(QStringLiteral("POM"), fields);
    if (!pom)
        return nullptr;
    for (const Line& l : lines) {
        FieldValues v{{0, Value(l.ccis)}, {1, Value(l.cnaz)}, {2, Value(l.cstr)}};
        // Fields 0 to 2 are the number, name and centre, so the sum at index i belongs to field 3
        // + i, as the fields were declared.
        for (size_t i = 0; i < l.sums.size(); ++i)
            v.push_back({int(3 + i), Value(l.sums[i])});
        if (!pom->append(v))
            return nullptr;
    }
    pom->goTop();
    s.select(QStringLiteral("POM"));
    return pom;
}

}  // namespace dufo::outputs
