// The computation over the tables of a data session: PRAC_V, loading and storing its rows, the
// sums of a result set, the notional bases into PRAC and the deductions into VYPLATC.

#include "payroll/tables/payroll_tables.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "payroll_fixture.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>

using namespace dufo;
using namespace dufo::test;

namespace {

// Widths are passed on only for character and numeric fields, and decimals only for numeric ones;
// the other types get 0. The order of the specs is kept.
QList<FieldDef> fieldsOf(const QList<FieldSpec>& specs)
{
    QList<FieldDef> fields;
    for (const FieldSpec& f : specs) {
        const bool sized = f.type == 'C' || f.type == 'N';
        fields << FieldDef{f.name, f.type, sized ? f.width : 0, f.type == 'N' ? f.decimals : 0};
    }
    return fields;
}

// Runs the payroll over real table files in a temporary folder. Members are destroyed in reverse
// order, so dir and dialogs outlive app, which keeps a pointer to dialogs. The session behind s
// belongs to app.vq and must not be deleted here.
struct TablesFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    DataSession* s = nullptr;

    // A failed ASSERT here ends SetUp, and the test body is then not run, so tests can rely on s
    // and on the six open tables.
    void SetUp() override
    {
        app.dialogs = &dialogs;
        app.obdobi = Period(202503);
        app.startFolder = dir.path();
        app.searchPath = {dir.path()};
        for (const char* key : {"DOD", "PRAC", "MESDATA", "SLM", "TRVDATA", "OPRAC"}) {
            const TableEntry* e = soubory(QString::fromLatin1(key));
            ASSERT_NE(e, nullptr);
            // The tags come from the same table list as the fields; without them the seeks by CCIS
            // and the scan through DPRAC would have no index to use.
            TableCreateOptions o;
            for (const IndexSpec& i : e->indexes)
                o.tags.push_back(TagDef{i.tag, i.expression, {}, false, false});
            QString error;
            ASSERT_TRUE(Table::create(QDir(dir.path()).filePath(QString::fromLatin1(key).toLower()),
                                      fieldsOf(e->fields), o, &error))
                << error.toStdString();
            ASSERT_TRUE(app.vq->use(QString::fromLatin1(key), QString::fromLatin1(key)));
        }
        s = &app.vq->session();
        const LegalValues v = legal2025();
        // The settings row has to be there before a test computes anything. Its period matches
        // app.obdobi, and DDOV and DNAHO supply the component roles.
        put("DOD", FieldRow()
                       .with(u"DOBDZ", Value(Decimal(202503)))
                       .with(u"DMZDA", Value(v.dmzda))
                       .with(u"DMZDAB", Value(v.dmzdab))
                       .with(u"MAX_VZ", Value(v.max_vz))
                       .with(u"PRUM_MZDA", Value(v.prum_mzda))
                       .with(u"EX_ZM", Value(Decimal(200)))
                       .with(u"EX_NNB", Value(Decimal(400)))
                       .with(u"DDOV", Value(Decimal(150)))
                       .with(u"DNAHO", Value(QStringLiteral("160"))));
        // From here on the current order of PRAC follows the employee number and that of SLM the
        // component number, not the order in which rows were added.
        s->area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
        s->area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    }

    // The alias must be open, since the area is dereferenced unchecked. A failed ASSERT leaves
    // only this helper; the test goes on after it.
    void put(const char* alias, const FieldRow& row)
    {
        ASSERT_TRUE(appendRow(*s->area(QString::fromLatin1(alias)), row));
    }

    // CODPOC is the monthly tax credit taken off in the expected taxes below. The row is returned
    // by value, so a test can add fields such as CCISH before storing it.
    FieldRow employee(qint64 ccis, int cpom = 0)
    {
        return FieldRow()
            .with(u"CCIS", Value(Decimal(ccis)))
            .with(u"CPRI", Value(QStringLiteral("Nováková")))
            .with(u"CJME", Value(QStringLiteral("Eva")))
            .with(u"CDATZ", Value(QDate(2020, 1, 1)))
            .with(u"CHODD", Value(Decimal(8)))
            .with(u"CPOM", Value(Decimal(cpom)))
            .with(u"CODPOC", Value(Decimal(2570)))
            .with(u"CZAL", Value(Decimal(1000)))
            .with(u"POC_OSOB", Value(Decimal(2)));
    }

    // The column names match those of the VYPLATC cursor too, so the same helper fills both
    // tables.
    FieldRow mesdata(qint64 ccis, int component, const Decimal& amount, const char* percent = "0")
    {
        return FieldRow()
            .with(u"DPRAC", Value(Decimal(ccis)))
            .with(u"DSLM", Value(Decimal(component)))
            .with(u"DCASTKA", Value(amount))
            .with(u"DPROC", Value(dec(percent)));
    }

