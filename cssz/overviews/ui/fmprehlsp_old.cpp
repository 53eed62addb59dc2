/*
 * Asks the user to complete the overviews of the older years, in one dialog class whose content
 * depends on SpDoplneni and in a grid over the POMM rows. The boxes made by amount() write what is
 * typed straight into the caller's SpStare, and radekDatumu does the same for the date, so there
 * is no step that takes the values over at closing and no way back to the old ones. spDialogy
 * wraps the dialogs as callbacks that first set the shared data session. The rest supplies sample
 * values and a sample POMM for the declared pictures.
 */
#include "cssz/overviews/ui/fmprehlsp_old.h"

#include "cssz/overviews/ui/fmprehlsp.h"
#include "forms/ui/pickers/fmdatum.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/dialog_buttons.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_hyperlink1.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

const QString kCastka = QStringLiteral("99 999 999.99");

// The number typed in a masked amount box ("12 345,50"); nullopt when it is none.
std::optional<Decimal> typed(const QString& text)
{
    QString t = text;
    // Undoes the formatting of the mask: "12 345,50" becomes "12345,50" and then "12345.50", which
    // is what goes to the parser.
    t.remove(u' ');
    t.replace(u',', u'.');
    // An emptied box, or one with nothing but spaces, counts as zero and not as an invalid entry.
    if (t.isEmpty())
        return Decimal();
    return Decimal::parse(t);
}

}  // namespace

// Makes a box bound to `value`, which is held by reference and must outlive the dialog. The box is
// also registered under `name` for box().
vq_tbox* fmprehlsp_old::amount(const QString& name, Decimal& value, const QString& mask, bool editable)
{
    auto* box = new vq_tbox(this);
    box->setAlignment(Qt::AlignRight);
    box->setText(rt::transform(Value(value), mask));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("99 999 999,99")) + 16);
    box->setReadOnly(!editable);
    if (!editable)
        box->setFocusPolicy(Qt::NoFocus);
    // Text that is no number leaves the value alone, and the box then shows the old value again. A
    // valid entry is shown back in the form of the mask, so the text follows the value in both
    // cases.
    connect(box, &QLineEdit::editingFinished, this, [box, &value, mask] {
        if (const auto d = typed(box->text()))
            value = *d;
        box->setText(rt::transform(Value(value), mask));
    });
    boxes_.push_back({name, box});
    return box;
}

