// The save step of an authority file: the question, the schema check and the checked write.

#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/checked_write.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/schema_check.h"
#include "vq_class/export/authority/xml_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace dufo;
using namespace dufo::authority;

namespace {

// A small sickness-benefit document of one data sentence; `swapped` puts the insured person's
// surname before the first name, which the schema's sequence forbids.
QByteArray nempri(const QString& employer, bool swapped = false)
{
    XmlDocument d({CodePage::Windows1250, "\r\n", 2, Unmappable::Reference});
    // Shortens the calls for an element with plain text; the names are all ASCII, so Latin-1
    // decoding is enough for them.
    const auto e = [&](const char* name, const QString& text) { d.element(QString::fromLatin1(name), text); };
    d.start(QStringLiteral("NEMPRI"));
    d.attribute(QStringLiteral("xmlns"), QStringLiteral("http://schemas.cssz.cz/nem/NEMPRI25"));
    d.attribute(QStringLiteral("version"), QStringLiteral("1.0"));
    d.start(QStringLiteral("datovaVeta"));
    d.attribute(QStringLiteral("poradoveCislo"), QStringLiteral("1"));
    d.start(QStringLiteral("dokument"));
    e("kodOSSZ", QStringLiteral("150"));
    e("druhDavky", QStringLiteral("NEM"));
    e("zahranicni", QStringLiteral("false"));
    d.end();
    d.start(QStringLiteral("pojistenec"));
    // The surname is written in one of the two places, so both variants hold the same elements and
    // differ in their order alone.
    if (swapped)
        e("prijmeni", QStringLiteral("Nováková"));
    e("jmeno", QStringLiteral("Jana"));
    if (!swapped)
        e("prijmeni", QStringLiteral("Nováková"));
    e("rodneCislo", QStringLiteral("8051011234"));
    d.end();
    d.start(QStringLiteral("zamestnani"));
    e("VSZamestnavatel", QStringLiteral("1234567890"));
    e("nazevZamestnavatel", employer);
    e("zamestnanOd", QStringLiteral("2020-01-01"));
    e("druhCinnosti", QStringLiteral("1"));
    d.end();
    // From here on elements are opened without a matching `end()`; these three, the data sentence
    // and the root are still open when the bytes are taken.
    d.start(QStringLiteral("davka"));
    d.start(QStringLiteral("nem"));
    d.start(QStringLiteral("potvrzeniZamestnavatele"));
    for (const char* flag : {"pracoval", "pobiraDuchod", "jeStudentem", "dobaVolnaPrvniZamestnani", "volnoBezNahrady",
                             "prevedenaNaJinouPraci", "exekuce", "insolvence"})
        e(flag, QStringLiteral("false"));
    return d.bytes();  // closes every open element
}

// The marker tells a missing file from an empty one, so a comparison with expected content can't
// pass by accident.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Gives each test its own folder, a target path in it and scripted dialogs in place of real ones.
class ExportFile : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    QString target;
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        app.dialogs = &dialogs;
        target = tmp.filePath(QStringLiteral("NEMPRI.xml"));
        // Comes last, when the members are already set. A skip in `SetUp` keeps the test body from
        // running, but `TearDown` still runs.
        if (!DUFO_HAVE_SCHEMAS)
            GTEST_SKIP() << "built without the authorities' schemas";
    }
    // The replaced write call is shared by the whole program and may refer to a test's local
    // variables, so it must be taken back before the next test.
    void TearDown() override { setWriteCall({}); }
    // Lists hidden files too, so a temporary file left behind by a write would be noticed.
    QStringList leftovers() const
    {
        return QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

}  // namespace

TEST_F(ExportFile, TheProgramCarriesTheSchemasWithTheirBaseTypes)
{
    const QStringList shipped = shippedSchemas();
    EXPECT_TRUE(shipped.contains(QStringLiteral("NEMPRI25.xsd")));
    EXPECT_TRUE(shipped.contains(QStringLiteral("baseTypes2.xsd")));
}