    // A working set of rows in the layout the sums read.
    WorkArea* vyplatc()
    {
        return s->createCursor(QStringLiteral("VYPLATC"),
                               {{QStringLiteral("DPRAC"), 'N', 10, 0}, {QStringLiteral("DSLM"), 'N', 3, 0},
                                {QStringLiteral("DATOD"), 'D', 0, 0}, {QStringLiteral("DATDO"), 'D', 0, 0},
                                {QStringLiteral("DHOD"), 'N', 7, 2}, {QStringLiteral("DDNU"), 'N', 6, 1},
                                {QStringLiteral("DPROC"), 'N', 6, 2}, {QStringLiteral("DCASTKA"), 'N', 12, 2},
                                {QStringLiteral("DSTR"), 'N', 3, 0}, {QStringLiteral("TRV_ID"), 'C', 11, 0},
                                {QStringLiteral("TRV_TYP"), 'N', 1, 0}, {QStringLiteral("POCITAT"), 'L', 0, 0}});
    }

    // Reads the current record of the area, so the caller must first seek or move to the row it
    // means.
    Decimal column(const char* alias, const char* field)
    {
        return s->area(QString::fromLatin1(alias))->value(QString::fromLatin1(field))->number();
    }
};

}  // namespace

TEST_F(TablesFixture, WorkingRecordResultSet)
{
    put("PRAC", employee(1));
    // The constructor creates PRAC_V; SetUp does not open it.
    PracTables p(app, *s);
    WorkArea* prac_v = s->area(QStringLiteral("PRAC_V"));
    ASSERT_NE(prac_v, nullptr);
    EXPECT_EQ(prac_v->fields().size(), 156);
    EXPECT_EQ(prac_v->fields()[2].name, QStringLiteral("CPRI"));
    EXPECT_EQ(prac_v->fields()[2].width, 22);

    // Adds the working row from PRAC; without it the later nacti(1), which reads PRAC_V, would
    // find nobody.
    ASSERT_TRUE(napln_prac_v(app, *s, 1, 0, true));
    EXPECT_EQ(prac_v->recordCount(), 1u);

    // The advance reaches the working row, loaded from PRAC or from PRAC_V.
    ASSERT_TRUE(p.nacti(1, QStringLiteral("PRAC")));
    EXPECT_EQ(p.czal, Decimal(1000));
    EXPECT_EQ(p.cpri.trimmed(), QStringLiteral("Nováková"));
    ASSERT_TRUE(p.nacti(1));
    EXPECT_EQ(p.czal, Decimal(1000));
    EXPECT_TRUE(p.ve_stavu);
    EXPECT_EQ(p.dat2, QDate(2025, 3, 31));

    // Computed and stored back into the row.
    p.S400 = 30000;
    p.vstup.S495 = 30000;
    p.vstup.S496 = 30000;
    p.vypocet();
    ASSERT_TRUE(p.uloz(0));
    EXPECT_EQ(column("PRAC_V", "S590"), Decimal(1930));
    EXPECT_EQ(column("PRAC_V", "SAZBA_SP"), dec("0.25"));  // the row keeps 2 decimals
    // The object keeps the full rate; only the stored column is rounded, so reloading the row
    // would bring back 0.25.
    EXPECT_EQ(p.sazba_sp, dec("0.248"));

    // An unknown number leaves the record cleared; a second object empties PRAC_V.
    ASSERT_TRUE(p.nacti(555));
    // nacti returned true although 555 does not exist, so a missing employee shows in ccis being
    // 0, not in the result. The period is filled in all the same.
    EXPECT_EQ(p.ccis, Decimal(0));
    EXPECT_EQ(p.cobdz, Decimal(202503));
    // Both objects work on the one PRAC_V of the session, so creating q discards the row that p
    // had stored.
    PracTables q(app, *s);
    EXPECT_EQ(s->area(QStringLiteral("PRAC_V"))->recordCount(), 0u);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(TablesFixture, MessagesForTablesThatAreNotOpen)
{
    PracTables p(app, *s);
    EXPECT_FALSE(p.nacti(0, QStringLiteral("XYZ")));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Třída PRAC.NACTI(): není otevřena tabulka XYZ.DBF."));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Upozornění ... "));
    EXPECT_FALSE(p.uloz(0, QStringLiteral("XYZ")));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Třída PRAC.ULOZ(): není otevřena tabulka XYZ.DBF."));

    // The alias is passed as a Value, so its type is checked first; a number is refused before any
    // table is looked up.
    nacti_slm(app, *s, Value(5), true);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("NACTI_SLM - parametr lcALIAS nená typu C."));
    nacti_slm(app, *s, Value(QStringLiteral("VYPLATX")), true);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("NACTI_SLM - tabulka VYPLATX není otevřena."));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);

    // PRAC is empty in this test, so any number would be unknown.
    EXPECT_FALSE(napln_prac_v(app, *s, 42, 0, true));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník 42 není v seznamu."));
}

