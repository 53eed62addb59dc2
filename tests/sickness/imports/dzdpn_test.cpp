// The e-sick-note import over a folder of notification files, through a host that stands in for
// the sick-note list.
#include "sickness/imports/dzdpn.h"

#include "sickness/imports/import_fixture.h"

namespace dufo::sickness::test {
namespace {

using dufo::ui::Answer;

// These texts are compared exactly, with their double blanks and closing line feeds. kDone is also
// the beginning of the longer message shown when some notifications were not filed.
const QString kDone = QStringLiteral("Data jsou načtená z  portálu ČSSZ !");
const QString kFileQuestion = QStringLiteral("Chcete  provést zařazení notifikací DPN z portálu ČSSZ do neschopností ?\n");
const QString kDeleteQuestion = QStringLiteral("Chcete vymazat všechny notifikace DPN nahrané z portálu ČSSZ?\n");

// Each run() is one complete import through the scripted host. The rows it read stay in XML_DATA
// afterwards, where set() reaches them.
struct Dzdpn : ImportCompany {
    ImportResult run() { return dzdpn(c.app, *session, *host); }
    WorkArea& set() { return *session->area(QStringLiteral("XML_DATA")); }
};

TEST_F(Dzdpn, WithoutAFolderOrFilesNothingHappens)
{
    setFolder(QString());
    EXPECT_FALSE(run().ran);
    EXPECT_EQ(c.dialogs.lastText(), QStringLiteral("Nemáte nastavenu cestu pro import oznámení DPN - nastavíte v nabídce "
                                                   "Nastavení -  Informace o firmě - složka cesty !"));
    setFolder(folder.path());
    // The content is a notification element, but files are chosen by their extension, so a text
    // file leaves the folder without anything to import.
    write(QStringLiteral("poznamka.txt"), QStringLiteral("<VznikDpnInfo/>"));
    EXPECT_FALSE(run().ran);
    EXPECT_EQ(c.dialogs.lastText(), QStringLiteral("Nejsou žádné soubory s notifikacemi z  portálu ČSSZ !"));
    EXPECT_EQ(c.dialogs.messages().last().box.icon, ui::Icon::Information);
}

TEST_F(Dzdpn, AnotherEmployersSymbolStopsTheImportAndWritesNothing)
{
    // The first file carries the company's own symbol. One foreign file is enough to stop the
    // whole batch, the good file included.
    copy({"dpn/01_vznik_novak_dvorakova.xml", "foreign/vznik_jiny_zamestnavatel.xml"});
    // Handled files get a new extension, so an unchanged list of names shows that none was set
    // aside.
    const QStringList before = files();
    const ImportResult r = run();
    EXPECT_FALSE(r.ran);
    ASSERT_EQ(c.dialogs.messages().size(), 1);
    EXPECT_EQ(c.dialogs.lastText(), QStringLiteral("Variabilní symbol notifikací neodpovídá nastavení VS pro ČSSZ v programu !"));
    EXPECT_EQ(c.dialogs.messages().last().box.icon, ui::Icon::Information);
    EXPECT_EQ(host->printed, 0);
    EXPECT_TRUE(host->requests.empty());
    EXPECT_EQ(files(), before);
    // The rows of the good file must not remain in the set either.
    EXPECT_EQ(set().recordCount(), 0u);
    EXPECT_TRUE(c.rowsOf("NEMDATA", "DOBD", kPeriod, "DPRAC").isEmpty());
}

TEST_F(Dzdpn, AWholeBatchIsFiledAndOnlyItsHandledFilesAreSetAside)
{
    // The six files hold seven notifications, since the first one names two persons. The second
    // file has its extension in capitals and must be picked up all the same.
    copy({"dpn/01_vznik_novak_dvorakova.xml", "dpn/02_ukonceni_novak.XML", "dpn/03_vznik_svoboda_rijen.xml",
          "dpn/04_storno_kral.xml", "dpn/05_vznik_cerny.xml", "dpn/06_vznik_zeleny.xml"});
    // The cancellation needs an item of the open period to delete; this is the one, under the same
    // employee.
    item(4, kPeriod, QDate(2025, 11, 4), QStringLiteral("EN-2025-0009"));
    // This is the scripted choice in the picker, which opens because two active employees share
    // the surname.
    host->picked = 7;
    const ImportResult r = run();
    ASSERT_TRUE(r.filed);

    // the report over every notification, by surname and kind; the previous month's start marked
    EXPECT_EQ(host->layout, QStringLiteral("notifikace20"));
    EXPECT_EQ(host->rowsAtPrint, 7);
    // Each entry is the surname followed by the kind: 1 and 2 are starts, 4 an end, 6 a
    // cancellation. The filing follows this order too, so the start of employee 1 (kind 2) is
    // saved before his end (kind 4) looks for the item.
    QStringList order;
    for (bool more = set().goTop(); more && !set().eof(); more = set().skip(1)) {
        const SickNoteRow n = readSickNoteRow(set());
        order << n.prijmeni + QString::number(n.tagg);
        if (n.prijmeni == QStringLiteral("Svoboda")) {
            // The mark keeps the row in the printed report but out of the filing; it is counted as
            // dismissed below.
            EXPECT_TRUE(n.nezpr);
            EXPECT_EQ(n.pozn, QStringLiteral(" Notifikace INFORMACE nepatří do období:202511 - NEULOŽENA !"));
        } else {
            EXPECT_FALSE(n.nezpr) << n.prijmeni.toStdString();
        }
    }
    EXPECT_EQ(order, (QStringList{"Černý1", "Dvořáková2", "Král6", "Novák2", "Novák4", "Svoboda2", "Zelený2"}));

    // Černý twice among the active employees: the message, the picker on his surname, employee 7
    EXPECT_EQ(host->pickedSurnames, QStringList{QStringLiteral("Černý")});
    const QStringList shown = texts();
    EXPECT_TRUE(shown.contains(QStringLiteral("Pracovník - Tomáš Černý nalezen vícekrát, vyberte prosím ručne pracovníka")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Neschopnost pracovníka - Karel Král byla podle notifikace stornována ! ")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Pracovník - Zdeněk Zelený nebyl nalezen, notifikace neuložena.")));

