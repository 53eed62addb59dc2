/*
 * Carries the stages of an import: the opening checks, the questions to the clerk, the matching
 * against PRAC and NEMDATA, and the closing count. Two pieces of state run through them.
 * ImportLedger keeps an outcome for each notification and derives from it the files that are done;
 * ItemIndex holds a copy of the NEMDATA keys, which must be refreshed after each save so that a
 * later notification of the same run finds the row. An empty result from startImport means the
 * clerk has already been told why.
 */
#include "sickness/imports/import_steps.h"

#include "employees/rows/rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"
#include "records/dod.h"
#include "records/nemdata.h"
#include "records/prac.h"
#include "records/record.h"
#include "sickness/imports/import_host.h"
#include "sickness/imports/notification_files.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>

#include <algorithm>

namespace dufo::sickness {

namespace {

using DodF = rec::DOD::F;
using PracF = rec::PRAC::F;
using NemF = rec::NEMDATA::F;

const QString kCaption = QStringLiteral("Upozornění");

QString fileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& p : paths)
        names << QFileInfo(p).fileName();
    return names.join(QLatin1Char('\n'));
}

}  // namespace

std::optional<ImportSettings> readImportSettings(DataSession& session, bool benefits)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return std::nullopt;
    employees::KeepPosition keep(*dod);
    if (!dod->goTop() || dod->eof())
        return std::nullopt;
    ImportSettings s;
    // Trimmed so that a field of blanks counts as no folder set in startImport.
    s.folder = rec::get(*dod, benefits ? DodF::dces_dpn25 : DodF::dcesta_dpn).trimmed();
    s.dvars = rec::get(*dod, DodF::dvars);
    s.dobdz = int(rec::get(*dod, DodF::dobdz).toInt64());
    return s;
}

// Compares as numbers, so leading zeros in the text make no difference. An empty list passes:
// files without a single notification go on to the report.
bool sameCompany(const QStringList& symbols, const Decimal& dvars)
{
    return std::all_of(symbols.begin(), symbols.end(), [&](const QString& vs) { return rt::val(vs) == dvars; });
}

void reportAnotherCompany(AppState& app)
{
    app.vq->info(QStringLiteral("Variabilní symbol notifikací neodpovídá nastavení VS pro ČSSZ v programu !"));
}

std::optional<ImportStart> startImport(AppState& app, DataSession& session, bool benefits, const QString& noFolder,
                                       WorkArea* (*makeSet)(DataSession&))
{
    ImportStart start;
    const std::optional<ImportSettings> settings = readImportSettings(session, benefits);
    start.prac = session.area(QStringLiteral("PRAC"));
    start.nemdata = session.area(QStringLiteral("NEMDATA"));
    // The later steps use these pointers without testing them, so all three tables must be there
    // before anything else happens.
    if (!settings || !start.prac || !start.nemdata) {
        app.vq->stop(QStringLiteral("Import notifikací potřebuje otevřené soubory DOD, PRAC a NEMDATA."));
        return std::nullopt;
    }
    start.settings = *settings;
    if (start.settings.folder.isEmpty()) {
        app.vq->stop(noFolder);
        return std::nullopt;
    }
    start.set = makeSet(session);
    if (!start.set) {
        app.vq->stop(QStringLiteral("Nelze vytvořit XML_DATA: ") + session.lastError());
        return std::nullopt;
    }
    start.files = notificationFiles(notificationFolder(start.settings.folder));
    if (start.files.isEmpty()) {
        app.vq->info(QStringLiteral("Nejsou žádné soubory s notifikacemi z  portálu ČSSZ !"));
        return std::nullopt;
    }
    return start;
}

// 14 November 2025 gives 2025 * 100 + 11 = 202511, which compares directly with DOBDZ.
int periodOf(const QDate& date)
{
    return date.isValid() ? date.year() * 100 + date.month() : 0;
}

int ImportLedger::addFile(const QString& path)
{
    files_ << path;
    return int(files_.size()) - 1;
}

// Numbers run on across files, in step with the rows read. `file` must come from addFile, since
// handledFiles uses it as an index unchecked.
int ImportLedger::addNotification(int file)
{
    fileOf_.push_back(file);
    outcomes_.push_back(Outcome::Pending);
    return int(outcomes_.size()) - 1;
}

void ImportLedger::set(int notification, Outcome outcome)
{
    if (notification >= 0 && notification < int(outcomes_.size()))
        outcomes_[std::size_t(notification)] = outcome;
}

Outcome ImportLedger::outcome(int notification) const
{
    return notification >= 0 && notification < int(outcomes_.size()) ? outcomes_[std::size_t(notification)]
                                                                      : Outcome::Pending;
}

