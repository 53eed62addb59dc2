// The attachment's documents written from the record as the sick-pay item window prepares it:
// the name proposed for each kind, the kind chosen in the dialog, the schema check before the
// file is asked for, and the refusals, the cancelled question and the written file.

#include "tests/sickness/sick_fixture.h"

#include "sickness/attachments/nem_pril.h"

#include <QDir>
#include <QFile>

using namespace dufo;
using namespace dufo::test;
using sickness::nem_pril;

namespace {

// Gives every test one employee with twelve stored months and an attachment filled up to the point
// where a document can be written. Tests then change just the value they are about.
struct AttachmentExport : SickFixture {
    std::unique_ptr<nem_pril> pril;
    // The proposed file names contain the current day in this form, so the expected names are
    // built from it.
    QString today = QDate::currentDate().toString(Qt::ISODate);

    void SetUp() override
    {
        SickFixture::SetUp();
        for (const char* t : {"NEM_PRIL", "PRAC_CSSZ"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
        setDod(u"ZKR_FM", Value(QStringLiteral("ABC")));
        // Lies within the 100-999 that the schema accepts; the last test replaces it with a value
        // outside.
        setDod(u"OSSZ_DEP", Value(Decimal(150)));
        setDod(u"DVARS", Value(Decimal(1234567890)));
        setDod(u"DICO", Value(QStringLiteral("12345678")));
        // The ampersand is there on purpose: XML needs it escaped, and the document must still
        // pass the schema check.
        setDod(u"DNA1", Value(QStringLiteral("Novák & syn")));
        setDod(u"DCESTA_PL", Value(QString()));
        // The surname has accents so that the file name shows them removed: "Šťastná" becomes
        // "Stastna".
        put("PRAC", employee(7)
                        .with(u"CPRI", Value(QStringLiteral("Šťastná")))
                        .with(u"CJME", Value(QStringLiteral("Jana")))
                        .with(u"CRODC", Value(QStringLiteral("855101/1234")))
                        .with(u"CDATZ", Value(d(1, 2, 2019))));
        // The twelve months before the sickness of March 2025. The 60 hellers matter: they tell
        // cutting from rounding in a month, and adding before cutting from adding after it.
        for (int p : {202403, 202404, 202405, 202406, 202407, 202408, 202409, 202410, 202411, 202412, 202501, 202502})
            stored(p, 495, 0, dec("30000.60"));

        // As the sick-pay item window prepares a new attachment of a sickness item.
        pril = nem_pril::create(app, *s);
        ASSERT_TRUE(pril);
        // Comes before the assignments, so that nothing it sets can overwrite them.
        pril->nova();
        pril->druh = 1;
        pril->ccis = 7;
        pril->datod = d(3, 3, 2025);
        pril->rok = 2025;
        pril->cislo_pn = QStringLiteral("EA1234567");
        pril->pden_ano = true;
        pril->pden_hod = dec("7.5");
        pril->pden_delka = 8;
        // Number 7, set above, is the employee stored at the start. The result is asserted, so no
        // test goes on with an attachment whose employee was not found.
        ASSERT_TRUE(pril->pracovnik());
        pril->vyp_prum();
        pril->podp_doby();
        pril->ucet_h = true;
        // Drops whatever the preparation said or asked, so that the tests see only the messages of
        // their own calls.
        dialogs.clear();
    }

    QString cssz() const { return QDir(app.startFolder).filePath(QStringLiteral("CSSZ")); }
    // An empty text stands for no question at all, so a missing question shows as a failed
    // comparison and last() is not called on an empty list.
    QString proposed() const { return dialogs.saveQuestions().isEmpty() ? QString() : dialogs.saveQuestions().last().proposed; }
};

}  // namespace

TEST_F(AttachmentExport, SicknessIsCheckedWrittenAndReported)
{
    const QString target = QDir(cssz()).filePath(QStringLiteral("priloha.xml"));
    // The answer is queued beforehand because the question comes up inside gen_xml_n25.
    dialogs.fileNext(target);
    ASSERT_TRUE(pril->gen_xml_n25());
    EXPECT_EQ(proposed(), QStringLiteral("NEM_PRIL_ABC_") + today + QStringLiteral("_Stastna.xml"));
    EXPECT_EQ(dialogs.saveQuestions().last().caption, QStringLiteral("Exportní soubor"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, pril->xml);
    // 30000.60 is cut, not rounded, which would give 30001. The total is cut only after adding: 12
    // x 30000.60 = 360007.20 gives 360007, while adding the cut months would give 360000.
    EXPECT_TRUE(bytes.contains("<zapocitatelnyPrijem>30000</zapocitatelnyPrijem>"));
    EXPECT_TRUE(bytes.contains("<zapocitatelnyPrijemCelkem>360007</zapocitatelnyPrijemCelkem>"));
    EXPECT_TRUE(bytes.contains("<pocetOdpracovanychHodin>7.50</pocetOdpracovanychHodin>"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Příloha byla uložena do souboru:\n") + target);
}

TEST_F(AttachmentExport, EveryDocumentProposesItsName)
{
    // The same writer appears with different kinds and the same kind with different writers, so
    // both are seen to decide the name and content. The two gen_xml rows share a prefix and differ
    // only in druhDavky, which is why the content is checked as well.
    const struct {
        int druh;
        std::function<bool(nem_pril&)> write;
        const char* prefix;
        const char* holds;
    } cases[] = {
        {4, [](nem_pril& p) { return p.gen_xml_n25(); }, "VPM_PRIL_", "<vpm>"},
        {1, [](nem_pril& p) { return p.gen_xml(); }, "NEM_PRIL_", "<druhDavky>NEM</druhDavky>"},
        {2, [](nem_pril& p) { return p.gen_xml(); }, "NEM_PRIL_", "<druhDavky>OCR</druhDavky>"},
        {1, [](nem_pril& p) { return p.gen_xml_z(); }, "ZZVDPN25_", "<PodaniZZVDPN"},
        // A kind chosen in the dialog is written by its own branch.
        {2, [](nem_pril& p) { return p.gen_xml_n25(); }, "OSE_PRIL_", "<ose>"},
        {1, [](nem_pril& p) { return p.gen_xml_pp25(); }, "NEM_PRIL_", "<nem>"},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        dialogs.fileNext(QString());  // cancelled: nothing written, nothing said
        pril->druh = c.druh;
        EXPECT_FALSE(c.write(*pril));
        EXPECT_EQ(proposed(), QLatin1String(c.prefix) + QStringLiteral("ABC_") + today + QStringLiteral("_Stastna.xml"));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << c.prefix;
        // The text is there although the question was cancelled: the document is built before the
        // file is asked for.
        EXPECT_TRUE(pril->xml.contains(c.holds)) << c.holds;
    }
    // The folder exists even though every question was cancelled, but no file is in it.
    EXPECT_TRUE(QDir(cssz()).exists());
    EXPECT_TRUE(QDir(cssz()).entryList(QDir::Files).isEmpty());
}

TEST_F(AttachmentExport, RefusedDocumentsAskForNoFile)
{
    const struct {
        std::function<void(nem_pril&)> change;
        const char* says;
    } cases[] = {
        {[](nem_pril& p) { p.druh = 9; }, "Nevyplněný druh dávky."},
        {[](nem_pril& p) { p.robd_do = QDate(); }, "(rozhodneObdobiDo)"},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        // Every case gets a fresh attachment, so one change cannot reach the next case. The record
        // and the PrilohaUdaje part are assigned separately, and the change comes after both, or
        // the copying would undo it.
        auto again = nem_pril::create(app, *s);
        *static_cast<rec::NEM_PRIL*>(again.get()) = *pril;
        static_cast<sickness::PrilohaUdaje&>(*again) = *pril;
        c.change(*again);
        EXPECT_FALSE(again->gen_xml_25());
        EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
        // Exactly one message per refusal; the assertion also guards first() below.
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages().first().box.caption, QStringLiteral("Vytváření XML souboru"));
        EXPECT_TRUE(dialogs.lastText().contains(QString::fromUtf8(c.says))) << dialogs.lastText().toStdString();
    }
}

// A value that the schema refuses and the writer does not know: the office's code outside
// 100-999. The administration's schema names the element; no file is asked for or written.
TEST_F(AttachmentExport, WhatTheSchemaRefusesIsNotWritten)
{
    // Changed after the attachment was prepared, so the refusal also shows that the code is read
    // when the document is made and not kept from the preparation.
    setDod(u"OSSZ_DEP", Value(Decimal(50)));
    EXPECT_FALSE(pril->gen_xml_25());
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("NEMPRI25.xsd"))) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("kodOSSZ"))) << dialogs.lastText().toStdString();
    EXPECT_FALSE(pril->xml.isEmpty());  // kept for a look, not written
}
