/*
 * Gathers the contribution rows of a range of periods and employees, puts them into a temporary
 * cursor and prints it through one of two reports. usefiles() has to succeed first, since tisk()
 * looks up its four work areas in the session and gives up if one is absent. Init() sets the
 * starting ranges, which tisk() reads from the public fields at the moment it is called. Inside
 * tisk(), data flows from OPRAC and POJ into lookup tables, then from ROKDATA into sorted or
 * totalled rows, and from there into the cursor.
 */
#include "outputs/pension/dpp.h"

#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace dufo::outputs {

namespace {

const QString kWhere = QStringLiteral("FMDPP");
const QString kDpp = QStringLiteral("dpp");

// Name and insurer of an employee as they stood in one period, so a later change of insurer
// doesn't move older contributions.
struct Snapshot {
    QString jme;
    int poj = 0;
};

// One selected ROKDATA record; the fields besides values are kept apart for filtering, sorting and
// totalling.
struct Row {
    FieldValues values;  // the ROKDATA columns
    int dobd = 0;
    qint64 dprac = 0;
    Decimal dcastka;
    QString jme;
    int poj = 0;
    QString naz;
};

}  // namespace

bool fmdpp_logic::usefiles()
{
    for (const char* t : {"POJ", "DOD", "ROKDATA", "OPRAC"})
        if (!openTable(app_, QString::fromLatin1(t)))
            return false;
    app_.vq->session().area(QStringLiteral("POJ"))->setOrder(QStringLiteral("JCIS"));
    return true;
}

void fmdpp_logic::Init()
{
    const Period current(app_.obdobi.toInt());
    // In month 5 both bounds become month 4; in month 1 they stay at month 1, so the default never
    // reaches back into the previous year.
    obd1 = obd2 = current.month() > 1 ? current.previous().toInt() : current.toInt();
    prac1 = 1;
    prac2 = 9999999999LL;
    poj = 0;
}

// Moves the record pointer of POJ. A code that exists but lacks the JDPP flag gives nullopt just
// like an unknown one, and nazevPoj() turns both into an empty text.
std::optional<QString> fmdpp_logic::pojistovna(int code)
{
    WorkArea* p = app_.vq->session().area(QStringLiteral("POJ"));
    if (!p)
        return std::nullopt;
    // The seek is by JCIS, so the order is set again here in case something changed it after
    // usefiles().
    p->setOrder(QStringLiteral("JCIS"));
    if (!p->seek(Value(Decimal(code))) || !p->value(u"JDPP").value_or(Value(false)).logical())
        return std::nullopt;
    return p->value(u"JNAZ").value_or(Value()).text().trimmed();
}

QString fmdpp_logic::nazevPoj(int code)
{
    if (code == 0)
        return QStringLiteral("Všechny pojišťovny");
    return pojistovna(code).value_or(QString());
}

