/*
 * Turns cursors into XML text with cursortoxml and compares the result attribute by attribute. The
 * fixture connects scripted dialogs to the application, and the tests create their cursors in its
 * data session. The function finds a cursor by alias, fills the caller's string and reports
 * success; a missing cursor gives a message instead. The text has no root element, so xmllint
 * checks it inside one.
 */
#include "platform/table/engine/session.h"
#include "platform/xlsx/xlsx_peer.h"
#include "vq_class/app_state.h"
#include "vq_class/export/cursortoxml.h"
#include "vq_class/vq_proc.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

struct CursorToXml : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    void SetUp() override { app.dialogs = &dialogs; }
};

// xmllint's verdict on the text inside a root element.
bool parses(const QString& fragment)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("x.xml")));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Two rows give two elements side by side, which is no document by itself, so a root is put
    // around them. Without it xmllint would reject correct output.
    f.write("<r>" + fragment.toUtf8() + "</r>");
    // Closing flushes the buffered text, which must be on disk before the other process reads the
    // file.
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), f.fileName()});
    p.waitForFinished();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

TEST_F(CursorToXml, OneEmptyElementPerRowWithFieldsAsAttributes)
{
    DataSession& s = app.vq->session();
    WorkArea* a = s.createCursor(QStringLiteral("Vyber"),
                                 {{"JMENO", 'C', 12, 0}, {"MZDA", 'N', 10, 2}, {"POCET", 'I', 0, 0},
                                  {"OD", 'D', 0, 0}, {"KDY", 'T', 0, 0}, {"ANO", 'L', 0, 0}, {"POZN", 'M', 0, 0}});
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->append(dufo::test::named(*a, {{"JMENO", QStringLiteral("  Novák ")}, {"MZDA", *Decimal::parse(u"1234.5")},
                           {"POCET", 3}, {"OD", QDate(2026, 3, 1)},
                           {"KDY", QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9))}, {"ANO", true},
                           {"POZN", QStringLiteral("x")}})));
    // The fields left out here stay blank and show the output for them: "0" for the integer, an
    // empty attribute for the date, the time and the rest.
    ASSERT_TRUE(a->append(dufo::test::named(*a, {{"JMENO", QStringLiteral("A&B <\"c\">")}, {"MZDA", *Decimal::parse(u"-0.5")}})));
    // With JINY current, the export has to find its cursor by alias and cannot rely on the current
    // area.
    s.createCursor(QStringLiteral("JINY"), {{"X", 'N', 1, 0}});  // another area is current

    // The old content shows that a successful call replaces the string and does not append to it.
    QString out = QStringLiteral("před");
    ASSERT_TRUE(cursortoxml(app, QStringLiteral(" Vyber "), out));
    // The element takes the caller's spelling of the alias, trimmed. MZDA keeps its two decimals,
    // so 1234.5 becomes 1234.50. The logical and the memo field keep their attribute but not their
    // value: both are empty although the first row holds true and "x".
    EXPECT_EQ(out.toStdString(),
              std::string("<Vyber JMENO=\"Novák\" MZDA=\"1234.50\" POCET=\"3\" OD=\"01.03.2026\" "
                             "KDY=\"01.03.2026 14:05:09\" ANO=\"\" POZN=\"\"/>"
                             "<Vyber JMENO=\"A&amp;B &lt;&quot;c&quot;&gt;\" MZDA=\"-0.50\" POCET=\"0\" OD=\"\" "
                             "KDY=\"\" ANO=\"\" POZN=\"\"/>"));
    EXPECT_TRUE(parses(out));
    // The exported cursor stays selected after the call; JINY is not made current again. Its alias
    // is in capitals although it was created as "Vyber".
    EXPECT_EQ(s.current()->alias(), QStringLiteral("VYBER"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CursorToXml, EmptyResultSetAndMissingOne)
{
    DataSession& s = app.vq->session();
    ASSERT_NE(s.createCursor(QStringLiteral("PRAZDNY"), {{"X", 'C', 3, 0}}), nullptr);
    QString out = QStringLiteral("před");
    // A cursor without rows is a success with empty text, which differs from a missing cursor,
    // where the call returns false.
    ASSERT_TRUE(cursortoxml(app, QStringLiteral("PRAZDNY"), out));
    EXPECT_EQ(out, QString());

    out = QStringLiteral("před");
    EXPECT_FALSE(cursortoxml(app, QStringLiteral("NENI"), out));
    // On failure the caller's string keeps what it held before the call.
    EXPECT_EQ(out, QStringLiteral("před"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    const auto& m = dialogs.messages().first().box;
    EXPECT_EQ(m.text, QStringLiteral("Není otevřený cursor NENI"));
    EXPECT_EQ(m.caption, QStringLiteral("Převod do XML"));
    EXPECT_EQ(m.icon, ui::Icon::Stop);
}