// Each variant fills the grid g with its own rows; fmprehlsp10 has no branch here and shows just
// the date row. `zmeny` governs the reduction in fmprehlsp11 and the extraordinary discount in
// fmprehlsp09, but not the date or the other boxes.
fmprehlsp_old::fmprehlsp_old(AppState& app, SpDoplneni which, SpStare& h, bool zmeny, QWidget* parent)
    : frmmodal(app, parent), h_(h)
{
    setWindowTitle(QStringLiteral("Doplnění údajů pro tisk přehledu..."));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout();
    l->addLayout(g);
    int r = 0;
    const auto label = [this](const QString& text) { return new QLabel(text, this); };

    if (which == SpDoplneni::fmprehlsp11) {
        g->addWidget(label(QStringLiteral("Uplatňuji snížení vyměřovacího základu zaměstnavatele:")), r, 0);
        auto* choice = new QWidget(this);
        auto* cl = new QHBoxLayout(choice);
        cl->setContentsMargins(0, 0, 0, 0);
        ano_ = new QRadioButton(QStringLiteral("Ano"), choice);
        ne_ = new QRadioButton(QStringLiteral("Ne"), choice);
        // The group makes the two buttons exclusive: checking one unchecks the other, and the
        // toggled handler below depends on that.
        auto* group = new QButtonGroup(choice);
        group->addButton(ano_);
        group->addButton(ne_);
        cl->addWidget(ano_);
        cl->addWidget(ne_);
        cl->addWidget(label(QStringLiteral("(program Antivirus C)")));
        cl->addStretch(1);
        g->addWidget(choice, r++, 1, 1, 2);
        g->addWidget(label(QStringLiteral("Snížený vyměřovací základ zaměstnavatele:")), r, 0);
        snizvz_ = amount(QStringLiteral("sp_snizvz"), h.sp_snizvz, kCastka, true);
        auto* amountRow = new QHBoxLayout();
        amountRow->addWidget(snizvz_);
        amountRow->addWidget(label(QStringLiteral("Kč")));
        amountRow->addWidget(label(QStringLiteral("(výpočet je potřeba provést ručně)")));
        amountRow->addStretch(1);
        g->addLayout(amountRow, r++, 1, 1, 2);
        g->addWidget(label(QStringLiteral("Nárok na slevu zkontrolulte dle popisu zde:")), r, 0);
        odkaz_ = new vq_hyperlink1(kAntivirusCAdresa, this);
        g->addWidget(odkaz_, r++, 1, 1, 2);
        (h.sp_snizeni ? ano_ : ne_)->setChecked(true);
        // The amount can be typed only while the reduction is claimed; vyber() keeps the same rule
        // when the choice changes.
        snizvz_->setEnabled(h.sp_snizeni);
        // The stored reduction of a past period is shown, not changed.
        ano_->setEnabled(zmeny);
        ne_->setEnabled(zmeny);
        if (!zmeny)
            snizvz_->setEnabled(false);
        // One connection covers both choices, because picking "Ne" unchecks ano_ and so calls
        // vyber(false). It is made after the initial check, so opening the dialog does not run
        // vyber().
        connect(ano_, &QRadioButton::toggled, this, [this](bool on) { vyber(on); });
    } else if (which == SpDoplneni::fmprehlsp21) {
        auto* title = label(QStringLiteral("Doplnění pro  výpočet kompenzace - IZOLAČKY"));
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        g->addWidget(title, r++, 0, 1, 2);
        g->addWidget(label(QStringLiteral("Počet zam. s kompenzačním bonusem:")), r, 0);
        // Both values of this variant are for reading only, so the date is all the user can change
        // in it.
        g->addWidget(amount(QStringLiteral("sp_poc_iz"), h.sp_poc_iz, QStringLiteral("999"), false), r++, 1, Qt::AlignLeft);
        g->addWidget(label(QStringLiteral("Úhrn odečítaných komp. (kar.) příspěvků:")), r, 0);
        g->addWidget(amount(QStringLiteral("sp_celk_iz"), h.sp_celk_iz, QStringLiteral("9 999 999"), false), r++, 1,
                     Qt::AlignLeft);
    } else if (which == SpDoplneni::fmprehlsp09) {
        g->addWidget(label(QStringLiteral("Pojistné celkem (ř. 3):")), r, 0);
        g->addWidget(amount(QStringLiteral("sp09_pojcelk"), h.sp09_pojcelk, kCastka, false), r++, 1, 1, 3, Qt::AlignLeft);
        g->addWidget(label(QStringLiteral("Úhrn slev (ř. 4):")), r, 0);
        auto* slevy = new QHBoxLayout();
        slevy->addWidget(label(QStringLiteral("Poč.zaměst.:")));
        // The count and the amount of the discount can be corrected whatever `zmeny` says. The
        // dialog stores them and recalculates nothing, so sp09_pojcelk above stays as it was.
        vq_tbox* pocet = amount(QStringLiteral("sp09_poczam"), h.sp09_poczam, QStringLiteral("9999"), true);
        // Replaces the amount width set by amount() with one for five digits, as the count shares
        // its row with the discount.
        pocet->setFixedWidth(pocet->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 16);
        slevy->addWidget(pocet);
        slevy->addSpacing(12);
        slevy->addWidget(label(QStringLiteral("Částka:")));
        slevy->addWidget(amount(QStringLiteral("sp09_sleva"), h.sp09_sleva, kCastka, true));
        slevy->addStretch(1);
        g->addLayout(slevy, r++, 1, 1, 3);
        g->addWidget(label(QStringLiteral("Mimořádná sleva na pojistném:")), r, 0);
        g->addWidget(amount(QStringLiteral("sp09_msleva"), h.sp09_msleva, kCastka, zmeny), r++, 1, 1, 3, Qt::AlignLeft);
        g->addWidget(label(QStringLiteral("Zkontrolujte počet zaměstnanců a částku slevy.")), r++, 0, 1, 4);
        g->addWidget(label(QStringLiteral("Pokud opravíte částky zde, nezapomeňte je opravit na příkazu k úhradě.")), r++, 0,
                     1, 4);
    }

    // All variants keep their date in sp09_datum, whichever year the form belongs to.
    datum_ = radekDatumu(*this, *l, h.sp09_datum, volba_, buttons_);
}

