// The wage costs per production line.
#include "outputs/linecosts/nakl_linek.h"

#include "outputs/panel/tiskv.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <map>

namespace dufo::outputs {

namespace {

// A value that cannot be read becomes an empty Value, so callers need no check of their own for a
// column that is not there.
Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }
qint64 whole(WorkArea& a, QStringView name) { return field(a, name).integer(); }

// The amounts of a working row and of a line, in the order of NAKLS.
constexpr const char16_t* kAmounts[] = {u"HRUBA", u"SOCPOJ", u"SOCPOJ_S", u"ZDRPOJ", u"SHRUBA",
                                        u"CISTA", u"KC1",    u"KC2",      u"KC3",    u"KC4"};
// These are indexes into kAmounts and Sums::kc, so their order has to follow that array. Kc1 is 6,
// the first of the four user columns, and the other three are reached as Kc1 + c.
enum Amount { Hruba, Socpoj, SocpojS, Zdrpoj, Shruba, Cista, Kc1 };
constexpr int kAmountCount = 10;

// Serves both as the share of a single computed row and as the running total of a line.
struct Sums {
    qint64 pocet = 0;
    Decimal hodiny;
    std::array<Decimal, kAmountCount> kc{};
};

// Appends the ten amount columns to the given head, so amount i sits at head size + i: from 6 in
// NAKL1 and from 3 in NAKLS. The rows below are filled by these positions.
QList<FieldDef> amountFields(QList<FieldDef> head)
{
    for (const char16_t* a : kAmounts)
        head << FieldDef{QString::fromUtf16(a), 'N', 13, 2};
    return head;
}

// What one computed row adds to its working row.
Sums contribution(WorkArea& row, const SestavaColumns& columns)
{
    Sums s;
    const int slm = static_cast<int>(whole(row, u"DSLM"));
    const Decimal castka = field(row, u"DCASTKA").number();
    // A row carries one component, so at most one case applies, and SHRUBA gathers its total over
    // several rows. With 400 = 30000, 500 = 7000, 501 = 500 and 510 = 2700, the line gets 30000 +
    // 7000 - 500 + 2700 = 39200.
    switch (slm) {
    case 400:
        s.kc[Hruba] = castka;
        s.kc[Shruba] = castka;
        break;
    case 500:
        s.kc[Socpoj] = castka;
        s.kc[Shruba] = castka;
        break;
    // The discount is shown as a positive amount in its own column but lowers the total cost.
    case 501:
        s.kc[SocpojS] = castka;
        s.kc[Shruba] = Decimal(0) - castka;
        break;
    case 510:
        s.kc[Zdrpoj] = castka;
        s.kc[Shruba] = castka;
        break;
    case 600:
        s.kc[Cista] = castka;
        break;
    // Only this component counts the employee and brings the hours, so the other rows of the same
    // employee add neither.
    case -5:
        s.pocet = 1;
        s.hodiny = field(row, u"DHOD").number();
        break;
    default:
        break;
    }
    // Independent of the switch above: a component named in several lists goes into each of those
    // columns, and one such as 400 may appear here besides its fixed column. An empty list leaves
    // its column at 0.
    for (int c = 0; c < 4; ++c)
        if (!columns.lists[size_t(c)].isEmpty() && columns.lists[size_t(c)].contains(slm))
            s.kc[size_t(Kc1 + c)] = castka;
    return s;
}

}  // namespace

SestavaColumns sestavaColumns(DataSession& session, qint64 id)
{
    SestavaColumns c;
    WorkArea* nast = session.area(QStringLiteral("NAST_SEST"));
    if (id == 0 || !nast)
        return c;
    // Moves the record pointer of NAST_SEST and stops at the first row with the ID.
    for (bool more = nast->goTop(); more && !nast->eof(); more = nast->skip(1)) {
        if (whole(*nast, u"ID") != id)
            continue;
        // The column names are numbered from 1: for i = 0 the fields are CSL1, NSL1A and NSL1B.
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            c.lists[size_t(i)] = ComponentList::parse(field(*nast, QString(QStringLiteral("CSL") + n)).text());
            c.nadpisA[size_t(i)] = field(*nast, QString(QStringLiteral("NSL") + n + u'A')).text().trimmed();
            c.nadpisB[size_t(i)] = field(*nast, QString(QStringLiteral("NSL") + n + u'B')).text().trimmed();
        }
        break;
    }
    return c;
}

QString naklNadpis(int period, int currentPeriod)
{
    return period < currentPeriod ? QStringLiteral("SKUTEČNOST") : QStringLiteral("PŘEDBĚŽNĚ");
}

