// The employee discount notice: the group texts, the document of each type (read back and
// validated by xmllint against OZUSPOJ23.xsd), its file name, and the export that sets the
// notice's flag only when the file was written.

#include "cssz/discount/sleva_sp.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "tests/cssz/xmllint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::cssz;

namespace {

// The day comes first, so d(2, 5, 1990) is 2 May 1990. The year defaults to 2025, where both
// discount dates of the notice lie.
QDate d(int day, int month, int year = 2025) { return QDate(year, month, day); }

// Returns the path so that a call can be nested in schemaVerdict(). The destructor of f closes the
// file on return, so the bytes are written out before xmllint opens it, and Truncate lets a test
// reuse one name.
QString save(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

QString schemaVerdict(QTemporaryDir& dir, const QString& file)
{
    return dufo::testing::xmllintSchema(dir, file, {QStringLiteral("OZUSPOJ23.xsd"), QStringLiteral("baseTypes2.xsd")});
}

QString xpath(const QString& file, const QString& element)
{
    // The document declares a default namespace, so a plain //datumDo would select nothing;
    // local-name() matches the element whatever its namespace.
    return dufo::testing::xmllintXpath(file, QStringLiteral("//*[local-name()='%1']/text()").arg(element));
}

// The employee is held twice with the same data: zam goes straight to generuj_ozuspoj(), while the
// PRAC row is what export_ozuspoj() reads and marks. Changing zam in a test does not change the
// row.
struct Notice : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    CompanySettings dod;
    SlevaZamestnanec zam;
    WorkArea* prac = nullptr;

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        dod.ossz_dep = 111;
        dod.dvars = 1234567890;
        dod.dico = QStringLiteral("12345678");
        // The ampersand is there on purpose: the document must carry it as an entity to stay well
        // formed.
        dod.dna1 = QStringLiteral("Dílna & syn");
        dod.djme_jm = QStringLiteral("Eva");
        dod.djme = QStringLiteral("Mzdová");
        dod.dtel = QStringLiteral("123456789");
        dod.demail = QStringLiteral("mzdy@example.cz");
        dod.zkr_fm = QStringLiteral("DS");
        zam.ccis = 7;
        zam.cjme = QStringLiteral("Jana");
        zam.cpri = QStringLiteral("Šťastná");
        zam.cnar = d(2, 5, 1990);
        zam.crodc = QStringLiteral("905502/1234");
        zam.cdatslod = d(1, 2, 2025);
        zam.cdatsldo = d(30, 6, 2025);
        prac = app.vq->session().createCursor(
            QStringLiteral("PRAC"),
            {{"CCIS", 'N', 10, 0}, {"CTITL", 'C', 15, 0}, {"CJME", 'C', 15, 0}, {"CPRI", 'C', 30, 0},
             {"CNAR", 'D', 8, 0}, {"CRODC", 'C', 12, 0}, {"CRODC_ZP", 'C', 12, 0}, {"CDATSLOD", 'D', 8, 0},
             {"CDATSLDO", 'D', 8, 0}, {"CPUP_SL", 'L', 1, 0}, {"CPSK_SL", 'L', 1, 0}, {"CPST_SL", 'L', 1, 0}});
        ASSERT_TRUE(prac);
        // Values are addressed by column position: 1 (CTITL), 6 (CRODC_ZP) and the three flags at
        // 9 to 11 are left out. Inserting a column in the list above means renumbering these.
        ASSERT_TRUE(prac->append({{0, Value(Decimal(7))}, {2, Value(zam.cjme)}, {3, Value(zam.cpri)}, {4, Value(zam.cnar)},
                                  {5, Value(zam.crodc)}, {7, Value(zam.cdatslod)}, {8, Value(zam.cdatsldo)}}));
    }
    // Reads the row PRAC stands on, which is the single row appended in SetUp().
    bool flag(const char* name) { return prac->value(QString::fromLatin1(name)).value_or(Value()).logical(); }
};

}  // namespace

TEST(DiscountGroups, TextsOfTheCodes)
{
    // The no-break space keeps a number or a short preposition on the same line as the next word.
    // It is spelled out through nb because in a literal it would look like an ordinary space.
    const QChar nb(0x00A0);
    EXPECT_EQ(dpom_sl("G"), QStringLiteral("Osoba mladší 21") + nb + QStringLiteral("let"));
    EXPECT_EQ(dpom_sl("B"), QStringLiteral("Péče o") + nb + QStringLiteral("dítě mladší 10") + nb + QStringLiteral("let"));
    EXPECT_EQ(dpom_sl("A"), QStringLiteral("Osoba starší 55 let"));
    // A blank code and a letter outside the list get the same prompt to fill it in, so the caller
    // never receives an empty text.
    EXPECT_EQ(dpom_sl(" "), QStringLiteral("není zadáno-zadej!"));
    EXPECT_EQ(dpom_sl("H"), QStringLiteral("není zadáno-zadej!"));
}

