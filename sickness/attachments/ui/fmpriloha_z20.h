#pragma once
// fmpriloha_z20 "Žádost o změnu způsobu výlaty při DPN": the request to pay a sickness benefit
// another way, over the caller's attachment (its employee's data filled, its bases in PRIL_ZAKL
// read from ZAKLADY) in the caller's data session. It edits the attachment's payment in place:
// the Czech account, the foreign account and the postal order, each with its fields, and the
// fill from the employee (the address's country emptied with the address; cash has no box but is
// unticked by the foreign account, the address and the fill). " tisk" prints priloha_z20 over the
// company row with the attachment as `in`; " export do XML" asks and writes ZZVDPN25
// (gen_xml_z); "Ulož" writes the bases back into ZAKLADY and closes; the close box and Esc close
// without. No flag is handed back: the caller stores the attachment however it was closed.
//
//     runFmpriloha_z20(app, pril);   // then pril.uloz() when its row exists

#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"

class QPushButton;

namespace dufo::sickness {

class nem_pril;
class platba_page;

class fmpriloha_z20 : public forms::frmmodal {
    Q_OBJECT
public:
    fmpriloha_z20(AppState& app, nem_pril& priloha, QWidget* parent = nullptr);

    nem_pril& priloha;

    platba_page* banka() const { return banka_; }
    QPushButton* uloz() const { return uloz_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* export_() const { return export__; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    RecordControls controls_;
    platba_page* banka_ = nullptr;
    QPushButton* uloz_ = nullptr;
    QPushButton* tisk_ = nullptr;
    QPushButton* export__ = nullptr;
};

void runFmpriloha_z20(AppState& app, nem_pril& priloha);

}  // namespace dufo::sickness
