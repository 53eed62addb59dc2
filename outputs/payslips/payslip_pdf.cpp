/*
 * Prepares the folder for payslip PDFs and writes one PDF into it. payslipFolder must succeed
 * first, since writePayslipPdf takes the folder as given and does not check it. The writer keeps
 * no shared state and works from its arguments, so several can run at once as long as their base
 * names differ. Failures come back as nullopt with a text for the user.
 */
#include "outputs/payslips/payslip_pdf.h"

#include "platform/report/render.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo::outputs {

namespace {

std::optional<QString> fail(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return std::nullopt;
}

}  // namespace

std::optional<QString> payslipFolder(const AppState& app, QString* why)
{
    const QString company = companyFolder(app, MissingCompany::SearchPath);
    if (company.isEmpty())
        return fail(why, QStringLiteral("Složka firmy nebyla nalezena."));
    const QString folder = QDir(company).filePath(QStringLiteral("PDF"));
    const QByteArray name = QFile::encodeName(folder);
    // An existing entry is no error yet; the tests below decide whether it can be used.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return fail(why, QStringLiteral("Složku %1 nelze vytvořit.").arg(QDir::toNativeSeparators(folder)));
    // lstat does not follow a symbolic link, so a link named PDF is refused even when it leads to
    // a folder.
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return fail(why, QStringLiteral("%1 není složka.").arg(QDir::toNativeSeparators(folder)));
    if (st.st_uid != ::geteuid())
        return fail(why, QStringLiteral("Složka %1 patří jinému uživateli.").arg(QDir::toNativeSeparators(folder)));
    // A folder already there with mode 0755, for example, is narrowed to 0700; one that cannot be
    // changed is refused.
    if ((st.st_mode & 0777) != 0700 && ::chmod(name.constData(), 0700) != 0)
        return fail(why, QStringLiteral("Složku %1 nelze zabezpečit.").arg(QDir::toNativeSeparators(folder)));
    return folder;
}

std::optional<PdfFile> writePayslipPdf(const report::PageList& pages, const QString& folder, const QString& baseName,
                                       const QString& password, QString* why, PdfTimes* times)
{
    auto refuse = [why](const QString& text) -> std::optional<PdfFile> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    PdfFile out;
    out.path = QDir(folder).filePath(baseName + QStringLiteral(".PDF"));
    // Removed before anything is made, so a failure further down cannot leave an older payslip to
    // be taken for the new one.
    if (QFileInfo::exists(out.path) && !QFile::remove(out.path))
        return refuse(QStringLiteral("Starý soubor %1 nelze odstranit.").arg(QFileInfo(out.path).fileName()));

    QString error;
    report::ExportOptions options;
    options.title = baseName;
    QElapsedTimer clock;
    clock.start();
    std::optional<QByteArray> bytes = report::pdfBytes(pages, options, &error);
    // Added and not assigned, so a caller can pass the same PdfTimes for several files and get the
    // total.
    if (times)
        times->make += clock.nsecsElapsed();
    clock.restart();
    // When encryption fails, bytes becomes empty, the check is skipped and error holds the reason
    // that refuse passes on.
    if (bytes && !password.isEmpty())
        bytes = report::encryptPdf(*bytes, password, password, &error);
    const bool checked = bytes && report::checkPdf(*bytes, password, &error);
    if (times)
        times->protect += clock.nsecsElapsed();
    if (!checked)
        return refuse(error);
    out.protectedByPassword = !password.isEmpty();

    // A temporary file of this process beside the target, private from the start.
    const QString temp = out.path + QStringLiteral(".%1.tmp").arg(::getpid());
    // The process number is part of the name, as in P_7_Novak_202503.PDF.1234.tmp. A leftover of
    // that name is unlinked first, because O_EXCL refuses a file that exists.
    const QByteArray tempName = QFile::encodeName(temp);
    ::unlink(tempName.constData());
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return refuse(QStringLiteral("Cílový soubor %1 není přístupný.").arg(QFileInfo(out.path).fileName()));
    qsizetype done = 0;
    // write may take fewer bytes than asked for, so the loop goes on from where the last call
    // stopped. An error or a zero ends it, and done then falls short of the size.
    while (done < bytes->size()) {
        const ssize_t n = ::write(fd, bytes->constData() + done, size_t(bytes->size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    // Made and mailed within one run: a rename is enough to keep a half file from the target.
    const bool written = done == bytes->size();
    ::close(fd);
    // The temporary file lies in the target's folder, so the rename stays within one directory and
    // the target name appears with the full content.
    if (!written || ::rename(tempName.constData(), QFile::encodeName(out.path).constData()) != 0) {
        ::unlink(tempName.constData());
        return refuse(QStringLiteral("Soubor %1 se nepodařilo uložit.").arg(QFileInfo(out.path).fileName()));
    }
    return out;
}

}  // namespace dufo::outputs
