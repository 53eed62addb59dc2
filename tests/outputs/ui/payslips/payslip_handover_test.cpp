// The payslips handed to the user's mail program (the mail window's way with MAIL.CFG on the
// mail program, not shown): what the program gets is the protected PDF, and no unprotected copy
// of a protected payslip is left anywhere the run could write, temporary folders included.
#include "../../payslips/payslips_fixture.h"
#include "platform/mail/mail_test_support.h"
#include "ui_application.h"

#include "outputs/payslips/payslips.h"
#include "vq_class/ui/print/engine_output.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace dufo;

namespace {

struct PayslipHandover : test::PayslipPanel {
    QApplication& qapp = test::application();
    QTemporaryDir tmp;
    QByteArray savedTmp = qgetenv("TMPDIR");

    void SetUp() override
    {
        PayslipPanel::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // Whatever the run writes to a temporary folder lands here.
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        ASSERT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(tmp.path()).canonicalPath());
        person({7, "Nováková", "Jana", 1, true, "jana@example.cz", "Jana-7"});
        person({12, "Dvořák", "Jiří", 1, false, "jiri@example.cz", "Jiri 12"});
        payslip(7);
        payslip(12);
        dod->replace(u"EMLP_HNED", Value(false));
        QFile cfg(path(QStringLiteral("MAIL.CFG")));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write("MAIL=MAPI\r\nZOBRAZOVAT=OFF\r\n");
    }
    void TearDown() override
    {
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
    }
    // Every PDF under `folder` that opens without a password; `seen` counts the PDFs looked at.
    static QStringList openPdfs(const QString& folder, int* seen = nullptr)
    {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            QFile file(f);
            if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF"))
                continue;
            if (seen)
                ++*seen;
            if (test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--requires-password"), f}).code != 0)
                out << f;
        }
        return out;
    }
};

}  // namespace

TEST_F(PayslipHandover, TheMailProgramGetsTheProtectedPayslipAndNoOpenCopyIsLeft)
{
    test::RecordingMailProgram program;
    print::FmMailHandover handover(app);
    app.mailHandover = &handover;
    const QList<outputs::MailResult> results = outputs::paskyMail(*panel);
    app.mailHandover = nullptr;
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0].sent) << results[0].reason.toStdString();

    const auto args = program.take();
    ASSERT_TRUE(args) << dialogs.lastText().toStdString();
    EXPECT_EQ(args->last(), QStringLiteral("jana@example.cz"));
    const qsizetype at = args->indexOf(QStringLiteral("--attach"));
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, args->size());
    EXPECT_EQ(args->count(QStringLiteral("--attach")), 1);
    const QString attached = args->at(at + 1);
    EXPECT_EQ(QFileInfo(attached).canonicalFilePath(),
              QFileInfo(path(QStringLiteral("data/firma1/PDF/P_7_Novakova_202503.PDF"))).canonicalFilePath());

    // The attachment needs her password, and with it shows her payslip from her employer.
    EXPECT_EQ(test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--requires-password"), attached}).code, 0);
    const test::Tool text = test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                                        QStringLiteral("-upw"), QStringLiteral("Jana-7"),
                                                                        attached, QStringLiteral("-")});
    ASSERT_EQ(text.code, 0);
    for (const char* t : {"Zaměstnavatel: Strojírny Vysočina s.r.o.", "IČO: 25123456", "Zaměstnanec: 7 Nováková Jana"})
        EXPECT_TRUE(text.out.simplified().contains(QString::fromUtf8(t))) << t << "\n" << text.out.toStdString();

    // Nothing that opens without a password: not in the temporary folder, not in the program's
    // folders, not beside the attachment.
    EXPECT_EQ(openPdfs(tmp.path()), QStringList());
    int seen = 0;
    EXPECT_EQ(openPdfs(dir.path(), &seen), QStringList());
    EXPECT_EQ(seen, 1) << "the attachment itself is the one PDF of the folders";
    EXPECT_EQ(QDir(QFileInfo(attached).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("P_7_Novakova_202503.PDF")});
}
