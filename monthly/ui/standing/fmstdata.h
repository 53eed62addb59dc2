#pragma once
// fmstdata: the standing components of one employee "Stálé složky mzdy pracovníka <n>": a
// read-only grid over ZALDATAP, each edit (the row dialog fmslozka as a standing row) and
// deletion written to ZALDATA at once, and "Do měsíčních dat", which rewrites the employee's
// monthly rows from them and reloads his open monthly data window.
// Keys: Esc closes, Enter edits (a new row on an empty list), F3 new, Del delete.

#include "monthly/ui/entry/fmslozka.h"
#include "forms/ui/shapes/row_list.h"

class QLineEdit;
class QToolButton;

namespace dufo {
class WorkArea;
}  // namespace dufo

namespace dufo::standing {

class fmstdata : public forms::RowListWindow {
    Q_OBJECT
public:
    explicit fmstdata(forms::Desktop& desktop);

    qint64 pracX = 0;
    Decimal pruh;

    QLineEdit* jmeno() const { return jmeno_; }
    QToolButton* upravit() const { return tool(0); }
    QToolButton* nova() const { return tool(1); }
    QToolButton* smazat() const { return tool(2); }
    QToolButton* doMesicnichDat() const { return tool(3); }
    WorkArea* cursor();

    void edit(bool isNew) override;
    void smaz();
    bool uloz();
    void doMesDat();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void reloadGrid(qint64 recno);

    QLineEdit* jmeno_;
    entry::SlozkaContext context_;
    QString name_;
};

}  // namespace dufo::standing
