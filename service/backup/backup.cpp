/*
 * Packs the data files of a company folder into one ZIP archive and puts such an archive back in
 * their place. vytvorit and obnovit lead the dialog with the user: they make sure that no other
 * workstation has the company open, close the tables, settle the archive path and then hand the
 * work to a zip_zaloha object. For a backup that object needs its folder, archive name and zero
 * type count set first, then pridej_typ for the masks, then vytvor_zalohu. A restore unpacks into
 * a staging folder, checks the result there and swaps it in as its last step. zuloz and zobnov
 * wrap the dialogs with toolbar handling and table closing, and two replaceable functions let a
 * caller watch the restore steps or supply the free space.
 */
#include "service/backup/backup.h"

#include "dictionary/soubory.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/zip/zip_archive.h"
#include "records/dod.h"
#include "service/backup/folder_swap.h"
#include "service/backup/table_check.h"
#include "service/presence/presence.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/statvfs.h>

namespace dufo {

using DodF = rec::DOD::F;

namespace {

// Holds the function that obnov_ze_zalohy calls after its steps; while it is empty the calls are
// skipped. It receives the file name during unpacking and "staged" once the unpacked data has
// passed its checks. Returning a reference lets setRestoreStepHook assign to the same object.
std::function<void(const QString&)>& restoreHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// Accepts a Unix root, a network path with two backslashes, or a colon as second character,
// whatever letter precedes it. resolveFolder tests the text as typed, before its separators are
// normalized, so the backslash form has to be recognised here.
bool isAbsolute(const QString& folder)
{
    return folder.startsWith(QLatin1Char('/')) || folder.startsWith(QStringLiteral("\\\\"))
        || (folder.size() > 1 && folder.at(1) == QLatin1Char(':'));
}

// A single "/" is kept, since cutting it would turn the root into an empty path. The restore
// relies on the missing end slash: QFileInfo::absolutePath of "/a/b/" gives "/a/b", while for
// "/a/b" it gives the parent "/a".
QString withoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// DICO and DNA1 of the first row of a DOD file.
std::optional<std::pair<QString, QString>> companyOf(const QString& dodFile)
{
    auto t = Table::open(dodFile, [] {
        TableOptions o;
        o.readOnly = true;
        return o;
    }());
    // An unreadable file and one without rows both give nullopt, which the restore treats as an
    // unknown company.
    if (!t || t->recordCount() == 0)
        return std::nullopt;
    const auto field = [&](QStringView name) {
        const int i = t->fieldIndex(name);
        // A field missing from the table gives an empty text instead of a failure, so a DOD file
        // of another structure can still be compared.
        return i < 0 ? QString() : t->value(1, i).value_or(Value()).text().trimmed();
    };
    return std::make_pair(field(DodF::dico), field(DodF::dna1));
}

}  // namespace

namespace backup {

// One list serves both directions: it picks the files to archive, limits the entries accepted from
// an archive and is handed to the final swap. A type added here therefore changes backup and
// restore together.
const QStringList& masks()
{
    static const QStringList list{QStringLiteral("*.DBF"), QStringLiteral("*.FPT"), QStringLiteral("*.CDX"),
                                  QStringLiteral("*.IDX"), QStringLiteral("*.DBC"), QStringLiteral("*.DC*"),
                                  QStringLiteral("*.CF*"), QStringLiteral("*.INI"), QStringLiteral("*.FR*"),
                                  QStringLiteral("*.TIX")};
    return list;
}

// Without company settings the proposal falls back to folder "ZAL", which resolveFolder later
// places under the start folder, and to a name carrying the time down to the minute. Two proposals
// within the same minute are equal, and vytvorit then asks before overwriting.
Proposal propose(const std::optional<CompanySettings>& dod, const QDateTime& now)
{
    if (!dod)
        return {QStringLiteral("ZAL"), QStringLiteral("ZALOHA_") + now.toString(QStringLiteral("yyyyMMdd_HHmm"))};
    return {dod->backupFolder(), dod->backupFileName(now)};
}

// With no backup folder set the prefix is empty and listBackups filters by the .zip ending alone.
// Otherwise the set file name is used, or dico when that name is blank.
QString restorePrefix(const std::optional<CompanySettings>& dod)
{
    if (!dod || dod->dzaldata.trimmed().isEmpty())
        return {};
    const QString name = dod->dzalsoub.trimmed();
    return name.isEmpty() ? dod->dico.trimmed() : name;
}

// The path with as much of it as exists spelt as on disk.
QString resolvedAsFarAsItExists(const QString& path)
{
    if (const auto found = paths::resolveExisting(path))
        return *found;
    const QFileInfo info(path);
    const QString parent = info.path();
    // The recursion climbs until a parent exists or the path is its own parent, as "/" is. On the
    // way back the parts that do not exist are appended as written: for "/data/Zal/new" with only
    // "/DATA" on disk the result is "/DATA/Zal/new".
    if (parent == path || parent.isEmpty())
        return path;
    return QDir(resolvedAsFarAsItExists(parent)).filePath(info.fileName());
}

// Turns a folder as typed or stored into a clean absolute path; a relative one is taken from the
// start folder, not from the current directory of the process. The folder need not exist, because
// vytvorit creates it afterwards.
QString resolveFolder(const AppState& app, const QString& folder)
{
    const QString f = folder.trimmed();
    QString path = QDir::cleanPath(paths::normalizeSeparators(f));
    if (!isAbsolute(f))
        path = QDir::cleanPath(QDir(app.startFolder).filePath(path));
    return withoutSlash(QDir::cleanPath(resolvedAsFarAsItExists(path)));
}

QList<Listed> listBackups(const QString& folder, const QString& prefix)
{
    QList<Listed> out;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& f : files) {
        const QString name = f.fileName();
        if (!name.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)
            || !name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QDateTime at = f.lastModified();
        // Milliseconds are dropped, so the time holds whole seconds, as the question in obnovit
        // shows it.
        out.push_back({name, at.date(), QTime(at.time().hour(), at.time().minute(), at.time().second())});
    }
    // Only the day is compared, newest first. The files arrive sorted by name and the sort is
    // stable, so archives of one day stay in name order. The cut to 25 must come after it,
    // otherwise the newest could be lost.
    std::stable_sort(out.begin(), out.end(), [](const Listed& a, const Listed& b) { return a.date > b.date; });
    if (out.size() > 25)
        out.resize(25);
    return out;
}

namespace {

std::function<std::optional<std::uint64_t>(const QString&)>& freeSpaceProbe()
{
    static std::function<std::optional<std::uint64_t>(const QString&)> probe;
    return probe;
}

// Bytes as the user reads them: kB, MB or GB of 1000, one decimal place, rounded `up` or down.
QString sizeText(std::uint64_t bytes, bool up)
{
    struct Unit {
        std::uint64_t size;
        const char* name;
    };
    static const Unit units[] = {{1000ull * 1000 * 1000, "GB"}, {1000ull * 1000, "MB"}, {1000, "kB"}};
    for (const Unit& u : units) {
        // The kB row is taken whatever the amount, so small sizes still get a text: 450 bytes
        // rounded down give "0,4 kB".
        if (bytes < u.size && u.size != 1000)
            continue;
        const std::uint64_t tenth = u.size / 10;
        const std::uint64_t tenths = up ? (bytes + tenth - 1) / tenth : bytes / tenth;
        return QStringLiteral("%1,%2 %3").arg(tenths / 10).arg(tenths % 10).arg(QLatin1String(u.name));
    }
    return {};
}

}  // namespace

// Adds a tenth and 16 MiB to the unpacked size: 50 000 000 bytes become 55 000 000 + 16 777 216 =
// 71 777 216, which noSpaceText shows as "71,8 MB".
std::uint64_t spaceNeeded(std::uint64_t unpacked)
{
    // The rebuilt indexes and the file system's own blocks come on top of the files.
    return unpacked + unpacked / 10 + (std::uint64_t(16) << 20);
}

std::optional<std::uint64_t> freeSpace(const QString& folder)
{
    if (freeSpaceProbe())
        return freeSpaceProbe()(folder);
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
        return std::nullopt;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. Both are widened
    // before the multiplication so that a large disk does not overflow a narrower type.
    return std::uint64_t(st.f_bavail) * std::uint64_t(st.f_frsize);
}

QString noSpaceText(std::uint64_t needed, std::uint64_t free)
{
    return QStringLiteral("Na disku není dost místa pro rozbalení zálohy.\nPotřeba: %1, volné místo: %2.")
        .arg(sizeText(needed, true), sizeText(free, false));
}

void setFreeSpaceProbe(std::function<std::optional<std::uint64_t>(const QString& folder)> probe)
{
    freeSpaceProbe() = std::move(probe);
}

QString othersText(const QStringList& others)
{
    return QStringLiteral("Nelze provést zálohu. Jsou přihlášení další uživatelé:\n\n") + others.join(QLatin1Char('\n'));
}

}  // namespace backup

