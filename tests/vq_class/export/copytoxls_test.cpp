/*
 * Exports the current work area to real workbooks in a temporary folder and reads them back to
 * check rows, password and file name. The fixture makes a cursor of 25 rows current, while
 * scripted dialogs record the messages and wait texts and supply the answers. Each export goes
 * through copytoxls, whose result tells whether a file was saved and where. Where a test passes
 * that result on to oznamulozeni, only a saved file is announced. An answer has to be queued
 * before the call that asks the question.
 */
#include "platform/table/engine/session.h"
#include "platform/xlsx/xlsx_peer.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using dufo::test::cellAt;
using dufo::test::readWorkbook;

namespace {

struct CopyToXls : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    WorkArea* area = nullptr;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        // The two memo fields stand between the others on purpose. They get no column, so OSC,
        // JMENO and MZDA must close up to columns 0, 1 and 2.
        area = app.vq->session().createCursor(
            QStringLiteral("EXPORT"), {{"OSC", 'N', 6, 0}, {"POZN", 'M', 0, 0}, {"JMENO", 'C', 10, 0},
                                       {"POPIS", 'M', 0, 0}, {"MZDA", 'N', 10, 2}});
        ASSERT_NE(area, nullptr);
        // The half added to each wage makes a lost decimal show: row 25 holds 25 * 1000 + 0.5 =
        // 25000.5.
        for (int i = 1; i <= 25; ++i)
            ASSERT_TRUE(area->append(dufo::test::named(*area, {{"OSC", i}, {"JMENO", QStringLiteral("Novák %1").arg(i)},
                                      {"MZDA", Decimal(i * 1000) + *Decimal::parse(u"0.5")}})));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The message texts in the order shown, questions included, since those are recorded as
    // messages too.
    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : dialogs.messages())
            t << m.box.text;
        return t;
    }
};

}  // namespace

TEST_F(CopyToXls, WritesTheProtectedWorkbookAndOnlyThenSaysSo)
{
    // The blanks around the password are there to be trimmed; the file must open with "tajne" and
    // not with the padded text.
    app.xxheslo_pdf = QStringLiteral("  tajne ");
    const QString file = path("mzdy.xlsx");
    const CopyToXlsResult r = copytoxls(app, file);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.file, file);
    EXPECT_EQ(r.rows, 25);
    // one message per field without a column, before any row
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Neznamý typ M"), QStringLiteral("Neznamý typ M")}));
    // The list is compared whole, so a change in how often progress is shown breaks it. It ends
    // with an empty text after the last progress line.
    EXPECT_EQ(dialogs.waitTexts(),
              (QStringList{QStringLiteral("Exportuji data do MS EXCELu ... "),
                           QStringLiteral("Exportuji data do MS EXCELu ... 0/25"),
                           QStringLiteral("Exportuji data do MS EXCELu ... 10/25"), QString()}));

    QByteArray err;
    const QJsonArray rows = readWorkbook(file, QStringLiteral("tajne"), &err);  // the password trimmed
    // 26 rows are the header and the 25 records, so record n stands at index n.
    ASSERT_EQ(rows.size(), 26) << err.toStdString();
    // MZDA is the fifth field of the cursor but the third column, because the memos before it are
    // skipped.
    EXPECT_EQ(cellAt(rows, 0, 2)["v"].toString(), QStringLiteral("MZDA"));
    // Text keeps the padding of its field: "Novák 25" has 8 characters and JMENO is 10 wide, so
    // two blanks follow.
    EXPECT_EQ(cellAt(rows, 25, 1)["v"].toString(), QStringLiteral("Novák 25  "));
    EXPECT_EQ(cellAt(rows, 25, 2)["v"].toDouble(), 25000.5);
    // A workbook that cannot be opened with the given password reads as an empty array.
    EXPECT_TRUE(readWorkbook(file, QStringLiteral("  tajne "), &err).isEmpty());

    // Saving and announcing are separate steps. The success message comes from this call and not
    // from copytoxls, so a caller that leaves it out tells the user nothing.
    EXPECT_TRUE(oznamulozeni(app, r));
    EXPECT_EQ(dialogs.messages().last().box.text,
              QStringLiteral("Data byla uložena do souboru ") + file + QLatin1Char('.'));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Information);
}