TEST_F(TablesFixture, MonthOfOneEmployeeThroughTheTables)
{
    put("PRAC", employee(1));
    // CCISH ties 2 and 3 to person 1. Their pay of 6000 each is judged as 12000 together, but
    // FIKTZ_SP still holds each one's own 6000.
    put("PRAC", employee(2, 3).with(u"CCISH", Value(Decimal(1))));
    put("PRAC", employee(3, 3).with(u"CCISH", Value(Decimal(1))));
    put("SLM", FieldRow().with(u"LCIS", Value(Decimal(310))).with(u"LTYP", Value(QStringLiteral("P"))));
    put("MESDATA", mesdata(1, 100, 30000));
    // Stored with amount 0 and 10 percent: nacti_fiktz does not work the percentage out, which is
    // why HRUBA stays at 30000, while nacti_slm does.
    put("MESDATA", mesdata(1, 310, 0, "10"));
    put("MESDATA", mesdata(2, 100, 6000));
    put("MESDATA", mesdata(3, 100, 6000));
    put("TRVDATA", FieldRow()
                       .with(u"TRV_ID", Value(QStringLiteral("T1")))
                       .with(u"DPRAC", Value(Decimal(1)))
                       .with(u"DSLM", Value(Decimal(750)))
                       .with(u"POCITAT", Value(true))
                       .with(u"TRV_TYP", Value(Decimal(3)))
                       .with(u"DAT_DOR", Value(QDate(2025, 1, 5)))
                       .with(u"POHL_ZBYT", Value(Decimal(100000))));

    // The notional bases: the two agreements of one person reach the threshold together.
    nacti_fiktz(app, *s, 0);
    WorkArea* prac = s->area(QStringLiteral("PRAC"));
    // column reads the current record, so PRAC is moved to the employee before each group of
    // checks.
    ASSERT_TRUE(seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(2))));
    EXPECT_EQ(column("PRAC", "FIKTZ_SP"), Decimal(6000));
    EXPECT_TRUE(prac->value(u"SP_ANO")->logical());
    ASSERT_TRUE(seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(1))));
    EXPECT_EQ(column("PRAC", "HRUBA"), Decimal(30000));  // a percent row of 0 is left out

    // The rows of employee 1 summed into its working row; the percent written back.
    PracTables p(app, *s);
    // PRAC_V is empty after this, as napln_prac_v is not called. nacti_slm therefore adds the row
    // for employee 1 itself, and that is why VE_STAVU is false below.
    WorkArea* rows = vyplatc();
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(appendRow(*rows, mesdata(1, 100, 30000)));
    ASSERT_TRUE(appendRow(*rows, mesdata(1, 310, 0, "10")));
    nacti_slm(app, *s, Value(QStringLiteral("VYPLATC")), true);
    // The percent row was appended last. Its 0 has become 10 percent of 30000, and the 3000 is
    // written back into the table, not only into the sum.
    ASSERT_TRUE(rows->goBottom());
    EXPECT_EQ(column("VYPLATC", "DCASTKA"), Decimal(3000));
    ASSERT_TRUE(seekInTag(*s->area(QStringLiteral("PRAC_V")), QStringLiteral("CCIS"), Value(Decimal(1))));
    EXPECT_EQ(column("PRAC_V", "S400"), Decimal(33000));
    EXPECT_FALSE(s->area(QStringLiteral("PRAC_V"))->value(u"VE_STAVU")->logical());

    // The sums went into the PRAC_V row and not into p, so p has to load them before computing;
    // uloz then puts the results back.
    ASSERT_TRUE(p.nacti(1));
    p.vypocet();
    ASSERT_TRUE(p.uloz(0));
    // SP 2343, ZP 1485, tax 4950 - 2570 = 2380
    EXPECT_EQ(p.S600, Decimal(33000 - 2343 - 1485 - 2380));
    EXPECT_EQ(column("PRAC_V", "S600"), p.S600);

    // The non-priority claim takes its share of the net; the result row lands in VYPLATC.
    p.S900 = p.S600;
    GarnishmentFigures f;
    ASSERT_TRUE(napln_trv(p, &f));
    ASSERT_NE(s->area(QStringLiteral("TRV1")), nullptr);
    EXPECT_EQ(s->area(QStringLiteral("TRV1"))->recordCount(), 1u);
    WorkArea* out = s->area(QStringLiteral("VYPLATC"));
    // The two wage rows plus the one appended for the claim, which is therefore at the bottom.
    ASSERT_EQ(out->recordCount(), 3u);
    ASSERT_TRUE(out->goBottom());
    EXPECT_EQ(out->value(u"TRV_ID")->text().trimmed(), QStringLiteral("T1"));
    EXPECT_EQ(column("VYPLATC", "DCASTKA"), p.S600 - p.S900);
    // 26792 - 600 - 900 = 25292 of surplus; with the first third, 300, the claim gets 25592 and
    // 1200 is left. The claim of 100000 is larger, so the net pay sets the limit.
    EXPECT_GT(p.S600 - p.S900, Decimal(0));
    // N 26792, NZ 600; T 900 in thirds, the surplus 25292: the first third and the surplus
    EXPECT_EQ(p.S600 - p.S900, f.t1 + f.z);
}

