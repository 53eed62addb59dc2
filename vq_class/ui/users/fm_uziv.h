#pragma once
// The users window fm_uziv and the rights window frmprava.

#include "vq_class/users/uzivatele.h"

#include "forms/ui/frmmodal.h"
#include <functional>

class QLineEdit;
class QPushButton;

namespace dufo {
class GridModel;
class vq_grid;
}

namespace dufo::users {

class fm_uziv : public forms::frmmodal {
    Q_OBJECT
public:
    // The grid's columns (from 0).
    enum Column { Cislo, Jmeno, Heslo, Spravce, Vyrazen, ColumnCount };

    // `openRights` opens the rights window of the current row of UZIVATEL.
    fm_uziv(AppState& app, std::function<void()> openRights, QWidget* parent = nullptr);
    ~fm_uziv() override;

    vq_grid* grid() const { return grid_; }
    GridModel* model() const;
    QLineEdit* uzivatel() const { return uzivatel_; }
    QPushButton* vloz() const { return vloz_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* nastav() const { return nastav_; }
    QPushButton* konec() const { return konec_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void onVloz();
    void onOk();
    void onNastav();
    bool writeCell(int column, const Value& value);
    void showRow(qint64 recno);

    UzivateleSprava logic_;
    std::function<void()> openRights_;
    vq_grid* grid_;
    QLineEdit* uzivatel_;
    QPushButton* vloz_;
    QPushButton* ok_;
    QPushButton* nastav_;
    QPushButton* konec_;
    bool hidesDeleted_ = false;  // the grid's own filter over deleted rows, taken off at the end
};

class frmprava : public forms::frmmodal {
    Q_OBJECT
public:
    // Over the current row of UZIVATEL; "OK" usable only from the user administration.
    frmprava(AppState& app, bool fromAdministration, QWidget* parent = nullptr);
    QPushButton* ok() const { return ok_; }

private:
    QPushButton* ok_;
};

}  // namespace dufo::users
