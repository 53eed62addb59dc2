// The pictures of the attendance library's controls.
#include "shell/ui/screens/dochaz_screens.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/control_rules.h"
#include "vq_class/ui/dochaz/employee_controls.h"
#include "vq_class/ui/dochaz/small_controls.h"
#include "vq_class/ui/dochaz/time_controls.h"
#include "vq_class/ui/dochaz/tlbhlavni.h"
#include "vq_class/vq_proc.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

namespace dufo::screens {

QWidget* dochazControlsScreen(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    DataSession& session = app.vq->session();
    // one row with record stamps: created by the signed-in user, changed by an unknown one
    WorkArea* z = session.createCursor(QStringLiteral("ZAZNAM"), {{"UZIVZAL", 'N', 10}, {"DATZAL", 'T'},
                                                                 {"UZIVAKT", 'N', 10}, {"DATAKT", 'T'}});
    if (!z)
        return nullptr;
    const QDateTime at(QDate(2025, 3, 7), QTime(14, 5, 0));
    // The row is created on 7 March 2025 at 14:05 and changed three days later, on 10 March at the
    // same time. The author of the change is number 99, in contrast to the signed-in user's own
    // number.
    z->append({{0, Value(Decimal(app.uz_cislo))}, {1, Value(at)}, {2, Value(Decimal(99))}, {3, Value(at.addDays(3))}});
    z->goTop();

    auto* desktop = s.own(new forms::Desktop(app, {}, &s.mainWindow()));
    // This widget has no parent, so it is a window of its own. The controls below are made as its
    // children and are deleted with it when the stage lets it go.
    auto* w = s.own(new QWidget);
    w->setWindowTitle(QStringLiteral("Prvky docházky"));
    auto* bar = new dochaz::tlbhlavni(*desktop, w);

    auto* prichod = new dochaz::tx_cas(app, w);
    prichod->setValue(730);
    auto* prescas = new dochaz::tx_hhmm(w);
    prescas->setValue(1245);
    auto* smena = new dochaz::casy(app, w);
    // Both values are set before Init, which is called last so that it finds them in place.
    smena->value1 = 2200;
    smena->value2 = 10600;
    smena->Init();
    auto* podm = new dochaz::vq_podm(w);
    podm->check1->setChecked(true);
    podm->text1->setText(QStringLiteral("100"));
    podm->text2->setText(QStringLiteral("250"));
    auto* colour = new dochaz::barva(w);
    colour->setHodnota(dochaz::barvaHodnota(255, 212, 212));

    auto* prac = new dochaz::cprac(app, w);
    // Zero has to be allowed before setNumber(0) puts it in.
    prac->povol_nulu = true;
    auto* jmeno = new QLabel(w);
    // The callback is set before the number is entered and the field is left, so that it is in
    // place for both calls. It captures plain pointers, which holds because the field and the
    // label are both children of the same window.
    prac->prepocet = [prac, jmeno] { jmeno->setText(prac->jmeno); };
    prac->setNumber(0);
    prac->leave();
    auto* pracRow = new QHBoxLayout;
    pracRow->addWidget(prac);
    pracRow->addWidget(jmeno, 1);

    // a few reasons of attendance changes (the demo company has none)
    if (openTable(app, QStringLiteral("DUVODY"))) {
        WorkArea* d = session.area(QStringLiteral("DUVODY"));
        // The rows are written just into an empty table, so a second run on the same demo folder
        // adds no duplicates. The counter is raised before use, which numbers the three reasons 1,
        // 2 and 3.
        if (d && d->recordCount() == 0) {
            int id = 0;
            for (const char* reason : {"Služební cesta", "Lékař", "Zapomenutá karta"})
                d->append({{0, Value(Decimal(++id))}, {1, Value(QString::fromUtf8(reason))}, {2, Value(true)}});
            // A failed write is reported but does not stop the picture; the window is still built.
            if (!d->write())
                app.vq->chyba(1105, d->lastError(), QStringLiteral("DUVODY"), true);
        }
        // The table is closed whether or not rows were added, before the combo box below is
        // created and loads its own list.
        app.vq->closeReported(session, QStringLiteral("DUVODY"), QStringLiteral("SCREENS"));
    }
    auto* duvody = new dochaz::cmbduvodyzmen(app, w);
    duvody->Init();
    auto* stamps = new dochaz::aktualizace(app, w);
    // The alias names the ZAZNAM cursor made above and has to be set before nacti is called.
    stamps->alias = QStringLiteral("ZAZNAM");
    stamps->nacti();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Příchod"), prichod);
    form->addRow(QStringLiteral("Přesčasy"), prescas);
    form->addRow(QStringLiteral("Směna"), smena);
    form->addRow(QStringLiteral("Středisko"), podm);
    form->addRow(QStringLiteral("Barva"), colour);
    form->addRow(QStringLiteral("Pracovník"), pracRow);
    form->addRow(QStringLiteral("Důvod změny"), duvody);
    // This layout belongs to the window and takes over the form layout, which in turn takes the
    // employee row. The stretch at the end gathers the spare height below the stamps.
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(bar);
    layout->addLayout(form);
    layout->addWidget(stamps);
    layout->addStretch(1);
    w->resize(940, 360);
    w->show();
    return w;
}

QWidget* dochazPickerScreen(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    auto* d = s.own(new dochaz::fmvybprac(s.app(), &s.mainWindow()));
    // The picker expects one parameter, and an empty text is passed for it. If prepare refuses, no
    // picture is made, though the dialog stays with the stage.
    if (!d->prepare({Value(QString())}))
        return nullptr;
    d->show();
    return d;
}

}  // namespace dufo::screens
