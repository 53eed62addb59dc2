/*
 * Shows the rows of PRUM1 in a grid without editing, above three read-only totals. The constructor
 * only builds and lays out the widgets; Init() fills them from two parameters, the days first and
 * the amount second, and from the cursor it finds in the session. The average is not handed over
 * but worked out again here from those two figures. For the window's picture, a nemoc2008 object
 * runs its calculation first and supplies the parameters.
 */
#include "sickness/ui/fmvypprum.h"

#include "sickness/ui/declarations.h"
#include "sickness/ui/fmprnem.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "sickness/average_inputs.h"
#include "sickness/earlier_rules.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace dufo::sickness {

namespace {

// The object name is the one the field can be found by from outside, so it has to stay in step
// with the accessor of the same name.
vq_tbox* total(QWidget* parent, const char* name)
{
    auto* box = new vq_tbox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(130);
    return box;
}

}  // namespace

fmvypprum::fmvypprum(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Podklady pro výpočet průměru"));
    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dny_ = total(this, "dny");
    castka_ = total(this, "castka");
    prumer_ = total(this, "prumer");
    auto* zpet = new vq_commandbutton(QStringLiteral("Zpět"), this);
    connect(zpet, &QPushButton::clicked, this, &QDialog::accept);
    // Esc runs the same accept() as "Zpět", so the caller gets the same dialog result either way.
    forms::onEscape(*this, [this] { accept(); });

    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("Počet dnů:"), dny_);
    totals->addRow(QStringLiteral("Celková částka:"), castka_);
    totals->addRow(QStringLiteral("Vypočítaný průměr:"), prumer_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(totals);
    bottom->addStretch(1);
    bottom->addWidget(zpet, 0, Qt::AlignBottom);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid_, 1);
    box->addLayout(bottom);
    resize(460, 480);
}

bool fmvypprum::Init(const QList<Value>& params)
{
    // QList::value() gives a default Value when the list is too short, so a missing parameter does
    // not index past the end.
    const Decimal dny = params.value(0).number();
    const Decimal cas = params.value(1).number();
    dny_->setText(dny.format(2));
    castka_->setText(cas.format(2));
    // The amount goes first and the days second here, the reverse of their order in params.
    prumer_->setText(vypocteny_prumer(cas, dny).format(2));
    // A missing PRUM1 does not count as a failure: the totals are already set, the grid stays
    // without a source and Init() still returns true.
    WorkArea* prum1 = session().area(QStringLiteral("PRUM1"));
    if (!prum1)
        return true;
    grid_->setRecordSource(prum1);
    // The first expression splits the period number: 200803 becomes the text "200803", then "2008"
    // and "03", shown as "2008/03".
    const struct {
        const char* source;
        const char* caption;
        int width;
    } columns[] = {
        {"LEFT(STR(prum1.obdobi, 6), 4) + \"/\" + RIGHT(STR(prum1.obdobi, 6), 2)", "Období", 80},
        {"prum1.celkdny", "Počet dnů", 90},
        {"prum1.nemocdny", "Dnů nemoci", 90},
        {"prum1.zaklad", "Částka", 120},
    };
    grid_->setColumnCount(int(std::size(columns)));
    // Grid columns count from 1 and the array from 0, hence i + 1. The captions hold Czech
    // letters, so they must be read as UTF-8.
    for (int i = 0; i < int(std::size(columns)); ++i)
        grid_->setColumn(i + 1, {QString::fromUtf8(columns[i].source), QString::fromUtf8(columns[i].caption),
                                 columns[i].width, i == 0 ? 2 : 1, true, true, {}, {}});
    grid_->refresh();
    return true;
}

// The months behind the average of a demo employee with stored months.
forms::WindowDeclaration fmvypprumWindow()
{
    return forms::pictures(QStringLiteral("fmvypprum"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany() || !averageSamples(s) || !openTable(s.app(), QStringLiteral("ROKDATA")))
            return nullptr;
        // The session is shared before the record object is made on it, and prumer() must run
        // before the window is prepared, because n_prumdny and n_prumcas are read as its
        // parameters.
        forms::shareServiceSession(s);
        nemoc2008 item(s.app(), s.app().vq->session());
        item.n_prac = 1;
        item.prumer();
        return forms::showPrepared(s.own(new fmvypprum(s.app(), &s.mainWindow())),
                                   {Value(item.n_prumdny), Value(item.n_prumcas)});
    });
}

}  // namespace dufo::sickness
