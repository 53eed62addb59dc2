#pragma once
// Backup of a company folder into one ZIP archive and its restore: the archive's name and
// folder from the company settings, the list of archives, the class zip_zaloha, the buttons of
// the two dialogs and the menu programs zuloz and zobnov.

#include "dictionary/repair.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <functional>
#include <optional>

namespace dufo {

struct AppState;
struct CompanySettings;

namespace backup {

inline const QString kZipCaption = QStringLiteral("Uložení dat do zálohy");
inline const QString kUnzipCaption = QStringLiteral("Obnovení ze zálohy");
inline const QString kNoBackup = QStringLiteral("není žádná záloha");

// The masks of the files a backup holds, in order (the engine's index files last).
const QStringList& masks();

// What the backup dialog proposes: the folder as stored and the name without extension.
struct Proposal {
    QString folder;
    QString name;
};
// From DOD (nullopt: DOD could not be opened) at the moment `now`.
Proposal propose(const std::optional<CompanySettings>& dod, const QDateTime& now);
// The prefix of the archives the restore lists: "" when DZALDATA is empty or DOD is missing.
QString restorePrefix(const std::optional<CompanySettings>& dod);

// A folder as settings store it, on disk: absolute ("/x", "\\server\x", "C:\x") as written,
// else under the start folder; found whatever the case of its names.
QString resolveFolder(const AppState& app, const QString& folder);

struct Listed {
    QString name;
    QDate date;
    QTime time;
};
// The archives of `folder` named prefix + "*.zip" (either case), newest day first, 25 at most.
QList<Listed> listBackups(const QString& folder, const QString& prefix);

// The message when another workstation has the company open (`what`: the caption).
QString othersText(const QStringList& others);

// What a restore of `unpacked` bytes needs free beside the company folder, with a margin.
std::uint64_t spaceNeeded(std::uint64_t unpacked);
// The bytes the user may still write in the file system of `folder`; nullopt when unknown.
std::optional<std::uint64_t> freeSpace(const QString& folder);
// The refusal that names both figures.
QString noSpaceText(std::uint64_t needed, std::uint64_t free);
// For tests: answers freeSpace in place of the file system (empty: the file system again).
void setFreeSpaceProbe(std::function<std::optional<std::uint64_t>(const QString& folder)> probe);

}  // namespace backup

// One archive of one data folder.
class zip_zaloha {
public:
    explicit zip_zaloha(AppState& app);

    QString cesta_data;     // the data folder (as ccfcis, with its trailing separator)
    QString nazev_souboru;  // the archive's path
    int pocet_typu = 0;
    qint64 pocet_kb = 0;
    struct Typ {
        QString maska;
        qint64 kb = 0;
    };
    QList<Typ> pole_hvezd;
    // Set by obnov_ze_zalohy when the user declined the restore of another company's archive.
    bool odmitnuto = false;

    void pridej_typ(const QString& mask);
    bool vytvor_zalohu();
    // Verifies the whole archive, checks the free space, extracts it beside the data folder,
    // tries every unpacked table and swaps the folders; the data folder then holds exactly the
    // archive's tables (and its other files as they were). A refusal leaves it untouched.
    bool obnov_ze_zalohy();

private:
    QString dataFolder() const;
    QStringList filesOf(const QString& mask) const;
    AppState& app_;
};

namespace backup {

// The button "vytvořit zálohu dat": true when the backup ran (the dialog closes).
bool vytvorit(AppState& app, const QString& cesta_data, const QString& folder, const QString& name);
// The button "obnovit data ze zálohy a přepsat aktuální stav": true when the data were restored
// (the dialog closes); false when refused or declined, with nothing changed.
bool obnovit(AppState& app, const QString& cesta_data, const QString& folder, const QString& name,
             const QList<Listed>& list);

// The menu programs: `dialog` runs the modal dialog with cesta_data. False when refused.
using DialogRunner = std::function<void(AppState&, const QString& cesta_data)>;
bool zuloz(AppState& app, const RepairShell& shell, const DialogRunner& dialog);
bool zobnov(AppState& app, const RepairShell& shell, const DialogRunner& dialog);

// For tests: called after each entry the restore wrote into its staging folder.
void setRestoreStepHook(std::function<void(const QString& entry)> hook);

}  // namespace backup
}  // namespace dufo
