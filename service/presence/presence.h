#pragma once
// The running programs that have a company open. Each one holds a file "<id>.pri" in the folder
// "<company folder>.uzivatele" beside the company folder, locked (an open-file-description lock)
// for as long as it has the company open; the file names the workstation and the user. A file
// whose lock nobody holds is left over from a program that died: it is removed when seen.

#include <QString>
#include <QStringList>
#include <memory>

namespace dufo {

class CompanyPresence {
public:
    // Announces this program in the company folder (any spelling that paths::resolveExisting
    // finds). Null when the folder does not exist or the file cannot be made and locked.
    static std::unique_ptr<CompanyPresence> enter(const QString& companyFolder, const QString& workstation,
                                                  const QString& user);
    ~CompanyPresence();  // the file removed, the lock released
    CompanyPresence(const CompanyPresence&) = delete;
    CompanyPresence& operator=(const CompanyPresence&) = delete;

    const QString& file() const { return file_; }
    const QString& companyFolder() const { return company_; }

private:
    CompanyPresence() = default;
    QString company_;
    QString file_;
    int fd_ = -1;
};

// The folder of the presence files of a company folder ("" when the folder does not exist).
QString presenceFolder(const QString& companyFolder);

// "workstation – user" of every other running program with the company open, `own` (this
// program's announcement, may be null) left out.
QStringList otherWorkstations(const QString& companyFolder, const CompanyPresence* own);

// This computer's name as the presence files give it.
QString workstationName();

}  // namespace dufo
