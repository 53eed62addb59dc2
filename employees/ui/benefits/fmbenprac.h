#pragma once
// fmbenprac: one benefit drawing, edited in place in the caller's record (loZaznam) against the
// employee's remaining limit for the year of the drawing. llUlozeni becomes true only after a
// save that passed every check; the dialog writes no table.

#include "employees/benefits/drawings.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/ui/dochaz/windows.h"

class QLabel;

namespace dufo {

class vq_combobox;
class vq_datum;
class vq_tbox;

namespace employees {

class fmbenprac : public dochaz::frmmodal {
    Q_OBJECT
public:
    fmbenprac(AppState& app, benefits::Drawing& loZaznam, bool& llUlozeni, QWidget* parent = nullptr);

    vq_datum* datum() const { return datum_; }
    vq_combobox* benefit() const { return benefit_; }
    vq_tbox* castka() const { return castka_; }
    vq_tbox* doklad() const { return doklad_; }
    QLabel* zbyva() const { return zbyva_; }
    dochaz::cmdbutton* ulozeni() const { return ulozeni_; }
    dochaz::cmdbutton* konec() const { return konec_; }
    Decimal remaining() const { return remaining_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    void computeLimit();
    void dateLeft();
    void save();
    void takeControls();

    benefits::Drawing& zaznam_;
    bool& ulozeno_;
    vq_datum* datum_;
    vq_combobox* benefit_;
    vq_tbox* castka_;
    vq_tbox* doklad_;
    QLabel* zbyva_;
    dochaz::cmdbutton* ulozeni_;
    dochaz::cmdbutton* konec_;
    Decimal remaining_;
    int year_ = 0;
    bool computed_ = false;
};

// The text of an amount box and back ("1234,50"; "1.234,50" and "1234.5" are read too).
QString amountText(const Decimal& d);
std::optional<Decimal> parseAmount(const QString& text);

}  // namespace employees
}  // namespace dufo