// With file A filed and dismissed, B filed and not filed, and C without notifications, only A is
// returned: B is marked open, and C has a seen count of 0.
QStringList ImportLedger::handledFiles() const
{
    std::vector<int> seen(std::size_t(files_.size()), 0);
    std::vector<bool> open(std::size_t(files_.size()), false);
    for (std::size_t i = 0; i < outcomes_.size(); ++i) {
        const std::size_t f = std::size_t(fileOf_[i]);
        ++seen[f];
        if (outcomes_[i] != Outcome::Filed && outcomes_[i] != Outcome::Dismissed)
            open[f] = true;
    }
    QStringList out;
    for (std::size_t f = 0; f < seen.size(); ++f)
        if (seen[f] > 0 && !open[f])
            out << files_[qsizetype(f)];
    return out;
}

int ImportLedger::count(Outcome outcome) const
{
    return int(std::count(outcomes_.begin(), outcomes_.end(), outcome));
}

// before_ takes the old session in the initializer list, before the body switches to the new one;
// the destructor puts it back on every return from the import.
ServiceSession::ServiceSession(AppState& app, DataSession& session) : app_(app), before_(app.vq->vratds())
{
    app_.vq->nastavds(Value(qint64(session.id())));
}

ServiceSession::~ServiceSession()
{
    app_.vq->nastavds(Value(qint64(before_)));
}

void reportUnreadable(AppState& app, const QStringList& files)
{
    if (!files.isEmpty())
        app.vq->stop(QStringLiteral("Tyto soubory nelze přečíst, import je vynechá:\n") + fileNames(files));
}

bool decideFiling(AppState& app, DataSession& session, ImportHost& host, const QString& layout,
                  const QString& fileQuestion, const QString& deleteQuestion, const QStringList& files)
{
    // The report runs over the current work area, so XML_DATA is selected and put on its first
    // row.
    if (WorkArea* set = session.area(QStringLiteral("XML_DATA"))) {
        session.select(set->slot());
        set->goTop();
    }
    host.printReport(app, layout);
    if (app.vq->zprava({fileQuestion + QLatin1Char('\n'), kCaption, ui::Icon::Question, ui::Buttons::YesNo,
                        ui::Answer::Yes})
        == ui::Answer::Yes)
        return true;
    if (app.vq->zprava({deleteQuestion + QLatin1Char('\n'), kCaption, ui::Icon::Question, ui::Buttons::YesNo,
                        ui::Answer::No})
            != ui::Answer::Yes
        || files.isEmpty())
        return false;
    const QString folder = QFileInfo(files.first()).absolutePath();
    if (app.vq->zprava({QStringLiteral("Opravdu smazat všechny soubory notifikací ve složce\n") + folder
                            + QStringLiteral(" ?\n\nSmazané soubory nelze obnovit."),
                        kCaption, ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No})
        != ui::Answer::Yes)
        return false;
    const QStringList failed = removeFiles(files);
    if (!failed.isEmpty())
        app.vq->stop(QStringLiteral("Tyto soubory se nepodařilo smazat:\n") + fileNames(failed));
    // False after deleting as well, so that the caller does not go on to file notifications whose
    // files are gone.
    return false;
}

void finishImport(AppState& app, ImportHost& host, const ImportLedger& ledger, ImportResult& result)
{
    result.filedCount = ledger.count(Outcome::Filed);
    result.dismissed = ledger.count(Outcome::Dismissed);
    // Pending counts as not filed, in line with handledFiles, which leaves the file in place for
    // either.
    result.notFiled = ledger.count(Outcome::NotFiled) + ledger.count(Outcome::Pending);
    host.redraw();
    QStringList handled = ledger.handledFiles();
    const QStringList failed = setAside(handled, setAsideExtension());
    // Files that kept their name are taken out, so setAside lists only those renamed.
    for (const QString& f : failed)
        handled.removeAll(f);
    host.rebuildList();
    if (!failed.isEmpty())
        app.vq->stop(QStringLiteral("Tyto soubory se nepodařilo přejmenovat, při dalším importu se načtou znovu:\n")
                     + fileNames(failed));
    QString text = QStringLiteral("Data jsou načtená z  portálu ČSSZ !");
    if (result.notFiled > 0)
        text += QStringLiteral("\n\nNezařazené notifikace: %1. Jejich soubory zůstaly ve složce a při dalším "
                               "importu se nabídnou znovu.")
                    .arg(result.notFiled);
    app.vq->info(text);
    result.setAside = handled;
}

std::vector<EmployeeName> activeEmployees(WorkArea& prac)
{
    std::vector<EmployeeName> out;
    employees::eachStoredRow(prac, [&] {
        if (!rec::get(prac, PracF::cvyr))
            out.push_back({rec::get(prac, PracF::ccis).toInt64(), rec::get(prac, PracF::cjme).trimmed(),
                           rec::get(prac, PracF::cpri).trimmed(), rec::get(prac, PracF::cnar)});
        return true;
    });
    return out;
}

// "Jan" and "Jana" agree because the longer starts with the shorter; "Jan" and "Petr" do not. Case
// and accents count.
bool namesAgree(const QString& a, const QString& b)
{
    const QString x = a.trimmed(), y = b.trimmed();
    // Every string starts with the empty one, so without this test a blank name would match every
    // named employee.
    if (x.isEmpty() || y.isEmpty())
        return false;
    return x.size() <= y.size() ? y.startsWith(x) : x.startsWith(y);
}

