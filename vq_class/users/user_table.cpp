/*
 * Turns rows of the users table into UserRow values and back, and builds the password check on top
 * of them. The lookups share one scan in record order; it moves the work area, so a caller that
 * depends on the current row must position it again afterwards. Changes to an existing row pass
 * through one locked write, which the password functions use too. The lookups skip deleted rows
 * but still return dismissed ones, so callers have to test zrusen themselves.
 */
#include "vq_class/users/user_table.h"

#include "dictionary/soubory.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/users/password.h"

namespace dufo::users {

namespace {

QString text(WorkArea& a, const char* field)
{
    const auto v = a.value(QString::fromLatin1(field));
    return v ? v->text() : QString();
}

bool logical(WorkArea& a, const char* field)
{
    const auto v = a.value(QString::fromLatin1(field));
    return v && v->logical();
}

template <class F> std::optional<UserRow> firstLive(WorkArea& users, F&& match)
{
    const qint64 count = users.recordCount();
    for (qint64 r = 1; r <= count; ++r) {
        auto row = readUser(users, r);
        if (!row)
            continue;
        // The flag belongs to the current record, so this must come after readUser, which has just
        // moved the area to r. A flag that cannot be read counts as not deleted.
        const auto deleted = users.isDeleted();
        if (deleted && *deleted)
            continue;
        if (match(*row))
            return row;
    }
    return std::nullopt;
}

}  // namespace

std::optional<UserRow> readUser(WorkArea& users, qint64 recno)
{
    if (!users.go(recno))
        return std::nullopt;
    UserRow row;
    row.recno = recno;
    const auto n = users.value(QStringLiteral("JM_CISLO"));
    // A missing or non-numeric number becomes 0 and does not make the row unreadable.
    row.cislo = n && n->isNumeric() ? n->number().toInt64() : 0;
    row.jmeno = text(users, "JM_UZIV");
    row.zrusen = logical(users, "JM_ZRUSEN");
    row.admin = logical(users, "ADMIN");
    row.heslo = text(users, "JM_HESLO").trimmed();
    row.hash = text(users, "JM_HASH").trimmed();
    return row;
}

std::optional<UserRow> findByNumber(WorkArea& users, qint64 cislo)
{
    return firstLive(users, [&](const UserRow& r) { return r.cislo == cislo; });
}

std::optional<UserRow> findByName(WorkArea& users, const QString& name)
{
    const QString wanted = name.trimmed();
    return firstLive(users, [&](const UserRow& r) {
        return r.jmeno.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

bool hasNoUsers(WorkArea& users)
{
    // A dismissed user still counts here, because only deletion hides a row from firstLive.
    return !firstLive(users, [](const UserRow&) { return true; });
}

qint64 highestNumber(WorkArea& users)
{
    qint64 best = 0;
    // The match always answers false, which makes the scan visit every live row instead of
    // stopping. With live numbers 3 and 7 and a deleted 9 the result is 7.
    firstLive(users, [&](const UserRow& r) {
        best = std::max(best, r.cislo);
        return false;
    });
    return best;
}

bool writeUser(WorkArea& users, qint64 recno, std::initializer_list<FieldChange> changes, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("Zápis do souboru UZIVATEL se nezdařil.") : why;
        return false;
    };
    if (recno <= 0 || !users.go(recno))
        return fail(users.lastError());
    if (!users.lockRecord(std::uint32_t(recno)))
        return fail(QStringLiteral("Záznam uživatele je zamčen jinou stanicí."));
    bool ok = true;
    QString why;
    // The first field that fails ends the loop. Its message is kept in why at once, since the
    // revert and the unlock still run before it is reported.
    for (const auto& [field, value] : changes)
        if (!users.replace(QString::fromLatin1(field), value)) {
            ok = false;
            why = users.lastError();
            break;
        }
    // In a buffered area the replaced values are still pending, so they are written while the
    // record lock is held. A refused write is reverted, otherwise the rejected values would stay
    // in the buffer.
    if (ok && users.buffering() != Buffering::None) {
        const CommitResult c = users.write(false);
        if (!c.ok()) {
            ok = false;
            why = c.message;
            users.revert(false);
        }
    } else if (!ok && users.buffering() != Buffering::None) {
        users.revert(false);
    }
    // Success and failure both come through here, so no path after a successful lockRecord leaves
    // the record locked.
    users.unlockRecord(std::uint32_t(recno));
    return ok || fail(why);
}

std::optional<qint64> appendUser(WorkArea& users, qint64 cislo, const QString& jmeno, bool admin,
                                 const QString& hash, QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<qint64> {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("Zápis do souboru UZIVATEL se nezdařil.") : why;
        return std::nullopt;
    };
    FieldValues values;
    auto put = [&](const char* name, const Value& v) {
        // A column the table does not have is left out, so the append does not depend on every
        // field being present.
        const int i = users.fieldIndex(QString::fromLatin1(name));
        if (i >= 0)
            values.emplace_back(i, v);
    };
    put("JM_CISLO", Value(Decimal(cislo)));
    put("JM_UZIV", Value(jmeno));
    put("ADMIN", Value(admin));
    put("JM_ZRUSEN", Value(false));
    put("JM_HASH", Value(hash));
    if (!users.append(values))
        return fail(users.lastError());
    if (users.buffering() != Buffering::None) {
        const CommitResult c = users.write(false);
        if (!c.ok()) {
            users.revert(false);
            return fail(c.message);
        }
    }
    return users.recno();
}

bool storePassword(WorkArea& users, qint64 recno, const QString& password, QString* error)
{
    const auto record = hashPassword(password);
    if (!record) {
        if (error)
            *error = QStringLiteral("Heslo se nepodařilo zašifrovat.");
        return false;
    }
    // Both fields change in one call: a plain JM_HESLO left behind would be converted over the new
    // record by the next checkPassword.
    return writeUser(users, recno, {{"JM_HASH", Value(*record)}, {"JM_HESLO", Value(QString())}}, error);
}

bool checkPassword(WorkArea& users, qint64 recno, const QString& typed, QString* writeError)
{
    auto row = readUser(users, recno);
    if (!row)
        return false;
    QString record = row->hash;
    if (!row->heslo.isEmpty()) {
        // An older plain password becomes a salted record before anything is compared.
        const auto converted = hashPassword(row->heslo);
        QString why;
        // After a successful conversion the fresh record is the one to compare, because row->hash
        // still holds what was read before the write.
        if (converted && writeUser(users, recno, {{"JM_HASH", Value(*converted)}, {"JM_HESLO", Value(QString())}}, &why))
            record = *converted;
        else {
            if (writeError)
                *writeError = why;
            return normalPassword(typed) == row->heslo;
        }
    }
    if (!matchesRecord(record, typed))
        return false;
    // The typed text is known to be right only after the match, so the MD5 record can be replaced
    // only at this point. A failed rewrite fills writeError but the answer stays true.
    if (isMd5Record(record)) {
        QString why;
        if (!storePassword(users, recno, typed, &why) && writeError)
            *writeError = why;
    }
    return true;
}

bool hasCurrentStructure(const WorkArea& users)
{
    const auto& fields = users.fields();
    // Both start as false, so a column that is absent fails the check just like one of the wrong
    // type or width.
    bool number = false, hash = false;
    for (const FieldDef& f : fields) {
        if (f.name == QLatin1String("JM_CISLO"))
            number = f.type == 'N' || f.type == 'F' || f.type == 'I';
        if (f.name == QLatin1String("JM_HASH"))
            hash = f.type == 'C' && f.width >= JM_HASH_WIDTH;
    }
    return number && hash;
}

}  // namespace dufo::users
