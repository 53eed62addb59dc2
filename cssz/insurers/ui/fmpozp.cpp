/*
 * Shows the registrations and deregistrations of employees and passes the ticked ones to print or
 * export. Init builds the list once as a cursor; from then on the insurer number jcis and the
 * changes-only switch decide which of its rows are visible. A change of either goes through
 * applyFilter and settles which buttons are enabled. Print and export get the same two values, so
 * they work on the rows that the grid shows. The session is shared with the caller, so the current
 * rows of PRAC and POJ are shared too.
 */
#include "cssz/insurers/ui/fmpozp.h"

#include "cssz/insurers/ui/declarations.h"
#include "cssz/insurers/zp_notices.h"

#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace dufo::cssz {

fmpozp::fmpozp(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Přihlášky a odhlášky zaměstnanců - zdravotní pojištění"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    poj_ = new vq_combobox(this);
    poj_->setMinimumWidth(200);
    zmeny_ = new vq_cbx(QStringLiteral("Zobrazit pouze změny"), this);
    // Checked before the signals are connected below, so setOnlyChanges does not run while there
    // is no list yet.
    zmeny_->setChecked(true);
    tmesic_ = new vq_tbox(this);
    tmesic_->setInputMask(QStringLiteral("99/9999"));
    tmesic_->setFixedWidth(tmesic_->fontMetrics().horizontalAdvance(QStringLiteral("00/00000")) + 16);
    tdate_ = new vq_datum(this);
    tdate_->setDate(QDate::currentDate());
    partlink_ = new vq_cbx(QStringLiteral("pro  Partnerlink"), this);

    const auto button = [this](const QString& text, const QString& tip, void (fmpozp::*slot)()) {
        auto* b = new QPushButton(text, this);
        // In a dialog a push button is an auto-default one, and Enter in a field could press it.
        // Turned off so that Enter while editing does not print or export.
        b->setAutoDefault(false);
        if (!tip.isEmpty())
            b->setToolTip(tip);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    tisk_ = button(QStringLiteral("Tisk"), {}, &fmpozp::print);
    export_ = button(QStringLiteral("Export XML"), {}, &fmpozp::exportFile);
    auto* pridat = button(QStringLiteral("Přidat řádek"), QStringLiteral("Přidá řádek"), &fmpozp::addRow);
    auto* odznacit = button(QStringLiteral("Odznačit vše"), QStringLiteral("Zrušní označení všech položek k tisku"),
                            &fmpozp::untickAll);
    auto* konec = new QPushButton(QStringLiteral("Konec"), this);
    konec->setAutoDefault(false);
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
    // Both wait for chooseInsurer. Init fills the combo box with its signals blocked, so opening
    // the dialog does not enable them.
    tisk_->setEnabled(false);
    export_->setEnabled(false);

    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setObjectName(QStringLiteral("grdZpPrac"));
    grid_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->horizontalHeader()->setStretchLastSection(true);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Pojišťovna:"), this), 0, 0);
    top->addWidget(poj_, 0, 1);
    top->addWidget(zmeny_, 0, 2);
    top->addWidget(partlink_, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("Za období:"), this), 1, 0);
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(tmesic_);
    obdobi->addWidget(new QLabel(QStringLiteral("(MM/RRRR)"), this));
    obdobi->addStretch(1);
    top->addLayout(obdobi, 1, 1);
    auto* datum = new QHBoxLayout;
    datum->addWidget(new QLabel(QStringLiteral("Datum dokladu:"), this));
    datum->addWidget(tdate_);
    datum->addStretch(1);
    top->addLayout(datum, 1, 2, 1, 2);
    top->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {tisk_, export_, pridat, odznacit})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(konec);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Kódy:     P - přihlášení     O - odhlášení     "
                                                "C,M,D,G,L,N,V,U,H,F,T,K,W,R    "),
                                 this));
    layout->addLayout(buttons);
    resize(900, 520);

    connect(poj_, &QComboBox::currentIndexChanged, this, &fmpozp::chooseInsurer);
    connect(zmeny_, &QCheckBox::toggled, this, &fmpozp::setOnlyChanges);
    connect(partlink_, &QCheckBox::toggled, this, [this](bool on) { partlink = on; });
}

// session() is not const, hence the cast. The result is null until Init has built the list, and
// the callers test for that.
WorkArea* fmpozp::list() const { return const_cast<fmpozp*>(this)->session().area(kZpPrac); }

