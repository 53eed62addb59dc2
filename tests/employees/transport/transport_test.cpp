// The transport program's vehicles and the assignment appended to its RID_VOZ.DBF.

#include "employees/benefits/benefits_fixture.h"
#include "employees/transport/vehicles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace dufo::test {
namespace {

using namespace employees::transport;

// Checks how vehicles are read from a transport folder and how an assignment is written both to
// that folder's RID_VOZ and to the employee's row. SetUp makes the folder and leaves it empty; the
// tests add the tables themselves, so that a missing one can be tried too. The writing test calls
// loadVehicles before zapsat and then looks at RID_VOZ as an area of the session. It ends by
// closing the session and reading the file back in a separate Python process.
struct Transport : BenefitsFixture {
    QString folder;
    void SetUp() override
    {
        BenefitsFixture::SetUp();
        folder = dir.filePath(QStringLiteral("karvelo"));
        QDir().mkpath(folder);
    }
    void vehicles()
    {
        // The three rows are the cases of the list: 5 has no plate and a padded description, 6 is
        // retired, 7 has a plate with a leading space.
        create(QStringLiteral("vozidla"),
               {{QStringLiteral("ID"), 'N', 10, 0}, {QStringLiteral("SPZ"), 'C', 10, 0},
                {QStringLiteral("POPIS"), 'C', 40, 0}, {QStringLiteral("VYRAZENO"), 'L', 1, 0}},
               {{{"ID", 5}, {"SPZ", ""}, {"POPIS", " dodávka "}},
                {{"ID", 6}, {"SPZ", "2XY0001"}, {"POPIS", "stará"}, {"VYRAZENO", true}},
                {{"ID", 7}, {"SPZ", " 1AB2345"}, {"POPIS", "osobní"}}},
               folder);
    }
    void assignments()
    {
        create(QStringLiteral("RID_VOZ"),
               {{QStringLiteral("DATUM"), 'D', 8, 0}, {QStringLiteral("CISLO_RID"), 'N', 10, 0},
                {QStringLiteral("ID_VOZIDLO"), 'N', 10, 0}},
               {{{"DATUM", QDate(2024, 1, 1)}, {"CISLO_RID", 1}, {"ID_VOZIDLO", 5}}}, folder);
    }
};

TEST_F(Transport, ListsVehiclesNotRetiredByText)
{
    vehicles();
    assignments();
    const VehicleList list = loadVehicles(app, folder);
    ASSERT_TRUE(list.available);
    QStringList texts;
    for (const Vehicle& v : list.items)
        texts << v.text + QLatin1Char('=') + QString::number(v.id);
    // The entry with id 0 comes first. Row 7 is trimmed and joined to "1AB2345 osobní"; row 5 gets
    // "ZZZ-bez" in place of its plate, which puts it last although its id is lower; row 6 is left
    // out.
    EXPECT_EQ(texts, QStringList({"žádné=0", "1AB2345 osobní=7", "ZZZ-bez dodávka=5"}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Transport, MissingTablesOrFolderLeaveOnlyNone)
{
    EXPECT_FALSE(loadVehicles(app, QString()).available);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // RID_VOZ is still missing here: one absent table is enough for the message, while the empty
    // folder name above gave none.
    vehicles();
    const VehicleList list = loadVehicles(app, folder);
    EXPECT_FALSE(list.available);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nenašel soubory VOZIDLA.DBF a RID_VOZ.DBF."));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);

    // The folder is stored without a closing backslash and comes back with one.
    table("D_CESTY", {{{"KARVELO", "c:\\karvelo\\data"}}});
    EXPECT_EQ(transportFolder(app), QStringLiteral("c:\\karvelo\\data\\"));
}

TEST_F(Transport, ZapsatRefusesNoVehicleOrDateAndAppendsTheAssignment)
{
    vehicles();
    assignments();
    WorkArea* prac = table("PRAC", {{{"CCIS", 42}, {"CPRI", "Řidič"}}});
    session().select(QStringLiteral("PRAC"));
    ASSERT_TRUE(loadVehicles(app, folder).available);

    // Vehicle 0 is the id of the "žádné" entry and QDate() is an invalid date. Either one alone
    // refuses the write with one message, hence two messages and still the single row from
    // assignments().
    EXPECT_FALSE(zapsat(app, *prac, 42, 0, QDate(2025, 3, 1)));
    EXPECT_FALSE(zapsat(app, *prac, 42, 7, QDate()));
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(session().area(QStringLiteral("RID_VOZ"))->recordCount(), 1u);

    ASSERT_TRUE(zapsat(app, *prac, 42, 7, QDate(2025, 3, 1)));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Přidělení vozidla bylo zapsáno."));
    EXPECT_EQ(prac->value(u"D_ID_VOZ")->integer(), 7);
    EXPECT_EQ(prac->value(u"D_DAT")->date(), QDate(2025, 3, 1));
    EXPECT_TRUE(prac->hasChanges());  // the card's row waits for the card's save
    // The session lets go of the table before another process reads its file.
    EXPECT_TRUE(session().closeAll());

    const QString script = QStringLiteral(
        "import json, sys\nfrom dbfread import DBF\n"
        "print(json.dumps([[str(r['DATUM']), int(r['CISLO_RID']), int(r['ID_VOZIDLO'])] for r in DBF(sys.argv[1])]))\n");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, folder + QStringLiteral("/RID_VOZ.dbf")});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 2);
    // Row 0 is the one from assignments(); the new row carries the employee number 42 in
    // CISLO_RID.
    EXPECT_EQ(rows[1].toArray(), QJsonArray({"2025-03-01", 42, 7}));
}

}  // namespace
}  // namespace dufo::test