bool fmdpp_logic::tisk(bool celkem)
{
    // The message stays up until wait() gets an empty text, so every way out of this method from
    // here on must clear it.
    app_.vq->wait(QStringLiteral("Připravuji data ... "));
    DataSession& s = app_.vq->session();
    WorkArea* rokdata = s.area(QStringLiteral("ROKDATA"));
    WorkArea* oprac = s.area(QStringLiteral("OPRAC"));
    WorkArea* pojArea = s.area(QStringLiteral("POJ"));
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    if (!rokdata || !oprac || !pojArea || !dod) {
        app_.vq->wait(QString());
        return false;
    }
    dod->goTop();
    // Without a readable A_TRIDIT the rows are sorted by employee number.
    const bool byName = dod->value(u"A_TRIDIT").value_or(Value(false)).logical();

    // Employee numbers have at most ten digits, so the factor keeps the keys apart: period 7 with
    // employee 25 gives 70000000025. If a period holds an employee twice, the record read last
    // wins.
    QHash<qint64, Snapshot> snapshots;  // period * 10^10 + employee
    {
        Table& t = oprac->table();
        TableBatch reading(t, TableBatch::Kind::Read);
        const FieldSet f(t, {"COBDZ", "CCIS", "CPRI", "CJME", "CDPPPOJ"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            const int p = int(r.integer(f[0]));
            if (p < obd1 || p > obd2)
                return;
            snapshots.insert(qint64(p) * 10000000000LL + r.integer(f[1]),
                             {(r.text(f[2]).trimmed() + QLatin1Char(' ') + r.text(f[3]).trimmed()).left(40),
                              int(r.integer(f[4]))});
        });
    }
    // Takes in insurers without the JDPP flag too, so older rows still get their name.
    QHash<int, QString> names;
    for (bool on = pojArea->goTop(); on && !pojArea->eof(); on = pojArea->skip())
        names.insert(int(pojArea->value(u"JCIS").value_or(Value()).integer()),
                     pojArea->value(u"JNAZ").value_or(Value()).text().trimmed());

    Table& t = rokdata->table();
    const QList<FieldDef> columns = t.fields();
    std::vector<Row> rows;
    {
        TableBatch reading(t, TableBatch::Kind::Read);
        const FieldSet f(t, {"DOBD", "DPRAC", "DSLM", "DCASTKA"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            const int p = int(r.integer(f[0]));
            const qint64 prac = r.integer(f[1]);
            // If obd1 is greater than obd2, or prac1 than prac2, nothing passes and the report
            // runs over an empty cursor.
            if (p < obd1 || p > obd2 || r.integer(f[2]) != 460 || prac < prac1 || prac > prac2)
                return;
            Row row;
            row.dobd = p;
            row.dprac = prac;
            row.dcastka = r.num(f[3]);
            const auto snap = snapshots.constFind(qint64(p) * 10000000000LL + prac);
            // A row without a snapshot keeps insurer 0 and empty names: it is printed when all
            // insurers are wanted and dropped when one is chosen.
            if (snap != snapshots.constEnd()) {
                row.jme = snap->jme;
                row.poj = snap->poj;
                row.naz = names.value(row.poj).left(40);
            }
            // Can be tested only now, because the insurer comes from the snapshot and not from
            // ROKDATA.
            if (poj != 0 && row.poj != poj)
                return;
            for (int i = 0; i < columns.size(); ++i)
                row.values.push_back({i, r.value(i)});
            rows.push_back(std::move(row));
        });
    }

    // Czech collation treats "ch" as a letter after "h", so Chalupa follows Hrubá, which a plain
    // string comparison would not do.
    QCollator czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto nameLess = [&](const QString& a, const QString& b) { return czech.compare(a, b) < 0; };
    // A run that fails while appending leaves its cursor open; it is closed here so that the name
    // can be used again.
    app_.vq->closeReported(s, kDpp, kWhere);
    WorkArea* dpp = nullptr;
    if (!celkem) {
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            if (a.poj != b.poj)
                return a.poj < b.poj;
            if (a.dobd != b.dobd)
                return a.dobd < b.dobd;
            if (byName && a.jme != b.jme)
                return nameLess(a.jme, b.jme);
            return a.dprac < b.dprac;
        });
        QList<FieldDef> fields = columns;
        fields << FieldDef{QStringLiteral("JME"), 'C', 40, 0} << FieldDef{QStringLiteral("POJ"), 'N', 2, 0}
               << FieldDef{QStringLiteral("NAZ"), 'C', 40, 0};
        dpp = s.createCursor(kDpp, fields);
        if (!dpp) {
            app_.vq->wait(QString());
            return false;
        }
        // The three added columns follow those of ROKDATA, so their indexes start at n; the order
        // must match the field list above.
        const int n = int(columns.size());
        for (Row& r : rows) {
            r.values.push_back({n, Value(r.jme)});
            r.values.push_back({n + 1, Value(Decimal(r.poj))});
            r.values.push_back({n + 2, Value(r.naz)});
            if (!dpp->append(r.values)) {
                app_.vq->wait(QString());
                return false;
            }
        }
    } else {
        struct Total {
            int poj = 0;
            QString naz, jme;
            qint64 dprac = 0;
            Decimal dcastka;
        };
        // Keyed by insurer and employee, so someone who changed insurer gets a line under each:
        // 500 and 300 with insurer 3 and 200 with insurer 5 give lines of 800 and 200.
        std::map<std::pair<int, qint64>, Total> totals;
        for (const Row& r : rows) {
            Total& x = totals[{r.poj, r.dprac}];
            // Number 0 marks a fresh entry; the name is therefore that of the first row read for
            // the pair, even if later periods have another.
            if (x.dprac == 0) {
                x.poj = r.poj;
                x.naz = r.naz;
                x.jme = r.jme;
                x.dprac = r.dprac;
            }
            x.dcastka = x.dcastka + r.dcastka;
        }
        std::vector<Total> list;
        for (auto& [key, x] : totals)
            list.push_back(x);
        // The map already yields insurer and employee number order, so only sorting by name needs
        // more work.
        if (byName)
            std::stable_sort(list.begin(), list.end(), [&](const Total& a, const Total& b) {
                if (a.poj != b.poj)
                    return a.poj < b.poj;
                if (a.jme != b.jme)
                    return nameLess(a.jme, b.jme);
                return a.dprac < b.dprac;
            });
        dpp = s.createCursor(kDpp, {{QStringLiteral("POJ"), 'N', 2, 0},
                                    {QStringLiteral("NAZ"), 'C', 40, 0},
                                    {QStringLiteral("DPRAC"), 'N', 10, 0},
                                    {QStringLiteral("JME"), 'C', 40, 0},
                                    {QStringLiteral("DCASTKA"), 'N', 14, 2}});
        if (!dpp) {
            app_.vq->wait(QString());
            return false;
        }
        // The indexes are positions in the field list given to createCursor() above; change both
        // together.
        for (const Total& x : list)
            if (!dpp->append({{0, Value(Decimal(x.poj))}, {1, Value(x.naz)}, {2, Value(Decimal(x.dprac))},
                              {3, Value(x.jme)}, {4, Value(x.dcastka)}})) {
                app_.vq->wait(QString());
                return false;
            }
    }
    // tiskw() is given only the report's name and the variables, so the cursor is made the
    // selected area, at its first row, beforehand.
    dpp->goTop();
    s.select(dpp->slot());
    app_.vq->wait(QString());
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obd1"), Value(Decimal(obd1)));
    vars->set(QStringLiteral("obd2"), Value(Decimal(obd2)));
    const bool printed = print::tiskw(app_, celkem ? QStringLiteral("R1dpp") : QStringLiteral("R0dpp"), {vars, nullptr});
    // closeReported() stands first so that the cursor is closed even when printing failed; the
    // other way round, && would skip it.
    return app_.vq->closeReported(s, kDpp, kWhere) && printed;
}

}  // namespace dufo::outputs
