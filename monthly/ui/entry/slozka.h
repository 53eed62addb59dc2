#pragma once
// slozka: the entry row of one wage row: component number, name and kind, dates, days, hours,
// rate, amount and percent. It opens only the boxes the kind needs (nastav), counts days from
// dates (val_dat) and recomputes the amount whenever a value that feeds it is left (vypoc). The
// owner fills the properties, calls nastav and reads the row back; the row writes no table.

#include "monthly/entry/component_rules.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;

namespace dufo {
struct AppState;
class vq_tbox;
class vq_datum;
}  // namespace dufo

namespace dufo::entry {

class slozka : public QWidget {
    Q_OBJECT
public:
    explicit slozka(AppState& app, QWidget* parent = nullptr);

    // --- properties (xslm ... xcastka in `row`)
    RowValues row;
    RowContext ctx;            // chodd, dnum, MES_VYPOC, the quarter average
    int obdobi = 0;            // typed dates must lie in this period
    QDate dat1;                // the month the date picker shows for an empty box
    Decimal old;               // the days when the days box got the focus
    slozka* obj_up = nullptr;  // the entry rows above and below (multi-row dialogs)
    slozka* obj_do = nullptr;
    std::optional<Holidays> holidays;  // the company's list; the built-in one when empty

    void Init();
    void nastav(bool standing = false);
    void vypoc();
    void val_dat();
    QDate db_clk(const QDate& d);
    // The boxes from the properties.
    void refresh();
    // The properties from the boxes (numbers and the component typed).
    void takeBoxes();

    // Whether the component box may be typed in (closed in the class).
    void setComponentOpen(bool open);
    bool isStanding() const { return standing_; }

    vq_tbox* tslm() const { return tslm_; }
    QLineEdit* tnazev() const { return tnazev_; }
    QLineEdit* ttyp() const { return ttyp_; }
    vq_datum* tdatod() const { return tdatod_; }
    vq_datum* tdatdo() const { return tdatdo_; }
    vq_tbox* tdnu() const { return tdnu_; }
    vq_tbox* thod() const { return thod_; }
    vq_tbox* tcena() const { return tcena_; }
    vq_tbox* tcastka() const { return tcastka_; }
    vq_tbox* tproc() const { return tproc_; }

    // The widths of the boxes in order, for a header of labels over them.
    QList<int> boxWidths() const;
    int boxSpacing() const;

    // Called when the component box is left (not by Esc) and on a double click in it.
    std::function<void(bool forced)> onComponent;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dateLeft(bool from);
    void numberLeft(QObject* box);
    void pickDate(vq_datum* box);
    QWidget* sameBox(slozka* other, QObject* box) const;

    AppState& app_;
    vq_tbox* tslm_;
    QLineEdit* tnazev_;
    QLineEdit* ttyp_;
    vq_datum* tdatod_;
    vq_datum* tdatdo_;
    vq_tbox *tdnu_, *thod_, *tcena_, *tcastka_, *tproc_;
    bool standing_ = false;
    bool refusing_ = false;
};

}  // namespace dufo::entry
