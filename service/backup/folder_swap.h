#pragma once
// A company folder replaced whole by a prepared one, so that a program killed at any moment
// leaves, once finishFolderSwap has run, either the old folder or the new one.
//
// Beside the folder "<F>" live, while it runs: the staging folder "<F>.obnova~" (the new
// contents), the old folder "<F>.puvodni~" (after the swap) and the marker "<F>.obnova", which
// says how far it got: "PRIPRAVA" while the staging folder is filled (undo: staging removed),
// "VYMENA" once it is complete and synced (finish: "<F>" becomes "<F>.puvodni~", the staging
// folder becomes "<F>", the old folder's sub-folders move across, the old folder goes). The
// marker is written under a temporary name, synced and renamed.

#include <QString>
#include <QStringList>
#include <memory>

namespace dufo {

class FolderSwap {
public:
    // Starts a replacement of the existing folder `folder` (any spelling paths::resolveExisting
    // finds): an unfinished one is finished first, then the marker and an empty staging folder
    // are made. Null with *error when that fails.
    static std::unique_ptr<FolderSwap> prepare(const QString& folder, QString* error);
    ~FolderSwap();  // not committed: the staging folder and the marker removed
    FolderSwap(const FolderSwap&) = delete;
    FolderSwap& operator=(const FolderSwap&) = delete;

    const QString& folder() const { return folder_; }
    const QString& staging() const { return staging_; }

    // Carries the old folder's files that match none of `replaced` (and are not the engine's
    // journals or staged files: "transaction.tjn", "*.jnl", "*~") into the staging folder, syncs it, marks the swap and does it. False with
    // *error when nothing was swapped (the old folder stays).
    bool commit(const QStringList& replaced, QString* error);
    // Removes the staging folder and the marker (the old folder stays).
    void abandon();

private:
    FolderSwap() = default;
    QString folder_, staging_;
    bool done_ = false;
};

// Finishes or undoes a replacement of `folder` left by a program that died; true when there was
// none or it is settled now.
bool finishFolderSwap(const QString& folder, QString* error = nullptr);

// For tests: called at each step of commit() and finishFolderSwap() with its name.
void setFolderSwapStepHook(void (*hook)(const char* step));

}  // namespace dufo
