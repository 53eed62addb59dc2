// The certificate over the tables of a company: RDP1 from the closed months, the children of a
// past year from DETI_R and of the current year from DETI, the messages, the dialog handed the
// figures, and the print padding DETIP to four rows.

#include "certificates/income/income_certificate.h"
#include "dictionary/repair.h"
#include "payroll/tables/prac_tables.h"
#include "run_fixture.h"

using namespace dufo;
using namespace dufo::certificates;
using namespace dufo::test;

namespace {

// Runs the certificate over real tables: a test fills PRAC, OPRAC, ROKDATA and the children's
// tables with put(), run() makes the figures, and detip() reads back the children's rows left in
// DETIP.
struct IncomeTables : RunFixture {
    void SetUp() override
    {
        RunFixture::SetUp();
        // DETI_R is made by the first year close.
        if (!s->area(QStringLiteral("DETI_R"))) {
            // The table is first created by its dictionary name and then opened under the same
            // alias, which put() and the certificate look for.
            ASSERT_TRUE(oprstru(*app.vq, QStringLiteral("DETI_R")));
            ASSERT_TRUE(app.vq->use(QStringLiteral("DETI_R"), QStringLiteral("DETI_R")));
        }
    }
    static FieldRow oprac(int period, qint64 ccis, int czdan, int cpom)
    {
        return FieldRow()
            .with(u"COBDZ", Value(Decimal(period)))
            .with(u"CCIS", Value(Decimal(ccis)))
            .with(u"CZDAN", Value(Decimal(czdan)))
            .with(u"CPOM", Value(Decimal(cpom)));
    }
    static FieldRow stored(int period, qint64 ccis, int component, const char* amount)
    {
        // The amount comes as text and is parsed without a check, so it must be a valid decimal
        // number.
        return FieldRow()
            .with(u"DOBD", Value(Decimal(period)))
            .with(u"DPRAC", Value(Decimal(ccis)))
            .with(u"DSLM", Value(Decimal(component)))
            .with(u"DCASTKA", Value(*Decimal::parse(QString::fromLatin1(amount))));
    }
    // Rows for DETI_R need rok, the year they were kept for; rows for DETI leave it at 0.
    static FieldRow child(qint64 ccis, const char* name, int from, int to, int rok = 0, bool spouse = false)
    {
        FieldRow r = FieldRow()
                         .with(u"DCIS", Value(Decimal(ccis)))
                         .with(u"DJME", Value(QString::fromUtf8(name)))
                         .with(u"DOOD", Value(Decimal(from)))
                         .with(u"DODO", Value(Decimal(to)))
                         .with(u"DMANZ", Value(spouse))
                         .with(u"ROK", Value(Decimal(rok)));
        // The month is padded to two digits, so the fields run from POR01 to POR12.
        for (int m = 1; m <= 12; ++m)
            r = r.with(QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0')), Value(Decimal(1)));
        return r;
    }

    std::optional<IncomeFigures> run(int year)
    {
        PracTables p(app, *s);
        std::optional<IncomeFigures> got;
        // The callback stands where the dialog would open and copies the figures out. A refused
        // year never reaches it, so an empty result means that no dialog was offered.
        potvrzeniDp(app, *s, p, 1, year, [&](IncomeFigures& f) { got = f; });
        return got;
    }

    std::vector<QString> detip(const char* field)
    {
        std::vector<QString> out;
        WorkArea& d = area("DETIP");
        // Walks the whole table from the top; a blank padding row comes out as an empty string, so
        // the tests can see the padding too.
        for (bool more = d.goTop(); more && !d.eof(); more = d.skip(1))
            out.push_back(d.value(QString::fromLatin1(field))->text().trimmed());
        return out;
    }
};

}  // namespace

// Eleven months count: 11 x 30,000 = 330,000 of income and 11 x 3,000 = 33,000 of advances.
// November's 3,999 and 600 must be in neither sum, and the month list shows the gap as 1-10,12.
TEST_F(IncomeTables, PastYearFromTheClosedMonths)
{
    put("PRAC", employee(1));
    // 2024: signed January to October, an unsigned agreement-like month under the limit in
    // November (type 0, 3,999) left out, December unsigned above it.
    for (int m = 1; m <= 12; ++m) {
        const int p = 202400 + m;
        put("OPRAC", oprac(p, 1, m <= 10 ? 0 : 1, 0));
        put("ROKDATA", stored(p, 1, 400, m == 11 ? "3999" : "30000"));
        put("ROKDATA", stored(p, 1, 590, m == 11 ? "600" : "3000"));
        // November has the full 30,000 here as well, and the month is still left out.
        put("ROKDATA", stored(p, 1, 497, "30000"));
    }
    put("DETI_R", child(1, "Eliška", 202001, 203006, 2024));
    // This row and the next two must not reach DETIP: a spouse, a child kept for 2023, and a child
    // of the current year's table. One let through would show as an extra name below.
    put("DETI_R", child(1, "Manželka", 202001, 203006, 2024, true));
    put("DETI_R", child(1, "Loňská", 202001, 203006, 2023));
    put("DETI", child(1, "Letošní", 202501, 203006));

    const std::optional<IncomeFigures> f = run(2024);
    ASSERT_TRUE(f);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(f->pzakl, Decimal(330000));
    EXPECT_EQ(f->pdp, Decimal(33000));
    EXPECT_EQ(f->tx_mesice, QStringLiteral("1-10,12"));
    EXPECT_EQ(f->tx_mesiceo, QStringLiteral("1-10"));
    EXPECT_EQ(f->podepsal, 1);
    EXPECT_EQ(f->cely_rok, 2);
    EXPECT_EQ(detip("DJME"), (std::vector<QString>{QStringLiteral("Eliška"), QString()}));
    EXPECT_EQ(detip("DOBD1"), (std::vector<QString>{QStringLiteral("1-12"), QString()}));
    // The dialog and the print find their tables through this session number, and the employee's
    // row has to be the current one in PRAC.
    EXPECT_EQ(app.shared_datasession, s->id());
    EXPECT_EQ(area("PRAC").value(u"CCIS")->integer(), 1);

    // The print pads DETIP to four rows, once.
    tiskPotvrzeniDp(app, *s, *f);
    // The first print takes DETIP from two rows to four; the second finds four and must add
    // nothing.
    tiskPotvrzeniDp(app, *s, *f);
    EXPECT_EQ(area("DETIP").recordCount(), 4u);
}

TEST_F(IncomeTables, CurrentYearChildrenAndRefusedYears)
{
    put("PRAC", employee(1));
    put("DETI", child(1, "Letošní", 202403, 202512));
    const std::optional<IncomeFigures> f = run(2025);
    ASSERT_TRUE(f);
    // No month of 2025 is stored, so the sums are zero and the declaration counts as unsigned, yet
    // the figures are still offered.
    EXPECT_TRUE(f->pzakl.isZero());
    EXPECT_EQ(f->podepsal, 2);
    EXPECT_EQ(detip("DJME"), (std::vector<QString>{QStringLiteral("Letošní"), QString()}));
    EXPECT_EQ(detip("DOBD"), (std::vector<QString>{QStringLiteral("1-12"), QString()}));

    // 2012 is the first year accepted, so 2011 gives a message and no figures.
    EXPECT_FALSE(run(2011));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nelze vystavit potvrzení pro dřívější období než 2012."));

    // 2018 with children: the month columns stay empty and the clerk is told to fill them.
    put("DETI_R", child(1, "Eliška", 201801, 203006, 2018));
    // Drops the refusal of 2011, so that the single message counted below is the one for 2018.
    dialogs.clear();
    ASSERT_TRUE(run(2018));
    EXPECT_EQ(detip("DOBD1"), (std::vector<QString>{QString(), QString()}));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("POZOR!\nDOPLŇTE SI OBDOBÍ")));
}
