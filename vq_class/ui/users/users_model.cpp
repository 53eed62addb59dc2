/*
 * Shows the user table to a Qt view and sends edits back through the logic. recnos_ ties the two
 * together: it turns a view row into a record number, and reload() fills it by walking the table.
 * Cell values are not cached but read from the record on each request, so an edit needs just a
 * dataChanged signal, while added or deleted records need reload().
 */
#include "vq_class/ui/users/users_model.h"

#include "platform/table/engine/workarea.h"
#include "vq_class/users/user_table.h"
#include "vq_class/users/uzivatele.h"

namespace dufo::users {

UsersModel::UsersModel(UzivateleSprava& logic, QObject* parent) : QAbstractTableModel(parent), logic_(logic)
{
    reload();
}

// Keeps the numbers of the records that are not deleted. With records 1 to 4 and record 2 deleted,
// recnos_ becomes 1, 3, 4, so row 1 stands for record 3. The walk moves the table's current record
// and does not put it back.
void UsersModel::reload()
{
    beginResetModel();
    recnos_.clear();
    if (WorkArea* a = logic_.users()) {
        const qint64 count = a->recordCount();
        for (qint64 r = 1; r <= count; ++r) {
            if (!a->go(r))
                continue;
            // The deleted state may be unknown; such a record is kept, and just a definite yes
            // leaves it out.
            const auto deleted = a->isDeleted();
            if (!(deleted && *deleted))
                recnos_.push_back(r);
        }
    }
    endResetModel();
}

// Gives 0 for a row out of range; record numbers start at 1, so 0 cannot be mistaken for a real
// one.
qint64 UsersModel::recnoAt(int row) const
{
    return row >= 0 && row < int(recnos_.size()) ? recnos_[size_t(row)] : 0;
}

// The reverse of recnoAt(): -1 when the record is not listed, for example because it is deleted.
int UsersModel::rowOf(qint64 recno) const
{
    for (size_t i = 0; i < recnos_.size(); ++i)
        if (recnos_[i] == recno)
            return int(i);
    return -1;
}

int UsersModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(recnos_.size()); }
int UsersModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant UsersModel::data(const QModelIndex& index, int role) const
{
    WorkArea* a = logic_.users();
    if (!a || !index.isValid())
        return {};
    const auto row = readUser(*a, recnoAt(index.row()));
    if (!row)
        return {};
    switch (index.column()) {
    case Cislo:
        // Padded to five places: 42 is shown with three spaces in front.
        if (role == Qt::DisplayRole)
            return QString::number(row->cislo).rightJustified(5, QLatin1Char(' '));
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Jmeno:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return row->jmeno.trimmed();
        break;
    case Heslo:
        // Ten stars whatever the password is, so not even its length can be read from the grid.
        if (role == Qt::DisplayRole)
            return QString(10, QLatin1Char('*'));
        break;
    case Spravce:
        if (role == Qt::CheckStateRole)
            return row->admin ? Qt::Checked : Qt::Unchecked;
        break;
    case Vyrazen:
        if (role == Qt::CheckStateRole)
            return row->zrusen ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    return {};
}

QVariant UsersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The captions follow the order of the Column enum and must be changed together with it.
    static const char16_t* captions[] = {u"  Číslo", u"  Jméno uživatele", u"  Heslo", u"  Správce", u"  Vyřazen"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf16(captions[section]) : QVariant();
}

Qt::ItemFlags UsersModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Jmeno)
        f |= Qt::ItemIsEditable;
    if (index.column() == Spravce || index.column() == Vyrazen)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Only the name and the two check boxes can be written. The view is told of a change just when the
// logic accepted it; after a refusal it goes on showing what the record holds.
bool UsersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const qint64 recno = recnoAt(index.row());
    bool ok = false;
    if (index.column() == Jmeno && role == Qt::EditRole)
        ok = logic_.nastavJmeno(recno, value.toString());
    else if (index.column() == Spravce && role == Qt::CheckStateRole)
        ok = logic_.nastavAdmin(recno, value.toInt() == Qt::Checked);
    else if (index.column() == Vyrazen && role == Qt::CheckStateRole)
        ok = logic_.nastavZrusen(recno, value.toInt() == Qt::Checked);
    if (ok)
        emit dataChanged(index, index);
    return ok;
}

}  // namespace dufo::users
