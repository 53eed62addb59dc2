// The batches of registration notices: loading, numbering and saving over CSSZP, and the export
// that writes a file only for a whole, valid batch and only then marks the batch sent.

#include "cssz/batch/onz_batch.h"
#include "tests/cssz/batch/onz_fixture.h"
#include "vq_class/export/authority/schema_check.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::cssz;
using dufo::testing::OnzBatchFixture;

namespace {

// Adds nothing to the fixture; it only gives the tests below their suite name.
struct Batches : OnzBatchFixture {};

}  // namespace

TEST_F(Batches, SaveNumbersByEmployeeOverwritesInPlaceAppendsAndDeletes)
{
    // The notices are stored as 5, 3, 9, while the opened batch lists them by employee number.
    const int davka = storedBatch({5, 3, 9});
    WorkArea* pom1 = openBatch(davka);
    ASSERT_NE(pom1, nullptr);
    EXPECT_EQ(column(*pom1, "PRAC"), (QList<int>{3, 5, 9}));

    Batch b = *readBatch(*cssz, davka);
    ASSERT_TRUE(saveBatch(*cssz, *csszp, *pom1, b));
    // the k-th notice by employee number overwrote the k-th stored row
    EXPECT_EQ(stored(davka, "PRAC"), (QList<int>{3, 5, 9}));
    EXPECT_EQ(stored(davka, "SQNR"), (QList<int>{1, 2, 3}));
    // Still three records: the save reused the stored rows and appended none.
    EXPECT_EQ(csszp->recordCount(), 3u);

    // two removed: the rows left over are deleted; one added: appended
    for (pom1->goTop(); !pom1->eof();) {
        if (pom1->value(QStringLiteral("PRAC"))->number() != Decimal(5))
            pom1->deleteRecord();
        pom1->skip(1);
    }
    ASSERT_TRUE(saveBatch(*cssz, *csszp, *pom1, b));
    EXPECT_EQ(stored(davka, "PRAC"), (QList<int>{5}));
    // Employee 1 is added after 5 but sorts before it, so the save has to move 5 to the second
    // place and number all three anew.
    addNotice(*pom1, 1);
    addNotice(*pom1, 7);
    ASSERT_TRUE(saveBatch(*cssz, *csszp, *pom1, b));
    EXPECT_EQ(stored(davka, "PRAC"), (QList<int>{1, 5, 7}));
    EXPECT_EQ(stored(davka, "SQNR"), (QList<int>{1, 2, 3}));
}

TEST_F(Batches, NewBatchTakesTheHighestNumberOfAllPlusOne)
{
    WorkArea* pom1 = createPom1(session());
    addNotice(*pom1, 4);
    Batch first = newBatchData(app.uz_datum);
    // saveBatch writes the number it assigned back into the batch passed to it, which is why first
    // is not const.
    ASSERT_TRUE(saveBatch(*cssz, *csszp, *pom1, first));
    EXPECT_EQ(first.davka, 1);
    EXPECT_EQ(readBatch(*cssz, 1)->poznamka, QStringLiteral("Dávka z 07.03.2025"));
    EXPECT_EQ(readBatch(*cssz, 1)->cstav, QStringLiteral("ZALOŽENO"));
    // a hidden confirmed batch still counts
    cssz->replace({{cssz->fieldIndex(QStringLiteral("STAV")), Value(Decimal(2))}});
    Batch second = newBatchData(app.uz_datum);
    ASSERT_TRUE(saveBatch(*cssz, *csszp, *pom1, second));
    EXPECT_EQ(second.davka, 2);
}

TEST_F(Batches, ExportWritesTheNoticesInEmployeeOrderAndMarksTheBatchSent)
{
    const int davka = storedBatch({5, 3, 9});
    WorkArea* pom1 = openBatch(davka);
    Batch b = *readBatch(*cssz, davka);
    dod.zkr_fm = QStringLiteral("ABC");
    // The file name carries today's date, while the date of sending checked below is the program's
    // own, app.uz_datum.
    const QString target = dir.filePath(QStringLiteral("CSSZ/") + onzFileName(dod.zkr_fm, QDate::currentDate()));
    // Queues the answer to the save dialog, so it must come before the export.
    dialogs.fileNext(target);
    ASSERT_TRUE(exportBatch(app, dod, *cssz, *pom1, b, writer()));
    EXPECT_EQ(dialogs.saveQuestions().first().proposed, onzFileName(QStringLiteral("ABC"), QDate::currentDate()));

    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Lines end with a carriage return alone; a line feed anywhere in the file fails the next
    // check.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r<ONZ "));
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.endsWith("</ONZ>\r"));
    // The last letter of the surname follows from the employee number, counted from A as 0: 3 is
    // D, 5 is F and 9 is J. The order of the letters thus shows the order of the employees.
    EXPECT_EQ(notices(bytes), QStringLiteral("1 NovákD, 2 NovákF, 3 NovákJ"));

    // The batch is read again from the table, because the stored state is what counts.
    const Batch sent = *readBatch(*cssz, davka);
    EXPECT_EQ(sent.stav, 1);
    EXPECT_EQ(sent.cstav, QStringLiteral("ODESLANO"));
    EXPECT_EQ(cssz->value(QStringLiteral("DAT_ODESL"))->date(), app.uz_datum);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Byl vytvořen exportní soubor:\n") + QDir::toNativeSeparators(target));
}