// Runs on every change of the choice. Choosing "Ne" drops the amount for good: going back to "Ano"
// enables a box with zero, not with the earlier number.
void fmprehlsp_old::vyber(bool ano)
{
    h_.sp_snizeni = ano;
    if (!ano) {
        h_.sp_snizvz = Decimal();
        // The text has to be reset together with the value, because the box writes its text back
        // when editing finishes and a leftover amount would return to sp_snizvz.
        snizvz_->setText(rt::transform(Value(h_.sp_snizvz), kCastka));
    }
    snizvz_->setEnabled(ano);
}

// Gives null for a name that the chosen variant does not show, for example "sp09_sleva" in
// fmprehlsp21, so the result needs a test before use.
vq_tbox* fmprehlsp_old::box(const QString& name) const
{
    for (const auto& [n, b] : boxes_)
        if (n == name)
            return b;
    return nullptr;
}

namespace {

// The editable columns on a light yellow background.
class Zluta : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it fills the background from the model and would
        // overwrite the yellow set after it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = QColor(255, 255, 200);
    }
};

}  // namespace

// Shows the rows of POMM in a grid bound to the work area itself, not to a copy, so `pomm` must
// stay open as long as the dialog.
fmpvz::fmpvz(AppState& app, WorkArea& pomm, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Přehled o vyměřovacích základech - doplnění"));
    auto* l = new QVBoxLayout(this);
    grid_ = new vq_grid(app.vq.get(), this);
    // Whatever row the caller left current, the grid starts from the first one.
    pomm.goTop();
    grid_->setRecordSource(&pomm);
    grid_->setColumnCount(5);
    icolumn c{grid_};
    // nastav() counts the columns from 1. The last argument is true for the number and the name
    // and false for the three columns that are painted yellow as editable.
    c.nastav(1, Value("prac"), Value("Č. prac."), Value(Decimal(70)), Value(Decimal(1)), Value(true), Value(true));
    c.nastav(2, Value("jme"), Value("Jméno pracovníka"), Value(Decimal(220)), Value(Decimal(0)), Value(true), Value(true));
    c.nastav(3, Value("druh"), Value("Druh"), Value(Decimal(50)), Value(Decimal(2)), Value(true), Value(false));
    c.nastav(4, Value("omluv"), Value("Omluveno"), Value(Decimal(80)), Value(Decimal(1)), Value(true), Value(false));
    c.nastav(5, Value("vylouc"), Value("Vyloučeno"), Value(Decimal(80)), Value(Decimal(1)), Value(true), Value(false));
    // Here the columns count from 0, so 2, 3 and 4 are druh, omluv and vylouc, set above as 3, 4
    // and 5. The view does not take ownership of a delegate; the grid as parent deletes it.
    for (int col : {2, 3, 4})
        grid_->setItemDelegateForColumn(col, new Zluta(grid_));
    // The column widths add up to 500 pixels and 40 are spare, so the grid is at least 540 wide
    // and 14 * 22 = 308 high. A changed column width has to be changed here too.
    grid_->setMinimumSize(70 + 220 + 50 + 80 + 80 + 40, 14 * 22);
    l->addWidget(grid_, 1);
    auto* ok = new vq_commandbutton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(ok);
    l->addLayout(row);
}

// The callbacks hold `app` by reference and `session` by value, so the returned set must not be
// used after `app` is gone. Apart from potvrzeni, where runFmprehlsp does it, each sets
// shared_datasession itself before its dialog is created; none puts the former value back.
SpDialogy spDialogy(AppState& app, int session)
{
    SpDialogy d;
    d.potvrzeni = [&app, session](SpHodnoty& h) { runFmprehlsp(app, session, h); };
    d.doplneni = [&app, session](SpDoplneni which, SpStare& h, bool zmeny) {
        app.shared_datasession = session;
        fmprehlsp_old dialog(app, which, h, zmeny);
        dialog.run();
    };
    d.datumPlatby = [&app, session] {
        app.shared_datasession = session;
        return pickers::fmdatum(app, QStringLiteral("Datum platby"));
    };
    d.pvz = [&app, session](WorkArea& pomm) {
        app.shared_datasession = session;
        fmpvz dialog(app, pomm);
        dialog.run();
    };
    return d;
}

