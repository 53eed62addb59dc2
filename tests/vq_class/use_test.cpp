#include "platform/table/engine/session.h"
#include "platform/table/file/dbf.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

struct UseFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        app.startFolder = dir.path();
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        QDir(dir.path()).mkpath(QStringLiteral("PRAC"));
        app.searchPath = {dir.path() + QStringLiteral("/PRAC"), dir.path() + QStringLiteral("/DATA")};
        app.dialogs = &dialogs;
        make(QStringLiteral("DATA/prac.dbf"));
        make(QStringLiteral("DATA/slm.dbf"));
    }
    void make(const QString& rel)
    {
        ASSERT_TRUE(DbfFile::create(QDir(dir.path()).filePath(rel), {{QStringLiteral("CCIS"), 'N', 10, 0}}));
    }
    QByteArray log() const
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("chyby.!!!")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(UseFixture, OpensAlongTheSearchPathInTheLowestFreeSlot)
{
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    ASSERT_TRUE(app.vq->use(QStringLiteral("SLM"), QStringLiteral("DATA\\SLM")));
    DataSession& s = app.vq->session();
    EXPECT_EQ(s.current()->alias(), QStringLiteral("SLM"));
    EXPECT_EQ(s.area(QStringLiteral("PRAC"))->slot(), 1);
    EXPECT_EQ(s.area(QStringLiteral("SLM"))->slot(), 2);

    // an alias already open: true, nothing opened, the current slot unchanged
    s.select(1);
    EXPECT_TRUE(app.vq->use(QStringLiteral("prac"), QStringLiteral("SLM"), false, true));
    EXPECT_EQ(s.currentSlot(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(UseFixture, MissingFileIsLoggedAndShownAndTheFreeSlotIsCurrent)
{
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    EXPECT_FALSE(app.vq->use(QStringLiteral("XY"), QStringLiteral("nemdata")));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor  NEMDATA\nZkuste to za chvíli."));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_TRUE(log().contains("PROGRAM: Hl"));
    EXPECT_EQ(app.vq->session().currentSlot(), 2);
    EXPECT_EQ(app.vq->session().current(), nullptr);
}

TEST_F(UseFixture, ExclusiveOpenKeepsOthersOutAndDataSessionsAreSeparate)
{
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC"), false, true, true));
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("PRAC"))->table().isReadOnly());
    DataSession& other = app.sessions->create();
    ASSERT_TRUE(app.vq->nastavds(Value(other.id())));
    EXPECT_EQ(app.vq->vratds(), other.id());
    EXPECT_FALSE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC")));

    EXPECT_FALSE(app.vq->nastavds(Value(QStringLiteral("2"))));
    EXPECT_EQ(app.vq->vratds(), other.id());
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Chyba v metodě: vq_proc.nastavds"));
}

// A number that names no data session is refused: the tables keep opening where they did.
TEST_F(UseFixture, NastavdsRefusesASessionThatDoesNotExist)
{
    DataSession& other = app.sessions->create();
    ASSERT_TRUE(app.vq->nastavds(Value(other.id())));
    for (const Value& v : {Value(other.id() + 5), Value(0), Value(-1), Value(Decimal::fromMantissa(15, 1))}) {
        dialogs.clear();
        EXPECT_FALSE(app.vq->nastavds(v)) << v.toText().toStdString();
        EXPECT_EQ(app.vq->vratds(), other.id());
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Chyba v metodě: vq_proc.nastavds"));
        EXPECT_TRUE(dialogs.messages()[0].box.text.startsWith(QStringLiteral("Datová seance číslo ")));
        EXPECT_TRUE(dialogs.messages()[0].box.text.endsWith(QStringLiteral(" neexistuje")));
    }
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    EXPECT_TRUE(other.area(QStringLiteral("PRAC")));
    EXPECT_FALSE(app.sessions->defaultSession().area(QStringLiteral("PRAC")));
}

TEST_F(UseFixture, TxSwitchesExactComparisonOn)
{
    app.vq->session().settings().exact = false;
    EXPECT_EQ(app.vq->tx(QString()), QStringLiteral("?????"));
    EXPECT_TRUE(app.vq->session().settings().exact);
    EXPECT_EQ(app.vq->tx(QStringLiteral(" Jméno: ")), QStringLiteral(" Jméno: "));
}

TEST_F(UseFixture, ExistAnswersFromTheRegistry)
{
    EXPECT_EQ(app.vq->exist(QStringLiteral("Excel.Application")), nullptr);
    struct Dummy : AutomationObject {};
    vq_proc::registerAutomation(QStringLiteral("DUFO.TEST"), [] { return std::make_shared<Dummy>(); });
    EXPECT_NE(app.vq->exist(QStringLiteral("  dufo.test ")), nullptr);
}