    // filings: Černý new, Dvořáková new, Novák new, then his end opens the item just saved
    ASSERT_EQ(host->requests.size(), 4u);
    EXPECT_TRUE(host->requests[0].isNew);
    EXPECT_EQ(host->requests[0].employee, 7);
    EXPECT_EQ(host->requests[1].employee, 2);
    EXPECT_TRUE(host->requests[2].isNew);
    EXPECT_FALSE(host->requests[3].isNew);
    EXPECT_EQ(host->requests[3].employee, 1);
    // sickNotes runs parallel to requests, so index 3 is the row handed over with the fourth
    // request.
    EXPECT_EQ(host->sickNotes[3].nemoc_do, QDate(2025, 11, 14));
    // the second person of a file takes none of the first one's values
    EXPECT_EQ(host->sickNotes[1].prijmeni, QStringLiteral("Dvořáková"));
    EXPECT_TRUE(host->sickNotes[1].rod_cislo.isEmpty());
    EXPECT_TRUE(host->sickNotes[1].kod_n.isEmpty());
    EXPECT_TRUE(host->sickNotes[1].uraz.isEmpty());
    EXPECT_TRUE(host->sickNotes[1].poznamka.isEmpty());

    // NEMDATA: Král's item deleted, Novák's from 3.11. to 14.11.
    EXPECT_TRUE(c.rowsOf("NEMDATA", "DPRAC", 4, "DATOD").isEmpty());
    // A single value means a single row: the end was written into the item that the start had
    // created, not into a second one.
    EXPECT_EQ(c.rowsOf("NEMDATA", "DPRAC", 1, "DATDO"), QList<Value>{Value(QDate(2025, 11, 14))});
    // The number stands under the employee chosen in the picker.
    EXPECT_EQ(c.rowsOf("NEMDATA", "DPRAC", 7, "DCISLO"), QList<Value>{Value(QStringLiteral("EN-2025-0005"))});

