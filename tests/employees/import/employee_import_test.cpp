/*
 * Runs the worker import end to end against a local FTP server and checks the three places it
 * leaves traces: the PRAC table, the files on the server and the messages shown. Each test puts
 * JSON files under worker/, calls run, and then reads rows back through field or row. The callback
 * given to importWorkers stands for the user at the card: it records the offered worker in shown,
 * applies edit and answers with save, so those members must be set before run.
 */
#include "employees/import/employee_import.h"
#include "tests/payroll/run_fixture.h"
#include "tests/platform/ftp/ftp_test_support.h"

#include "settings/secrets.h"

#include <QFile>

using namespace dufo;
using namespace dufo::employees;

namespace {

// The two names in the server's last argument lead out of the worker folder; the unsafe-names test
// expects both of them back in the summary's refused list.
struct Import : test::RunFixture {
    test::LocalFtpServer server{QStringLiteral("dochazka"), QStringLiteral("heslo 1"),
                                {QStringLiteral("../utek.json"), QStringLiteral("..\\utek2.json")}};
    QList<ImportedWorker> shown;
    bool save = true;
    std::function<void(ImportedWorker&)> edit;  // what the user changes in the card

    void SetUp() override
    {
        RunFixture::SetUp();
        app.uz_cislo = 7;
        ASSERT_GT(server.port(), 0);
        setFtp(QStringLiteral("127.0.0.1"), QStringLiteral("dochazka"), QStringLiteral("heslo 1"));
        // Employee 777 is marked retired, so finding him shows that a change reaches retired rows
        // too. His CPSC of 11000 equals the zip sent in kWorkers, which is why the postcode is
        // absent from the expected change note.
        put("PRAC", employee(777).with(u"EMAIL", Value(QStringLiteral("eva@firma.cz"))).with(u"CPSC", Value(Decimal(11000)))
                        .with(u"CVYR", Value(true)));
    }
    // Switches DFTP_NESIF on each time, so a test that wants plain FTP forbidden has to clear the
    // field after this call.
    void setFtp(const QString& host, const QString& user, const QString& password)
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace(u"DFTP_S", Value(host)));
        ASSERT_TRUE(dod.replace(u"DFTP_U", Value(user)));
        ASSERT_TRUE(dod.replace(u"DFTP_NESIF", Value(true)));  // the local server speaks plain FTP
        ASSERT_TRUE(storeCompanySecret(app, dod, CompanySecret::FtpPassword, password));
    }
    bool run(ImportSummary* summary = nullptr)
    {
        ImportOptions o;
        o.port = server.port();
        o.timeoutSeconds = 10;
        // The worker is copied into shown before edit runs, so shown holds what the import offered
        // and not what the user made of it.
        return importWorkers(app, *s, [&](ImportedWorker& w) { shown << w; if (edit) edit(w); return save; }, o, summary);
    }
    // Clears any filter on PRAC first, so retired rows are found as well. It moves the record
    // pointer and does not put the filter back.
    std::optional<std::vector<Value>> row(qint64 ccis)
    {
        WorkArea& p = area("PRAC");
        p.clearFilter();
        for (bool more = p.goTop(); more && !p.eof(); more = p.skip(1))
            if (p.value(u"CCIS")->integer() == ccis)
                return p.values();
        return std::nullopt;
    }
    // A missing worker gives an empty Value, which can look like an empty field; use row where the
    // difference matters.
    Value field(qint64 ccis, const char* name)
    {
        const auto r = row(ccis);
        return r ? r->at(area("PRAC").fieldIndex(QString::fromLatin1(name))) : Value();
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : dialogs.messages())
            t << m.box.text;
        return t;
    }
};

// Five rows, of which two can be saved: the first 501 and the change to 777. The second 501
// repeats a number, 0 is no number, and 999 is a change to an employee who does not exist.
const QByteArray kWorkers = R"([
 {"new": 1, "personalid": 501, "name": "Maximiliánka Terezie", "surname": "Dvořáková", "zip": "110 00",
  "city": "Praha", "accountNumber": "19-123/0100", "weekworkTime": "37,5", "agency": true,
  "birthplace": "Rožnov", "insurance": "VZP", "discount": true, "basewage": 182.5},
 {"new": 1, "personalid": 501, "name": "Druhý"},
 {"new": 1, "personalid": 0, "name": "Bez čísla"},
 {"new": 0, "personalid": 999, "surname": "Nikdo"},
 {"new": 0, "personalid": 777, "name": "Eva", "surname": "Malá", "email": "", "zip": "11000",
  "weekworkTime": "40", "accountNumber": "99/0300", "workerposition": "Skladník"}
])";

}  // namespace

