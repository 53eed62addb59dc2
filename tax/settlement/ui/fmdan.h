#pragma once
// FMDAN2007, FMDAN2021, FMDAN2022, FMDAN2024, FMDAN2025: the settlement dialog of a year, opened
// modally by the settlement choice with the employment number and the year, in the choice
// window's data session. It shows the settlement as the numbered lines of the year's sheet, lets
// the clerk correct the inputs (every change recomputes the whole settlement), checks the
// deductions, offers the quick choices beside the credits and the child rows, and "Tisk" prints
// the year's sheet and then writes the refund and the bonus top-up into the monthly data.

#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmchild.h"
#include "tax/settlement.h"
#include "tax/settlement/ui/members.h"

#include <QHash>

class QGridLayout;
class QLabel;
class QPushButton;

namespace dufo::tax {

class fmdan : public forms::frmchild {
    Q_OBJECT
public:
    fmdan(forms::Desktop& desktop, const DanClen& member);
    // The dialog of `code` in its caller's data session (app.shared_datasession).
    static forms::frmparent* create(forms::Desktop& desktop, const QString& code);

    Settlement& record() { return r_; }
    const DanClen& member() const { return member_; }
    // The box of a line (its field name, or "td1" to "td3"); null when the member has none.
    vq_tbox* box(const QString& field) const { return boxes_.value(field.toLower()); }
    // The amount label beside a credit ("sleva1" ... "sleva7"), its "X", the child row's label
    // ("td1" ... "td3") and its "X".
    QLabel* quick(const QString& field) const { return quick_.value(field.toLower()); }
    QLabel* clear(const QString& field) const { return clear_.value(field.toLower()); }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* konec() const { return konec_; }
    // Every box shows the record again.
    void refresh() { controls_.show(); }

protected:
    bool Init(const QList<Value>& params) override;

private:
    QGridLayout* column();
    int line(QGridLayout* g, const QString& field, bool entered);
    void heading(QGridLayout* g, const QString& key);
    void law(QGridLayout* g, int row, const QString& name);
    void credit(QGridLayout* g, const QString& field, const QString& label);
    void child(QGridLayout* g, int n);
    void recompute();
    void checked(const QString& field);
    void childMonths();
    void print();

    DanClen member_;
    Settlement r_;
    RecordControls controls_;
    Decimal caszzShown_;  // line 1 as shown before the recomputation that follows
    QHash<QString, vq_tbox*> boxes_;
    QHash<QString, QLabel*> quick_;
    QHash<QString, QLabel*> clear_;
    QHash<QString, vq_tbox*> laws_;  // "t8" ... "t16"
    vq_tbox* ccis_ = nullptr;
    vq_tbox* jmeno_ = nullptr;
    vq_tbox* rok_ = nullptr;
    QPushButton* tisk_ = nullptr;
    QPushButton* konec_ = nullptr;
};

}  // namespace dufo::tax
