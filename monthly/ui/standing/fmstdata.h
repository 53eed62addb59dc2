#pragma once
// fmstdata: the standing components of one employee "Stálé složky mzdy pracovníka <n>": a
// read-only grid over ZALDATAP, each edit (the row dialog fmslozka as a standing row) and
// deletion written to ZALDATA at once, and "Do měsíčních dat", which rewrites the employee's
// monthly rows from them and reloads his open monthly data window.
// Keys: Esc closes, Enter edits (a new row on an empty list), F3 new, Del delete.

#include "monthly/ui/entry/fmslozka.h"
#include "forms/ui/frmchild.h"

class QLineEdit;
class QToolButton;

namespace dufo {
class vq_grid;
class WorkArea;
}  // namespace dufo

namespace dufo::standing {

class fmstdata : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmstdata(forms::Desktop& desktop);
    ~fmstdata() override;

    qint64 pracX = 0;
    Decimal pruh;

    vq_grid* grid() const { return grid_; }
    QLineEdit* jmeno() const { return jmeno_; }
    QToolButton* upravit() const { return edit_; }
    QToolButton* nova() const { return new_; }
    QToolButton* smazat() const { return delete_; }
    QToolButton* doMesicnichDat() const { return toMonth_; }
    WorkArea* cursor();

    void edit(bool isNew);
    void smaz();
    bool uloz();
    void doMesDat();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadGrid(qint64 recno);

    vq_grid* grid_;
    QLineEdit* jmeno_;
    QToolButton *edit_, *new_, *delete_, *toMonth_;
    entry::SlozkaContext context_;
    QString name_;
};

}  // namespace dufo::standing