    // Zelený's file waits for the next import; the others, the excluded one too, are set aside
    EXPECT_EQ(r.notFiled, 1);
    EXPECT_EQ(r.dismissed, 1);
    // The seven notifications add up as 5 filed, 1 dismissed and 1 not filed. The five are the
    // four requests and the cancellation, which deletes its item without a request to the host.
    EXPECT_EQ(r.filedCount, 5);
    EXPECT_EQ(waiting(), QStringList{QStringLiteral("06_vznik_zeleny.xml")});
    ASSERT_EQ(r.setAside.size(), 5);
    // The files set aside in one run share one extension of ten characters. It is taken from the
    // first name in the list, which must therefore be a file already set aside.
    const QString ext = QFileInfo(files().first()).suffix();
    EXPECT_EQ(ext.size(), 10);
    for (const QString& f : files()) {
        // The comparison respects case, so the file ending in .XML would not be skipped here had
        // it kept its name; its three-character suffix would then fail the check.
        if (!f.endsWith(QLatin1String(".xml"))) {
            EXPECT_EQ(QFileInfo(f).suffix(), ext) << f.toStdString();
        }
    }
    // One rebuild serves the whole batch, not one for each filing.
    EXPECT_EQ(host->rebuilt, 1);
    EXPECT_EQ(c.dialogs.lastText(), kDone + QStringLiteral("\n\nNezařazené notifikace: 1. Jejich soubory zůstaly ve "
                                                           "složce a při dalším importu se nabídnou znovu."));
}

TEST_F(Dzdpn, ANotificationTheClerkDropsKeepsItsFile)
{
    copy({"dpn/01_vznik_novak_dvorakova.xml", "dpn/03_vznik_svoboda_rijen.xml"});
    // The answers are used up in the order of filing, which goes by surname and not by position in
    // the file, so the first one belongs to the second person of the file.
    host->saves = {true, false};  // Dvořáková saved, Novák dropped ("Storno")
    const ImportResult r = run();
    EXPECT_EQ(r.filedCount, 1);
    EXPECT_EQ(r.notFiled, 1);
    // A file is set aside as a whole or not at all. One of its two notifications was dropped, so
    // it waits although the other was saved.
    EXPECT_EQ(waiting(), QStringList{QStringLiteral("01_vznik_novak_dvorakova.xml")});
    EXPECT_EQ(r.setAside.size(), 1);  // the previous month's start is set aside
    EXPECT_TRUE(c.dialogs.lastText().startsWith(kDone + QStringLiteral("\n\nNezařazené notifikace: 1.")));
}

TEST_F(Dzdpn, AllFiledEndsWithThePlainMessage)
{
    copy({"dpn/05_vznik_cerny.xml"});
    EXPECT_EQ(run().setAside.size(), 1);
    EXPECT_TRUE(waiting().isEmpty());
    // With nothing left over, the message must end here, without the count of notifications not
    // filed.
    EXPECT_EQ(c.dialogs.lastText(), kDone);
}

TEST_F(Dzdpn, DeletingEveryFileIsAskedTwiceWithNoPreselected)
{
    copy({"dpn/01_vznik_novak_dvorakova.xml", "dpn/02_ukonceni_novak.XML"});
    const struct {
        // The answers go, in order, to the question whether to file, the question whether to
        // delete, and the confirmation of the deleting. A No to either of the last two keeps the
        // files.
        std::vector<Answer> answers;
        // This is the expected number of Yes/No questions. The Enter case leaves the loop body
        // before the count is compared, so its 0 is not an expectation.
        int questions;
        bool deleted;
    } cases[] = {
        {{Answer::No, Answer::No}, 2, false},
        {{Answer::No, Answer::Yes, Answer::No}, 3, false},
        {{}, 0, false},  // Enter on each: the first question's default files, so no deleting
        {{Answer::No, Answer::Yes, Answer::Yes}, 3, true},
    };
    // The cases share one folder, so the one that really deletes must stay last; a case after it
    // would find no files.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.questions);
        // Messages and requests pile up across runs, so both are emptied before each case.
        c.dialogs.clear();
        host->requests.clear();
        const bool enter = k.answers.empty();
        for (Answer a : k.answers)
            c.dialogs.answerNext(a);
        // Three entries match the three notifications in the two files. Assigning a new queue also
        // discards answers that the previous case did not use.
        host->saves = std::deque<bool>(3, false);  // nothing saved: the files stay for the next case
        run();
        // Only the Yes/No boxes count; plain information messages are left out.
        QList<ui::MessageBox> asked;
        for (const auto& m : c.dialogs.messages())
            if (m.box.buttons == ui::Buttons::YesNo)
                asked << m.box;
        if (enter) {
            ASSERT_FALSE(asked.isEmpty());
            EXPECT_EQ(asked[0].text, kFileQuestion);
            EXPECT_EQ(asked[0].defaultAnswer, Answer::Yes);
            EXPECT_EQ(asked[0].caption, QStringLiteral("Upozornění"));
            // A request to the host proves that Enter led to the filing and not to the deleting.
            EXPECT_FALSE(host->requests.empty());
            continue;
        }
        // The size must hold before asked[1] and the later entries are read.
        ASSERT_EQ(asked.size(), k.questions);
        EXPECT_EQ(asked[1].text, kDeleteQuestion);
        // The loop starts at 1 because the first question has Yes as its default. Both questions
        // about deleting must default to No, so that a stray Enter keeps the files.
        for (int i = 1; i < k.questions; ++i)
            EXPECT_EQ(asked[i].defaultAnswer, Answer::No) << i;
        EXPECT_TRUE(host->requests.empty());
        EXPECT_EQ(files().isEmpty(), k.deleted);
    }
}