QList<qint64> matchingEmployees(const std::vector<EmployeeName>& employees, const QString& jmeno,
                                const QString& prijmeni, const std::optional<QDate>& birth)
{
    QList<qint64> out;
    for (const EmployeeName& e : employees)
        if ((!birth || e.narozen == *birth) && namesAgree(e.jmeno, jmeno) && namesAgree(e.prijmeni, prijmeni))
            out << e.ccis;
    return out;
}

// A single match is taken without asking. Because names agree on prefixes, "Nová" can find
// "Nováková" as well, and then the clerk decides, with the picker standing on the first match.
qint64 identifyEmployee(AppState& app, ImportHost& host, const QList<qint64>& matches, const QString& jmeno,
                        const QString& prijmeni)
{
    const QString who = QStringLiteral("Pracovník - ") + jmeno.trimmed() + QLatin1Char(' ') + prijmeni.trimmed();
    if (matches.size() == 1)
        return matches.first();
    if (matches.isEmpty()) {
        app.vq->stop(who + QStringLiteral(" nebyl nalezen, notifikace neuložena."));
        return 0;
    }
    app.vq->stop(who + QStringLiteral(" nalezen vícekrát, vyberte prosím ručne pracovníka"));
    const qint64 chosen = host.pickEmployee(matches.first(), prijmeni.trimmed());
    host.redraw();
    return chosen;
}

namespace {

ItemKey keyOf(WorkArea& nemdata)
{
    return {nemdata.recno(), rec::get(nemdata, NemF::dprac).toInt64(), int(rec::get(nemdata, NemF::dobd).toInt64()),
            rec::get(nemdata, NemF::datod), rec::get(nemdata, NemF::datdo),
            rt::rtrimBlanks(rec::get(nemdata, NemF::dcislo))};
}

}  // namespace

// Reads NEMDATA once; refresh relies on the ascending record numbers of stored order for its
// binary search.
ItemIndex::ItemIndex(WorkArea& nemdata) : nemdata_(nemdata)
{
    employees::eachStoredRow(nemdata_, [&] {
        rows_.push_back(keyOf(nemdata_));
        return true;
    });
}

// The pointer leads into rows_ and is good only until the next refresh or remove.
const ItemKey* ItemIndex::find(const std::function<bool(const ItemKey&)>& match) const
{
    const auto it = std::find_if(rows_.begin(), rows_.end(), match);
    return it == rows_.end() ? nullptr : &*it;
}

void ItemIndex::refresh(qint64 recno)
{
    if (recno <= 0)
        return;
    const qint64 at = nemdata_.recno();
    // An unknown deletion state counts as deleted, so a doubtful row leaves the index.
    const bool live = nemdata_.go(recno) && !nemdata_.isDeleted().value_or(true);
    const ItemKey key = live ? keyOf(nemdata_) : ItemKey();
    nemdata_.go(at);
    // With rows 3, 7 and 9, refreshing 8 stops at 9 and inserts before it, giving 3, 7, 8, 9;
    // refreshing 7 overwrites its key, or erases it when the row is deleted. The order stays
    // ascending for the next search.
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), recno,
                                     [](const ItemKey& k, qint64 r) { return k.recno < r; });
    const bool present = it != rows_.end() && it->recno == recno;
    if (!live) {
        if (present)
            rows_.erase(it);
        return;
    }
    if (present)
        *it = key;
    else
        rows_.insert(it, key);
}

void ItemIndex::remove(qint64 recno)
{
    std::erase_if(rows_, [&](const ItemKey& k) { return k.recno == recno; });
}

Outcome fileThrough(ImportHost& host, WorkArea& set, WorkArea& nemdata, ItemIndex& items, const FilingRequest& request)
{
    // The form may move XML_DATA, so its place is noted first and restored even when nothing was
    // saved.
    const qint64 at = set.recno();
    if (request.itemRecno > 0)
        nemdata.go(request.itemRecno);
    const qint64 saved = host.fileItem(request);
    set.go(at);
    if (saved <= 0)
        return Outcome::NotFiled;
    // A new item enters the index here, so a continuation later in the same run can find the item
    // its start opened.
    items.refresh(saved);
    return Outcome::Filed;
}

// Each step runs only if the one before succeeded. The index is not touched, so the key stays
// there until ItemIndex::remove is called.
bool deleteItem(AppState& app, WorkArea& nemdata, qint64 recno)
{
    if (nemdata.go(recno) && nemdata.deleteRecord() && employees::commitRow(nemdata))
        return true;
    // The reason is read before the revert, so that undoing the change cannot alter the text
    // shown.
    const QString why = nemdata.lastError().isEmpty() ? nemdata.lastCommit().message : nemdata.lastError();
    if (nemdata.buffering() != Buffering::None)
        nemdata.revert(false);
    app.vq->stop(QStringLiteral("Neschopnost se nepodařilo smazat: ") + why);
    return false;
}

}  // namespace dufo::sickness