TEST_F(ExportFile, ValidDocumentIsAskedForAndWritten)
{
    // The name has a letter outside ASCII, an ampersand and an apostrophe: "á" must become the
    // single byte E1 of windows-1250, the other two their XML entities.
    const QByteArray doc = nempri(QStringLiteral("Novák & syn O'Brien"));
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_TRUE(doc.contains("Nov\xE1k &amp; syn O&apos;Brien"));

    // Queues the answer to one file question. The second save below finds none queued and so
    // counts as cancelled.
    dialogs.fileNext(target);
    ASSERT_TRUE(saveExportFile(app, QStringLiteral("NEMPRI.xml"), QStringLiteral("xml"), doc,
                               QStringLiteral("NEMPRI25.xsd"), tmp.path()));
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    const ui::SaveQuestion& q = dialogs.saveQuestions().first();
    EXPECT_EQ(q.caption, QStringLiteral("Exportní soubor"));
    EXPECT_EQ(q.proposed, QStringLiteral("NEMPRI.xml"));
    EXPECT_EQ(q.type, QStringLiteral("xml"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();
    // Compared byte for byte: saving must not re-encode the document or change its line ends.
    EXPECT_EQ(readAll(target), doc);
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("NEMPRI.xml")});

    // Cancelled: nothing asked of the disk, nothing shown.
    ASSERT_TRUE(QFile::remove(target));
    // The file was removed just before, so its absence afterwards proves that the cancelled call
    // wrote nothing.
    EXPECT_FALSE(saveExportFile(app, QStringLiteral("NEMPRI.xml"), QStringLiteral("xml"), doc,
                                QStringLiteral("NEMPRI25.xsd")));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ExportFile, DocumentAgainstTheSchemaIsRefusedWithTheElementNamedAndNotWritten)
{
    const QByteArray doc = nempri(QStringLiteral("Firma"), true);
    const SchemaCheck check = checkAgainstSchema(doc, QStringLiteral("NEMPRI25.xsd"));
    EXPECT_TRUE(check.checked);
    EXPECT_FALSE(check.valid);
    EXPECT_TRUE(check.error.contains(QStringLiteral("prvek prijmeni (řádek 10)"))) << check.error.toStdString();

    // Runs once without and once with a file at the target: a refused document must neither create
    // one nor touch the one that is there.
    for (const bool existing : {false, true}) {
        if (existing) {
            // Lives only in this block, so its destructor closes the file and flushes the text
            // before the export runs.
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // Without this the second pass would also count the first pass's message.
        dialogs.clear();
        EXPECT_FALSE(writeExportFile(app, target, doc, QStringLiteral("NEMPRI25.xsd")));
        ASSERT_EQ(dialogs.messages().size(), 1);
        const ui::MessageBox& m = dialogs.messages().first().box;
        EXPECT_EQ(m.caption, QStringLiteral("Exportní soubor"));
        EXPECT_EQ(m.icon, ui::Icon::Stop);
        EXPECT_TRUE(m.text.contains(QStringLiteral("NEMPRI25.xsd")));
        EXPECT_TRUE(m.text.contains(QStringLiteral("prvek prijmeni"))) << m.text.toStdString();
        if (existing)
            EXPECT_EQ(readAll(target), QByteArray("old"));
        else
            EXPECT_FALSE(QFile::exists(target));
    }

    // Not XML at all: refused too.
    const SchemaCheck broken = checkAgainstSchema("<NEMPRI", QStringLiteral("NEMPRI25.xsd"));
    // Text that can't be parsed comes back as an ordinary invalid result with an error text, just
    // like a document that breaks the schema.
    EXPECT_FALSE(broken.valid);
    EXPECT_FALSE(broken.error.isEmpty());
}

TEST_F(ExportFile, FailedWriteKeepsTheOldFileAndIsReported)
{
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    // `QFile` buffers its writes, so the old text must be flushed to the disk before the export
    // and the comparison read it.
    old.close();

    const QByteArray doc = nempri(QStringLiteral("Firma"));
    // The disk fills after the first 100 bytes.
    qint64 written = 0;
    // Stands in for the system's write and keeps its contract: it returns the number of bytes
    // taken, or -1 with `errno` set.
    setWriteCall([&](int fd, const void* data, size_t size) -> ssize_t {
        if (written >= 100) {
            errno = ENOSPC;
            return -1;
        }
        // Gives a short write first: of a block of, say, 2000 bytes it takes 100 and returns 100.
        // The writer then has to go on with the rest, and that next call meets the full disk.
        const size_t n = std::min<size_t>(size, 100 - size_t(written));
        const ssize_t r = ::write(fd, data, n);
        written += r;
        return r;
    });
    EXPECT_FALSE(writeExportFile(app, target, doc, QStringLiteral("NEMPRI25.xsd")));
    EXPECT_EQ(readAll(target), QByteArray("the old file"));
    // The part already written must not stay in the folder under another name either.
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("NEMPRI.xml")});
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().first().box.caption, QStringLiteral("Exportní soubor"));
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("původní soubor zůstal beze změny")))
        << dialogs.lastText().toStdString();

    // With the disk back, the same call replaces the old file.
    setWriteCall({});
    // Removes the error of the failed attempt, so the empty list below speaks for the second one.
    dialogs.clear();
    EXPECT_TRUE(writeExportFile(app, target, doc, QStringLiteral("NEMPRI25.xsd")));
    EXPECT_EQ(readAll(target), doc);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ExportFile, MissingFolderIsReported)
{
    QString error;
    // Calls the write step directly, without schema check or dialogs, so the failure arrives in
    // `error` and not as a message box.
    EXPECT_FALSE(writeChecked(tmp.filePath(QStringLiteral("no/such/file.txt")), "x", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("neexistuje"))) << error.toStdString();
}