zip_zaloha::zip_zaloha(AppState& app) : app_(app) {}

QString zip_zaloha::dataFolder() const
{
    return backup::resolveFolder(app_, cesta_data);
}

// Reads the folder anew at each call, so vytvor_zalohu archives what is there at that moment and
// not what pridej_typ measured. Hidden files are included; symbolic links are left out, which
// keeps data from outside the folder out of the archive.
QStringList zip_zaloha::filesOf(const QString& mask) const
{
    QStringList out;
    const QDir dir(dataFolder());
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        if (!f.isSymLink() && zip::matchesMasks(f.fileName(), {mask}))
            out << f.fileName();
    return out;
}

void zip_zaloha::pridej_typ(const QString& mask)
{
    // A zero count marks the start of a new collection and clears what an earlier one left.
    // Callers must set pocet_typu to 0 before the first mask, as vytvorit does.
    if (pocet_typu == 0) {
        pocet_kb = 0;
        pole_hvezd.clear();
    }
    const QStringList files = filesOf(mask);
    // A mask without files adds no row and leaves the count alone.
    if (files.isEmpty())
        return;
    qint64 kb = 0;
    const QDir dir(dataFolder());
    for (const QString& f : files)
        kb += (QFileInfo(dir.filePath(f)).size() + 999) / 1000;
    pole_hvezd.push_back({mask, kb});
    ++pocet_typu;
    pocet_kb += kb;
}

