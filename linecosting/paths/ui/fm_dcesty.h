#pragma once
// FM_DCESTY "Nastavení ostatních cest": the one row of D_CESTY, the folders of the other
// programs' data. The boxes take no typing: a double click opens the folder dialog, whose
// choice becomes the box's value; cancelling it empties the box.

#include "forms/ui/frmedit_child.h"
#include "forms/ui/window_declaration.h"
#include "linecosting/paths/cesty.h"

#include <QList>

class QLineEdit;

namespace dufo::linecosting {

class fm_dcesty : public forms::frmedit_child {
    Q_OBJECT
public:
    explicit fm_dcesty(forms::Desktop& desktop, QWidget* parent = nullptr);

    // The boxes in the window's order: orva, torgel, p_data, p_dbfs, volma, karvelo, dochazka,
    // dufovos.
    const QList<QLineEdit*>& boxes() const { return boxes_; }
    QLineEdit* box(Cesta c) const;

    // The folder dialog of one box.
    void vyber(Cesta c);

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();

    QList<QLineEdit*> boxes_;
    QList<Cesta> order_;
};

forms::WindowDeclaration fm_dcestyWindow();

}  // namespace dufo::linecosting
