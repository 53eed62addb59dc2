/*
 * Exercises vq_proc and the table-opening helpers on real tables in a temporary folder, with
 * scripted dialogs that record each message box and supply its answer. The fixture creates two
 * tables and sets up the folders in AppState; the tests then open tables by alias and path, switch
 * data sessions and read back slots, modes and messages. app.vq works in one data session at a
 * time, so the session chosen with nastavds decides where later calls of use open their tables.
 * The last test needs no table and looks only at the message helpers.
 */
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

// The order of the members matters. app is declared last and so destroyed first, while the dialogs
// it points to and the folder with its tables still exist.
struct UseFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        app.startFolder = dir.path();
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        QDir(dir.path()).mkpath(QStringLiteral("PRAC"));
        // PRAC stands before DATA, so a file present in both is taken from PRAC. That folder
        // starts empty, and the bare name PRAC therefore leads to DATA/prac.dbf until a test puts
        // a copy in front of it.
        app.searchPath = {dir.path() + QStringLiteral("/PRAC"), dir.path() + QStringLiteral("/DATA")};
        app.dialogs = &dialogs;
        make(QStringLiteral("DATA/prac.dbf"));
        make(QStringLiteral("DATA/slm.dbf"));
    }
    // Creates a table with one numeric column, 10 wide and without decimals; the folder must exist
    // by then. A failed ASSERT_TRUE leaves only this helper, so the caller still runs on after the
    // failure is recorded.
    void make(const QString& rel)
    {
        ASSERT_TRUE(DbfFile::create(QDir(dir.path()).filePath(rel), {{QStringLiteral("CCIS"), 'N', 10, 0}}));
    }
    // A log that cannot be opened reads as empty, so a missing one fails the check for its
    // contents.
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
    // The first argument is the alias, the second the path. DATA\SLM, with a backslash, capitals
    // and no extension, has to find DATA/slm.dbf.
    ASSERT_TRUE(app.vq->use(QStringLiteral("SLM"), QStringLiteral("DATA\\SLM")));
    DataSession& s = app.vq->session();
    EXPECT_EQ(s.current()->alias(), QStringLiteral("SLM"));
    EXPECT_EQ(s.area(QStringLiteral("PRAC"))->slot(), 1);
    EXPECT_EQ(s.area(QStringLiteral("SLM"))->slot(), 2);

    // an alias already open: true, nothing opened, the current slot unchanged
    s.select(1);
    // prac matches the open alias PRAC whatever the letter case. The path SLM plays no part,
    // because the alias decides before a file is looked for.
    EXPECT_TRUE(app.vq->use(QStringLiteral("prac"), QStringLiteral("SLM"), false, true));
    EXPECT_EQ(s.currentSlot(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(UseFixture, MissingFileIsLoggedAndShownAndTheFreeSlotIsCurrent)
{
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    // PRAC occupies slot 1, so the failed open leaves slot 2 selected with no table in it. After a
    // refused use the caller is no longer on the table it had before.
    EXPECT_FALSE(app.vq->use(QStringLiteral("XY"), QStringLiteral("nemdata")));
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The path appears in capitals: nemdata was asked for, NEMDATA is shown.
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor  NEMDATA\nZkuste to za chvíli."));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    // The failure is reported as an ordinary message box and adds nothing to the separate list of
    // errors.
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_TRUE(log().contains("PROGRAM: Hl"));
    EXPECT_EQ(app.vq->session().currentSlot(), 2);
    EXPECT_EQ(app.vq->session().current(), nullptr);
}

TEST_F(UseFixture, ExclusiveOpenKeepsOthersOutAndDataSessionsAreSeparate)
{
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC"), false, true, true));
    // Exclusive does not mean read-only: the table can be written while others are kept out.
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("PRAC"))->table().isReadOnly());
    DataSession& other = app.sessions->create();
    ASSERT_TRUE(app.vq->nastavds(Value(other.id())));
    EXPECT_EQ(app.vq->vratds(), other.id());
    // The alias PRAC is free in this data session, so use really tries the file and is refused
    // because the first session holds it. In the first session the same call would find the alias
    // and return true.
    EXPECT_FALSE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC")));

    // A text is refused even when it reads as a number, and the chosen session stays.
    EXPECT_FALSE(app.vq->nastavds(Value(QStringLiteral("2"))));
    EXPECT_EQ(app.vq->vratds(), other.id());
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Chyba v metodě: vq_proc.nastavds"));
}

