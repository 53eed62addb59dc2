// The yearly summary over the tables of a data session.

#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "payroll/yearly/yearly_summary.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "platform/ui/dialogs.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/employee_number.h"
#include "vq_class/vq_proc.h"

#include <map>
#include <set>

namespace dufo {

namespace {

// Builds the cursor RDP1 for one employee and one year from the rows of OPRAC and ROKDATA. The
// tables are first read into plain snapshots and input rows, then the overload of generuj_rdp1
// that takes those values computes the result, and its rows are appended to the cursor. A lookup
// passed to that overload fetches further snapshots from OPRAC on demand, so the session's tables
// must stay open until it returns. Several helpers depend on field position, so the field lists
// and the code that reads or fills them by index must change together.
Snapshot snapshotOf(const RecordView& r, const FieldSet& f)
{
    Snapshot s;
    s.cobdz = static_cast<int>(r.integer(f[0]));
    s.ccis = r.integer(f[1]);
    s.ccish = r.integer(f[2]);
    s.czdan = static_cast<int>(r.integer(f[3]));
    s.cpom = static_cast<int>(r.integer(f[4]));
    s.cpom_sp = r.logical(f[5]);
    s.cpom_zp = r.logical(f[6]);
    s.cpom_sd = r.logical(f[7]);
    s.m_rozsah = r.logical(f[8]);
    s.cpzamslsp = r.logical(f[9]);
    s.cpduchslsp = r.logical(f[10]);
    s.cpzachsp = r.logical(f[11]);
    s.cpsp_iv = r.logical(f[12]);
    s.cdatk = r.date(f[13]);
    return s;
}

// The order of these names is what snapshotOf relies on: COBDZ is f[0] and CDATK is f[13]. A name
// inserted in the middle would shift each later value into the wrong member.
FieldSet snapshotFields(const Table& t)
{
    return FieldSet(t, {"COBDZ", "CCIS", "CCISH", "CZDAN", "CPOM", "CPOM_SP", "CPOM_ZP", "CPOM_SD", "M_ROZSAH",
                        "CPZAMSLSP", "CPDUCHSLSP", "CPZACHSP", "CPSP_IV", "CDATK"});
}

// The numbers (other than `employee`) of the rows of OPRAC whose CCISH is `employee`, of any
// period.
std::set<qint64> employmentsNaming(Table& oprac, qint64 employee)
{
    std::set<qint64> found;
    const FieldSet f(oprac, {"CCIS", "CCISH"});
    // A negative index means the table lacks the field. The empty result then limits the summary
    // to the rows stored under the employee's own number.
    if (f[0] < 0 || f[1] < 0)
        return found;
    readRows(oprac, [&](std::uint32_t, const RecordView& r) {
        if (r.integer(f[1]) == employee) {
            const qint64 n = r.integer(f[0]);
            // A row that names its own number as CCISH is left out, because the caller already
            // starts its list with the employee. The set reduces an employment repeated over many
            // periods to one number.
            if (n != employee)
                found.insert(n);
        }
    });
    return found;
}

// The position of each field here is the index under which generuj_rdp1 stores its value: 5
// numbers, 8 logicals, then 22 amounts, 35 in all.
QList<FieldDef> rdp1Fields()
{
    QList<FieldDef> f = {{QStringLiteral("DPRAC"), 'N', 10, 0}, {QStringLiteral("DPRACH"), 'N', 10, 0},
                         {QStringLiteral("DOBD"), 'N', 6, 0},   {QStringLiteral("CZDAN"), 'N', 1, 0},
                         {QStringLiteral("CPOM"), 'N', 2, 0}};
    for (const char* l : {"CPOM_SP", "CPOM_ZP", "CPOM_SD", "M_ROZSAH", "CPZAMSLSP", "CPDUCHSLSP", "CPZACHSP",
                          "CPSP_IV"})
        f << FieldDef{QString::fromLatin1(l), 'L', 0, 0};
    for (const char* n : {"ZAKLAD", "S410", "S500", "S510", "S550", "S560", "S579", "S580", "S590", "S591",
                          "S592", "S596", "S495", "S496", "S497", "S498", "SLEVA_SP", "SLV_65_SP", "S571",
                          "S493", "S494", "S460"})
        f << FieldDef{QString::fromLatin1(n), 'N', 14, 2};
    return f;
}

}  // namespace

void generuj_rdp1(PracTables& p, int year)
{
    DataSession& s = p.session();
    AppState& app = p.app();
    const qint64 employee = p.ccis.toInt64();
    // Periods are year * 100 + month, so 2023 gives the bounds 202300 and 202399, which enclose
    // 202301 to 202312.
    const int first = year * 100, last = year * 100 + 99;

    if (!s.close(QStringLiteral("RDP1"))) {
        app.vq->chyba(1105, s.lastError(), QStringLiteral("RDP1"));
        return;
    }
    WorkArea* rdp1 = s.createCursor(QStringLiteral("RDP1"), rdp1Fields());
    if (!rdp1)
        return;
    // Both parts of the key have a fixed width and are right-aligned, so text order equals numeric
    // order: period 202301 sorts before 202302, and within a period employment 42 comes before
    // 1000.
    rdp1->table().createTag(TagDef{QStringLiteral("OBD_PRAC"), QStringLiteral("str(dobd,6)+str(dprac,10)"), {}, false, false});
    rdp1->setOrder(QStringLiteral("OBD_PRAC"));
    // The check comes after the cursor is made, so without an employee or one of the tables RDP1
    // still exists, with its tag but no rows.
    if (employee == 0 || !s.area(QStringLiteral("OPRAC")) || !s.area(QStringLiteral("ROKDATA")))
        return;

    // One state of OPRAC and ROKDATA for the whole summary: their rows are read through a
    // mapping of the files and the seeks take no lock each.
    TableBatch readingOprac(s.area(QStringLiteral("OPRAC"))->table(), TableBatch::Kind::Read);
    // Both batches last until the function returns, so the seeks made by the lookup during the
    // calculation also fall within them.
    TableBatch readingRokdata(s.area(QStringLiteral("ROKDATA"))->table(), TableBatch::Kind::Read);

    // The year's snapshots of the person and the numbers of his further employments. CCISH has
    // no tag: one pass decoding that field alone finds the employments naming him as their main
    // one, so that the query reads the rows of those numbers through the tag CCIS.
    using namespace query;
    QList<Value> candidates = {Value(Decimal(employee))};
    for (qint64 n : employmentsNaming(s.area(QStringLiteral("OPRAC"))->table(), employee))
        candidates << Value(Decimal(n));
    // The candidates come from any period, so the last condition tests each row again. If
    // employment 77 names employee 5 in 202301 but employee 9 in 202306, only the first row is
    // kept for employee 5.
    Query::from(s, QStringLiteral("OPRAC"))
        .where(in(QStringLiteral("CCIS"), candidates))
        .where(between(QStringLiteral("COBDZ"), Value(Decimal(first)), Value(Decimal(last))))
        .where(eq(QStringLiteral("CCIS"), Value(Decimal(employee))) || eq(QStringLiteral("CCISH"), Value(Decimal(employee))))
        .into(QStringLiteral("RDP1_PRAC"));
    std::vector<Snapshot> snapshots;
    if (WorkArea* mine = s.area(QStringLiteral("RDP1_PRAC"))) {
        const FieldSet f = snapshotFields(mine->table());
        scanRows(mine->table(), [&](std::uint32_t, const RecordView& r) { snapshots.push_back(snapshotOf(r, f)); });
    }
    QList<Value> numbers = {Value(Decimal(employee))};
    WorkArea* further = s.createCursor(QStringLiteral("RDP1_DALSI"), {{QStringLiteral("CCIS"), 'N', 10, 0}});
    {
        std::set<qint64> others;
        // Taken from the snapshots and not from the candidates, so an employment that named the
        // employee only in another year adds no stored rows.
        for (const Snapshot& sn : snapshots)
            if (sn.ccis != employee)
                others.insert(sn.ccis);
        for (qint64 n : others) {
            numbers << Value(Decimal(n));
            // RDP1_DALSI only lists the further employments; if it could not be created, their
            // numbers still reach the query below.
            if (further)
                further->append({{0, Value(Decimal(n))}});
        }
    }

    // The year's stored rows of those employments, in record order.
    Query::from(s, QStringLiteral("ROKDATA"))
        .where(in(QStringLiteral("DPRAC"), numbers))
        .where(between(QStringLiteral("DOBD"), Value(Decimal(first)), Value(Decimal(last))))
        .into(QStringLiteral("RDP1_DATA"));
    std::vector<SummaryInput> rows;
    if (WorkArea* data = s.area(QStringLiteral("RDP1_DATA"))) {
        const FieldSet f(data->table(), {"DOBD", "DPRAC", "DSLM", "DCASTKA"});
        scanRows(data->table(), [&](std::uint32_t, const RecordView& r) {
            rows.push_back({static_cast<int>(r.integer(f[0])), r.integer(f[1]), static_cast<int>(r.integer(f[2])),
                            r.num(f[3])});
        });
    }

    // Any employment's snapshot of a period: the person's from above, another (a main
    // employment) sought in OPRAC.
    std::map<std::pair<int, qint64>, Snapshot> known;
    // The key is period and employment; if two rows share it, emplace keeps the first.
    for (const Snapshot& sn : snapshots)
        known.emplace(std::make_pair(sn.cobdz, sn.ccis), sn);
    WorkArea* oprac = s.area(QStringLiteral("OPRAC"));
    const FieldSet of = snapshotFields(oprac->table());
    const RecordReader reader(oprac->table());
    // Returns null when the row is not found or cannot be read. Such a miss is not remembered, so
    // asking again repeats the seek.
    const SnapshotLookup find = [&](int period, qint64 ccis) -> const Snapshot* {
        const auto key = std::make_pair(period, ccis);
        auto it = known.find(key);
        if (it == known.end()) {
            // The text must be laid out as the key of the tag OBDCIS: the period in 6 characters,
            // then the formatted employee number.
            const QString seek = rt::str(Decimal(period), 6) + EmployeeNumber(ccis).format();
            if (!seekInTag(*oprac, QStringLiteral("OBDCIS"), Value(seek)))
                return nullptr;
            QByteArray record;
            if (!oprac->table().readRecord(static_cast<std::uint32_t>(oprac->recno()), record))
                return nullptr;
            // Entries of a std::map do not move when others are added, so pointers handed out
            // earlier stay valid while the calculation asks for more snapshots. A hash map with
            // open addressing or a vector would break that.
            it = known.emplace(key, snapshotOf(RecordView(reader, record), of)).first;
        }
        return &it->second;
    };

    const Rdp1Result result = generuj_rdp1(employee, year, snapshots, rows, find);
    for (const QString& m : result.messages)
        app.vq->zprava({m, app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});

    for (const Rdp1Row& r : result.rows) {
        // Listed in the order of rdp1Fields, since the loop below uses the index in this array as
        // the field number.
        const Value values[] = {
            Decimal(r.dprac), Decimal(r.dprach), Decimal(r.dobd), Decimal(r.czdan), Decimal(r.cpom),
            r.cpom_sp, r.cpom_zp, r.cpom_sd, r.m_rozsah, r.cpzamslsp, r.cpduchslsp, r.cpzachsp, r.cpsp_iv,
            r.zaklad, r.s410, r.s500, r.s510, r.s550, r.s560, r.s579, r.s580, r.s590, r.s591, r.s592, r.s596,
            r.s495, r.s496, r.s497, r.s498, r.sleva_sp, r.slv_65_sp, r.s571, r.s493, r.s494, r.s460};
        FieldValues fv;
        for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
            fv.emplace_back(i, values[i]);
        rdp1->append(fv);
    }
    // Moves to the first row in OBD_PRAC order after the appends, then makes RDP1 the selected
    // area for the caller. The early returns above leave the selection step out.
    rdp1->goTop();
    s.select(rdp1->slot());
}

}  // namespace dufo
