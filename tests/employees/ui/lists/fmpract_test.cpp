/*
 * Drives the employee print dialog against a small company with two employees, one of them a
 * citizen of SK. Each test builds the dialog, calls prepare() and goes on only when that succeeds.
 * Values put into the boxes are then read back through filter(), while the export takes its path
 * from the replaceable chooseFile and its answers from the scripted dialogs.
 */
#include "employees/ui/lists/fmpract.h"
#include "tests/payroll/run_fixture.h"
#include "tests/ui_application.h"

#include "vq_class/ui/controls/base_controls.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using namespace dufo;
using namespace dufo::employees;

namespace {

struct Fmpract : test::RunFixture {
    void SetUp() override
    {
        test::application();
        RunFixture::SetUp();
        put("PRAC", employee(100));
        put("PRAC", employee(200).with(u"CSTATP", Value(QStringLiteral("SK"))));
    }
};

}  // namespace

TEST_F(Fmpract, InputsKeepTheirOrderAndTheCitizenshipBoxFollowsItsOption)
{
    fmpract d(app);
    ASSERT_TRUE(d.prepare());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Tisk pracovníků"));
    EXPECT_FALSE(d.stobcan()->isEnabled());
    d.vyber()->setValue(7);
    EXPECT_TRUE(d.stobcan()->isEnabled());
    d.stobcan()->setText(QStringLiteral("sk"));
    EXPECT_EQ(d.filter().stobcan, QStringLiteral("SK"));

    d.prac1()->setText(QStringLiteral("200000"));
    // Sent by hand, as setText does not emit editingFinished. The box edited last wins, so the
    // range never ends up reversed.
    emit d.prac1()->editingFinished();
    EXPECT_EQ(d.prac2()->text(), QStringLiteral("200000"));  // raised to the first
    d.prac2()->setText(QStringLiteral("300"));
    emit d.prac2()->editingFinished();
    EXPECT_EQ(d.prac1()->text(), QStringLiteral("300"));  // the first lowered

    const EmployeeFilter f = d.filter();
    EXPECT_EQ(f.aktivni, 1);
    EXPECT_TRUE(f.bez_agentur);
    EXPECT_EQ(f.sestava, 1);
    EXPECT_EQ(f.jcis, 0);
}

TEST_F(Fmpract, ExportAsksBeforeOverwritingAndAnnouncesTheFile)
{
    fmpract d(app);
    ASSERT_TRUE(d.prepare());
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("prac.xlsx"));
    QFile existing(file);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("stary");
    // Closing flushes the five bytes of "stary"; that size marks the old file in both checks.
    existing.close();
    int asked = 0;
    d.chooseFile = [&] { ++asked; return file; };

    dialogs.answerNext(ui::Answer::No);  // keep the old file
    d.exportXlsx();
    EXPECT_EQ(QFileInfo(file).size(), 5);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    const ui::MessageBox& q = dialogs.messages().last().box;
    EXPECT_EQ(q.text, QStringLiteral("Soubor prac.xlsx\njiž existuje. Přepsat ?"));
    EXPECT_EQ(q.defaultAnswer, ui::Answer::No);

    dialogs.clear();
    // Cancel asks for a file again and gets the same one, so the second question is answered Yes:
    // one choice in the first export and two here make three.
    dialogs.answerNext(ui::Answer::Cancel);  // choose again
    dialogs.answerNext(ui::Answer::Yes);
    d.exportXlsx();
    EXPECT_EQ(asked, 3);
    EXPECT_GT(QFileInfo(file).size(), 5);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Data byla uložena do souboru")));
}