TEST_F(Dzdpn, ChangesContinuationsAndCancellationsFindTheirItem)
{
    item(1, kPeriod, QDate(2025, 11, 3), QStringLiteral("EN-1"));
    item(2, 202510, QDate(2025, 10, 20), QStringLiteral("EN-2"));  // an earlier period's item
    const auto notification = [](const char* kind, const char* who, const char* born, const char* number,
                                 const char* extra) {
        // The element name %1 is used for the opening and the closing tag. The arguments follow
        // the marker numbers, not the lambda's parameters: the decision number is %4 and the date
        // of birth %5. A single arg() call fills them in one pass, so a percent sign in a value is
        // not taken for a marker. The person's text is split at its first blank into given name
        // and surname.
        return QStringLiteral("<ns0:VS>1234567890</ns0:VS><%1><CisloRozhodnuti>%4</CisloRozhodnuti><Jmeno>%2</Jmeno>"
                              "<Prijmeni>%3</Prijmeni><DatumNarozeni>%5</DatumNarozeni>%6</%1>")
            .arg(QString::fromLatin1(kind), QString::fromUtf8(who).section(u' ', 0, 0),
                 QString::fromUtf8(who).section(u' ', 1), QString::fromLatin1(number), QString::fromLatin1(born),
                 QString::fromLatin1(extra));
    };
    // Novák: a change that moves nothing, a change of the last day, a continuation; Dvořáková:
    // a continuation without an item of this period, a cancellation of the earlier period's item
    write(QStringLiteral("a.xml"), notification("ZmenaDpnInfo", "Jan Novák", "1980-05-17", "EN-1",
                                                "<DatumNeschopenOd>2025-11-03</DatumNeschopenOd>"));
    write(QStringLiteral("b.xml"), notification("ZmenaDpnInfo", "Jan Novák", "1980-05-17", "EN-1",
                                                "<DatumNeschopenOd>2025-11-03</DatumNeschopenOd>"
                                                "<DatumNeschopenDo>2025-11-21</DatumNeschopenDo>"));
    write(QStringLiteral("c.xml"), notification("TrvaniDpnInfo", "Jan Novák", "1980-05-17", "EN-1",
                                                "<DatumNeschopenOd>2025-11-03</DatumNeschopenOd>"
                                                "<DatumVystaveniKeDni>2025-11-17</DatumVystaveniKeDni>"));
    write(QStringLiteral("d.xml"), notification("TrvaniDpnInfo", "Eva Dvořáková", "1990-02-02", "EN-2",
                                                "<DatumNeschopenOd>2025-10-20</DatumNeschopenOd>"
                                                "<DatumVystaveniKeDni>2025-11-17</DatumVystaveniKeDni>"));
    write(QStringLiteral("e.xml"), notification("StornoDpnInfo", "Eva Dvořáková", "1990-02-02", "EN-2", ""));
    const ImportResult r = run();

    // by kind: Dvořáková 3, 6; Novák 3, 5, 5
    ASSERT_EQ(host->requests.size(), 2u);  // Novák's continuation and the change that moves the end
    for (const FilingRequest& q : host->requests) {
        EXPECT_FALSE(q.isNew);
        EXPECT_EQ(q.employee, 1);
    }
    // The continuation (kind 3) from c.xml comes before the change (kind 5) from b.xml, because
    // the rows are sorted by kind within a surname, whatever file they came from.
    EXPECT_EQ(host->sickNotes[0].tagg, 3);
    EXPECT_EQ(host->sickNotes[1].nemoc_do, QDate(2025, 11, 21));
    const QStringList shown = texts();
    // The message belongs to the continuation in d.xml. The cancellation in e.xml finds no item of
    // the open period either, but does not show this text.
    EXPECT_EQ(shown.count(QStringLiteral("Notifikaci nelze uložit, nenalezen začátek nemoci !")), 1);
    // Only b.xml counts as a change, with its last day of 21.11.; a.xml repeats the known start of
    // 3.11. and gives no last day.
    EXPECT_EQ(shown.count(QStringLiteral("U pracovníka - Jan Novák došlo ke změně začátku nebo konce data neschopnosti, "
                                         "prosím zkontrolujte ! ")),
              1);
    EXPECT_EQ(c.rowsOf("NEMDATA", "DPRAC", 2, "DOBD"), QList<Value>{num(202510)});  // not cancelled
    // The last day comes from the change in b.xml; the 17.11. of the continuation does not remain
    // as an end.
    EXPECT_EQ(c.rowsOf("NEMDATA", "DPRAC", 1, "DATDO"), QList<Value>{Value(QDate(2025, 11, 21))});
    // the change that moved nothing is dismissed; Dvořáková's two are not filed
    EXPECT_EQ(r.filedCount, 2);
    // Together the counts cover the five files: 2 filed, 1 dismissed, 2 not filed. The dismissed
    // a.xml is set aside like the filed ones, so it is not among the waiting files below.
    EXPECT_EQ(r.dismissed, 1);
    EXPECT_EQ(r.notFiled, 2);
    EXPECT_EQ(waiting(), (QStringList{QStringLiteral("d.xml"), QStringLiteral("e.xml")}));
}