bool zip_zaloha::vytvor_zalohu()
{
    vq_proc& vq = *app_.vq;
    vq.progressStart(QStringLiteral("Zálohování dat"));
    std::vector<zip::SourceFile> files;
    QStringList taken;
    const QDir dir(dataFolder());
    for (const Typ& t : pole_hvezd) {
        // The guard covers a folder whose matching files are all empty, where the total is 0 and
        // the division would fail.
        const int share = pocet_kb > 0 ? int(t.kb * 100 / pocet_kb) : 0;
        vq.progress(share, QStringLiteral("Zálohování dat - soubory typu ") + t.maska);
        for (const QString& f : filesOf(t.maska)) {
            // A file that matches two masks goes into the archive once, under the first of them.
            if (taken.contains(f, Qt::CaseInsensitive))
                continue;
            taken << f;
            files.push_back({f, dir.filePath(f)});
        }
    }
    QString error;
    const bool ok = zip::writeArchive(nazev_souboru, files, 9, &error);
    if (ok)
        vq.progress(100, QStringLiteral("Dokončení ... "));
    vq.progressEnd();
    if (!ok)
        app_.vq->stop(QStringLiteral("Nepodařilo se vytvořit soubor ") + QDir::toNativeSeparators(nazev_souboru)
                          + QStringLiteral(".\n") + error + QStringLiteral("\nZáloha dat nebude provedena."),
                      backup::kZipCaption);
    return ok;
}

