// The layouts the certificate hub prints: each over the company row and the employee row with the
// values its print hands over, read back from the page. DUFO_LAYOUT_PNG=<folder> writes the
// pages to look at.

#include "tests/platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Builds one company row and one employee row before each test, then lets the test hand over the
// remaining values through scope and props and run a layout by name. The page comes back as a list
// of texts, which inOrder checks from top to bottom. GoogleTest makes a new fixture for each test,
// so values set in one test do not reach another, but within a test they stay set from one run to
// the next.
struct HubLayouts : LayoutRun {
    WorkArea* dod = nullptr;
    WorkArea* prac = nullptr;
    WorkArea* tisk = nullptr;

    void SetUp() override
    {
        // The field names are plain ASCII, so Latin-1 is enough; the decimals default to 0 and
        // only fields with a fraction pass them.
        auto c = [](const char* n, char t, int w, int d = 0) { return FieldDef{QString::fromLatin1(n), t, w, d}; };
        // the fields the layouts read of the company row and the employee row
        dod = cursor(QStringLiteral("DOD"), {c("DNA1", 'C', 40), c("DNA2", 'C', 40), c("DICO", 'C', 10), c("DDIC", 'C', 23),
                                             c("DULI", 'C', 20), c("DULIC", 'C', 10), c("DPSC", 'N', 5), c("DOBE", 'C', 20),
                                             c("DJME", 'C', 20), c("DJME_JM", 'C', 20), c("DTEL", 'C', 30)}, {});
        // The name is split over DNA1 and DNA2, and the first test expects it on the page as one
        // text, joined by a space.
        add(dod, {{"DNA1", Value("Pekárna Novák")}, {"DNA2", Value("s.r.o.")}, {"DICO", Value("12345678")},
                  {"DDIC", Value("CZ12345678")}, {"DULI", Value("Hlavní")}, {"DULIC", Value("12")},
                  {"DPSC", Value(Decimal(50002))}, {"DOBE", Value("Hradec Králové")}, {"DJME", Value("Malá")},
                  {"DJME_JM", Value("Jana")}, {"DTEL", Value("495 111 222")}});
        // CCIS is ten digits wide, just enough for the employee number 1234567890 used below.
        prac = cursor(QStringLiteral("PRAC"), {c("CCIS", 'N', 10), c("CPRI", 'C', 30), c("CJME", 'C', 15), c("CTITL", 'C', 15),
                                               c("CRODC", 'C', 12), c("CPOM", 'N', 2), c("CHODD", 'N', 5, 2), c("DUCH_SML", 'C', 10)}, {});
        add(prac, {{"CCIS", Value(Decimal(1234567890LL))}, {"CPRI", Value("Šťastná")}, {"CJME", Value("Eva")},
                   {"CRODC", Value("855101/1234")}, {"CPOM", Value(Decimal(0))}, {"CHODD", Value(Decimal(8))},
                   {"DUCH_SML", Value("DS-77")}});
        // PRAC is never the area handed to run, so the layouts read the employee from the row it
        // stands on. Both areas are therefore put on their row before a test starts.
        dod->goTop();
        prac->goTop();
        // This area has a single row with a blank field. It only drives the run: the employment
        // certificate's layouts take their content from PRAC, scope and props, and one row gives
        // one certificate.
        tisk = cursor(QStringLiteral("X_TISKZ"), {{QStringLiteral("TISK"), 'C', 20, 0}}, {{Value(QString())}});
    }
    void set(const char* name, const Value& v) { scope.set(QString::fromLatin1(name), v); }
    // Trimmed and without blanks, the texts can be compared whole, whatever padding the layout's
    // fields carry.
    QStringList texts(const report::Page& p)
    {
        QStringList t;
        for (const QString& s : p.texts())
            if (!s.trimmed().isEmpty())
                t << s.trimmed();
        return t;
    }
    // The texts in order contain every one of `wanted`, in that order.
    void inOrder(const QStringList& t, std::initializer_list<const char*> wanted)
    {
        // Starting at -1 makes the first search begin at index 0 and lets a missing first text
        // (-1) fail the check as well.
        int at = -1;
        for (const char* w : wanted) {
            // The comparison is with a whole text, not a part of it, so "1." cannot be satisfied
            // by a longer text that contains it. Searching from at + 1 means that a text wanted
            // twice has to be printed twice.
            const int i = int(t.indexOf(QString::fromUtf8(w), at + 1));
            EXPECT_GT(i, at) << w << "\n" << joined(t);
            // A missing text leaves the position where it was, so the texts after it are still
            // looked for and each failure is reported by itself.
            if (i > at)
                at = i;
        }
    }
    // The figure printed right-aligned in the box of row `no`.
    QString figure(const report::Page& p, const QString& no) { return following(p, no, 2).value(1); }
};

}  // namespace