// A number that names no data session is refused: the tables keep opening where they did.
TEST_F(UseFixture, NastavdsRefusesASessionThatDoesNotExist)
{
    DataSession& other = app.sessions->create();
    ASSERT_TRUE(app.vq->nastavds(Value(other.id())));
    // Four values that name no session: an id beyond the one just created, zero, a negative number
    // and 1.5, built from mantissa 15 with one decimal. The fraction must not be cut to 1, which
    // could be the id of a real session.
    for (const Value& v : {Value(other.id() + 5), Value(0), Value(-1), Value(Decimal::fromMantissa(15, 1))}) {
        // Emptied in each round, so that the count of one below belongs to this value alone.
        dialogs.clear();
        EXPECT_FALSE(app.vq->nastavds(v)) << v.toText().toStdString();
        EXPECT_EQ(app.vq->vratds(), other.id());
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Chyba v metodě: vq_proc.nastavds"));
        EXPECT_TRUE(dialogs.messages()[0].box.text.startsWith(QStringLiteral("Datová seance číslo ")));
        EXPECT_TRUE(dialogs.messages()[0].box.text.endsWith(QStringLiteral(" neexistuje")));
    }
    // After the refusals, use still opens in the session chosen before them and not in the default
    // one.
    ASSERT_TRUE(app.vq->use(QStringLiteral("PRAC"), QStringLiteral("PRAC")));
    EXPECT_TRUE(other.area(QStringLiteral("PRAC")));
    EXPECT_FALSE(app.sessions->defaultSession().area(QStringLiteral("PRAC")));
}

TEST_F(UseFixture, TxSwitchesExactComparisonOn)
{
    app.vq->session().settings().exact = false;
    // An empty text comes back as five question marks. Any other text, like the one below, keeps
    // its outer blanks, so trimming is left to prekladCaption.
    EXPECT_EQ(app.vq->tx(QString()), QStringLiteral("?????"));
    EXPECT_TRUE(app.vq->session().settings().exact);
    EXPECT_EQ(app.vq->tx(QStringLiteral(" Jméno: ")), QStringLiteral(" Jméno: "));
}

TEST_F(UseFixture, ExistAnswersFromTheRegistry)
{
    EXPECT_EQ(app.vq->exist(QStringLiteral("Excel.Application")), nullptr);
    struct Dummy : AutomationObject {};
    // The registration is a static call, so it is not bound to this app. Avoid registering a name
    // here that another test expects to be absent.
    vq_proc::registerAutomation(QStringLiteral("DUFO.TEST"), [] { return std::make_shared<Dummy>(); });
    // The lookup ignores letter case and outer blanks: "  dufo.test " finds DUFO.TEST.
    EXPECT_NE(app.vq->exist(QStringLiteral("  dufo.test ")), nullptr);
}

// openTable takes a settings table from the settings folder and the users table from its path
// whatever is asked; a company table by its bare name along the search path, where a work copy
// comes first, or from ccfcis alone; the modes reach the table.
TEST_F(UseFixture, OpenTableTakesEachTableFromItsFolder)
{
    app.ccfcis = QStringLiteral("DATA\\");
    app.ccfnas = QStringLiteral("DATA_NAST\\");
    app.cappuziv = QStringLiteral("DATA_NAST\\UZIVATEL");
    QDir(dir.path()).mkpath(QStringLiteral("DATA_NAST"));
    make(QStringLiteral("DATA_NAST/prg_nast.dbf"));
    make(QStringLiteral("DATA_NAST/uzivatel.dbf"));
    // With a prac.dbf in both folders the two ways of asking must give different files: the bare
    // name takes PRAC/prac.dbf, inCompanyFolder takes DATA/prac.dbf.
    make(QStringLiteral("PRAC/prac.dbf"));
    // file is the path that tableFile must return, opened the file on disk that the open table
    // must report. The last row sets inCompanyFolder and still expects DATA_NAST, since the users
    // table keeps its own path.
    const struct {
        QString table;
        TableOpen how;
        QString file, opened;
    } cases[] = {
        {QStringLiteral("PRAC"), {}, QStringLiteral("PRAC"), QStringLiteral("PRAC/prac.dbf")},
        {QStringLiteral("PRAC"), {.alias = QStringLiteral("PRAC0"), .exclusive = true, .inCompanyFolder = true},
         QStringLiteral("DATA\\PRAC"), QStringLiteral("DATA/prac.dbf")},
        {QStringLiteral("prg_nast"), {.noupdate = true}, QStringLiteral("DATA_NAST\\prg_nast"),
         QStringLiteral("DATA_NAST/prg_nast.dbf")},
        {QStringLiteral("UZIVATEL"), {.inCompanyFolder = true}, QStringLiteral("DATA_NAST\\UZIVATEL"),
         QStringLiteral("DATA_NAST/uzivatel.dbf")},
    };
    DataSession& s = app.vq->session();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened.toStdString());
        EXPECT_EQ(tableFile(app, c.table, c.how.inCompanyFolder), c.file);
        ASSERT_TRUE(openTable(app, c.table, c.how));
        // Without an alias the table is found under its own name. The rounds share one data
        // session, so the second row needs PRAC0: the alias PRAC is still taken by the first.
        WorkArea* a = s.area(c.how.alias.isEmpty() ? c.table : c.how.alias);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->table().path(), QDir(dir.path()).filePath(c.opened));
        EXPECT_EQ(a->table().isExclusive(), c.how.exclusive);
        EXPECT_EQ(a->table().isReadOnly(), c.how.noupdate);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // the same table a second time only with again
    ASSERT_TRUE(openTable(app, QStringLiteral("SLM"), {.alias = QStringLiteral("SLM0")}));
    EXPECT_TRUE(openTable(app, QStringLiteral("SLM"), {.alias = QStringLiteral("SLM1"), .again = true}));
    // SLM2 is a new alias, so the refusal comes from the file being open already and not from the
    // name.
    EXPECT_FALSE(openTable(app, QStringLiteral("SLM"), {.alias = QStringLiteral("SLM2")}));
}

