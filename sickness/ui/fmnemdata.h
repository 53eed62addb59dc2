#pragma once
// fmnemdata: the sick-note list "Dočasné prac. neschopnosti" (of everyone) or "Dočasné prac.
// neschopnosti pracovníka <n>" (of one employee): a read-only grid over NEMDATAP, the filter
// "Aktuální" / "Vše", the employee's name, and the buttons edit, new, delete and the two
// notification imports. Keys: Esc closes, Enter opens the item (a new one on an empty list), F3 a
// new item, Del deletes. An item opens in the entry form of its rules; what the form saved comes
// back into the list.

#include "forms/ui/shapes/row_list.h"

class QToolButton;

namespace dufo {
class WorkArea;
class vq_combobox;
class vq_tbox;
}  // namespace dufo

namespace dufo::sickness {

class fmnemdata : public forms::RowListWindow {
    Q_OBJECT
public:
    explicit fmnemdata(forms::Desktop& desktop);

    vq_combobox* filtr() const { return filtr_; }
    vq_tbox* jmeno() const { return jmeno_; }
    QToolButton* editButton() const { return tool(0); }
    QToolButton* newButton() const { return tool(1); }
    QToolButton* deleteButton() const { return tool(2); }
    QToolButton* importDpnButton() const { return tool(3); }
    QToolButton* importDpn25Button() const { return tool(4); }
    qint64 pracX() const { return pracX_; }
    WorkArea* list();

    // Opens the current item (a new one when `novy`, or when the list shows nothing and the call
    // does not come from an import) in its entry form. An import has left NEMDATA on the item to
    // file (or asks for a new one) and names the benefit kind ("OSE", "PPM" or empty). Returns
    // recnX: the record number of the row the form saved, 0 when nothing was saved.
    qint64 edit(bool novy, bool zImportu, const QString& druh = QString());
    void edit(bool novy) override { edit(novy, false); }
    void smazat();
    // The two imports of notifications; the list of everyone opens afterwards.
    void dzdpn();
    void dzdpn25();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    // The list built anew (at opening and after an import): NEMDATAP, the filter "Aktuální".
    bool nactiSeznam();
    void zmenFiltr();
    void poImportu();
    void prekresli();

    vq_combobox* filtr_;
    vq_tbox* jmeno_;
    qint64 pracX_ = 0;
};

}  // namespace dufo::sickness