TEST_F(Import, NewAndChangedWorkersAreStoredWhenTheirCardsAreSaved)
{
    server.put(QStringLiteral("worker/prac.json"), kWorkers);
    QDir(app.startFolder).mkpath(QStringLiteral("PRAC"));
    QFile shared(QDir(app.startFolder).filePath(QStringLiteral("PRAC/dochazka.json")));
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    shared.close();

    ImportSummary sum;
    ASSERT_TRUE(run(&sum));
    EXPECT_EQ(sum.imported, QStringList{QStringLiteral("prac.json")});
    EXPECT_EQ(sum.saved, 2);
    EXPECT_FALSE(QFile::exists(server.path(QStringLiteral("worker/prac.json"))));
    EXPECT_TRUE(shared.exists());  // the attendance import's folder is left alone
    EXPECT_TRUE(QFile::exists(workerImportFolder(app) + QStringLiteral("/prac.json")));
    // The second 501 row meets the employee just stored from the first one, so it ends in this
    // message and gets no card.
    EXPECT_TRUE(texts().contains(QStringLiteral("Číslo pracovníka       501 již existuje!")));

    ASSERT_EQ(shown.size(), 2);  // 0 and the unknown change are skipped
    EXPECT_TRUE(shown[0].isNew);
    // Values the card has no field for are gathered in the note instead of being lost; the wage
    // 182.5 is written there with a decimal comma and two places.
    EXPECT_EQ(shown[0].note, QStringLiteral("Nezařazeno docházka: Místo narození: Rožnov Sleva na dani: Ano ZP: VZP H.mzda: 182,50 "));
    // The name is cut to 15 characters: "Maximiliánka" is 12, the space makes 13 and "Te" fills
    // the rest.
    EXPECT_EQ(field(501, "CJME").text().trimmed(), QStringLiteral("Maximiliánka Te"));
    EXPECT_EQ(field(501, "CPSC").number(), Decimal(11000));
    // The daily hours are 8 even though 37.5 / 5 would be 7.5, so they are not worked out from the
    // weekly hours.
    EXPECT_EQ(field(501, "CHODD").number(), Decimal(8));
    EXPECT_EQ(field(501, "CHODT").number(), *Decimal::parse(u"37.5"));
    EXPECT_EQ(field(501, "CPOM").number(), Decimal(9));
    EXPECT_TRUE(field(501, "AGENTURA").logical());
    EXPECT_TRUE(field(501, "CVYU").logical());
    EXPECT_EQ(field(501, "UZIVAKT").number(), Decimal(7));
    EXPECT_EQ(field(501, "TXT_DOCH").text().trimmed(), shown[0].note.trimmed());

    // the retired employee is found; an empty e-mail is noted, never written
    EXPECT_FALSE(shown[1].isNew);
    EXPECT_EQ(shown[1].note, QStringLiteral("Z docházky změna:  Příjmení:Malá Mail: Fond: 40,00\n"
                                            "NEKONTROLOVANO: Pozice: Skladník  Č.U.:99/0300"));
    EXPECT_EQ(field(777, "CPRI").text().trimmed(), QStringLiteral("Malá"));
    EXPECT_EQ(field(777, "EMAIL").text().trimmed(), QStringLiteral("eva@firma.cz"));
    EXPECT_EQ(field(777, "CHODT").number(), Decimal(40));
    // The new account number 99/0300 appears only in the note, under the unchecked items; the
    // stored account must stay as it was.
    EXPECT_EQ(field(777, "CUCT").text().trimmed(), QStringLiteral("123456/0100"));
}

// Cancelling is the user's decision and not an import failure, so run still succeeds and the file
// leaves the server. The three cards are 501, 501 again and 777.
TEST_F(Import, ACancelledCardStoresNothingButTheFileCountsAsImported)
{
    server.put(QStringLiteral("worker/prac.json"), kWorkers);
    save = false;
    ASSERT_TRUE(run());
    EXPECT_EQ(shown.size(), 3);  // 501 was not stored, so its second row is a new worker again
    EXPECT_FALSE(row(501));
    EXPECT_EQ(field(777, "CPRI").text().trimmed(), QStringLiteral("Nováková"));
    EXPECT_FALSE(QFile::exists(server.path(QStringLiteral("worker/prac.json"))));
}

TEST_F(Import, TheCardsCorrectionsAreWhatIsStored)
{
    server.put(QStringLiteral("worker/prac.json"), R"([{"new": 1, "personalid": 502, "surname": "Novák", "city": "Brno"}])");
    // The callback gets the worker by reference, and what it leaves in values is what must reach
    // PRAC, here "Brno-sever" in place of the file's "Brno".
    edit = [](ImportedWorker& w) {
        for (CardValue& v : w.values)
            if (v.field == QLatin1String("COBE"))
                v.value = Value(QStringLiteral("Brno-sever"));
    };
    ASSERT_TRUE(run());
    EXPECT_EQ(field(502, "COBE").text().trimmed(), QStringLiteral("Brno-sever"));
    EXPECT_EQ(field(502, "CHODD").number(), Decimal(8));
    EXPECT_TRUE(field(502, "CHODT").number().isZero());  // no hours in the file
}

