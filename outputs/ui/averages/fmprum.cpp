/*
 * Shows the PRAC records in a grid where the names are fixed and the four quarterly averages can
 * be edited. usefiles opens the tables, then Init binds the grid to PRAC and applies the first
 * filter. Filter and order are set on the PRAC work area, not in the grid, so the grid model has
 * to be reloaded after such a change. "Tisk sestavy" runs the check dialog on the same data
 * session and rereads the rows when it closes.
 */
#include "outputs/ui/averages/fmprum.h"

#include "forms/ui/escape.h"
#include "outputs/ui/averages/declarations.h"
#include "outputs/ui/averages/fmkonpru.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::outputs {

namespace {

// Gives a default Value when the area returns nothing for the name, so callers can convert the
// result without testing it first.
Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }

}  // namespace

fmprum::fmprum(forms::Desktop& desktop, QWidget* parent) : frmchild(desktop, parent)
{
    setWindowTitle(QStringLiteral("Hodinové průměry"));
    setHelpTopic(320);
    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setObjectName(QStringLiteral("grid"));
    filtr_ = new QComboBox(this);
    filtr_->addItems({QStringLiteral("Aktivní"), QStringLiteral("Všichni")});
    tisk_ = new vq_commandbutton(QStringLiteral("Tisk sestavy"), this);
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    forms::escapeClicks(*this, *konec_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(filtr_);
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    connect(filtr_, &QComboBox::currentIndexChanged, this, &fmprum::setFilter);
    connect(tisk_, &QPushButton::clicked, this, &fmprum::tiskSestavy);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
}

WorkArea* fmprum::prac() { return session().area(QStringLiteral("PRAC")); }

bool fmprum::usefiles()
{
    // All four tables are needed: the first one that does not open ends the loop, and uklid() runs
    // before the failure is reported.
    for (const char* t : {"DOD", "SLM", "ROKDATA", "PRAC"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    prac()->setOrder(QStringLiteral("CCIS"));
    session().select(QStringLiteral("PRAC"));
    return true;
}

bool fmprum::Init(const QList<Value>&)
{
    WorkArea* p = prac();
    grid_->setRecordSource(p);
    grid_->setColumnCount(7);
    const struct {
        const char* field;
        const char* caption;
        int width;
        bool readOnly;
    } cols[] = {{"CCIS", "Číslo", 80, true},  {"CPRI", "Příjmení", 160, true}, {"CJME", "Jméno", 110, true},
                {"CPRUH1", "1.Q", 70, false}, {"CPRUH2", "2.Q", 70, false},     {"CPRUH3", "3.Q", 70, false},
                {"CPRUH4", "4.Q", 70, false}};
    // The array counts from 0 and setColumn from 1, so cols[3], the first quarter, becomes column
    // 4.
    for (int i = 0; i < 7; ++i)
        grid_->setColumn(i + 1, {QString::fromLatin1(cols[i].field), QString::fromUtf8(cols[i].caption), cols[i].width, 3,
                                 true, cols[i].readOnly, {}, {}});
    // Employees whose employment has ended stand out.
    grid_->setRowColours([](WorkArea& a) {
        // Seen under "Všichni" only, since the "Aktivní" filter leaves out the rows with CVYR set.
        GridRowColours c;
        if (field(a, u"CVYR").logical())
            c.background = QColor(255, 220, 200);
        return c;
    });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &fmprum::headerClicked);
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    dod->goTop();
    // Replaces the CCIS order from usefiles when A_TRIDIT is set in DOD.
    if (field(*dod, u"A_TRIDIT").logical())
        p->setOrder(QStringLiteral("CPRI"));
    filtr_->setCurrentIndex(0);
    // Called directly because the box already stands at index 0 after its items were added, and
    // setting the same index again sends no signal.
    setFilter(0);
    resize(sizeHint());
    setMinimumSize(520, 300);
    return true;
}

void fmprum::Activate()
{
    grid_->gridModel().reload();
    grid_->refresh();
}

bool fmprum::vsichni() const { return filtr_->currentIndex() == 1; }

void fmprum::setFilter(int index)
{
    WorkArea* p = prac();
    if (!p)
        return;
    if (index == 0)
        p->setFilter([](WorkArea& a) { return !field(a, u"CVYR").logical(); });
    else
        p->clearFilter();
    // The current record may not pass the new filter, so the area moves to the first one that does
    // before the grid rereads it.
    p->goTop();
    grid_->gridModel().reload();
    grid_->refresh();
    grid_->setFocus();
}

// Sections count from 0: 1 is the surname and sets the CPRI order on the area itself, 0 and 2
// leave the ordering to the grid, and the quarter columns 3 to 6 do nothing.
void fmprum::headerClicked(int section)
{
    if (section == 1 && prac()) {
        prac()->setOrder(QStringLiteral("CPRI"));
        grid_->gridModel().reload();
        grid_->refresh();
    } else if (section == 0 || section == 2) {
        grid_->reorder(section, true);
    }
}

void fmprum::tiskSestavy()
{
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    dod->goTop();
    const int rok = Period(int(field(*dod, u"DOBDZ").integer())).year();
    // Set before the dialog is built, because its constructor takes no session; this is how the
    // check comes to work on the records shown here.
    app().shared_datasession = dataSession();
    // The dialog starts with the filter chosen here, the full employee range and quarter 1. A year
    // other than 0 is kept by its Init.
    fmkonpru dialog(app(), vsichni(), 0, 9999999999LL, 1, rok, this);
    dialog.run();
    // "opravit" may have changed the records.
    grid_->gridModel().reload();
    grid_->refresh();
    grid_->setFocus();
}

forms::WindowDeclaration fmprumWindow()
{
    const QString code = QStringLiteral("FMPRUM");
    return forms::registryWindow<fmprum>({code, QStringLiteral("Hodinové průměry")},
                                         {forms::fittedFrameScreen(code)});
}

}  // namespace dufo::outputs