TEST_F(CopyToXls, AFailedSaveIsReportedAndNotAnnounced)
{
    app.xxheslo_pdf = QStringLiteral("tajne");
    // A folder that bears the file's name makes the save fail although its parent folder exists.
    QDir(dir.path()).mkdir(QStringLiteral("slozka.xlsx"));
    for (const QString& file : {path("chybi/mzdy.xlsx"), path("slozka.xlsx")}) {  // no folder; a folder in the way
        // Cleared for each path, so that the last message checked belongs to this attempt and not
        // to the one before.
        dialogs.clear();
        const CopyToXlsResult r = copytoxls(app, file);
        EXPECT_FALSE(r.saved);
        EXPECT_FALSE(oznamulozeni(app, r));
        ASSERT_FALSE(dialogs.messages().isEmpty());
        const auto& last = dialogs.messages().last().box;
        EXPECT_EQ(last.icon, ui::Icon::Stop);
        EXPECT_TRUE(last.text.startsWith(QStringLiteral("Soubor "))) << last.text.toStdString();
        // The failure text is shown to the user, so it must not give away the workbook password.
        EXPECT_FALSE(last.text.contains(QStringLiteral("tajne")));
    }
    EXPECT_FALSE(QFile::exists(path("chybi/mzdy.xlsx")));
}

TEST_F(CopyToXls, FileNameFromTheChooserOrNone)
{
    QStringList asked;
    // The chosen name has no extension; .xlsx is added to it, although the type passed to the
    // chooser is XLS.
    const QString chosen = path("EXPORT");
    auto chooser = [&](const QString& prompt, const QString& proposed, const QString& type) {
        asked << prompt << proposed << type;
        return chosen;
    };
    // A name of blanks counts as no name and brings up the chooser, with the cursor's alias EXPORT
    // as the proposed name.
    const CopyToXlsResult r = copytoxls(app, QStringLiteral("   "), false, chooser);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Zadejte název exportního souboru"), QStringLiteral("EXPORT"),
                                  QStringLiteral("XLS")}));
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.file, chosen + QStringLiteral(".xlsx"));
    EXPECT_EQ(readWorkbook(r.file).size(), 26);  // no company password: opens as it is

    // cancelled, or nobody to ask: no file and nothing announced
    for (const ChooseExportFile& c : {ChooseExportFile([](auto&&...) { return QString(); }), ChooseExportFile()}) {
        dialogs.clear();
        // An empty answer and an empty std::function end the same way. The second has no target
        // and calling it would throw, so it has to be tested before use.
        const CopyToXlsResult none = copytoxls(app, QString(), false, c);
        EXPECT_FALSE(none.saved);
        EXPECT_FALSE(oznamulozeni(app, none));
        // Only texts with "Soubor" are looked for, so messages about field types may still appear
        // without failing the test.
        EXPECT_EQ(texts().filter(QStringLiteral("Soubor")), QStringList());
    }
}

TEST_F(CopyToXls, DeclinedQuestionWritesThePlainCopy)
{
    app.xxheslo_pdf = QStringLiteral("tajne");
    // The answer is queued before the call. No does not cancel the export: a file is still saved,
    // but without the password that is set.
    dialogs.answerNext(ui::Answer::No);
    const QString file = path("plain.xlsx");
    const CopyToXlsResult r = copytoxls(app, file, true);
    ASSERT_TRUE(r.saved);
    ASSERT_EQ(dialogs.messages().size(), 1);  // the question, no type messages
    EXPECT_TRUE(dialogs.messages().first().box.text.startsWith(
        QStringLiteral("Exportovat položky pomocí programu MS EXCEL ?\n")));
    const QJsonArray rows = readWorkbook(file);  // no password on the plain copy
    ASSERT_EQ(rows.size(), 26);
    EXPECT_FALSE(cellAt(rows, 0, 0)["b"].toBool());

    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    // The second export goes to the same path and replaces the plain copy. The file then reads as
    // empty without the password and gives all 26 rows with it.
    ASSERT_TRUE(copytoxls(app, file, true).saved);
    EXPECT_TRUE(readWorkbook(file).isEmpty());  // now protected
    EXPECT_EQ(readWorkbook(file, QStringLiteral("tajne")).size(), 26);
}

TEST_F(CopyToXls, NothingSelectedDoesNothing)
{
    // Selecting a free slot leaves the session without a current table. The export then stops
    // before its question, although the last argument asks for one.
    app.vq->session().select(app.vq->session().lowestFreeSlot());
    const CopyToXlsResult r = copytoxls(app, path("x.xlsx"), true);
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(path("x.xlsx")));
}
