#pragma once
// The steps both notification imports share: the company's settings, the company check, the two
// questions, the employees and items the notifications are matched against, and the end, which
// sets aside the files whose every notification was filed or dismissed and says how many were
// not filed.

#include "platform/value/decimal.h"
#include "sickness/imports/notification_files.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::sickness {

class ImportHost;

// What the imports read of DOD.
struct ImportSettings {
    QString folder;   // DCESTA_DPN or DCES_DPN25 as stored
    Decimal dvars;    // the company's variable symbol at the social-security administration
    int dobdz = 0;    // the current period
};
// From the first row of DOD in the session; nullopt without DOD.
std::optional<ImportSettings> readImportSettings(DataSession& session, bool benefits);

// Whether every variable symbol read has the company's value (VAL of the text).
bool sameCompany(const QStringList& symbols, const Decimal& dvars);

// The start of either import: the list's tables, the folder of the files (the message `noFolder`
// when none is set), XML_DATA made anew by `makeSet`, the files listed (the message when there is
// none). nullopt when the import ends there.
struct ImportStart {
    ImportSettings settings;
    WorkArea* set = nullptr;
    WorkArea* prac = nullptr;
    WorkArea* nemdata = nullptr;
    QStringList files;
};
std::optional<ImportStart> startImport(AppState& app, DataSession& session, bool benefits, const QString& noFolder,
                                       WorkArea* (*makeSet)(DataSession&));

// The company check over the rows read: false after the message when a symbol is another's.
template <class Row>
bool companysOwn(AppState& app, const QList<Row>& rows, const Decimal& dvars);
void reportAnotherCompany(AppState& app);

// The period of a date: year × 100 + month; 0 for the empty date.
int periodOf(const QDate& date);

// What became of a notification.
enum class Outcome {
    Pending,
    Filed,      // saved through the entry form, or the cancelled item deleted
    Dismissed,  // left out by the period check, or nothing to change
    NotFiled,   // no employee, no item, the entry form dropped, a failed write
};

// The notifications of one import and the files they came from.
class ImportLedger {
public:
    int addFile(const QString& path);
    // A notification of file `file`; its number (from 0).
    int addNotification(int file);
    void set(int notification, Outcome outcome);
    Outcome outcome(int notification) const;

    const QStringList& files() const { return files_; }
    // The files with at least one notification, every one of them filed or dismissed.
    QStringList handledFiles() const;
    int count(Outcome outcome) const;

private:
    QStringList files_;
    std::vector<int> fileOf_;
    std::vector<Outcome> outcomes_;
};

// While it lives, the session is the service object's (messages, the print dialog).
class ServiceSession {
public:
    ServiceSession(AppState& app, DataSession& session);
    ~ServiceSession();
    ServiceSession(const ServiceSession&) = delete;
    ServiceSession& operator=(const ServiceSession&) = delete;

private:
    AppState& app_;
    int before_;
};

// Reads every file into rows (`read` of its text); a file that cannot be read is named in one
// message and left as it is.
template <class Row, class Read>
QList<Row> readFiles(AppState& app, const QStringList& files, ImportLedger& ledger, Read&& read);
void reportUnreadable(AppState& app, const QStringList& files);

// The report over XML_DATA, then the question whether to file the notifications (Yes
// preselected). No leads to the question whether to delete every notification file (No
// preselected), asked a second time before anything is deleted. True when the notifications are
// to be filed.
bool decideFiling(AppState& app, DataSession& session, ImportHost& host, const QString& layout,
                  const QString& fileQuestion, const QString& deleteQuestion, const QStringList& files);

// What an import did.
struct ImportResult {
    bool ran = false;         // got as far as the question to file
    bool filed = false;       // the clerk chose to file
    int notifications = 0;
    int filedCount = 0;
    int dismissed = 0;
    int notFiled = 0;
    QStringList setAside;     // files renamed
};

// The end of an import: the list redrawn, the handled files set aside with one new extension,
// the list built anew, and the closing message, which counts the notifications not filed. The
// counts and the files set aside go into the result.
void finishImport(AppState& app, ImportHost& host, const ImportLedger& ledger, ImportResult& result);

// The employees not retired, read once from PRAC.
struct EmployeeName {
    qint64 ccis = 0;
    QString jmeno;     // trimmed
    QString prijmeni;  // trimmed
    QDate narozen;
};
std::vector<EmployeeName> activeEmployees(WorkArea& prac);
// Two names agree as far as the shorter of them reaches (trimmed); an empty name agrees with none.
bool namesAgree(const QString& a, const QString& b);
// The employees whose names agree with the notification's (and whose birth date equals it, when
// one is given), in the order of PRAC.
QList<qint64> matchingEmployees(const std::vector<EmployeeName>& employees, const QString& jmeno,
                                const QString& prijmeni, const std::optional<QDate>& birth);
// The employee of a notification: the one that matches, or the one the clerk picks among several
// (after the message); 0 after the not-found message.
qint64 identifyEmployee(AppState& app, ImportHost& host, const QList<qint64>& matches, const QString& jmeno,
                        const QString& prijmeni);

// The live rows of NEMDATA in stored order, as far as the imports look at them; kept in step
// with the rows the entry form saves and the import deletes.
struct ItemKey {
    qint64 recno = 0;
    qint64 dprac = 0;
    int dobd = 0;
    QDate datod, datdo;
    QString dcislo;  // trailing blanks trimmed
};
class ItemIndex {
public:
    explicit ItemIndex(WorkArea& nemdata);
    // The first row (stored order) that `match` accepts; null when none.
    const ItemKey* find(const std::function<bool(const ItemKey&)>& match) const;
    // Reads the row again after the entry form saved it (a new row is added).
    void refresh(qint64 recno);
    void remove(qint64 recno);

private:
    WorkArea& nemdata_;
    std::vector<ItemKey> rows_;
};

struct FilingRequest;
// The entry form through the host for the notification XML_DATA stands on, NEMDATA on the item's
// row for an existing item; afterwards XML_DATA stands on the notification again and the index
// knows the row saved. Filed when the clerk saved.
Outcome fileThrough(ImportHost& host, WorkArea& set, WorkArea& nemdata, ItemIndex& items, const FilingRequest& request);

// Marks the item's row deleted at once. False (after the message) when it cannot be written.
bool deleteItem(AppState& app, WorkArea& nemdata, qint64 recno);

template <class Row>
bool companysOwn(AppState& app, const QList<Row>& rows, const Decimal& dvars)
{
    QStringList symbols;
    for (const Row& r : rows)
        symbols << r.vs;
    if (sameCompany(symbols, dvars))
        return true;
    reportAnotherCompany(app);
    return false;
}

template <class Row, class Read>
QList<Row> readFiles(AppState& app, const QStringList& files, ImportLedger& ledger, Read&& read)
{
    QList<Row> rows;
    QStringList unreadable;
    for (const QString& path : files) {
        const std::optional<QString> text = readNotificationFile(path);
        if (!text) {
            unreadable << path;
            continue;
        }
        const int file = ledger.addFile(path);
        for (Row& row : read(*text)) {
            ledger.addNotification(file);
            rows << std::move(row);
        }
    }
    reportUnreadable(app, unreadable);
    return rows;
}

}  // namespace dufo::sickness