namespace {

// One static object serves all variants because the dialog keeps a reference to it. Each call
// starts from an empty SpStare, so nothing of the previous variant remains.
SpStare& ukazka(SpDoplneni which)
{
    static SpStare h;
    h = SpStare{};
    h.sp09_datum = QDate(2021, 4, 8);
    switch (which) {
    case SpDoplneni::fmprehlsp11:
        h.sp_snizeni = true;
        h.sp_snizvz = 50000;
        break;
    case SpDoplneni::fmprehlsp21:
        h.sp_poc_iz = 3;
        h.sp_celk_iz = 12450;
        break;
    case SpDoplneni::fmprehlsp09:
        h.sp09_pojcelk = 152430;
        h.sp09_poczam = 4;
        h.sp09_sleva = 2400;
        h.sp09_msleva = 5000;
        h.sp09_datum = QDate(2009, 9, 10);
        break;
    default: break;
    }
    return h;
}

// Builds a small POMM in the application's session and leaves it open, since the grid goes on
// reading it; null when the cursor cannot be created.
WorkArea* ukazkaPomm(AppState& app)
{
    DataSession& s = app.vq->session();
    // A POMM left from an earlier picture is closed first, so the name is free for the new cursor.
    if (s.area(QStringLiteral("POMM")))
        static_cast<void>(s.close(QStringLiteral("POMM")));
    WorkArea* a = s.createCursor(QStringLiteral("POMM"), {{QStringLiteral("PRAC"), 'N', 10, 0},
                                                          {QStringLiteral("JME"), 'C', 30, 0},
                                                          {QStringLiteral("DRUH"), 'C', 1, 0},
                                                          {QStringLiteral("OMLUV"), 'N', 3, 0},
                                                          {QStringLiteral("VYLOUC"), 'N', 3, 0}});
    if (!a)
        return nullptr;
    const struct {
        int prac;
        const char* jme;
        const char* druh;
        int dny;
    } rows[] = {{1, "Bílá Jana", "0", 0}, {2, "Černý Jan", "1", 5}, {7, "Dvořák Petr", "3", 0}, {12, "Horák Adam", "0", 12}};
    // The field indexes 0 to 4 follow the column order given to createCursor. The same days go to
    // OMLUV and VYLOUC, so employee 12 has 12 in both.
    for (const auto& r : rows)
        a->append({{0, Value(Decimal(r.prac))}, {1, Value(QString::fromUtf8(r.jme))}, {2, Value(QString::fromLatin1(r.druh))},
                   {3, Value(Decimal(r.dny))}, {4, Value(Decimal(r.dny))}});
    static_cast<void>(a->table().flush());
    a->goTop();
    return a;
}

}  // namespace

forms::WindowDeclarations oldOverviewWindows()
{
    // `which` and `zmeny` are copied into the inner function, which outlives this call. ukazka()
    // runs when the picture is opened, so each opening starts with fresh sample values.
    const auto picture = [](SpDoplneni which, bool zmeny) {
        return [which, zmeny](forms::ScreenStage& s) -> QWidget* {
            return forms::showPrepared(s.own(new fmprehlsp_old(s.app(), which, ukazka(which), zmeny, &s.mainWindow())));
        };
    };
    return {forms::pictures(QStringLiteral("fmprehlsp10"), picture(SpDoplneni::fmprehlsp10, true)),
            forms::pictures(QStringLiteral("fmprehlsp11"), picture(SpDoplneni::fmprehlsp11, true)),
            forms::pictures(QStringLiteral("fmprehlsp21"), picture(SpDoplneni::fmprehlsp21, true)),
            forms::pictures(QStringLiteral("fmprehlsp09"), picture(SpDoplneni::fmprehlsp09, true)),
            forms::pictures(QStringLiteral("fmpvz"), [](forms::ScreenStage& s) -> QWidget* {
                WorkArea* pomm = ukazkaPomm(s.app());
                // Without the sample cursor there is nothing to bind the grid to, so the picture
                // yields null instead of a window.
                return pomm ? forms::showPrepared(s.own(new fmpvz(s.app(), *pomm, &s.mainWindow()))) : nullptr;
            })};
}

}  // namespace dufo::cssz