// Returns true only after the swap has been committed. On false, odmitnuto tells the user's own
// "no" from a failure, and obnovit chooses its message by it.
bool zip_zaloha::obnov_ze_zalohy()
{
    odmitnuto = false;
    vq_proc& vq = *app_.vq;
    const QString folder = dataFolder();
    // Common way out for failures: the progress window is closed before the warning appears, and
    // the result is false.
    const auto refuse = [&](const QString& why) {
        vq.progressEnd();
        app_.vq->warning(why + QStringLiteral("\nData nebyla obnovena ze zálohy !!!"),
                         backup::kUnzipCaption);
        return false;
    };
    vq.progressStart(QStringLiteral("Rozbalení dat ze zálohy"));
    QString error;
    if (!QFileInfo(folder).isDir())
        return refuse(QStringLiteral("Složka %1 neexistuje.").arg(QDir::toNativeSeparators(folder)));
    // An interrupted swap is finished first and an open transaction is rolled back next, so that
    // the steps below start from a settled folder. If either fails, the archive is not even read.
    if (!finishFolderSwap(folder, &error))
        return refuse(error);
    if (!Transaction::recover(folder, &error))
        return refuse(QStringLiteral("Nedokončenou akci v datech firmy se nepodařilo vrátit."));

    zip::ReadRules rules;
    rules.masks = backup::masks();
    const auto entries = zip::checkArchive(nazev_souboru, rules, &error);
    if (!entries)
        return refuse(error);
    // DOD.DBF is required because the company of the archive is read from it after unpacking; the
    // name is compared without regard to case.
    if (std::none_of(entries->begin(), entries->end(), [](const zip::Entry& e) {
            return e.name.compare(QStringLiteral("DOD.DBF"), Qt::CaseInsensitive) == 0;
        }))
        return refuse(QStringLiteral("Záloha neobsahuje nastavení firmy (DOD.DBF)."));

    // The staging folder is made beside the company folder, on its file system.
    std::uint64_t unpacked = 0;
    for (const zip::Entry& e : *entries)
        unpacked += e.size;
    // The space is measured in the parent folder. When it cannot be determined the check is passed
    // over and unpacking goes ahead.
    const std::uint64_t needed = backup::spaceNeeded(unpacked);
    if (const auto free = backup::freeSpace(QFileInfo(folder).absolutePath()); free && *free < needed)
        return refuse(backup::noSpaceText(needed, *free));

    const auto current = paths::resolveExisting(QDir(folder).filePath(QStringLiteral("DOD.DBF")));
    // Without a readable DOD row in the present folder there is nothing to compare with, and the
    // question about another company is not asked.
    const auto ours = current ? companyOf(*current) : std::nullopt;

    // The current tables are not opened: the company is ours alone through the presence files
    // (nobody else has it open), and a damaged table there must not stand in the way back.
    auto swap = FolderSwap::prepare(folder, &error);
    if (!swap)
        return refuse(error);
    const bool extracted = zip::extractArchive(nazev_souboru, swap->staging(), rules, &error,
                                               [&](int i, int n, const QString& name) {
                                                   vq.progress(n > 0 ? i * 100 / n : 0,
                                                               QStringLiteral("Rozbaluji soubor: ") + name);
                                                   if (restoreHook() && i > 0)
                                                       restoreHook()(name);
                                               });
    if (!extracted)
        return refuse(error);

    // Every unpacked table must open, read through and index before it replaces ours.
    vq.progress(100, QStringLiteral("Kontrola rozbalených souborů"));
    if (QString table; !backup::checkTables(swap->staging(), &table))
        return refuse(QStringLiteral("Soubor %1 v záloze je poškozený nebo není tabulkou dat.").arg(table));

    // Another company's archive is restored only when the user says so.
    const auto theirs = companyOf(QDir(swap->staging()).filePath(QStringLiteral("DOD.DBF")));
    // Both dico and dna1 must agree. An archive whose DOD has no rows also leads to the question,
    // with blanks in place of its company.
    if (ours && (!theirs || theirs->first != ours->first || theirs->second != ours->second)) {
        vq.progressEnd();
        const QString text = QStringLiteral("Záloha patří jiné firmě.\n\nV záloze: IČO %1, %2\nAktuální firma: IČO %3, %4"
                                            "\n\nPřesto obnovit data z této zálohy?")
                                 .arg(theirs ? theirs->first : QString(), theirs ? theirs->second : QString(),
                                      ours->first, ours->second);
        // "No" is the default answer. The progress window is closed for the question and started
        // again after a "yes", since the remaining steps expect it open.
        if (vq.zprava({text, backup::kUnzipCaption, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No})
            != ui::Answer::Yes) {
            odmitnuto = true;
            return false;
        }
        vq.progressStart(QStringLiteral("Rozbalení dat ze zálohy"));
    }
    if (restoreHook())
        restoreHook()(QStringLiteral("staged"));
    // Nobody may have opened the company while the archive was unpacked.
    if (const QStringList others = otherWorkstations(folder, app_.presence.get()); !others.isEmpty())
        return refuse(backup::othersText(others));
    // The unpacked files replace the company's data only here, so every check that can refuse has
    // to stay above this line.
    if (!swap->commit(backup::masks(), &error))
        return refuse(error);
    vq.progressEnd();
    app_.vq->info(QStringLiteral("Rozbalení dat bylo dokončeno."), backup::kUnzipCaption);
    return true;
}