TEST_F(Notice, EachTypeWritesItsOneDateAndPassesTheSchema)
{
    // Type 2 carries only the end date of the discount, taken from cdatsldo. Types 1 and 3 in the
    // loop below carry only the start date from cdatslod.
    const QByteArray two = generuj_ozuspoj(2, zam, dod);
    EXPECT_TRUE(two.contains("    <datumDo>2025-06-30</datumDo>\r"));
    EXPECT_FALSE(two.contains("datumOd"));
    EXPECT_TRUE(two.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r"
                               "<podaniOzuspoj xmlns=\"http://schemas.cssz.cz/POJ/OZUSPOJ23\">\r"
                               "<formularOzuspoj>\r  <zamer>\r    <typPodani>2</typPodani>\r"
                               "    <kodOSSZ>111</kodOSSZ>\r"));
    EXPECT_TRUE(two.endsWith("  </pracovnik>\r</formularOzuspoj>\r</podaniOzuspoj>\r"));
    // Lines end with CR alone, which is why every expected fragment above closes with \r.
    EXPECT_FALSE(two.contains('\n'));
    const QString file = save(dir.filePath("two.xml"), two);
    EXPECT_EQ(schemaVerdict(dir, file), "valid");
    EXPECT_EQ(xpath(file, "datumDo"), "2025-06-30");
    // The slash of 905502/1234 is dropped on the way into the document.
    EXPECT_EQ(xpath(file, "rodneCislo"), "9055021234");
    EXPECT_EQ(xpath(file, "nazev"), QStringLiteral("Dílna &amp; syn"));  // as xmllint prints it

    for (int typ : {1, 3}) {
        const QByteArray b = generuj_ozuspoj(typ, zam, dod);
        EXPECT_TRUE(b.contains("    <datumOd>2025-02-01</datumOd>\r")) << typ;
        EXPECT_FALSE(b.contains("datumDo")) << typ;
        EXPECT_EQ(schemaVerdict(dir, save(dir.filePath("t.xml"), b)), "valid") << typ;
    }
    // a letter windows-1250 lacks: a character reference
    zam.cpri = QStringLiteral("Ωmega");
    // Omega is U+03A9, which is 937 in decimal, hence &#937;. The rest of the name stays as plain
    // letters.
    EXPECT_TRUE(generuj_ozuspoj(1, zam, dod).contains("<prijmeni>&#937;mega</prijmeni>"));
    // no birth number: the one kept for the health insurer
    zam.crodc.clear();
    // The substitute number goes through the same slash removal: 905502/9999 becomes 9055029999.
    zam.crodc_zp = QStringLiteral("905502/9999");
    EXPECT_TRUE(generuj_ozuspoj(1, zam, dod).contains("<rodneCislo>9055029999</rodneCislo>"));
}

TEST(NoticeFileName, TypeAndNumberWithoutAnyPathCharacter)
{
    CompanySettings dod;
    const QDate today(2025, 4, 5);
    // With no short company name its part is left out together with the underscore, so no double
    // underscore appears.
    EXPECT_EQ(ozuspojFileName(7, 2, dod, today), "OZUSPOJ_7_2_2025-04-05.xml");
    // Dots, slash and backslash vanish, the accented letter loses its accent and the space becomes
    // an underscore: "../Dílna\x y" ends as "Dilnax_y". A name built from company data thus cannot
    // lead to another folder.
    dod.zkr_fm = QStringLiteral("../Dílna\\x y");
    EXPECT_EQ(ozuspojFileName(7, 1, dod, today), "OZUSPOJ_7_1_Dilnax_y_2025-04-05.xml");
    // The type is part of the name so that two notices for one employee on the same day do not
    // overwrite each other.
    EXPECT_NE(ozuspojFileName(7, 1, dod, today), ozuspojFileName(7, 3, dod, today));
}

TEST_F(Notice, ExportSetsTheFlagOfItsTypeOnlyWhenWritten)
{
    const QString target = dir.filePath("ozuspoj.xml");
    // Queues the path that the next save question will return, so it must precede the export call.
    dialogs.fileNext(target);
    ASSERT_TRUE(export_ozuspoj(app, *prac, 3, dod));
    // Type 3 sets CPST_SL. The two later attempts use type 1, whose flag is CPUP_SL, and type 2,
    // whose flag is CPSK_SL; both are still false here, so a wrong mark would show.
    EXPECT_TRUE(flag("CPST_SL"));
    EXPECT_FALSE(flag("CPUP_SL"));
    EXPECT_FALSE(flag("CPSK_SL"));
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    EXPECT_EQ(dialogs.saveQuestions()[0].proposed,
              QStringLiteral("OZUSPOJ_7_3_DS_") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".xml"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(target));
    EXPECT_EQ(schemaVerdict(dir, target), "valid");

    // cancelled: nothing shown, no flag
    const auto before = dialogs.messages().size();
    // An empty path stands for the user cancelling the save question.
    dialogs.fileNext(QString());
    EXPECT_FALSE(export_ozuspoj(app, *prac, 1, dod));
    EXPECT_FALSE(flag("CPUP_SL"));
    EXPECT_EQ(dialogs.messages().size(), before);

    // a write that fails: a stop, no success text, no flag
    dialogs.fileNext(dir.filePath("chybi/ozuspoj.xml"));
    // The folder "chybi" was never created, so the file cannot be opened for writing.
    EXPECT_FALSE(export_ozuspoj(app, *prac, 2, dod));
    EXPECT_FALSE(flag("CPSK_SL"));
    EXPECT_FALSE(dialogs.lastText().startsWith("Byl uložen")) << dialogs.lastText().toStdString();

    // what the schema refuses is named and not offered
    const auto asked = dialogs.saveQuestions().size();
    CompanySettings wrong = dod;
    // Three digits are too few for the variable symbol. The refusal comes before the save
    // question, so the count taken in asked must not grow, and the message names the failing item
    // "vs".
    wrong.dvars = 123;
    EXPECT_FALSE(export_ozuspoj(app, *prac, 1, wrong));
    EXPECT_EQ(dialogs.saveQuestions().size(), asked);
    EXPECT_TRUE(dialogs.lastText().contains("vs")) << dialogs.lastText().toStdString();
    EXPECT_FALSE(flag("CPUP_SL"));
}