// Works in two passes: each row of VYPLATY becomes a row of NAKL1 with its line and amounts, then
// NAKL1 is summed by line and written to NAKLS. PRAC and LINKY are optional; without them the
// second lookup of the line or the line's name is left out.
bool nakl_linek_data(tiskv& panel, const SestavaColumns& columns)
{
    DataSession& s = panel.session;
    WorkArea* vyplaty = s.area(QStringLiteral("VYPLATY"));
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    if (!vyplaty || !prac0)
        return false;
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* linky = s.area(QStringLiteral("LINKY"));

    // The working rows: one per computed row, with its line, centres and employee.
    if (!panel.app.vq->closeReported(s, QStringLiteral("NAKL1"), QStringLiteral("TISKV")))
        return false;
    WorkArea* nakl1 = s.createCursor(QStringLiteral("NAKL1"),
                                     amountFields({{QStringLiteral("CLINKY"), 'N', 4, 0},
                                                   {QStringLiteral("CSTR"), 'N', 3, 0},
                                                   {QStringLiteral("CNAKL"), 'N', 3, 0},
                                                   {QStringLiteral("CCIS"), 'N', 10, 0},
                                                   {QStringLiteral("POCET"), 'N', 5, 0},
                                                   {QStringLiteral("HODINY"), 'N', 12, 2}}));
    if (!nakl1)
        return false;
    bool ok = true;
    for (bool more = vyplaty->goTop(); ok && more && !vyplaty->eof(); more = vyplaty->skip(1)) {
        const qint64 ccis = whole(*vyplaty, u"DPRAC");
        // The centres of the computed row itself are the fallback for an employee who is not in
        // PRAC0.
        qint64 linka = 0, cstr = whole(*vyplaty, u"DSTR"), cnakl = whole(*vyplaty, u"DNAKL");
        if (seekInTag(*prac0, QStringLiteral("CCIS"), Value(Decimal(ccis)))) {
            linka = whole(*prac0, u"CLINKY");
            cstr = whole(*prac0, u"CSTR");
            cnakl = whole(*prac0, u"CNAKL");
        }
        if (linka == 0 && prac && seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(ccis))))
            linka = whole(*prac, u"CLINKY");
        const Sums add = contribution(*vyplaty, columns);
        FieldValues row{{0, Value(Decimal(linka))}, {1, Value(Decimal(cstr))},    {2, Value(Decimal(cnakl))},
                        {3, Value(Decimal(ccis))},  {4, Value(Decimal(add.pocet))}, {5, Value(add.hodiny)}};
        for (int i = 0; i < kAmountCount; ++i)
            row.push_back({6 + i, Value(add.kc[size_t(i)])});
        // A failed append ends the loop; ok is tested only after NAKL1 has been closed.
        ok = nakl1->append(row);
    }

    // Summed per line.
    std::map<qint64, Sums> lines;
    // The map keeps the lines in ascending number, which gives NAKLS its order without an index.
    for (bool more = ok && nakl1->goTop(); more && !nakl1->eof(); more = nakl1->skip(1)) {
        Sums& l = lines[whole(*nakl1, u"CLINKY")];
        l.pocet += whole(*nakl1, u"POCET");
        l.hodiny = l.hodiny + field(*nakl1, u"HODINY").number();
        for (int i = 0; i < kAmountCount; ++i)
            l.kc[size_t(i)] = l.kc[size_t(i)] + field(*nakl1, kAmounts[i]).number();
    }
    // The close comes before the test of ok, so that a failed pass does not leave NAKL1 open.
    if (!panel.app.vq->closeReported(s, QStringLiteral("NAKL1"), QStringLiteral("TISKV")) || !ok)
        return false;

    if (!panel.app.vq->closeReported(s, QStringLiteral("NAKLS"), QStringLiteral("TISKV")))
        return false;
    QList<FieldDef> fields = amountFields({{QStringLiteral("CLINKY"), 'N', 4, 0},
                                           {QStringLiteral("POCET"), 'N', 5, 0},
                                           {QStringLiteral("HODINY"), 'N', 12, 2}});
    // The name comes after the amounts, at position 3 + 10 = 13, so the amounts keep their offset
    // of 3.
    fields << FieldDef{QStringLiteral("NAZLINKY"), 'C', 30, 0};
    WorkArea* nakls = s.createCursor(QStringLiteral("NAKLS"), fields);
    if (!nakls)
        return false;
    for (const auto& [linka, sums] : lines) {
        QString nazev;
        // A line that is not in LINKY, such as 0, keeps its row with an empty name.
        if (linky && seekInTag(*linky, QStringLiteral("CISLO"), Value(Decimal(linka))))
            nazev = field(*linky, u"NAZEV").text().trimmed();
        FieldValues row{{0, Value(Decimal(linka))}, {1, Value(Decimal(sums.pocet))}, {2, Value(sums.hodiny)}};
        for (int i = 0; i < kAmountCount; ++i)
            row.push_back({3 + i, Value(sums.kc[size_t(i)])});
        row.push_back({3 + kAmountCount, Value(nazev)});
        if (!nakls->append(row))
            return false;
    }
    nakls->goTop();
    return true;
}

}  // namespace dufo::outputs
