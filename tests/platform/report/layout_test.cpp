// Layout files: the round trip and refusal of damaged files.

#include "platform/report/layout.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo::report;

namespace {

// Checks that a layout read from JSON is written back unchanged, and that bad input is turned down
// with a usable message. The first test loads a fixture, compares its JSON with the raw bytes on
// disk, then edits the layout in memory and sends it through a temporary file. The second feeds
// short broken texts to the parser. A fixture that cannot be opened reads as an empty array, so
// the byte comparison fails instead of passing.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kFixture = QStringLiteral(DUFO_FIXTURES_DIR "/report/seznam.json");

}  // namespace

TEST(ReportLayout, LoadsAndSavesBackByteForByte)
{
    QString err;
    auto l = Layout::load(kFixture, &err);
    ASSERT_TRUE(l) << err.toStdString();
    EXPECT_EQ(l->name, QStringLiteral("Seznam zaměstnanců"));
    ASSERT_EQ(l->groups.size(), 1u);
    EXPECT_TRUE(l->groups[0].newPage);
    ASSERT_FALSE(l->detail.objects.empty());
    EXPECT_EQ(l->variables.size(), 4u);
    // Compares bytes, not parsed values, so a change in key order, indentation or the final
    // newline of the writer also fails here.
    EXPECT_EQ(l->toJson(), readFile(kFixture));

    // An object added in memory survives a save and a load.
    Object o;
    // The fields get values unlikely to be defaults, such as the half-point size 9.5, so that one
    // dropped by the writer or the reader shows up in the comparison below.
    o.kind = ObjectKind::Field;
    o.text = QStringLiteral("in.nazev");
    o.picture = QStringLiteral("@!");
    o.x = 100;
    o.width = 5000;
    o.height = 1700;
    o.font = {QStringLiteral("Courier New"), 9.5, true, true};
    o.align = Align::Right;
    o.stretch = true;
    o.printWhen = QStringLiteral("_PAGENO = 1");
    l->title.objects.push_back(o);
    l->paper.orientation = Orientation::Landscape;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.json"));
    ASSERT_TRUE(l->save(path, &err)) << err.toStdString();
    auto back = Layout::load(path, &err);
    ASSERT_TRUE(back) << err.toStdString();
    EXPECT_EQ(*back, *l);
    // Turning the paper leaves its stored size alone: in landscape the page width is the paper's
    // height.
    EXPECT_EQ(back->pageWidth(), l->paper.height);
}

TEST(ReportLayout, RefusesWhatIsNotALayout)
{
    // From the top: cut-off JSON, an array in place of an object, an unknown format number, an
    // unknown object kind, a variable reset by group 0 when no group exists, and paper of zero
    // width.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"{ \"format\": 1, ", "není platný"},
        {"[1, 2]", "není platný"},
        {"{\"format\": 7}", "Neznámý formát"},
        {"{\"format\": 1, \"detail\": {\"objects\": [{\"kind\": \"circle\"}]}}", "circle"},
        {"{\"format\": 1, \"variables\": [{\"name\": \"s\", \"reset\": \"group\", \"group\": 0}]}", "skupinou"},
        {"{\"format\": 1, \"paper\": {\"width\": 0}}", "rozměr papíru"},
    };
    for (const auto& c : cases) {
        QString err;
        EXPECT_FALSE(Layout::fromJson(c.json, &err)) << c.json;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << c.json << " -> " << err.toStdString();
    }
    QString err;
    // A file that cannot be opened must also fill the error text, not just return nothing.
    EXPECT_FALSE(Layout::load(QStringLiteral("/nonexistent/x.json"), &err));
    EXPECT_FALSE(err.isEmpty());
}
