// The printed attachments over an attachment prepared as the sick-pay form prepares it: the
// record object as `in`, its decisive period in PRIL_ZAKL (the rows the layout walks), its earlier
// spells in PRIL_PODP and the company row. DUFO_LAYOUT_PNG=<folder> writes the pages to look at.

#include "tests/platform/report/layout_run_fixture.h"
#include "tests/sickness/sick_fixture.h"

#include "sickness/attachments/nem_pril.h"

using namespace dufo;
using namespace dufo::test;
using dufo::testing::inBox;
using dufo::testing::ticked;
using sickness::nem_pril;

namespace {

// The attachment object as a layout reads it: IN.NAME is the property of that name.
class AttachmentIn : public report::PropertySource {
public:
    explicit AttachmentIn(const nem_pril& p) : p_(p) {}
    bool hasProperty(const QString& name) const override { return !p_.property(name).isNull(); }
    Value property(const QString& name) const override { return p_.property(name); }

private:
    const nem_pril& p_;
};

struct AttachmentLayouts : SickFixture {
    std::unique_ptr<nem_pril> pril;

    void SetUp() override
    {
        SickFixture::SetUp();
        for (const char* t : {"NEM_PRIL", "PRAC_CSSZ"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
        setDod(u"DNA1", Value("Novák & syn"));
        setDod(u"DNA2", Value("s.r.o."));
        setDod(u"DICO", Value("12345678"));
        setDod(u"DSOCM", Value("OSSZ Praha-východ"));
        put("PRAC", employee(7)
                        .with(u"CPRI", Value("Šťastná"))
                        .with(u"CJME", Value("Jana"))
                        .with(u"CRODC", Value("855101/1234"))
                        .with(u"CNAR", Value(d(1, 1, 1985)))
                        .with(u"CDATZ", Value(d(10, 5, 2023))));
        // Ten months of the decisive period; June has 4 days of sickness and 2 of unpaid leave.
        for (int m = 202305; m <= 202402; m = (m % 100 == 12) ? m + 89 : m + 1) {
            stored(m, -10, 30);
            stored(m, 495, 0, dec("30000.50"));
        }
        stored(202306, -9, 4);
        stored(202306, -7, 2);
        // Two earlier spells: 1 June to 5 July 2023 over two periods, 10 to 19 January 2024.
        auto sick = [&](int period, const QDate& from, const QDate& to) {
            put("NEMDATA", FieldRow()
                               .with(u"DOBD", Value(Decimal(period)))
                               .with(u"DPRAC", Value(Decimal(7)))
                               .with(u"DSLM", Value(Decimal(641)))
                               .with(u"DATOD", Value(from))
                               .with(u"DATDO", Value(to)));
        };
        sick(202306, d(1, 6, 2023), d(30, 6, 2023));
        sick(202307, d(1, 6, 2023), d(5, 7, 2023));
        sick(202401, d(10, 1, 2024), d(19, 1, 2024));

        pril = nem_pril::create(app, *s);
        ASSERT_TRUE(pril);
        pril->nova();
        pril->druh = 1;
        pril->ccis = 7;
        pril->datod = d(1, 3, 2024);
        pril->datdo = d(15, 3, 2024);
        pril->rok = 2024;
        pril->cislo_pn = QStringLiteral("EA1234567");
        pril->datum = d(5, 3, 2024);
        ASSERT_TRUE(pril->pracovnik());
        pril->vyp_prum();
        pril->podp_doby();
        pril->pden_ano = true;
        pril->pden_hod = dec("7.5");
        pril->pden_delka = 8;
        pril->ucet_cz_an = true;
        pril->predcisli = QStringLiteral("35");
        pril->cislo_ucto = QStringLiteral("1234567");
        pril->kod_banky = QStringLiteral("0100");
    }

    // Prints `name` as the dialogs do: the object as IN, lcDOBY and lnPOC, PRIL_ZAKL at its first
    // row (DOD for the payment-change request).
    std::optional<report::PageList> print(const QString& name, const char* driving = "PRIL_ZAKL")
    {
        QString error;
        auto layout = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/") + name + ".json", &error);
        EXPECT_TRUE(layout) << error.toStdString();
        if (!layout)
            return std::nullopt;
        WorkArea& area = this->area(driving);
        area.goTop();
        s->select(area.alias());
        expr::Variables scope;
        scope.set("lcDOBY", Value(QString()));
        scope.set("lnPOC", Value(0));
        AttachmentIn in(*pril);
        report::RunInput input;
        input.session = s;
        input.driving = &area;
        input.scope = &scope;
        input.in = &in;
        report::ReportError err;
        auto pages = report::runReport(*layout, input, &err);
        EXPECT_TRUE(pages) << name.toStdString() << ": " << err.toString().toStdString();
        if (pages)
            dufo::testing::writePages(*pages, name);
        return pages;
    }

    // Every text of every page, trimmed, blanks left out.
    static QStringList texts(const report::PageList& pages)
    {
        QStringList out;
        for (const report::Page& p : pages.pages)
            for (QString t : p.texts())
                if (!(t = t.trimmed()).isEmpty())
                    out << t;
        return out;
    }
    // The n texts after `label` in reading order (the label's first page on).
    static QStringList after(const report::PageList& pages, const QString& label, int n)
    {
        const QStringList t = texts(pages);
        const qsizetype i = t.indexOf(label);
        return i < 0 ? QStringList{QStringLiteral("<%1 chybí>").arg(label)} : t.mid(i + 1, n);
    }
    // The page that holds `label` (the last when none does).
    static const report::Page& pageOf(const report::PageList& pages, const QString& label)
    {
        for (const report::Page& p : pages.pages)
            for (const QString& t : p.texts())
                if (t.trimmed() == label)
                    return p;
        return pages.pages.back();
    }
};

// The value in the box or row captioned `label` (its number, if any, left out), on any page.
QString value(const report::PageList& pages, const QString& label)
{
    for (const report::Page& p : pages.pages)
        for (const QString& t : p.texts()) {
            const QString c = t.trimmed();
            if (c == label || (c.endsWith(QStringLiteral("  ") + label) && c.section(u' ', 0, 0).toInt() > 0))
                return inBox(p, c);
        }
    return QStringLiteral("<%1 chybí>").arg(label);
}

QStringList tickedAll(const report::PageList& pages)
{
    QStringList out;
    for (const report::Page& p : pages.pages)
        out << ticked(p);
    return out;
}

std::string joined(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

}  // namespace

// Every attachment layout over the same attachment: its title, the months of the decisive period
// with their total, the employee and employer in their numbered boxes, the signature.
TEST_F(AttachmentLayouts, EveryFormPrintsTheAttachmentAndItsDecisivePeriod)
{
    const struct {
        const char* layout;
        const char* title;
        bool spells;
    } forms[] = {
        {"priloha_n09", "Příloha k žádosti o dávku nemocenského pojištění", true},
        {"priloha_n10", "Příloha k žádosti o dávku nemocenského pojištění", true},
        {"priloha_n11", "Příloha k žádosti o dávku nemocenského pojištění", true},
        {"priloha_n12", "Příloha k žádosti o dávku nemocenského pojištění", true},
        {"priloha_n16", "Příloha k žádosti o dávku nemocenského pojištění", true},
        {"priloha_n18", "Příloha k žádosti o dávku nemocenského pojištění", true},
        {"priloha_n20", "Příloha k žádosti o dávku nemocenského pojištění", true},
        {"priloha_n25", "Oznámení zaměstnavatele o žádosti zaměstnance o dávku", true},
        {"priloha_o25", "Oznámení zaměstnavatele o žádosti zaměstnance o dávku", false},
        {"priloha_ot25", "Oznámení zaměstnavatele o žádosti zaměstnance o dávku", false},
        {"priloha_pp25", "Oznámení zaměstnavatele o žádosti zaměstnance o dávku", false},
        {"priloha_dl25", "Oznámení zaměstnavatele o žádosti zaměstnance o dávku", false},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.layout);
        const auto pages = print(QString::fromLatin1(f.layout));
        ASSERT_TRUE(pages);
        const report::Page& first = pages->pages[0];
        const QStringList t = texts(*pages);
        EXPECT_EQ(t.value(1), QString::fromUtf8(f.title)) << joined(t);
        EXPECT_EQ(ticked(first).value(0), QStringLiteral("nemocenské"));
        EXPECT_EQ(inBox(first, QStringLiteral("1  Příjmení")), QStringLiteral("Šťastná"));
        EXPECT_EQ(inBox(first, QStringLiteral("2  Jméno")), QStringLiteral("Jana"));
        EXPECT_EQ(inBox(first, QStringLiteral("4  Rodné číslo")), QStringLiteral("855101/1234"));
        EXPECT_EQ(inBox(first, QStringLiteral("5  Datum narození")), QStringLiteral("01.01.1985"));
        // The decisive period runs from the start of the employment to February 2024: ten months,
        // then two blank rows; June 2023 excludes 6 days.
        EXPECT_EQ(after(*pages, "1", 3), (QStringList{"2023/05", "30 000,50", "0"})) << joined(t);
        EXPECT_EQ(after(*pages, "2", 3), (QStringList{"2023/06", "30 000,50", "6"})) << joined(t);
        EXPECT_EQ(after(*pages, "10", 3), (QStringList{"2024/02", "30 000,50", "0"})) << joined(t);
        EXPECT_EQ(after(*pages, "11", 1), QStringList{"12"}) << joined(t);
        EXPECT_EQ(after(*pages, "Celkem", 2), (QStringList{"300 005,00", "6"})) << joined(t);
        if (f.spells) {
            EXPECT_EQ(after(*pages, "Počet kalendářních dnů", 8),
                      (QStringList{"1.", "01.06.2023", "05.07.2023", "35", "2.", "10.01.2024", "19.01.2024", "10"}))
                << joined(t);
        }
        EXPECT_TRUE(t.contains(QStringLiteral("Razítko a podpis zaměstnavatele"))) << joined(t);
        EXPECT_EQ(t.back(), QStringLiteral("Strana %1 / %1").arg(pages->pageCount())) << joined(t);
    }
}

// The form of 2020 to 2024: the questionnaire's answers by its letters, the payment of the
// benefit, a kind other than sickness ticked, and a range longer than the form's six spells said.
TEST_F(AttachmentLayouts, TheFormOf2020AnswersItsQuestionsAndPayment)
{
    pril->druh = 2;
    pril->duchod_ano = true;
    pril->duchod_dr = QStringLiteral("1");
    pril->ppm_vypln = true;
    pril->ppm_prevod = true;
    pril->ppm_jinapr = d(1, 2, 2024);
    pril->prij_mr = dec("4500");
    WorkArea& podp = area("PRIL_PODP");
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(podp.append({{podp.fieldIndex(u"DATOD"), Value(d(1 + k, 2, 2024))}}));
    const auto pages = print("priloha_n20");
    ASSERT_TRUE(pages);
    EXPECT_EQ(tickedAll(*pages), (QStringList{"ošetřovné", "na účet v ČR"}));
    const struct {
        const char *label, *value;
    } rows[] = {
        {"a)  V den vzniku sociální události zaměstnanec pracoval", "ano"},
        {"počet odpracovaných hodin v den vzniku sociální události", "7,50"},
        {"délka směny v den vzniku sociální události podle rozvržení pracovní doby (hodin)", "8,00"},
        {"b)  Zaměstnanec pobírá důchod", "ano"},
        {"druh důchodu (1 starobní, 2 invalidní třetího stupně, 8 invalidní prvního nebo druhého stupně)", "1"},
        {"c)  Zaměstnanec je žákem nebo studentem", "ne"},
        {"zaměstnání spadá výlučně do doby školních prázdnin", ""},
        {"f)  Započitatelný příjem ze zaměstnání malého rozsahu v měsíci vzniku sociální události (Kč)", "4 500,00"},
        // a question of two lines: its second line, then the answers
        {"g)  Pojištěnka nastupuje na peněžitou pomoc v mateřství;", "předchozí dítě se narodilo dne|ne"},
        {"h)  Před vznikem sociální události byla pojištěnka převedena na jinou práci z důvodu těhotenství;",
         "převedena dne|ano|01.02.2024"},
        {"Předčíslí účtu", "35"},
        {"Číslo účtu v ČR", "1234567"},
        {"Kód banky", "0100"},
        {"Rozhodné období od", "10.05.2023"},
        {"Rozhodné období do", "29.02.2024"},
        {"Zaměstnán od", "10.05.2023"},
        {"Další sdělení", "Nepl. volno:     202306 - 2dnů,"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(value(*pages, QString::fromUtf8(r.label)), QString::fromUtf8(r.value)) << r.label;
    // The sections follow each other in the form's order.
    QStringList sections;
    for (const QString& t : texts(*pages))
        if (t.size() > 3 && t[0].isUpper() && t[1] == u'.' && t[2] == u' ')
            sections << t.left(2);
    EXPECT_EQ(sections, (QStringList{"A.", "B.", "C.", "D.", "E.", "F.", "G."}));
    // Seven spells: six lines and the note that there are more.
    EXPECT_TRUE(texts(*pages).contains(
        QStringLiteral("Další doby, které se do podpůrčí doby započítávají, jsou uvedeny v dalším sdělení.")));
}

// The forms of 2025 print what their kind's dialog holds.
TEST_F(AttachmentLayouts, TheFormsOf2025PrintTheirKindsClaim)
{
    pril->os_vznik = true;
    pril->os_kar = true;
    pril->os_prij = QStringLiteral("Šťastný");
    pril->os_jmeno = QStringLiteral("Petr");
    pril->os_rdc = QStringLiteral("150101/1234");
    pril->os_datnar = d(1, 1, 2015);
    pril->os_vztah = QStringLiteral("PL");
    pril->os_dat_z = d(1, 3, 2024);
    pril->os_dat_k = d(9, 3, 2024);
    pril->os_datod1 = d(1, 3, 2024);
    pril->os_datdo1 = d(4, 3, 2024);
    pril->os_dom_ano = true;
    pril->ot_otec = true;
    pril->ot_dat_z = d(2, 3, 2024);
    pril->pp_nem = true;
    pril->os_prij1 = QStringLiteral("Šťastná");
    pril->os_jmeno1 = QStringLiteral("Eva");
    pril->pp_dat_z = d(3, 3, 2024);
    pril->dl_dat_z = d(4, 3, 2024);
    pril->dl_str_ano = true;
    pril->duvod = QStringLiteral("zaměstnanec nemá datovou schránku");
    const struct {
        const char* layout;
        int druh;
        std::vector<std::pair<const char*, const char*>> values;
        QStringList ticks;
    } forms[] = {
        {"priloha_n25", 4, {{"Číslo rozhodnutí", "EA1234567"}, {"Telefon", ""}}, {"vyrovnávací příspěvek v těhotenství a mateřství", "na účet v ČR"}},
        {"priloha_o25", 2,
         {{"Příjmení ošetřované osoby", "Šťastný"}, {"Rodné číslo", "855101/1234"}, {"Vztah ošetřované osoby k zaměstnanci (kód)", "PL"},
          {"Ošetřovné požadováno od", "01.03.2024"}, {"Ošetřovné požadováno do", "09.03.2024"},
          {"Zaměstnanec má společnou domácnost s ošetřovanou osobou", "ano"}},
         {"ošetřovné", "vzniku nároku (první den potřeby péče)", "karanténa dítěte mladšího 10 let", "na účet v ČR"}},
        {"priloha_ot25", 5, {{"Příjmení dítěte", "Šťastný"}, {"Zaměstnanec nastupuje na otcovskou dne", "02.03.2024"}},
         {"otcovská", "jako otec dítěte", "na účet v ČR"}},
        {"priloha_pp25", 3,
         {{"Příjmení 1. dítěte", "Šťastný"}, {"Jméno 2. dítěte", "Eva"},
          {"Zaměstnanec nastupuje na peněžitou pomoc v mateřství dne", "03.03.2024"}},
         {"peněžitá pomoc v mateřství", "kvůli závažnému dlouhodobému onemocnění matky dítěte", "na účet v ČR"}},
        {"priloha_dl25", 6,
         {{"Dlouhodobé ošetřovné požadováno od", "04.03.2024"},
          {"Zaměstnanec se bude v péči střídat s dalšími ošetřujícími osobami", "ano"}},
         {"dlouhodobé ošetřovné", "vzniku nároku (první den potřeby péče)", "na účet v ČR"}},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.layout);
        pril->druh = f.druh;
        const auto pages = print(QString::fromLatin1(f.layout));
        ASSERT_TRUE(pages);
        EXPECT_EQ(tickedAll(*pages), f.ticks);
        for (const auto& [label, v] : f.values)
            EXPECT_EQ(value(*pages, QString::fromUtf8(label)), QString::fromUtf8(v)) << label;
        EXPECT_EQ(value(*pages, QStringLiteral("Důvod vystavení v písemné formě (§ 97 odst. 7 zákona o nemocenském pojištění)")),
                  QStringLiteral("zaměstnanec nemá datovou schránku"));
    }
    // The care days of the care allowance, pair 1 filled.
    const auto pages = print("priloha_o25");
    ASSERT_TRUE(pages);
    EXPECT_EQ(after(*pages, "41  Dny, ve kterých zaměstnanec ošetřování (péči) osobně poskytoval", 5),
              (QStringList{"1.", "od", "01.03.2024", "do", "04.03.2024"}));
}

// The payment-change request runs over the company row and prints the new way of payment.
TEST_F(AttachmentLayouts, ThePaymentChangeRequestPrintsTheNewPayment)
{
    pril->ucet_cz_an = false;
    pril->ucet_ci_an = true;
    pril->iban = QStringLiteral("SK3112000000198742637541");
    pril->nazev_prij = QStringLiteral("Jana Šťastná");
    const auto pages = print("priloha_z20", "DOD");
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const QStringList t = texts(*pages);
    EXPECT_EQ(t.value(1), QStringLiteral("Žádost o změnu způsobu výplaty nemocenského")) << joined(t);
    EXPECT_EQ(tickedAll(*pages), QStringList{"poukázáním na účet u banky v zahraničí"});
    EXPECT_EQ(value(*pages, "IBAN"), QStringLiteral("SK3112000000198742637541"));
    EXPECT_EQ(value(*pages, "Název účtu příjemce"), QStringLiteral("Jana Šťastná"));
    EXPECT_EQ(value(*pages, "Příjmení"), QStringLiteral("Šťastná"));
    EXPECT_EQ(value(*pages, "Název zaměstnavatele"), QStringLiteral("Novák & syn s.r.o."));
    EXPECT_TRUE(t.contains(QStringLiteral("Podpis zaměstnance"))) << joined(t);
}
