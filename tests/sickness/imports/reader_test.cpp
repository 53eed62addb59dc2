// Reading notification files tag by tag: the forms an element may take, the kinds, the rows of the
// closing tags, and that no value passes from one notification (or file) to the next.
#include "sickness/imports/notification_files.h"
#include "sickness/imports/notification_reader.h"
#include "sickness/imports/tag_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dufo::sickness {
namespace {

const QString kFixtures = QStringLiteral(DUFO_FIXTURES_DIR "/sickness/");

// A file that cannot be read is reported without stopping the test, and an empty text is returned;
// the row count asserted by the caller then ends it.
QString fixture(const QString& name)
{
    const auto text = readNotificationFile(kFixtures + name);
    EXPECT_TRUE(text) << name.toStdString();
    return text.value_or(QString());
}

QString v2(const QString& name, const QString& content)
{
    // Writes the namespace as a plain xmlns attribute, the form the versioned elements need. The
    // arguments are filled in together, so a percent sign in the content would not be taken for a
    // placeholder.
    return QStringLiteral("<%1 xmlns=\"%2\">%3</%1>").arg(name, kIkrMessageTypesV2, content);
}

TEST(TagReader, TagsContentsAndDates)
{
    // One input holds the awkward cases together: a tag inside a comment, a double space and a
    // line break within a tag, named, decimal and hexadecimal entities, and an empty element.
    const QList<Tag> tags = tagsOf(u"<?xml version=\"1.0\"?><!-- <Jmeno>X</Jmeno> --><a  x=\"1\"\n>Tom &amp; Jerry &#352;&#x10D;<b/></a>");
    ASSERT_EQ(tags.size(), 2);  // <a ...> and </a>: the declaration, the comment and <b/> passed over
    // Runs of white space inside the tag shrink to one space and those before the bracket vanish,
    // so later comparisons can rely on a single spelling.
    EXPECT_EQ(tags[0].text, QStringLiteral("a x=\"1\""));
    // The content runs up to the next tag, here <b/>, with entities decoded: 352 gives Š and
    // hexadecimal 10D gives č.
    EXPECT_EQ(tags[0].content, QStringLiteral("Tom & Jerry Šč"));
    EXPECT_EQ(tags[1].text, QStringLiteral("/a"));

    const struct {
        const char16_t* content;
        // A time zone offset after the date is ignored; an impossible day, the Czech notation and
        // an empty content all give an invalid date.
        QDate date;
    } dates[] = {{u"2025-11-03", QDate(2025, 11, 3)}, {u"2025-11-03+01:00", QDate(2025, 11, 3)},
                 {u"2025-02-30", QDate()}, {u"3.11.2025", QDate()}, {u"", QDate()}};
    for (const auto& d : dates)
        EXPECT_EQ(contentDate(d.content), d.date) << QString::fromUtf16(d.content).toStdString();

    EXPECT_TRUE(isBare(u"datumneschopendo", u"DatumNeschopenDo"));
    // Letter case of the element name does not matter, but the namespace must be declared as the
    // default one: xmlns:x with the same address does not count.
    EXPECT_TRUE(isInNamespace(QStringLiteral("JMENO xmlns=\"%1\"").arg(kIkrMessageTypesV1), u"Jmeno", kIkrMessageTypesV1));
    EXPECT_FALSE(isInNamespace(QStringLiteral("Jmeno xmlns:x=\"%1\"").arg(kIkrMessageTypesV1), u"Jmeno", kIkrMessageTypesV1));
    // Both the closing slash and the prefix are removed.
    EXPECT_EQ(localName(u"/ikrmt:VznikDpnInfo"), u"VznikDpnInfo");
}

TEST(SickNoteReader, FixtureFilesGiveTheirRows)
{
    const QList<SickNoteRow> first = readSickNotes(fixture(QStringLiteral("dpn/01_vznik_novak_dvorakova.xml")));
    // The file holds two notifications, and each closing tag gives a row.
    ASSERT_EQ(first.size(), 2);
    const SickNoteRow& novak = first[0];
    EXPECT_EQ(novak.tagg, 2);
    EXPECT_EQ(novak.notifikace, QStringLiteral("VznikDpnInfo"));
    EXPECT_EQ(novak.vs, QStringLiteral("1234567890"));
    EXPECT_EQ(novak.cislo_r, QStringLiteral("EN-2025-0001"));
    EXPECT_EQ(novak.prijmeni, QStringLiteral("Novák"));
    EXPECT_EQ(novak.dat_nar, QDate(1980, 5, 17));
    EXPECT_EQ(novak.rod_cislo, QStringLiteral("8005170001"));
    EXPECT_EQ(novak.nemoc_od, QDate(2025, 11, 3));
    EXPECT_EQ(novak.kod_n, QStringLiteral("N"));
    EXPECT_EQ(novak.uraz, QStringLiteral("A"));
    EXPECT_EQ(novak.uraz_jo, QStringLiteral("N"));
    EXPECT_EQ(novak.poznamka, QStringLiteral("Ošetřující lékař: MUDr. Čermák & spol."));

    // the second person's notification lacks these elements: nothing of Novák's reaches it
    SickNoteRow dvorakova;
    dvorakova.tagg = 2;
    dvorakova.notifikace = QStringLiteral("VznikDpnInfo");
    dvorakova.vs = QStringLiteral("1234567890");
    dvorakova.cislo_r = QStringLiteral("EN-2025-0002");
    dvorakova.jmeno = QStringLiteral("Eva");
    dvorakova.prijmeni = QStringLiteral("Dvořáková");
    dvorakova.dat_nar = QDate(1990, 2, 2);
    dvorakova.nemoc_od = QDate(2025, 11, 5);
    // Compares the whole row, so any field not set above must still hold its default; a value left
    // over from Novák in any compared field would fail.
    EXPECT_EQ(first[1], dvorakova);

    // the prefixed closing tag, the versioned elements and the last day in any letter case
    const QList<SickNoteRow> end = readSickNotes(fixture(QStringLiteral("dpn/02_ukonceni_novak.XML")));
    ASSERT_EQ(end.size(), 1);
    EXPECT_EQ(end[0].tagg, 4);
    EXPECT_EQ(end[0].cislo_r, QStringLiteral("EN-2025-0001"));
    EXPECT_EQ(end[0].jmeno, QStringLiteral("Jan"));
    EXPECT_EQ(end[0].nemoc_od, QDate(2025, 11, 3));
    EXPECT_EQ(end[0].nemoc_do, QDate(2025, 11, 14));
    // An end notification takes no illness code; of the six kinds only VznikDpnInfo does.
    EXPECT_EQ(end[0].kod_n, QString());

    const QList<SickNoteRow> cancel = readSickNotes(fixture(QStringLiteral("dpn/04_storno_kral.xml")));
    ASSERT_EQ(cancel.size(), 1);
    EXPECT_EQ(cancel[0].tagg, 6);
    EXPECT_EQ(cancel[0].rod_cislo, QStringLiteral("7001010004"));
    // A cancellation carries no start date into its row, so it has to be matched by other fields.
    EXPECT_FALSE(cancel[0].nemoc_od.isValid());
}

TEST(SickNoteReader, WhatEachKindTakesAndWhatStaysUnread)
{
    // Every kind gets this same body with all the elements in it, so any difference between the
    // rows comes from the kind alone.
    const QString common = QStringLiteral("<CisloRozhodnuti>C1</CisloRozhodnuti><Jmeno>A</Jmeno><Prijmeni>B</Prijmeni>"
                                          "<RodneCislo>R</RodneCislo><DatumNeschopenOd>2025-11-03</DatumNeschopenOd>"
                                          "<DatumVystaveniKeDni>2025-11-10</DatumVystaveniKeDni>"
                                          "<DatumNeschopenDo>2025-11-20</DatumNeschopenDo>")
                           + v2(QStringLiteral("KodDruhuNemoci"), QStringLiteral("U"))
                           + v2(QStringLiteral("ZmenaAtributu"), QStringLiteral("DatumDo"))
                           + v2(QStringLiteral("ZmenaAtributu"), QStringLiteral("Diagnoza"));
    const struct {
        const char* kind;
        int tagg;
        // Which elements the kind lets through: the birth number, DatumNeschopenOd,
        // DatumVystaveniKeDni, DatumNeschopenDo and KodDruhuNemoci, in this order.
        bool rodCislo, od, trvani, konec, kod;
        // Only a change collects ZmenaAtributu. Each one is added with a space before it, so
        // DatumDo and Diagnoza give a text that starts with a space.
        const char* pozn;
    } cases[] = {
        {"VznikDpnOznam", 1, false, true, false, false, false, ""},
        {"VznikDpnInfo", 2, true, true, false, false, true, ""},
        {"TrvaniDpnInfo", 3, true, true, true, false, false, ""},
        {"UkonceniDpnInfo", 4, true, true, false, true, false, ""},
        {"ZmenaDpnInfo", 5, true, true, false, true, false, " DatumDo Diagnoza"},
        {"StornoDpnInfo", 6, true, false, false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString kind = QString::fromLatin1(c.kind);
        const QList<SickNoteRow> rows =
            readSickNotes(QStringLiteral("<ns0:VS>42</ns0:VS><%1>%2</%1>").arg(kind, common));
        ASSERT_EQ(rows.size(), 1);
        const SickNoteRow& r = rows[0];
        EXPECT_EQ(r.tagg, c.tagg);
        EXPECT_EQ(r.notifikace, kind);
        EXPECT_EQ(r.vs, QStringLiteral("42"));
        EXPECT_EQ(r.cislo_r, QStringLiteral("C1"));
        // Comparing with the negated flag checks both directions: a value that should be read is
        // there, and one that should not is empty.
        EXPECT_EQ(r.rod_cislo.isEmpty(), !c.rodCislo);
        EXPECT_EQ(r.nemoc_od.isValid(), c.od);
        EXPECT_EQ(r.trvani.isValid(), c.trvani);
        EXPECT_EQ(r.nemoc_do.isValid(), c.konec);
        EXPECT_EQ(r.kod_n.isEmpty(), !c.kod);
        EXPECT_EQ(r.pozn, QString::fromLatin1(c.pozn));
    }

    // another prefix, a second attribute, a bare element that must be versioned: unread
    const QList<SickNoteRow> unread = readSickNotes(QStringLiteral(
        "<VznikDpnInfo><x:Jmeno>A</x:Jmeno><Prijmeni id=\"1\">B</Prijmeni><KodDruhuNemoci>U</KodDruhuNemoci>"
        "<CisloRozhodnuti xmlns=\"urn:jiny\">C</CisloRozhodnuti></VznikDpnInfo>"));
    // The closing tag makes a row even when none of the elements inside could be read.
    ASSERT_EQ(unread.size(), 1);
    EXPECT_TRUE(unread[0].jmeno.isEmpty());
    EXPECT_TRUE(unread[0].prijmeni.isEmpty());
    EXPECT_TRUE(unread[0].kod_n.isEmpty());
    EXPECT_TRUE(unread[0].cislo_r.isEmpty());

    // no closing tag of a kind: no row
    EXPECT_TRUE(readSickNotes(u"<Jmeno>A</Jmeno><VznikDpnInfoX/>").isEmpty());
}

TEST(SickNoteReader, TheEnvelopesSymbolServesTheFileAlone)
{
    // The symbol stands before the notifications, outside both. The second one leaves out Jmeno
    // and the start date, so anything found there would have come from the first.
    const QString two = QStringLiteral("<ns0:VS>111</ns0:VS>"
                                       "<VznikDpnInfo><Jmeno>A</Jmeno><DatumNeschopenOd>2025-11-03</DatumNeschopenOd></VznikDpnInfo>"
                                       "<VznikDpnInfo><Prijmeni>B</Prijmeni></VznikDpnInfo>");
    const QList<SickNoteRow> rows = readSickNotes(two);
    ASSERT_EQ(rows.size(), 2);
    // The symbol outlives the closing tag while the personal fields are cleared by it.
    EXPECT_EQ(rows[1].vs, QStringLiteral("111"));
    EXPECT_TRUE(rows[1].jmeno.isEmpty());
    EXPECT_FALSE(rows[1].nemoc_od.isValid());
    // a second file without a symbol reads none
    const QList<SickNoteRow> next = readSickNotes(u"<VznikDpnInfo><Jmeno>C</Jmeno></VznikDpnInfo>");
    ASSERT_EQ(next.size(), 1);
    EXPECT_TRUE(next[0].vs.isEmpty());
}

TEST(BenefitReader, FixtureFilesGiveTheirRows)
{
    const QList<BenefitRow> start = readBenefits(fixture(QStringLiteral("dpn25/01_rpop1_novak.xml")));
    ASSERT_EQ(start.size(), 1);
    // The expected row leaves jmeno, prijmeni and ccis at their defaults: the names in this
    // notification belong to the cared-for person and go to the os_ fields, and the employee is
    // not yet known.
    BenefitRow care;
    care.tagg = QStringLiteral("OSE");
    care.podani = QStringLiteral("OSE-Vznik");
    care.oprava = QStringLiteral("N");
    care.vs = QStringLiteral("1234567890");
    care.cislo_r = QStringLiteral("OSE-2025-0001");
    care.datum_v = QDate(2025, 11, 4);
    care.datum_od = QDate(2025, 11, 3);
    care.os_jmeno = QStringLiteral("Anna");
    care.os_prijmeni = QStringLiteral("Nováková");
    care.os_rdc = QStringLiteral("1552120001");
    care.os_dat_nar = QDate(2015, 2, 12);
    care.onemocnela = QStringLiteral("A");
    care.karantena = QStringLiteral("N");  // the third mark is bare: unread
    // Holds the text of the closing tag that made the row, slash included.
    care.poznamka = QStringLiteral("/PodaniRpop1");
    EXPECT_EQ(start[0], care);

    const QList<BenefitRow> end = readBenefits(fixture(QStringLiteral("dpn25/02_rpop2_novak.xml")));
    ASSERT_EQ(end.size(), 1);
    // The form decides podani: this file gives OSE-Ukonceni and the next one OSE-Trvani, both
    // under the same benefit.
    EXPECT_EQ(end[0].podani, QStringLiteral("OSE-Ukonceni"));
    EXPECT_EQ(end[0].datum_do, QDate(2025, 11, 12));
    EXPECT_TRUE(end[0].oprava.isEmpty());

    const QList<BenefitRow> going = readBenefits(fixture(QStringLiteral("dpn25/03_ptnp_kral.xml")));
    ASSERT_EQ(going.size(), 1);
    EXPECT_EQ(going[0].podani, QStringLiteral("OSE-Trvani"));
    EXPECT_EQ(going[0].datum_t, QDate(2025, 11, 20));
    // A continuation brings datum_t alone, so no start date may be expected in its row.
    EXPECT_FALSE(going[0].datum_od.isValid());

    const QList<BenefitRow> maternity = readBenefits(fixture(QStringLiteral("dpn25/04_pdp_dvorakova.xml")));
    ASSERT_EQ(maternity.size(), 1);
    const BenefitRow& m = maternity[0];
    EXPECT_EQ(m.tagg, QStringLiteral("PPM"));
    EXPECT_EQ(m.podani, QStringLiteral("PPM-potvrzeni"));
    EXPECT_EQ(m.vs, QStringLiteral("1234567890"));  // ns0:VS
    // Here the name is the employee's own and goes to jmeno and prijmeni, leaving the os_ fields
    // empty, the reverse of the care notification.
    EXPECT_EQ(m.jmeno, QStringLiteral("Eva"));
    EXPECT_EQ(m.prijmeni, QStringLiteral("Dvořáková"));
    EXPECT_EQ(m.dat_nar, QDate(1990, 2, 2));
    EXPECT_TRUE(m.os_jmeno.isEmpty());
    EXPECT_EQ(m.datum_od, QDate(2025, 11, 24));
    EXPECT_EQ(m.datum_pp, QDate(2025, 12, 20));
    EXPECT_EQ(m.poznamka, QStringLiteral("/PodaniPdp"));
}

TEST(NotificationFiles, ListedInAnyCaseAndSetAside)
{
    QTemporaryDir dir;
    // Three spellings of the ending that count and two names that do not; e.xml.bak has .xml only
    // in the middle. Each file is closed when f goes out of scope, before any renaming.
    for (const char* name : {"a.xml", "b.XML", "c.Xml", "d.txt", "e.xml.bak"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder named like a notification must not be listed, which the count of 3 confirms.
    QDir(dir.path()).mkdir(QStringLiteral("sub.xml"));
    const QStringList files = notificationFiles(dir.path());
    ASSERT_EQ(files.size(), 3);
    // The list is in name order, which the later mid(0, 2) relies on to pick a.xml and b.XML.
    EXPECT_TRUE(files[1].endsWith(QStringLiteral("b.XML")));

    const QString ext = setAsideExtension();
    EXPECT_EQ(ext.size(), 10);
    EXPECT_TRUE(ext.startsWith(u'_'));
    // Every call gives a new extension, so it is fetched once and passed in to keep the files of
    // one batch under the same ending.
    EXPECT_NE(ext, setAsideExtension());
    EXPECT_TRUE(setAside(files.mid(0, 2), ext).isEmpty());
    // The new extension replaces the old one, dot kept: a.xml becomes a. followed by the
    // underscore and nine more characters.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a.") + ext)));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("b.") + ext)));
    // Only c.Xml is left, as the two files set aside no longer end in .xml.
    EXPECT_EQ(notificationFiles(dir.path()).size(), 1);
    // a folder stored with backslashes is found
    const QString stored = QString(dir.path()).replace(u'/', u'\\') + u'\\';
    // Both sides are cleaned so that the trailing separator makes no difference.
    EXPECT_EQ(QDir::cleanPath(notificationFolder(stored)), QDir::cleanPath(dir.path()));
    // A folder that does not exist gives an empty string rather than the path.
    EXPECT_TRUE(notificationFolder(dir.filePath(QStringLiteral("chybi"))).isEmpty());
}

}  // namespace
}  // namespace dufo::sickness
