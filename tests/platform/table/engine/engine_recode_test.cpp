// A table rewritten in another code page: the texts keep their characters, the bytes and the
// header mark change, the tags follow, and a transaction puts the old files back.
#include "engine_test_support.h"

#include "platform/codepage/codepage.h"
#include "platform/table/engine/transaction.h"

#include <QFile>

// Stands in the global namespace beside QString, where GoogleTest finds it by argument-dependent
// lookup and prints failed comparisons as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dufo {
namespace {

using enginetest::num;

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RecodeTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("PRAC.DBF"); }
    const QStringList names{QStringLiteral("Žluťoučký kůň"), QStringLiteral("Čermáková"), QStringLiteral("Adámek")};

    // Name i goes into record i + 1, in the character field and, with a suffix, in the memo. The
    // table is closed on return, so the tests can then read the file's bytes.
    void make(CodePage cp)
    {
        TableCreateOptions o;
        o.codePage = cp;
        o.tags = {{"JMENO", "JMENO", "", false, false}};
        QString err;
        auto t = Table::create(path(), {{"CIS", 'N', 4, 0}, {"JMENO", 'C', 20, 0}, {"POZN", 'M', 0, 0}}, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (int i = 0; i < names.size(); ++i)
            ASSERT_TRUE(t->append({{0, num(i + 1)}, {1, Value(names[i])}, {2, Value(names[i] + QStringLiteral(" ů ó"))}}));
    }
    std::unique_ptr<Table> open()
    {
        TableOptions o;
        o.share = ShareMode::Exclusive;
        QString err;
        auto t = Table::open(path(), o, &err);
        // A fatal ASSERT needs a function returning void, so this one only records the failure.
        EXPECT_TRUE(t) << err.toStdString();
        return t;
    }
};

TEST_F(RecodeTest, TextsKeepTheirCharactersInTheNewCodePageAndTheTagsFollow)
{
    make(CodePage::Cp852);
    // Byte 29 of a DBF header holds the code page mark: 0x64 for 852, 0xC8 for Windows-1250.
    ASSERT_EQ(std::uint8_t(fileBytes(path())[29]), 0x64);
    {
        auto t = open();
        ASSERT_TRUE(t->recode(CodePage::Windows1250)) << t->lastError().toStdString();
        EXPECT_EQ(t->file().codePageMark(), 0xC8);
        for (int i = 0; i < names.size(); ++i) {
            // The character field is padded with blanks to 20 and needs trimming; the memo text is
            // compared at its exact length.
            EXPECT_EQ(t->value(std::uint32_t(i + 1), 1)->text().trimmed(), names[i]);
            EXPECT_EQ(t->value(std::uint32_t(i + 1), 2)->text(), names[i] + QStringLiteral(" ů ó"));
        }
        enginetest::expectTagsAgree(*t);
    }
    const QByteArray bytes = fileBytes(path());
    EXPECT_EQ(std::uint8_t(bytes[29]), 0xC8);
    // The two code pages give the accented letters of this name different bytes, so finding the
    // new form and not the old shows that the rows were rewritten.
    EXPECT_TRUE(bytes.contains(encode(names[0], CodePage::Windows1250)));
    EXPECT_FALSE(bytes.contains(encode(names[0], CodePage::Cp852)));
}

TEST_F(RecodeTest, TextsReadInAGivenCodePageWhateverTheMark)
{
    make(CodePage::Windows1250);
    {
        auto t = open();
        // the 1250 bytes taken as 852: each byte becomes the 852 character it is there
        ASSERT_TRUE(t->recode(CodePage::Cp852, CodePage::Cp852));
        EXPECT_EQ(t->value(2, 1)->text().trimmed(), decode(encode(names[1], CodePage::Windows1250), CodePage::Cp852));
    }
    // Reading and writing both used 852, so the name's bytes stay as they were although the
    // characters they stand for changed.
    EXPECT_TRUE(fileBytes(path()).contains(encode(names[1], CodePage::Windows1250)));
}

TEST_F(RecodeTest, ATransactionRolledBackPutsTheOldCodePageBack)
{
    make(CodePage::Cp852);
    const QByteArray before = fileBytes(path());
    const QByteArray memoBefore = fileBytes(dir.filePath("PRAC.FPT"));
    {
        QString err;
        auto txn = Transaction::begin(dir.path(), &err);
        ASSERT_TRUE(txn) << err.toStdString();
        Table* t = txn->open("PRAC");
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->recode(CodePage::Windows1250));
        // An ordinary row change on top of the recode, so the rollback has to undo both kinds of
        // write.
        ASSERT_TRUE(t->replace(1, {{0, num(9)}}));
        ASSERT_TRUE(txn->rollback()) << txn->lastError().toStdString();
    }
    EXPECT_EQ(fileBytes(path()), before);
    // The memo texts are recoded too, so the memo file has to come back byte for byte as well.
    EXPECT_EQ(fileBytes(dir.filePath("PRAC.FPT")), memoBefore);
    auto t = open();
    EXPECT_EQ(t->file().codePageMark(), 0x64);
    EXPECT_EQ(t->value(1, 1)->text().trimmed(), names[0]);
}

}  // namespace
}  // namespace dufo
