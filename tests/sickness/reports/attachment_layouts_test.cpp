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
        const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
        if (pages && !png.isEmpty()) {
            QDir().mkpath(png);
            for (int i = 0; i < pages->pageCount(); ++i)
                report::renderPage(*pages, i, 100).save(QStringLiteral("%1/%2_%3.png").arg(png, name).arg(i + 1));
        }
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
