#pragma once
// fmcssz1p: "Přihláška / odhláška k nemocenskému pojištění", a notice of the layout before 2009:
// the action as five buttons (a bulk-collection notice keeps its action and does not print), the
// personal and employment data on "Základní údaje", the address in the Czech Republic and the
// foreign insurer on "Ostatní údaje (kapitoly 3. a 6.)".

#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"

#include <QList>

class QButtonGroup;
class QPushButton;
class QTabWidget;

namespace dufo::onz {
class cssz;
}

namespace dufo::cssz {

class fmcssz1p : public forms::frmmodal {
    Q_OBJECT
public:
    fmcssz1p(AppState& app, onz::cssz& zaznam, QWidget* parent = nullptr);

    QString dotaz;

    QTabWidget* pages() const { return pages_; }
    QPushButton* akce(int code) const;
    QPushButton* tisk() const { return tisk_; }
    QWidget* control(const char* field) const;

    void zobraz();
    void uloz();
    void konecBezUlozeni();

protected:
    bool Init(const QList<Value>& params) override;

private:
    onz::cssz& zaznam_;
    RecordControls c_;
    QTabWidget* pages_;
    QButtonGroup* akce_;
    QPushButton* tisk_;
    QWidget* ostatni_;
    QList<QWidget*> step2_;
};

}  // namespace dufo::cssz