// The payroll reads the settings row through the company settings: one reading of its lists.
TEST_F(TablesFixture, SettingsRowReadAsTheCompanySettingsReadIt)
{
    WorkArea* dod = s->area(QStringLiteral("DOD"));
    // Signed entries and the ten-digit one are dropped, and the blank before an entry does no
    // harm, so 160 and 161 remain.
    ASSERT_TRUE(dod->replace(u"DNAHO", Value(QStringLiteral("160, +5, -7, 1234567890,161"))));
    LegalValues legal;
    ComponentRoles roles;
    ASSERT_TRUE(readSettings(*s, legal, roles));
    EXPECT_EQ(roles.dnaho, (QList<int>{160, 161}));
    // Compared with the other reader directly, so that a change to the list rules in one place
    // only is noticed.
    EXPECT_EQ(roles.dnaho, CompanySettings::read(*dod).dnaho.numbers());
    EXPECT_EQ(legal.dobdz, 202503);
    EXPECT_EQ(roles.ddov, 150);
}

// The rows of several employees come in record order, each once, deleted rows left out, the same
// through a tag (DPRAC) as by a scan (a field without a tag).
TEST_F(TablesFixture, RowsOfSeveralNumbersInRecordOrder)
{
    // Pairs of employee and component; the position in the list gives the record number, 1 to 6.
    const std::vector<std::pair<qint64, int>> rows = {{3, 10}, {1, 20}, {2, 30}, {1, 40}, {3, 50}, {1, 60}};
    for (const auto& [ccis, component] : rows)
        put("MESDATA", mesdata(ccis, component, Decimal(100)));
    WorkArea* mes = s->area(QStringLiteral("MESDATA"));
    // Record 4 is employee 1 with component 40, so the row to be left out belongs to a number that
    // is asked for.
    ASSERT_TRUE(mes->go(4) && mes->deleteRecord());
    Table& t = mes->table();
    // Collects record number and component in the order of the visits. A null set means no filter,
    // unlike a set that matches nothing.
    const auto visited = [&](QStringView field, const std::set<qint64>* only) {
        std::vector<std::pair<std::uint32_t, qint64>> out;
        EXPECT_TRUE(scanRowsIn(t, field, only, [&](std::uint32_t recno, const RecordView& r) {
            out.emplace_back(recno, r.integer(t.fieldIndex(u"DSLM")));
        }));
        return out;
    };
    using Seen = std::vector<std::pair<std::uint32_t, qint64>>;
    const std::set<qint64> employees{1, 3};
    // Going through the tag one number after another would give 2, 6, 1, 5; the rows must still
    // come in record order.
    EXPECT_EQ(visited(u"DPRAC", &employees), (Seen{{1, 10}, {2, 20}, {5, 50}, {6, 60}}));
    const std::set<qint64> components{60, 10, 40, 30};
    // 40 is asked for, but its row is deleted.
    EXPECT_EQ(visited(u"DSLM", &components), (Seen{{1, 10}, {3, 30}, {6, 60}}));
    EXPECT_EQ(visited(u"DPRAC", nullptr), (Seen{{1, 10}, {2, 20}, {3, 30}, {5, 50}, {6, 60}}));
    const std::set<qint64> nobody{7};
    // Finding no row is not a failure: the scan still returns true, as visited checks.
    EXPECT_TRUE(visited(u"DPRAC", &nobody).empty());
    std::vector<std::uint32_t> one;
    ASSERT_TRUE(scanRowsOf(t, u"DPRAC", 1, [&](std::uint32_t recno, const RecordView&) { one.push_back(recno); }));
    // Employee 1 has records 2, 4 and 6, and 4 is deleted.
    EXPECT_EQ(one, (std::vector<std::uint32_t>{2, 6}));
}