TEST_F(HubLayouts, SocialSupportTotalsAndPerMonth)
{
    set("qood", Value(Decimal(202501)));
    set("qodo", Value(Decimal(202503)));
    set("qcislo", Value(Decimal(1234567890LL)));
    set("d400", Value(*Decimal::parse(u"61234.5")));
    set("d600", Value(Decimal(1200)));
    set("d640", Value(Decimal(0)));
    auto pages = run(QStringLiteral("r1potvrz"), dod);
    // This has to stop the test, because the next line reads the first page.
    ASSERT_TRUE(pages && pages->pageCount() == 1);
    const QStringList t = texts(pages->pages[0]);
    // The periods 202501 and 202503 are printed as month/year, and 61234.5 is filled up to two
    // decimals. For row 3, whose sum is zero, only the number is expected.
    inOrder(t, {"POTVRZENÍ ZAMĚSTNAVATELE O PŘÍJMU", "I. Zaměstnavatel", "Pekárna Novák s.r.o.", "II. Zaměstnanec",
                "Šťastná Eva", "1234567890", "III. Příjem zaměstnance za rozhodné období", "01/2025 - 03/2025", "1.",
                "61 234,50", "2.", "1 200,00", "3.", "Razítko a podpis zaměstnavatele"});

    // Here the rows drive the layout, one for each month. They cross the turn of the year, so each
    // line has to show the year of its own row; qood and qodo still hold 202501 and 202503 from
    // above.
    WorkArea* d = cursor(QStringLiteral("PRAC_DAVKY"), {{"OBDOBI", 'N', 6, 0}, {"D400", 'N', 14, 2}, {"D600", 'N', 14, 2}, {"D640", 'N', 14, 2}},
                         {{Value(Decimal(202411)), Value(Decimal(20000)), Value(Decimal(0)), Value(Decimal(0))},
                          {Value(Decimal(202501)), Value(Decimal(21000)), Value(Decimal(500)), Value(Decimal(0))}});
    auto monthly = run(QStringLiteral("r4potvrz"), d);
    ASSERT_TRUE(monthly && monthly->pageCount() == 1);
    inOrder(texts(monthly->pages[0]), {"III. Příjem zaměstnance v jednotlivých měsících", "11/2024", "20 000,00", "01/2025",
                                       "21 000,00", "500,00", "Razítko a podpis zaměstnavatele"});
}

TEST_F(HubLayouts, PensionSavingsAndTheBlankForms)
{
    set("qood", Value(Decimal(202401)));
    set("qodo", Value(Decimal(202412)));
    set("qcislo", Value(Decimal(1234567890LL)));
    set("tx_rok", Value(Decimal(2024)));
    set("d497", Value(Decimal(480000)));
    set("d555", Value(Decimal(24000)));
    auto ds = run(QStringLiteral("Potvrz_ds"), dod);
    ASSERT_TRUE(ds);
    // DS-77 is not set in this test: it comes from DUCH_SML of the employee row.
    inOrder(texts(ds->pages[0]), {"POTVRZENÍ O SRAŽENÉM POJISTNÉM NA DŮCHODOVÉ SPOŘENÍ", "za rok 2024", "DS-77", "480 000,00",
                                  "24 000,00"});
    set("qrok", Value(Decimal(2024)));
    // The layout is asked for by name, so the year plays no part in choosing it and both editions
    // print the 2024 held in qrok.
    for (const char* name : {"Prohlas26", "Prohlas27"}) {
        auto p = run(QString::fromLatin1(name), dod);
        ASSERT_TRUE(p);
        inOrder(texts(p->pages[0]), {"PROHLÁŠENÍ POPLATNÍKA DANĚ Z PŘÍJMŮ FYZICKÝCH OSOB ZE ZÁVISLÉ ČINNOSTI",
                                     "na zdaňovací období (kalendářní rok) 2024", "Šťastná Eva", "Část I. Základní slevy na dani",
                                     "Část II. Daňové zvýhodnění na vyživované dítě", "Razítko a podpis poplatníka"});
    }
    auto z = run(QStringLiteral("Zadost4"), dod);
    ASSERT_TRUE(z);
    inOrder(texts(z->pages[0]), {"ŽÁDOST O ROČNÍ ZÚČTOVÁNÍ ZÁLOH A DAŇOVÉHO ZVÝHODNĚNÍ", "Vzor č. 4",
                                 "na dani z příjmů fyzických osob ze závislé činnosti za rok 2024", "1.", "7.",
                                 "Razítko a podpis poplatníka"});
    auto s = run(QStringLiteral("rsleva_oz"), dod);
    ASSERT_TRUE(s);
    // No value set here holds the wording "hlavní pracovní poměr"; the employee row only carries
    // CPOM 0.
    inOrder(texts(s->pages[0]), {"OZNÁMENÍ O UPLATŇOVÁNÍ SLEVY NA POJISTNÉM", "Šťastná Eva", "hlavní pracovní poměr",
                                 "Razítko a podpis zaměstnavatele"});
}