TEST_F(Dzdpn, NamesMatchAsFarAsTheShorterReachesAndNeverWhenEmpty)
{
    // Outer blanks are dropped and only the length of the shorter name is compared, here three
    // letters. It works whichever side is the shorter one, as the next line shows, but an accent
    // makes a different letter.
    EXPECT_TRUE(namesAgree(QStringLiteral("Jan"), QStringLiteral("Jana ")));
    EXPECT_TRUE(namesAgree(QStringLiteral(" Nováková"), QStringLiteral("Novák")));
    EXPECT_FALSE(namesAgree(QStringLiteral("Jan"), QStringLiteral("Ján")));
    // An empty name has no letters to differ in and would agree with any name, so it is ruled out
    // separately.
    EXPECT_FALSE(namesAgree(QString(), QStringLiteral("Jan")));
    // a notification without a given name matches nobody
    write(QStringLiteral("a.xml"), QStringLiteral("<ns0:VS>1234567890</ns0:VS><VznikDpnInfo><Prijmeni>Novák</Prijmeni>"
                                                 "<DatumNarozeni>1980-05-17</DatumNarozeni>"
                                                 "<DatumNeschopenOd>2025-11-03</DatumNeschopenOd></VznikDpnInfo>"));
    run();
    EXPECT_TRUE(host->requests.empty());
    // The two blanks after the dash are right: the empty given name stands between them.
    EXPECT_TRUE(texts().contains(QStringLiteral("Pracovník -  Novák nebyl nalezen, notifikace neuložena.")));
}

}  // namespace
}  // namespace dufo::sickness::test