TEST_F(Import, ABrokenFileStaysOnTheServerAndUnsafeNamesAreRefused)
{
    // The JSON breaks off in the middle of an object. The file must be reported and kept on the
    // server, while b.json is still imported in the same run.
    server.put(QStringLiteral("worker/a_vadny.json"), "[{\"new\": 1, \"personalid\": 600,");
    server.put(QStringLiteral("worker/b.json"), R"([{"new": 1, "personalid": 601, "surname": "Nová"}])");
    // A real file one level above worker/, so that following "../utek.json" would have something
    // to fetch. The checks below want it still on the server and no copy of it in the start
    // folder.
    server.put(QStringLiteral("utek.json"), "[]");
    ImportSummary sum;
    ASSERT_TRUE(run(&sum));
    EXPECT_EQ(sum.broken, QStringList{QStringLiteral("a_vadny.json")});
    EXPECT_EQ(sum.imported, QStringList{QStringLiteral("b.json")});
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(sum.refused, (QStringList{QStringLiteral("../utek.json"), QStringLiteral("..\\utek2.json")}));
    EXPECT_TRUE(QFile::exists(server.path(QStringLiteral("worker/a_vadny.json"))));
    EXPECT_FALSE(QFile::exists(server.path(QStringLiteral("worker/b.json"))));
    EXPECT_TRUE(QFile::exists(server.path(QStringLiteral("utek.json"))));
    EXPECT_FALSE(QFile::exists(QDir(app.startFolder).filePath(QStringLiteral("utek.json"))));
    EXPECT_FALSE(texts().filter(QStringLiteral("a_vadny.json")).filter(QStringLiteral("Zůstává na FTP serveru")).isEmpty());
    EXPECT_FALSE(texts().filter(QStringLiteral("../utek.json")).isEmpty());
    EXPECT_TRUE(row(601));
    EXPECT_FALSE(row(600));
}

TEST_F(Import, SettingsAndConnectionFailuresAreReported)
{
    server.put(QStringLiteral("worker/prac.json"), kWorkers);
    setFtp(QStringLiteral("127.0.0.1"), QStringLiteral("dochazka"), QStringLiteral("spatne"));
    EXPECT_FALSE(run());
    ASSERT_GE(texts().size(), 2);
    EXPECT_EQ(texts()[0], QStringLiteral("Nepodařilo se provést spojení s FTP serverem !!!"));
    // The second message carries the details of the failure and must not repeat the password that
    // was tried.
    EXPECT_FALSE(texts()[1].contains(QStringLiteral("spatne")));
    EXPECT_TRUE(QFile::exists(server.path(QStringLiteral("worker/prac.json"))));

    // Plain FTP not allowed for the company's server: refused before the password is sent.
    dialogs.clear();
    setFtp(QStringLiteral("127.0.0.1"), QStringLiteral("dochazka"), QStringLiteral("heslo 1"));
    // The failed login above may already have been counted, so the refusal is checked against the
    // count taken here and not against zero.
    const int passwords = server.passwordsReceived();
    // Has to come after setFtp, which sets this field to true.
    ASSERT_TRUE(area("DOD").replace(u"DFTP_NESIF", Value(false)));
    EXPECT_FALSE(run());
    ASSERT_GE(texts().size(), 2);
    EXPECT_TRUE(texts()[1].contains(QStringLiteral("nenabízí šifrované spojení"))) << texts()[1].toStdString();
    EXPECT_EQ(server.passwordsReceived(), passwords);

    const struct { const char* host; const char* user; const char* password; const char* text; } missing[] = {
        {"", "u", "h", "Nemáte nastaven ftp server !"},
        {"127.0.0.1", "", "h", "Nemáte nastaveno uživatelské jméno na ftp server !"},
        {"127.0.0.1", "u", "", "Nemáte nastaveno heslo na ftp server !"}};
    // Each round leaves exactly one setting empty and expects exactly one message, so the check
    // must stop at the first gap without trying to connect.
    for (const auto& m : missing) {
        dialogs.clear();
        setFtp(QString::fromUtf8(m.host), QString::fromUtf8(m.user), QString::fromUtf8(m.password));
        EXPECT_FALSE(run());
        EXPECT_EQ(texts(), QStringList{QString::fromUtf8(m.text)});
    }
    // Covers all the runs above: none of the failures may get as far as offering a card.
    EXPECT_TRUE(shown.isEmpty());
}