TEST_F(HubLayouts, EmploymentCertificateSicknessAndAverage)
{
    set("qcislo", Value(Decimal(1234567890LL)));
    set("pdatod", Value(QDate(2020, 1, 1)));
    set("pdatdo", Value(QDate(2024, 12, 31)));
    set("proky", Value(Decimal(5)));
    set("pdny", Value(Decimal(0)));
    set("pp_druh", Value("pracovní poměr"));
    set("pp_doba", Value("neurčitou"));
    set("pp_uvazek", Value("plná"));
    set("dzpoj", Value("VZP                   ( 111)"));
    set("pduch", Value(false));
    set("pduchc", Value(Decimal(0)));
    set("pvol2", Value(false));
    set("podstup", Value("2"));
    set("podchod", Value("XXXXXXXXXX"));
    set("hprum", Value(*Decimal::parse(u"185.50")));
    set("ccastka", Value(Decimal(32262)));
    set("pprumv", Value(Decimal(25110)));
    set("druh_vyd", Value(Decimal(1)));
    set("druh_prace", Value("pekař"));
    set("kvalifikace", Value("vyučen"));
    set("dalsdel1", Value(QString()));
    set("dalsdel2", Value(QString()));
    set("ppdatum", Value(QDate(2025, 1, 6)));
    // All eight numbered sets of variables are given a value, though only the first holds a
    // sickness. The others get an invalid date and 0 days, which the layout has to accept.
    for (int i = 1; i <= 8; ++i) {
        scope.set(QStringLiteral("nemod%1").arg(i), Value(i == 1 ? QDate(2024, 11, 4) : QDate()));
        scope.set(QStringLiteral("nemdo%1").arg(i), Value(i == 1 ? QDate(2024, 11, 15) : QDate()));
        // November 4 to 15 is 12 days with both ends counted.
        scope.set(QStringLiteral("nemdny%1").arg(i), Value(Decimal(i == 1 ? 12 : 0)));
    }
    // The characters at 4 and 5 follow the prefix "SRZ_", so "DR" picks SRZ_DRUH alone. Of the
    // sixty properties only SRZ_DRUH1 gets a text.
    for (int i = 1; i <= 15; ++i)
        for (const char* k : {"SRZ_DRUH", "SRZ_VYDAL", "SRZ_VERITEL", "SRZ_CISLO_J"})
            props.set(QString::fromLatin1(k) + QString::number(i), Value(i == 1 && k[4] == 'D' && k[5] == 'R' ? "Přednostní" : ""));
    // Likewise the V at index 4 picks SRZ_VYSE, so only SRZ_VYSE1 is 15,000 and the other amounts
    // are zero.
    for (int i = 1; i <= 15; ++i)
        for (const char* k : {"SRZ_VYSE", "SRZ_SRAZENO", "SRZ_MESICNE"})
            props.set(QString::fromLatin1(k) + QString::number(i), Value(Decimal(i == 1 && k[4] == 'V' ? 15000 : 0)));
    props.set(QStringLiteral("S550"), Value(Decimal(2291)));
    props.set(QStringLiteral("S560"), Value(Decimal(1452)));
    props.set(QStringLiteral("S590"), Value(Decimal(3409)));

    auto c = run(QStringLiteral("r15zapoc"), tisk);
    ASSERT_TRUE(c && c->pageCount() == 1);
    // The bare "2" is a text of its own and would not be met by a row number "2.". The deduction
    // is expected without decimals, "15 000", while the two amounts above it have them.
    inOrder(texts(c->pages[0]), {"POTVRZENÍ O ZAMĚSTNÁNÍ", "(zápočtový list)", "Šťastná Eva", "01.01.2020 - 31.12.2024",
                                 "5 roků a 0 dnů", "pracovní poměr, na dobu neurčitou, plná", "pekař", "1.", "2", "3.",
                                 "32 262,00", "4.", "25 110,00", "Přednostní", "15 000", "Razítko a podpis zaměstnavatele"});
    auto n = run(QStringLiteral("r0zapoc"), tisk);
    ASSERT_TRUE(n);
    // The number 8 is expected although its row is empty: the rows are printed with their numbers
    // whether filled or not.
    inOrder(texts(n->pages[0]), {"PŘEHLED PRACOVNÍCH NESCHOPNOSTÍ", "1.", "04.11.2024 - 15.11.2024   12 dnů", "8."});
    auto p = run(QStringLiteral("r0zapoc_pr"), tisk);
    ASSERT_TRUE(p);
    // The three S amounts come from props, the hourly and monthly figures from scope, so this
    // layout needs both stores filled.
    inOrder(texts(p->pages[0]), {"POTVRZENÍ O PRŮMĚRNÉM VÝDĚLKU", "185,50", "32 262,00", "2 291,00", "1 452,00", "3 409,00",
                                 "25 110,00", "průměrný"});
}