// Prepares the tables, the list, the insurer choice and the grid, in that order. It returns false
// when a table does not open or the list cannot be built.
bool fmpozp::Init(const QList<Value>& params)
{
    Q_UNUSED(params);
    DataSession& s = session();
    // A table that the session already has open is used as it stands, and only a missing one is
    // opened.
    for (const char* t : {"PRAC", "POJ", "DOD"})
        if (!s.area(QString::fromLatin1(t)) && !app().vq->use(QString::fromLatin1(t), QString::fromLatin1(t)))
            return false;
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    const int period = dod ? int(dod->value(u"DOBDZ").value_or(Value()).number().toInt64()) : 0;
    // The input mask supplies the slash, so only the digits are set: 202403 gives "032024", shown
    // as 03/2024.
    tmesic_->setText(QStringLiteral("%1%2").arg(period % 100, 2, 10, QLatin1Char('0')).arg(period / 100, 4, 10,
                                                                                            QLatin1Char('0')));
    WorkArea* zp = buildZpPrac(s, period);
    if (!zp)
        return false;
    {
        // Clearing and filling the combo box changes its index. Unblocked, that would run
        // chooseInsurer before the grid has its record source.
        const QSignalBlocker block(poj_);
        poj_->clear();
        for (const auto& [name, number] : zpInsurers(s))
            poj_->addItem(name, number);
        // zpInsurers puts number 0, all insurers, first, which matches the starting value of jcis.
        poj_->setCurrentIndex(0);
    }
    grid_->setRecordSource(zp);
    grid_->setColumnCount(8);
    grid_->setColumn(1, {QStringLiteral("NAZPOJ"), QStringLiteral("Pojišťovna"), 140, 0, true, false, {}, {}});
    grid_->setColumn(2, {QStringLiteral("CRODC"), QStringLiteral("Rodné číslo"), 100, 0, true, false, {}, {}});
    grid_->setColumn(3, {QStringLiteral("CCIS"), QStringLiteral("Č.prac"), 55, 1, true, false, QStringLiteral("99999"), {}});
    grid_->setColumn(4, {QStringLiteral("CPRI"), QStringLiteral("Příjmení"), 170, 0, true, false, {}, {}});
    grid_->setColumn(5, {QStringLiteral("CJME"), QStringLiteral("Jméno"), 110, 0, true, false, {}, {}});
    grid_->setColumn(6, {QStringLiteral("KOD"), QStringLiteral("Kód"), 40, 2, true, false, QStringLiteral("!"), {}});
    grid_->setColumn(7, {QStringLiteral("DATUMZM"), QStringLiteral("Datum"), 85, 0, true, false, {}, {}});
    grid_->setColumn(8, {QStringLiteral("TISK"), QStringLiteral("Tisk"), 40, 2, true, false, {}, {}});
    // The switch starts checked, so the first view holds the rows with a code or a tick, of all
    // insurers.
    applyFilter();
    grid_->setFocus();
    return true;
}

// Applies jcis and the switch to the list and rereads the grid, whose set of rows has changed. It
// does nothing before the list exists.
void fmpozp::applyFilter()
{
    WorkArea* zp = list();
    if (!zp)
        return;
    setZpFilter(*zp, jcis, zmeny_->isChecked());
    grid_->gridModel().reload();
    grid_->refresh();
}

// Takes the insurer's number from the item's data, filters the list and settles both buttons.
// Export needs a single insurer found in POJ with a code that zpExportable accepts, so it goes off
// for number 0.
void fmpozp::chooseInsurer(int index)
{
    jcis = poj_->itemData(index).toInt();
    applyFilter();
    // One combination is barred from print: all insurers together with the employees who have no
    // change.
    tisk_->setEnabled(!(jcis == 0 && !zmeny_->isChecked()));
    int jkod = 0;
    bool known = false;
    if (WorkArea* poj = session().area(QStringLiteral("POJ")); poj && jcis != 0) {
        const qint64 at = poj->recno();
        for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
            if (poj->value(u"JCIS").value_or(Value()).number().toInt64() == jcis) {
                known = true;
                jkod = int(poj->value(u"JKOD").value_or(Value()).number().toInt64());
                break;
            }
        // When the number is not found, POJ goes back to its former row; when it is found, POJ
        // stays on the insurer.
        if (!known && at > 0)
            poj->go(at);
    }
    export_->setEnabled(known && zpExportable(jkod));
}

// Only the print button depends on the switch. Export hangs on the insurer alone, so it is left as
// it is.
void fmpozp::setOnlyChanges(bool on)
{
    applyFilter();
    tisk_->setEnabled(!(jcis == 0 && !on));
}

// The period goes to the print as the text in the field. Changing it alters the printed month, not
// the rows, which Init chose by DOBDZ.
void fmpozp::print()
{
    if (WorkArea* zp = list())
        zpPrint(app(), session(), *zp, jcis, zmeny_->isChecked(), tdate_->date(), tmesic_->text());
    grid_->setFocus();
}

// The success flag and the file's path are not used here; zpExport tells the user of a stored file
// itself.
void fmpozp::exportFile()
{
    if (WorkArea* zp = list())
        zpExport(app(), session(), *zp, jcis, zmeny_->isChecked(), partlink);
    grid_->setFocus();
}

// Duplicates the current row, for instance to give one employee a second code. The copy has the
// same insurer, code and tick, so it passes the filter in force. Without a current row nothing
// happens.
void fmpozp::addRow()
{
    WorkArea* zp = list();
    if (!zp || zp->eof() || zp->bof())
        return;
    if (copyZpRow(*zp)) {
        grid_->gridModel().reload();
        grid_->refresh();
    }
    grid_->setFocus();
}

// Clears the ticks of the visible rows; those hidden by the filter keep theirs.
void fmpozp::untickAll()
{
    WorkArea* zp = list();
    if (!zp || zp->eof() || zp->bof())
        return;
    untickShown(*zp);
    // With only changes shown, a row without a code was visible through its tick alone, so it
    // drops out of the grid at this reload.
    grid_->gridModel().reload();
    grid_->refresh();
    grid_->setFocus();
}

// Declares two pictures of the dialog: page 1 as it opens, page 2 with the switch off, which
// brings in the employees without a change.
forms::WindowDeclaration fmpozpWindow()
{
    const QString name = QStringLiteral("fmpozp");
    return forms::pictures(name, forms::pageScreens(name, 2, [](forms::ScreenStage& s, int page) -> QWidget* {
                               auto* w = static_cast<fmpozp*>(forms::sharedSessionDialog<fmpozp>(s));
                               if (w && page == 2)
                                   w->zmeny()->setChecked(false);
                               return w;
                           }));
}

}  // namespace dufo::cssz