// The message helpers: one OK button (or Yes/No), the icon of their kind, the caption msgcap
// unless one is given, the text as given.
TEST_F(UseFixture, MessageHelpersShowTheirShapeUnderTheProgramCaption)
{
    app.msgcap = QStringLiteral("Mzdy");
    vq_proc& vq = *app.vq;
    vq.info(QStringLiteral("a#b"));
    vq.warning(QStringLiteral("w"), QStringLiteral("Informace"));
    vq.stop(QStringLiteral("s"));
    vq.message(QStringLiteral("m"), ui::Icon::None, QStringLiteral("Vlastní"));
    // A queued answer serves one box. q1 takes this Yes, while q2 finds nothing queued and gets
    // the default of its box, No. q3 likewise falls back on Yes, and q4 takes the No queued for
    // it.
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(vq.ask(QStringLiteral("q1")));
    EXPECT_FALSE(vq.ask(QStringLiteral("q2"), QStringLiteral("Dotaz")));
    EXPECT_TRUE(vq.question(QStringLiteral("q3")));
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(vq.question(QStringLiteral("q4"), QStringLiteral("Dotaz ...")));

    // Rows stand in the order of the calls above. preset is the default button: ask presets No and
    // question presets Yes, so exchanging the two helpers changes what a user answers by just
    // pressing Enter.
    const struct {
        QString text, caption;
        ui::Icon icon;
        ui::Buttons buttons;
        ui::Answer preset;
    } shown[] = {
        {QStringLiteral("a#b"), QStringLiteral("Mzdy"), ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok},
        {QStringLiteral("w"), QStringLiteral("Informace"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok},
        {QStringLiteral("s"), QStringLiteral("Mzdy"), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok},
        {QStringLiteral("m"), QStringLiteral("Vlastní"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok},
        {QStringLiteral("q1"), QStringLiteral("Mzdy"), ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No},
        {QStringLiteral("q2"), QStringLiteral("Dotaz"), ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No},
        {QStringLiteral("q3"), QStringLiteral("Mzdy"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes},
        {QStringLiteral("q4"), QStringLiteral("Dotaz ..."), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes},
    };
    // Must hold before the loop, which uses the message number as an index into shown. The cast is
    // there because std::size is unsigned and size() is signed.
    ASSERT_EQ(dialogs.messages().size(), qsizetype(std::size(shown)));
    for (qsizetype i = 0; i < dialogs.messages().size(); ++i) {
        const ui::MessageBox& box = dialogs.messages()[i].box;
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_EQ(box.text, shown[i].text);
        EXPECT_EQ(box.caption, shown[i].caption);
        EXPECT_EQ(box.icon, shown[i].icon);
        EXPECT_EQ(box.buttons, shown[i].buttons);
        EXPECT_EQ(box.defaultAnswer, shown[i].preset);
    }
}
