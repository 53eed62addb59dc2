#pragma once
// The grid of fm_uziv: a small model over the open UZIVATEL in record order (deleted rows left
// out). Kept apart so that the shared grid can take its place.

#include <QAbstractTableModel>
#include <vector>

namespace dufo {
class UzivateleSprava;
}

namespace dufo::users {

class UsersModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Cislo, Jmeno, Heslo, Spravce, Vyrazen, ColumnCount };

    explicit UsersModel(UzivateleSprava& logic, QObject* parent = nullptr);

    // Reads the record numbers again (after an append).
    void reload();
    qint64 recnoAt(int row) const;
    int rowOf(qint64 recno) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    UzivateleSprava& logic_;
    std::vector<qint64> recnos_;
};

}  // namespace dufo::users
