/*
 * Shows the record sheets of one year in a grid and lets the user mark, edit, filter and export
 * them. usefiles() opens and orders the tables; Init() then reads the year and the employee range,
 * creates seznam_, has the sheets built and binds the grid to ELDP. From then on the buttons and
 * the grid's cell writer work through seznam_ or on the current ELDP row. The handlers that can
 * change many rows end in obnov(), which brings the grid and the counter back in step with the
 * table.
 */
#include "cssz/eldp/ui/fmeldp.h"

#include "cssz/eldp/eldp_rok.h"
#include "cssz/eldp/ui/fmeldp_actions.h"

#include "forms/frm_admin.h"
#include "forms/registry.h"
#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "records/eldp.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

using E = rec::ELDP;

// The columns, from 0.
enum Sloupec { cExp, cTyp, cPrac, cPri, cJme, cKod, cOd, cDo, cDni, cVyl, cZak, cKod2, cKod3, cExpd, cPocet };

}  // namespace

fmeldp::fmeldp(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("Evidenční listy "));
    grid_ = new vq_grid(app().vq.get(), this);
    // Typing, the edit key or a click on a selected cell opens an editor; which columns accept
    // input is settled in sloupce().
    grid_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid_->horizontalHeader()->setStretchLastSection(true);

    const auto button = [this](const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        // Without a focus policy the buttons leave the keyboard focus in the grid when they are
        // clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(tip);
        return b;
    };
    export_ = button(QStringLiteral("Export"), QStringLiteral("Vytvoří exportní soubor XML pro elektronické odeslání u vybraných pracovníků"));
    oprava_ = button(QStringLiteral("Oprava ELDP"), QStringLiteral("Oprava evidenčního listu"));
    tisk_ = button(QStringLiteral("Tisk"), QStringLiteral("Tisk vybraných evidenčních listů"));
    karta_ = button(QStringLiteral("Karta"), QStringLiteral("Oprava kmenových dat pracovníka"));
    oznac_ = button(QStringLiteral("Ozn.vše"), QStringLiteral("Označit všechny pracovníky"));
    odznac_ = button(QStringLiteral("Odzn.vše"), QStringLiteral("Zrušit označení všech pracovníků"));
    email_ = button(QStringLiteral("E-mail"), QStringLiteral("Odeslání evidenčních listů e-mailem"));
    filtr_ = new QComboBox(this);
    filtr_->addItems({QStringLiteral("Aktuální"), QStringLiteral("Vše")});
    filtr_->setFocusPolicy(Qt::NoFocus);
    pocet_ = new QLineEdit(this);
    pocet_->setReadOnly(true);
    pocet_->setAlignment(Qt::AlignRight);
    pocet_->setToolTip(QStringLiteral("Počet položek pro tisk a export"));
    pocet_->setFixedWidth(60);
    pocet_->setFocusPolicy(Qt::NoFocus);

    connect(export_, &QPushButton::clicked, this, &fmeldp::exportuj);
    // The action works on the tables behind the grid's back, so the list is reloaded afterwards.
    connect(oprava_, &QPushButton::clicked, this, [this] {
        oprava_eldp(*this);
        obnov();
    });
    connect(tisk_, &QPushButton::clicked, this, [this] {
        tisk_eldp(*this);
        obnov();
    });
    connect(email_, &QPushButton::clicked, this, [this] {
        email_eldp(*this);
        obnov();
    });
    connect(karta_, &QPushButton::clicked, this, &fmeldp::karta);
    connect(oznac_, &QPushButton::clicked, this, &fmeldp::oznacVse);
    connect(odznac_, &QPushButton::clicked, this, &fmeldp::odznacVse);
    // activated is emitted for a choice by the user only, so the setCurrentIndex() in Init() does
    // not run filtr().
    connect(filtr_, &QComboBox::activated, this, &fmeldp::filtr);

    auto* strip = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(export_), static_cast<QWidget*>(oprava_), static_cast<QWidget*>(tisk_),
                       static_cast<QWidget*>(karta_), static_cast<QWidget*>(oznac_), static_cast<QWidget*>(odznac_),
                       static_cast<QWidget*>(email_), static_cast<QWidget*>(filtr_)})
        strip->addWidget(w);
    strip->addStretch(1);
    strip->addWidget(new QLabel(QStringLiteral("Položky pro export / tisk:"), this));
    strip->addWidget(pocet_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(grid_, 1);
    resize(1060, 460);
}

// Defined here because the header only forward-declares EldpSeznam, and unique_ptr needs the
// complete type to delete it.
fmeldp::~fmeldp() = default;