namespace backup {

namespace {

QStringList othersOf(AppState& app, const QString& cesta_data)
{
    return otherWorkstations(resolveFolder(app, cesta_data), app.presence.get());
}

}  // namespace

bool vytvorit(AppState& app, const QString& cesta_data, const QString& folder, const QString& name)
{
    if (const QStringList others = othersOf(app, cesta_data); !others.isEmpty()) {
        app.vq->stop(othersText(others), kZipCaption);
        return false;
    }
    if (!app.vq->closeAllReported(app.vq->session(), QStringLiteral("ZALOHA")))
        return false;
    QString target = resolveFolder(app, folder);
    // The result of mkpath is not used; the test below decides. If the folder could not be made,
    // the archive goes to the start folder.
    QDir().mkpath(target);
    if (!QFileInfo(target).isDir())
        target = withoutSlash(QDir::cleanPath(app.startFolder));
    const QString base = name.trimmed();
    // The name must be a plain file name, so that it cannot lead out of the chosen folder.
    if (!zip::isBareFileName(base + QStringLiteral(".ZIP"))) {
        app.vq->stop(QStringLiteral("Název záložního souboru nesmí obsahovat složku."), kZipCaption);
        return false;
    }
    QString archive = QDir(target).filePath(base + QStringLiteral(".ZIP"));
    if (const auto existing = paths::resolveExisting(archive)) {
        // The spelling found on disk is taken over, so a "yes" overwrites that file instead of
        // adding a second one that differs only in case.
        archive = *existing;
        if (!app.vq->jistota(QStringLiteral("Záložní soubor již existuje - přepsat ?"), true)) {
            app.vq->stop(QStringLiteral("Záloha nebyla uložena."), kZipCaption);
            return false;
        }
    }
    zip_zaloha z(app);
    z.cesta_data = cesta_data;
    z.nazev_souboru = archive;
    z.pocet_typu = 0;
    for (const QString& mask : masks())
        z.pridej_typ(mask);
    if (z.vytvor_zalohu())
        app.vq->info(QStringLiteral("Záloha byla vytvořena. Byla uložena do souboru:\n") + QDir::toNativeSeparators(archive),
                     kZipCaption);
    else
        app.vq->stop(QStringLiteral("Chyba při komprimaci - záloha nebyla vytvořena !"), kZipCaption);
    return true;
}

// The list supplies only the date and time for the question; the archive itself is looked up on
// disk after the user agrees. A name absent from the list is asked about with an empty date and
// "00:00".
bool obnovit(AppState& app, const QString& cesta_data, const QString& folder, const QString& name,
             const QList<Listed>& list)
{
    if (const QStringList others = othersOf(app, cesta_data); !others.isEmpty()) {
        app.vq->stop(othersText(others), kUnzipCaption);
        return false;
    }
    if (!app.vq->closeAllReported(app.vq->session(), QStringLiteral("OBNOVA")))
        return false;
    QDate date;
    QString time = QStringLiteral("00:00");
    for (const Listed& l : list)
        if (l.name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            date = l.date;
            time = l.time.toString(QStringLiteral("HH:mm:ss"));
            break;
        }
    const QString question = QStringLiteral("Záloha z ") + date.toString(QStringLiteral("dd.MM.yyyy"))
        + QStringLiteral(" ") + time + QStringLiteral(".\n\nObnovit data z této zálohy?");
    if (app.vq->zprava({question, kUnzipCaption, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes})
        != ui::Answer::Yes) {
        app.vq->stop(QStringLiteral("Data nebyla obnovena !"), kUnzipCaption);
        return false;
    }
    const QString wanted = QDir(resolveFolder(app, folder)).filePath(name.trimmed());
    // A name containing a folder is treated like a file that was not found, so only archives
    // directly in the chosen folder can be restored.
    const auto archive = zip::isBareFileName(name.trimmed()) ? paths::resolveExisting(wanted) : std::nullopt;
    if (!archive || !QFileInfo(*archive).isFile()) {
        app.vq->stop(QStringLiteral("Soubor:\n") + QDir::toNativeSeparators(wanted)
                         + QStringLiteral("\nnebyl na disku nalezen. Zálohu nelze obnovit."), kUnzipCaption);
        return false;
    }
    zip_zaloha z(app);
    z.cesta_data = cesta_data;
    z.nazev_souboru = *archive;
    // A refused restore changed nothing: there is no structure to repair and nothing to restart,
    // and the dialog stays open for another archive.
    if (!z.obnov_ze_zalohy()) {
        app.vq->stop(z.odmitnuto ? QStringLiteral("Data nebyla obnovena !")
                                 : QStringLiteral("Chyba při obnovení ze zálohy - data nebyla obnovena !"),
                     kUnzipCaption);
        return false;
    }
    // The repair advice is dropped only when DOD opens, has the ver_stru field and holds at least
    // VERZE_STRUKTUR. A failure on the way there leaves the advice on.
    bool repair = true;
    // The path is joined without a separator, so a cesta_data that is not empty must end with one
    // here, though resolveFolder accepts both forms.
    if (app.vq->use(QStringLiteral("DOD"), cesta_data + QStringLiteral("DOD"))) {
        WorkArea* dod = app.vq->session().area(QStringLiteral("DOD"));
        const int f = dod ? dod->fieldIndex(DodF::ver_stru) : -1;
        if (f >= 0) {
            dod->goTop();
            repair = dod->value(f).value_or(Value()).integer() < VERZE_STRUKTUR;
        }
    }
    // The check above opened DOD, so the tables are closed again. The result is not tested because
    // the data has already been replaced.
    app.vq->closeAllReported(app.vq->session(), QStringLiteral("OBNOVA"));
    if (repair)
        app.vq->warning(QStringLiteral("Proveďte opravu struktur v nabídce SPRÁVA."), kUnzipCaption);
    app.vq->warning(QStringLiteral("Ukončete program DUFO a znovu jej spusťte."), kUnzipCaption);
    return true;
}

namespace {

// Shared frame of both dialogs. The result says whether the tables could be closed afterwards, not
// whether a backup or restore was made. The members of shell and the dialog itself may be empty
// and are then skipped.
bool runProgram(AppState& app, const RepairShell& shell, const DialogRunner& dialog, bool closeFirst)
{
    if (shell.posledni && shell.posledni() > 0) {
        app.vq->info(QStringLiteral("Nejprve uzavřete všechny okna aplikace !"));
        return false;
    }
    const auto toolbar = [&](bool on) {
        if (shell.enableToolbar)
            shell.enableToolbar(on);
        if (shell.refreshToolbar)
            shell.refreshToolbar();
    };
    // From here on each way out has to switch the toolbar back on, including the early return when
    // closing fails.
    toolbar(false);
    app.vq->nastavds(Value(1));
    if (closeFirst && !app.vq->closeAllReported(app.vq->session(), QStringLiteral("ZALOHA"))) {
        toolbar(true);
        return false;
    }
    if (dialog)
        dialog(app, app.ccfcis);
    const bool closed = app.vq->closeAllReported(app.vq->session(), QStringLiteral("ZALOHA"));
    toolbar(true);
    return closed;
}

}  // namespace

bool zuloz(AppState& app, const RepairShell& shell, const DialogRunner& dialog)
{
    return runProgram(app, shell, dialog, false);
}

// Unlike zuloz, the tables are closed before the dialog opens, and if that fails the dialog is not
// shown.
bool zobnov(AppState& app, const RepairShell& shell, const DialogRunner& dialog)
{
    return runProgram(app, shell, dialog, true);
}

// An empty function switches the calls off again.
void setRestoreStepHook(std::function<void(const QString&)> hook)
{
    restoreHook() = std::move(hook);
}

}  // namespace backup
}  // namespace dufo