TEST_F(Batches, OneRefusedNoticeLeavesNoFileAndTheBatchAsItWas)
{
    const int davka = storedBatch({5, 3, 9});
    WorkArea* pom1 = openBatch(davka);
    Batch b = *readBatch(*cssz, davka);
    refuse = 5;  // the writer refuses a value of this notice
    // A file name is queued although it must not be asked for: an export that went on in spite of
    // the refusal would then create the file and be caught below.
    dialogs.fileNext(dir.filePath(QStringLiteral("onz.xml")));
    EXPECT_FALSE(exportBatch(app, dod, *cssz, *pom1, b, writer()));
    ASSERT_EQ(dialogs.messages().size(), 2);
    // The refused notice is named first, and the count closes the run.
    EXPECT_EQ(dialogs.messages().at(0).box.text, QStringLiteral("Pracovník: 5 NovákF\nChybí povinný údaj: dep"));
    EXPECT_EQ(dialogs.messages().at(1).box.text,
              QStringLiteral("Počet chybně vyplněných pracovníků: 1\n\nExportní soubor nebyl vytvořen."));
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("onz.xml"))));
    EXPECT_EQ(readBatch(*cssz, davka)->stav, 0);
    // The rows are in the order 3, 5, 9, so the mark stands on the second one only.
    EXPECT_EQ(column(*pom1, "ICHYBA"), (QList<int>{0, 1, 0}));
}

TEST_F(Batches, EmptyCancelledAndSchemaFailuresWriteNothingAndKeepTheState)
{
    const int davka = storedBatch({});
    WorkArea* pom1 = openBatch(davka);
    Batch b = *readBatch(*cssz, davka);
    // An empty batch is turned down before the save dialog is shown.
    EXPECT_FALSE(exportBatch(app, dod, *cssz, *pom1, b, writer()));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Není co exportovat !"));
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());

    addNotice(*pom1, 3);
    addNotice(*pom1, 8);
    // An empty file name plays the part of a cancelled dialog.
    dialogs.fileNext(QString());
    EXPECT_FALSE(exportBatch(app, dod, *cssz, *pom1, b, writer()));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Exportní soubor nebyl vytvořen."));

    // a notice that the schema refuses names the notice and the element; the user is not asked
    invalid = 8;
    // Drops the messages and questions of the two exports above, so the checks below see only the
    // third one.
    dialogs.clear();
    dialogs.fileNext(dir.filePath(QStringLiteral("onz.xml")));
    EXPECT_FALSE(exportBatch(app, dod, *cssz, *pom1, b, writer()));
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    const QString text = dialogs.lastText();
    // The message gives both the employee and the place in the batch: 8 comes second, after 3.
    EXPECT_TRUE(text.contains(QStringLiteral("Pracovník: 8 NovákI (pořadí 2)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("prvek job"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Exportní soubor nebyl vytvořen.")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("onz.xml"))));
    EXPECT_EQ(readBatch(*cssz, davka)->stav, 0);
}

TEST(OnzFileName, ShortNameKeptToSafeCharacters)
{
    const QDate d(2025, 3, 7);
    // Without a short name its underscore is left out too.
    EXPECT_EQ(onzFileName(QString(), d), QStringLiteral("onz_2025-03-07.XML"));
    EXPECT_EQ(onzFileName(QStringLiteral(" ABC "), d), QStringLiteral("onz_ABC_2025-03-07.XML"));
    // Dots and slashes are dropped, so a short name cannot lead into another folder; Š loses its
    // accent, and the hyphen and the underscore stay.
    EXPECT_EQ(onzFileName(QStringLiteral("../Šk/o-la_1"), d), QStringLiteral("onz_Sko-la_1_2025-03-07.XML"));
}

TEST(OnzSchema, TheProgramCarriesTheBatchSchema)
{
    // The schema must be among those shipped with the program; on failure the names that were
    // found are printed.
    EXPECT_TRUE(authority::shippedSchemas().contains(kOnzSchema)) << authority::shippedSchemas().join(u',').toStdString();
}
