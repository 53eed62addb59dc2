// The posting report of one period.
#include "outputs/posting/posting_report.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace dufo::outputs {

// A table that is not open counts as no reduction, not as an error.
bool reducedEmployerBase(DataSession& session, int period)
{
    WorkArea* slevy = session.area(QStringLiteral("SLEVY_SP"));
    if (!slevy)
        return false;
    Table& t = slevy->table();
    const FieldSet f(t, {"OBDOBI"});
    bool found = false;
    scanRows(t, [&](std::uint32_t, const RecordView& r) {
        if (r.integer(f[0]) == period)
            found = true;
    });
    return found;
}

QStringList postingNotices(DataSession& session, int period)
{
    QStringList out;
    if (reducedEmployerBase(session, period))
        out << QStringLiteral("Uplatňujete snížení vyměřovacího zakl. zaměstnavatele (Antivirus C), zaučtování SP z "
                              "nákladu je potřeba ručně opravit podle slevy !");
    // Both bounds belong to the range: 202103 and 202202 give the message, 202102 and 202203 do
    // not. It depends on the period alone, not on any data.
    if (period >= 202103 && period <= 202202)
        out << QStringLiteral("Uplatňujete-li u pracovníků Kompenzaci-IZOLAČKA, prosím zkontrolujte výši SP,případně si "
                              "nastavte správné zaučtovaní SP a komp. bonusu!");
    return out;
}

// Reads UCTOP into memory, sorts the lines, adds up neighbours with the same key and writes the
// sums to POMU. UCTOP itself is not changed.
WorkArea* buildPostingReport(DataSession& session)
{
    WorkArea* uctop = session.area(QStringLiteral("UCTOP"));
    if (!uctop) {
        session.setError(QStringLiteral("Není otevřen UCTOP"));
        return nullptr;
    }
    // One ledger line, and later one sum: the first four fields are the key, `md` and `dal` the
    // two amounts added up.
    struct Line {
        QString pozn;
        qint64 poradi = 0, ucet = 0, str = 0;
        Decimal md, dal;
    };
    std::vector<Line> lines;
    {
        Table& t = uctop->table();
        const FieldSet f(t, {"POZN", "PORADI", "UCET", "STR", "MD", "DAL"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            // The values follow the order of the names in the FieldSet above, which is also the
            // order of the members of Line; change all three together.
            lines.push_back({r.text(f[0]).trimmed(), r.integer(f[1]), r.integer(f[2]), r.integer(f[3]), r.num(f[4]),
                             r.num(f[5])});
        });
    }
    // The order serves twice: it is the order of the printed rows, and it brings lines with the
    // same key together for the summing below. The note is compared by the session's text rules,
    // the other keys as numbers.
    std::stable_sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
        if (const int c = session.compareText(a.pozn, b.pozn, true); c != 0)
            return c < 0;
        if (a.poradi != b.poradi)
            return a.poradi < b.poradi;
        if (a.ucet != b.ucet)
            return a.ucet < b.ucet;
        return a.str < b.str;
    });
    std::vector<Line> sums;
    for (const Line& l : lines) {
        // Looks back at the last sum only, hence the sort. Two neighbours with the same key and
        // `md` 10 and 20 end as one row with `md` 30; a line that differs in any of the four keys
        // opens a new sum.
        if (!sums.empty()) {
            Line& s = sums.back();
            if (s.pozn == l.pozn && s.poradi == l.poradi && s.ucet == l.ucet && s.str == l.str) {
                s.md += l.md;
                s.dal += l.dal;
                continue;
            }
        }
        sums.push_back(l);
    }

    // The columns are filled by position below, 0 for POZN up to 5 for DAL, so a column added in
    // the middle shifts the numbers there.
    WorkArea* pomu = session.createCursor(
        QStringLiteral("POMU"),
        {{QStringLiteral("POZN"), 'C', 40, 0}, {QStringLiteral("PORADI"), 'N', 1, 0}, {QStringLiteral("UCET"), 'N', 8, 0},
         {QStringLiteral("STR"), 'N', 3, 0}, {QStringLiteral("MD"), 'N', 14, 2}, {QStringLiteral("DAL"), 'N', 14, 2}});
    if (!pomu)
        return nullptr;
    RecordBuilder b(pomu->table());
    for (const Line& s : sums) {
        b.start();
        b.set(0, Value(s.pozn));
        b.setNumber(1, Decimal(s.poradi));
        b.setNumber(2, Decimal(s.ucet));
        b.setNumber(3, Decimal(s.str));
        b.setNumber(4, s.md);
        b.setNumber(5, s.dal);
        if (!b.append()) {
            session.setError(pomu->table().lastError());
            static_cast<void>(session.close(QStringLiteral("POMU")));  // discarded rows; the error above is the one to tell
            return nullptr;
        }
    }
    if (!pomu->table().flush()) {
        session.setError(pomu->table().lastError());
        return nullptr;
    }
    // Without STR or its SCIS tag the report is still built, just without the link to the centre.
    if (WorkArea* str = session.area(QStringLiteral("STR")); str && str->setOrder(QStringLiteral("SCIS")))
        pomu->setRelation(QStringLiteral("STR"), *str);
    pomu->goTop();
    session.select(pomu->slot());
    return pomu;
}

}  // namespace dufo::outputs
