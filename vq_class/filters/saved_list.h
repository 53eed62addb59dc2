#pragma once
// The saved filters (FILTRY) and views (POHLEDY) of the company as their list windows use them:
// the rows of one table that the user sees (public ones of every user, his own private ones),
// inserting a new one, a copy, deleting one's own, reading and writing one.
//
// Both tables are opened in the service object's data session of the moment under their own
// names; the list keeps working in that session.

#include <QList>
#include <QString>

#include <optional>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::filters {

enum class Kind { Filter, View };

// One saved filter or view.
struct Saved {
    qint64 id = 0;
    qint64 vlastnik = 0;
    QString tabulka;
    QString typ = QStringLiteral("S");
    QString nazev;
    QString filtr;   // filters: the conditions
    QString vyber;   // views: the columns
    QString tridit;  // views: the sort columns
    QString suma;    // views: carried along with a copy
};

// A row of the list as the grid shows it.
struct ListRow {
    qint64 id = 0;
    qint64 vlastnik = 0;
    QString typ;       // "Soukromý" / "Veřejný"
    QString owner;     // the owner's name, or his number when no such user exists
    QString nazev;
};

QString typText(const QString& typ);           // "S" Soukromý, else Veřejný
QString typCode(const QString& shown);         // "Soukromý" S, else V

class SavedList {
public:
    SavedList(AppState& app, Kind kind);

    Kind kind() const { return kind_; }
    QString alias() const;
    // Opens UZIVATEL and the list's table (FILTRY or POHLEDY); false after use's message.
    bool usefiles();
    WorkArea* area() const;

    // The rows of `table` that the user sees, by number.
    QList<ListRow> rows(const QString& table) const;
    std::optional<Saved> read(qint64 id) const;
    // Writes the name, kind and memo fields of an existing row.
    bool write(const Saved& saved);

    // The buttons: each asks first (the table as the question names it); the new row's number,
    // nullopt when nothing was inserted.
    std::optional<qint64> addNew(const QString& table, const QString& shownTable);
    std::optional<qint64> addCopy(qint64 id, const QString& table, const QString& shownTable);
    // Refuses another owner's row; asks; true when the row was deleted.
    bool remove(qint64 id, const QString& shownTable);

    // A new row with the next free number (deleted rows counted); its number, or nullopt.
    std::optional<qint64> insert(Saved saved);

private:
    bool seekRow(qint64 id) const;

    DataSession* session() const;

    AppState& app_;
    Kind kind_;
    int session_ = 0;
};

}  // namespace dufo::filters
