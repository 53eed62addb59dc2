#pragma once
// Reading and writing rows of the users table UZIVATEL through a work area.

#include "platform/value/value.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

namespace dufo {
class WorkArea;
}

namespace dufo::users {

struct UserRow {
    qint64 recno = 0;
    qint64 cislo = 0;     // JM_CISLO
    QString jmeno;        // JM_UZIV, as stored
    bool zrusen = false;  // JM_ZRUSEN
    bool admin = false;   // ADMIN
    QString heslo;        // JM_HESLO (older data), trimmed
    QString hash;         // JM_HASH, trimmed
};

// The row `recno` (deleted or not); nullopt when it cannot be read.
std::optional<UserRow> readUser(WorkArea& users, qint64 recno);

// The first row in record order, deleted rows skipped, with that number / whose name equals
// `name` with surrounding blanks removed and letter case ignored.
std::optional<UserRow> findByNumber(WorkArea& users, qint64 cislo);
std::optional<UserRow> findByName(WorkArea& users, const QString& name);

// Whether the table holds no row that is not deleted.
bool hasNoUsers(WorkArea& users);
// The highest JM_CISLO of the table (0 when empty).
qint64 highestNumber(WorkArea& users);

// Writes fields of row `recno` at once under its record lock, released afterwards (a buffered
// area is written through). False with *error naming the failure.
using FieldChange = std::pair<const char*, Value>;
bool writeUser(WorkArea& users, qint64 recno, std::initializer_list<FieldChange> changes, QString* error);

// Appends a user row; its record number, or nullopt with *error.
std::optional<qint64> appendUser(WorkArea& users, qint64 cislo, const QString& jmeno, bool admin,
                                 const QString& hash, QString* error);

// Stores `password` as the row's record: JM_HASH the salted record (empty for an empty
// password), JM_HESLO emptied.
bool storePassword(WorkArea& users, qint64 recno, const QString& password, QString* error);

// The password check of a row: a plain JM_HESLO is first converted into JM_HASH (even when the
// typed password then fails); an MD5 record that matches is rewritten as a salted record.
// *writeError (optional) receives the text of a conversion that could not be written.
bool checkPassword(WorkArea& users, qint64 recno, const QString& typed, QString* writeError = nullptr);

// The structure the sign-in relies on: JM_CISLO numeric and JM_HASH present and wide enough.
bool hasCurrentStructure(const WorkArea& users);

}  // namespace dufo::users