// Until Init() has created seznam_, these getters answer 0, null or an empty list; callers of
// eldp() have to expect the null.
int fmeldp::rok() const { return seznam_ ? seznam_->rok() : 0; }
qint64 fmeldp::prac1() const { return seznam_ ? seznam_->prac1() : 0; }
qint64 fmeldp::prac2() const { return seznam_ ? seznam_->prac2() : 0; }
WorkArea* fmeldp::eldp() const { return seznam_ ? seznam_->eldp() : nullptr; }
QList<std::uint32_t> fmeldp::oznacene() const { return seznam_ ? seznam_->oznacene() : QList<std::uint32_t>{}; }

bool fmeldp::usefiles()
{
    // The first table that fails to open ends the opening: uklid() runs and false is returned.
    for (const char* t : {"DOD", "ROKDATA", "ELDP", "PRAC", "PRAC_CSSZ"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    // The post-office list is a table of its own that a company may lack; the post offices of the
    // sheets are then empty.
    if (paths::resolveExisting(QStringLiteral("PSC.DBF"), app().ccfcis) && !openTable(app(), QStringLiteral("PSC"))) {
        uklid();
        return false;
    }
    DataSession& s = session();
    s.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    s.area(QStringLiteral("PRAC_CSSZ"))->setOrder(QStringLiteral("CCIS"));
    s.area(QStringLiteral("ELDP"))->setOrder(QStringLiteral("PRAC"));
    // The area is null when PSC was skipped above.
    if (WorkArea* psc = s.area(QStringLiteral("PSC")))
        psc->setOrder(QStringLiteral("PSC"));
    if (WorkArea* d = s.area(QStringLiteral("DOD")))
        d->goTop();
    return true;
}

bool fmeldp::Init(const QList<Value>& params)
{
    QList<Value>& aParam = desktop().forms().aParam;
    // The year in params wins; aParam[0] serves only when params is empty.
    const int rok = int((!params.isEmpty() ? params[0] : aParam.value(0)).integer());
    const QString chyba = chybaRoku(rok, QDate::currentDate().year());
    if (!chyba.isEmpty()) {
        app().vq->stop(chyba, QStringLiteral("Chybně zadaný rok pro ELDP"));
        return false;
    }
    const bool obnovit = params.size() > 1 && params[1].logical();
    // The range counts only when aParam holds all three values: {2023, 5, 20} gives employees 5 to
    // 20, while {2023} alone gives 1 to 99999.
    const qint64 prac1 = aParam.size() >= 3 ? aParam[1].integer() : 1;
    const qint64 prac2 = aParam.size() >= 3 ? aParam[2].integer() : 99999;
    // This overwrites the range, so it must stay below the reads of aParam. After a rejected year
    // aParam is left as it was.
    aParam = {Value(false)};
    setWindowTitle(QStringLiteral("Evidenční listy %1").arg(rok));
    setMinimumSize(size());

    // eldp() answers through seznam_, so the list must exist before the grid is bound, sloupce()
    // looks up fields or goTop() is called.
    seznam_ = std::make_unique<EldpSeznam>(app(), session(), rok, prac1, prac2);
    sestav(session(), rok, prac1, prac2, obnovit);
    // Asked only after sestav(), when the sheets of the year have been built. The index must agree
    // with filtr(), where 0 means the current sheets.
    const bool aktualni = seznam_->pocatecniAktualni();
    filtr_->setCurrentIndex(aktualni ? 0 : 1);
    grid_->setRecordSource(eldp());
    sloupce();
    grid_->sortOnHeaderClick();
    eldp()->goTop();
    obnov();
    grid_->setFocus();
    return true;
}

void fmeldp::sloupce()
{
    grid_->setColumnCount(cPocet);
    const auto col = [this](int n, const char* field, const char* caption, int width, int align, bool edit) {
        // The grid numbers its columns from 1 and the enum from 0, hence n + 1. The flag is
        // inverted because the grid takes read-only, not editable.
        grid_->setColumn(n + 1, {QString::fromLatin1(field), QString::fromUtf8(caption), width, align, true, !edit, {}, {}});
    };
    col(cExp, "EXP", "Export", 46, 2, true);
    col(cTyp, "TYP", "Typ", 34, 0, true);
    col(cPrac, "PRAC", "Číslo", 52, 1, false);
    col(cPri, "PRI", "Příjmení", 130, 0, false);
    col(cJme, "JME", "Jméno", 90, 0, false);
    col(cKod, "KOD1", "Kód", 40, 0, true);
    col(cOd, "DOD1", "PP od", 80, 1, true);
    col(cDo, "DDO1", "PP do", 80, 1, true);
    col(cDni, "DNI1", "Dny", 40, 1, false);
    col(cVyl, "VYLDOB1", "Vyl.d.", 46, 1, true);
    col(cZak, "VYMZAK1", "Vyměř.základ", 90, 1, true);
    col(cKod2, "KOD2", "Kód2", 42, 0, false);
    col(cKod3, "KOD3", "Kód3", 42, 0, false);
    col(cExpd, "EXPD", "Dat.exp.", 80, 1, false);

    WorkArea* a = eldp();
    // The indexes are looked up once and captured by value, as both callbacks run long after this
    // method has returned.
    const int fExp = a->fieldIndex(E::F::exp), fVyr = a->fieldIndex(E::F::vyr), fNe = a->fieldIndex(E::F::needit);
    grid_->setRowColours([=](WorkArea& w) {
        GridRowColours c;
        if (w.value(fExp).value_or(Value()).logical())
            c.foreground = QColor(0, 0, 255);
        // The needit colour takes precedence: a sheet with both needit and vyr set gets the yellow
        // background, not the red one. The blue text of a marked sheet combines with either.
        if (w.value(fNe).value_or(Value()).logical())
            c.background = QColor(255, 255, 192);
        else if (w.value(fVyr).value_or(Value()).logical())
            c.background = QColor(255, 210, 210);
        return c;
    });
    // Receives a typed value with the column counted from 0, as in the enum, and writes it to the
    // current ELDP row. False means that nothing was stored.
    grid_->gridModel().setCellWriter([this, fNe](int column, const Value& value) {
        WorkArea* w = eldp();
        if (!w || w->eof())
            return false;
        const auto recno = std::uint32_t(w->recno());
        // A needit sheet refuses the columns from cOd to cZak, that is the dates, the days and
        // both amounts. The mark, the type and the code can still be changed.
        if (column >= cOd && column <= cZak && w->value(fNe).value_or(Value()).logical())
            return false;
        switch (column) {
        case cExp:
            // Marks go through seznam_ and not straight into the EXP field, and the counter is
            // updated at once because no obnov() follows here.
            seznam_->oznac(recno, value.logical());
            pocet_->setText(QString::number(seznam_->pocet()));
            return true;
        case cTyp: return w->replace(E::F::typ, Value(value.text().left(2)));
        // Upper case first, then cut to three characters: "1a+x" is stored as "1A+".
        case cKod: return w->replace(E::F::kod1, Value(value.text().toUpper().left(3)));
        case cOd:
        // Both date columns share one call; the flag tells it whether the start (cOd) or the end
        // was typed.
        case cDo: seznam_->zadejDatum(recno, column == cOd, value.date()); return true;
        // Fractions are rounded away before storing, so 12.3 is kept as 12.
        case cVyl: return w->replace(E::F::vyldob1, Value(value.number().round(0)));
        case cZak: return w->replace(E::F::vymzak1, Value(value.number().round(0)));
        default: return false;
        }
    });
}

void fmeldp::obnov()
{
    // Nothing can be shown before Init() has created the list.
    if (!seznam_)
        return;
    pocet_->setText(QString::number(seznam_->pocet()));
    grid_->gridModel().reload();
    grid_->refresh();
}

void fmeldp::exportuj()
{
    seznam_->exportuj();
    obnov();
    grid_->setFocus();
}

void fmeldp::oznacVse()
{
    // Only an answer of Yes changes the marks; the reload and the return of the focus follow
    // either way.
    if (app().vq->zprava({QStringLiteral("Označit všechny pracovníky pro export ?"), app().msgcap, ui::Icon::Question, ui::Buttons::YesNo,
                          ui::Answer::Yes})
        == ui::Answer::Yes)
        seznam_->oznacVse(true);
    obnov();
    grid_->setFocus();
}

void fmeldp::odznacVse()
{
    if (app().vq->zprava({QStringLiteral("Zrušit označení všech pracovníků ?"), app().msgcap, ui::Icon::Question, ui::Buttons::YesNo,
                          ui::Answer::Yes})
        == ui::Answer::Yes)
        seznam_->oznacVse(false);
    obnov();
    grid_->setFocus();
}

void fmeldp::filtr(int index)
{
    // Index 0 is "Aktuální" in the order the constructor filled the box, so reordering its items
    // would reverse the filter.
    seznam_->nastav(index == 0);
    obnov();
    grid_->setFocus();
}

void fmeldp::karta()
{
    WorkArea* w = eldp();
    // With no current sheet there is no employee to open a card for.
    if (!w || w->eof())
        return;
    // The card is opened by the employee number of the current sheet; a field without a value is
    // passed as 0.
    forms::frm_reg(desktop(), Value(QStringLiteral("FMPRACEDIT")), Value(w->value(E::F::prac).value_or(Value(0)).number()));
}

}  // namespace dufo::cssz
