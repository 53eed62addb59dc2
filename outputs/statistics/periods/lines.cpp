// The wage costs of a closed interval per production line: each stored row under the line and
// centres of its own period's snapshot, with the four user columns of a saved report setting.
#include "outputs/statistics/periods/periods.h"
#include "outputs/statistics/periods/periods_common.h"

#include "outputs/linecosts/nakl_linek.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"

#include <array>
#include <map>

namespace dufo::outputs {

using namespace periods;

namespace {

// The amounts of a line in the order of NAKLS; SOCPOJ_S (the employer's insurance discount) has
// no source over closed periods and stays 0 for the shared layout.
constexpr const char* kCastky[] = {"HRUBA", "SOCPOJ", "SOCPOJ_S", "ZDRPOJ", "SHRUBA", "CISTA", "KC1", "KC2", "KC3", "KC4"};
// Indexes into Linka::kc that must stay in step with kCastky, because the output row is filled by
// position. Kc1 is 6, so Pocet is 10, the number of names above.
enum Castka { Hruba, Socpoj, SocpojS, Zdrpoj, Shruba, Cista, Kc1, Pocet = Kc1 + 4 };

// Running sums of one line. pocet counts the rows of component -5, not distinct employees, so
// someone with such a row in three periods counts three times.
struct Linka {
    qint64 pocet = 0;
    Decimal hodiny;
    std::array<Decimal, Pocet> kc{};
};

}  // namespace

// Sums the stored rows by line in one pass, then writes one NAKLS row for each line met. Lines
// without stored rows do not appear.
bool nakl_linek(statis& st, bool exportXls)
{
    if (!zacni(st, exportXls))
        return false;
    statis::InSession in(st);
    st.cekej();
    const SestavaColumns columns = sestavaColumns(st.session, st.id_sestava);
    if (!snimekObdobi(st, st.obd2))
        return false;
    const QHash<qint64, Snimek> oprac = snimky(st.session, QStringLiteral("OPRAC"), st.obd1, st.obd2);
    const QHash<qint64, Snimek> prac = snimky(st.session, QStringLiteral("PRAC"));
    std::map<int, Linka> lines;
    ulozene(st.session, st.obd1, st.obd2, [&](const Ulozeny& w) {
        int linka = 0;
        if (const auto o = oprac.constFind(snimekKey(w.dobd, w.dprac)); o != oprac.constEnd())
            linka = o->clinky;
        if (linka == 0)
            if (const auto p = prac.constFind(w.dprac); p != prac.constEnd())
                linka = p->clinky;
        // The entry is created before the component is looked at, so a line whose rows match no
        // case still gets an output row of zeros.
        Linka& l = lines[linka];
        switch (w.dslm) {
        // 400, 500 and 510 also build up SHRUBA: 30000, 7440 and 2700 give 40140. Component 600
        // goes to CISTA alone.
        case 400:
            l.kc[Hruba] += w.dcastka;
            l.kc[Shruba] += w.dcastka;
            break;
        case 500:
            l.kc[Socpoj] += w.dcastka;
            l.kc[Shruba] += w.dcastka;
            break;
        case 510:
            l.kc[Zdrpoj] += w.dcastka;
            l.kc[Shruba] += w.dcastka;
            break;
        case 600: l.kc[Cista] += w.dcastka; break;
        case -5:
            l.pocet += 1;
            l.hodiny += w.dhod;
            break;
        default: break;
        }
        // The user columns are independent of the switch. A component found in two lists is added
        // to both columns, and it may also have counted in a fixed one.
        for (size_t c = 0; c < 4; ++c)
            if (!columns.lists[c].isEmpty() && columns.lists[c].contains(w.dslm))
                l.kc[Kc1 + c] += w.dcastka;
    });

    QList<FieldDef> fields{{QStringLiteral("CLINKY"), 'N', 4, 0}, {QStringLiteral("POCET"), 'N', 5, 0},
                           {QStringLiteral("HODINY"), 'N', 12, 2}};
    for (const char* c : kCastky)
        fields << FieldDef{QString::fromLatin1(c), 'N', 13, 2};
    fields << FieldDef{QStringLiteral("NAZLINKY"), 'C', 30, 0};
    WorkArea* nakls = vytvor(st, QStringLiteral("NAKLS"), fields);
    if (!nakls) {
        st.hotovo();
        return false;
    }
    QHash<int, QString> names;
    if (WorkArea* linky = st.session.area(QStringLiteral("LINKY")))
        for (bool more = linky->goTop(); more && !linky->eof(); more = linky->skip(1)) {
            const int cislo = int(linky->value(u"CISLO").value_or(Value()).integer());
            if (!names.contains(cislo))
                names.insert(cislo, linky->value(u"NAZEV").value_or(Value()).text().trimmed());
        }
    // Amounts start at field 3: i = 0 fills HRUBA and i = 9 fills KC4 in field 12, which leaves
    // field 13 (3 + Pocet) for the name. A change to the field list above must keep these
    // positions.
    for (const auto& [linka, l] : lines) {
        FieldValues row{{0, Value(Decimal(linka))}, {1, Value(Decimal(l.pocet))}, {2, Value(l.hodiny)}};
        for (int i = 0; i < Pocet; ++i)
            row.push_back({3 + i, Value(l.kc[size_t(i)])});
        row.push_back({3 + Pocet, Value(names.value(linka))});
        nakls->append(row);
    }
    auto vars = st.variables();
    vars->set(QStringLiteral("qobd1"), Value(Decimal(st.obd1)));
    vars->set(QStringLiteral("qobd2"), Value(Decimal(st.obd2)));
    vars->set(QStringLiteral("lcNADPIS"), Value(QStringLiteral("SKUTEČNOST")));
    // Sets the two heading parts of the user columns as nazsl1a, nazsl1b up to nazsl4b.
    for (int i = 0; i < 4; ++i) {
        const QString n = QStringLiteral("nazsl") + QString::number(i + 1);
        vars->set(n + u'a', Value(columns.nadpisA[size_t(i)]));
        vars->set(n + u'b', Value(columns.nadpisB[size_t(i)]));
    }
    return vydej(st, exportXls, QStringLiteral("NAKLS"), QStringLiteral("rvykstr"), std::move(vars));
}

}  // namespace dufo::outputs
