/*
 * Edits the wage sheet of one employee for one month in a grid. usefiles opens the tables, then
 * Init builds a WageSheet, loads it from ROKDATA and lends it to the grid's model. Typed values go
 * through setData straight into the sheet's rows, while the buttons call the sheet's methods and
 * then refresh, which makes the grid read everything again. The edits stay in the sheet until
 * ulozitZmeny passes it the ROKDATA table to save into.
 */
#include "service/ui/wagesheet/fmedit_mzdy.h"

#include "service/ui/wagesheet/declarations.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "records/prac.h"
#include "settings/year/year_values.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "platform/ui/standard_icons.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace dufo {

using DodF = rec::DOD::F;
using PracF = rec::PRAC::F;

using wagesheet::SheetRow;

namespace {

// The order is a contract: kHeaders, kPlaces and the column widths in the constructor are indexed
// by it, so a new column needs an entry at the same place in each. flags also relies on cOd to
// cCastka standing side by side.
enum Column { cSlm, cSlozka, cTyp, cOd, cDo, cDny, cHod, cProc, cCena, cCastka, cUlozit, cKalk, cSmaz, cCount };

const char* const kHeaders[cCount] = {"SLM", "Složka mzdy", "T", "Dat.OD", "Dat.DO", "Dny", "Hod", "%",
                                      "Kč/j", "Kč celkem", "Uložit", "Spočítat", "Vynulovat"};
// Decimal places by column, used both to show a number and to round a typed one, so the stored
// value is never finer than the one shown.
const int kPlaces[cCount] = {0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 0, 0, 0};

}  // namespace

// Presents the rows of a WageSheet to the grid. The model does not own the sheet, and the sheet's
// own methods change rows without its knowledge, so such a change must be followed by reset.
class WageSheetModel : public QAbstractTableModel {
public:
    explicit WageSheetModel(QObject* parent) : QAbstractTableModel(parent) {}
    // Null until Init has loaded a sheet; the grid then simply has no rows.
    wagesheet::WageSheet* sheet = nullptr;

    // The rows have already changed when this is called. The empty pair makes the view drop what
    // it knows, including the current cell, which is why refresh sets that again.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent means a question about children of a cell, and a flat table has none.
        return parent.isValid() || !sheet ? 0 : int(sheet->rows().size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cCount; }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < cCount)
            return QString::fromUtf8(kHeaders[section]);
        return {};
    }

    // Maps a column to the number field behind it, so that data and setData use the same mapping.
    // The pointer leads into the row itself, and writing through it changes the sheet. nullptr
    // means that the column holds no number, and callers use it as that test.
    Decimal* number(SheetRow& r, int column) const
    {
        switch (column) {
        case cDny: return &r.ddnu;
        case cHod: return &r.dhod;
        case cProc: return &r.dproc;
        case cCena: return &r.dcena;
        case cCastka: return &r.dcastka;
        default: return nullptr;
        }
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!sheet || !index.isValid())
            return {};
        SheetRow& r = sheet->rows()[index.row()];
        const int c = index.column();
        // Display and edit share one text, so the cell editor opens with just what the cell shows.
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            switch (c) {
            case cSlm: return QString::number(r.dslm);
            case cSlozka: return r.slozka;
            case cTyp: return r.typ;
            case cOd: return r.datod.isValid() ? r.datod.toString(QStringLiteral("dd.MM.yyyy")) : QString();
            case cDo: return r.datdo.isValid() ? r.datdo.toString(QStringLiteral("dd.MM.yyyy")) : QString();
            case cKalk: return QStringLiteral("kalk");
            case cSmaz: return QStringLiteral("smaž");
            // The number columns end here. The column cUlozit has no number and gives no text, so
            // its cell shows only the check box.
            default:
                if (const Decimal* d = number(r, c))
                    return d->format(kPlaces[c], false);
                return {};
            }
        }
        if (role == Qt::CheckStateRole && c == cUlozit)
            return r.ulozit ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole && (number(r, c) || c == cSlm))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::TextAlignmentRole && (c == cKalk || c == cSmaz))
            return int(Qt::AlignCenter);
        // Green or red tells whether the row is marked to be saved, in the four columns that carry
        // it. The "kalk" cell has its own colour, green when spoc_ano is set.
        if (role == Qt::BackgroundRole) {
            if (c == cSlm || c == cSlozka || c == cCastka || c == cUlozit)
                return QBrush(r.ulozit ? QColor(212, 255, 212) : QColor(255, 212, 212));
            if (c == cKalk)
                return QBrush(r.spoc_ano ? QColor(128, 255, 128) : QColor(Qt::white));
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Covers the dates, the quantities and the amounts. The "kalk" and "smaž" cells stay
        // plain, since they work as buttons through the grid's clicked signal.
        if (index.column() >= cOd && index.column() <= cCastka)
            f |= Qt::ItemIsEditable;
        if (index.column() == cUlozit)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    // Takes a typed value or a tick into the row. Input that can't be read returns false before
    // anything is assigned, so the old value stays.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!sheet || !index.isValid())
            return false;
        SheetRow& r = sheet->rows()[index.row()];
        const int c = index.column();
        if (role == Qt::CheckStateRole && c == cUlozit) {
            r.ulozit = value.toInt() == Qt::Checked;
            // The whole row is announced, not just the ticked cell, because the background of
            // several columns depends on ulozit.
            emit dataChanged(this->index(index.row(), 0), this->index(index.row(), cCount - 1));  // akt_barvu
            return true;
        }
        if (role != Qt::EditRole)
            return false;
        const QString text = value.toString().trimmed();
        if (c == cOd || c == cDo) {
            // An empty text clears the date on purpose, and the null date then shows as a blank
            // cell. Only a text that is there but is no date is refused.
            const QDate d = text.isEmpty() ? QDate() : QDate::fromString(text, QStringLiteral("d.M.yyyy"));
            if (!text.isEmpty() && !d.isValid())
                return false;
            (c == cOd ? r.datod : r.datdo) = d;
        } else if (Decimal* n = number(r, c)) {
            // Accepts the Czech way of writing numbers: "1 234,56" becomes "1234.56" before
            // parsing. An emptied cell counts as 0.
            QString t = text;
            t.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
            const auto parsed = t.isEmpty() ? std::optional<Decimal>(Decimal(0)) : Decimal::parse(t);
            if (!parsed)
                return false;
            *n = parsed->round(kPlaces[c]);
        } else {
            return false;
        }
        // Only this cell is announced, as nothing else is recalculated here: a changed number of
        // days leaves the amount alone until "kalk" or "přepočítat" is used.
        emit dataChanged(index, index);
        return true;
    }
};

fmedit_mzdy::fmedit_mzdy(forms::Desktop& desktop, QWidget* parent) : frmchild(desktop, parent)
{
    setWindowTitle(QStringLiteral("Úprava mzdového listu pracovníka "));
    cislo_ = new QLabel(this);
    jmeno_ = new QLabel(this);
    obdobi_ = new QLabel(this);
    for (QLabel* l : {cislo_, jmeno_, obdobi_}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(70);
    }
    jmeno_->setMinimumWidth(260);

    model_ = new WageSheetModel(this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    const int widths[cCount] = {40, 200, 24, 80, 80, 55, 60, 55, 80, 90, 50, 66, 76};
    for (int c = 0; c < cCount; ++c)
        grid_->setColumnWidth(c, widths[c]);
    grid_->setMinimumSize(1000, 360);
    // The view makes a cell current on the mouse press, before it emits clicked. spocti and nuluj
    // can therefore take their row from currentRow instead of from the index.
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == cKalk)
            spocti();
        else if (i.column() == cSmaz)
            nuluj();
    });

    slozka_ = new QLineEdit(QStringLiteral("0"), this);
    slozka_->setValidator(new QIntValidator(-10, 999, slozka_));
    slozka_->setMaximumWidth(50);
    dpp_ = new vq_checkbox(QStringLiteral("DPP do 11 499tis.,DPČ do 4499tis. - Sr.D"), this);

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Pracovník:"), this), 0, 0);
    head->addWidget(cislo_, 0, 1);
    head->addWidget(jmeno_, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("Období:"), this), 1, 0);
    head->addWidget(obdobi_, 1, 1);
    head->setColumnStretch(3, 1);
    auto* notes = new QVBoxLayout;
    notes->addWidget(new QLabel(QStringLiteral("Slouží jako pomůcka pro dodatečnou úpravu ve mzdovém listu."), this));
    auto* warn = new QLabel(QStringLiteral("Nejsou kontrolovány výpočty a návaznosti ! ! !"), this);
    warn->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    notes->addWidget(warn);
    head->addLayout(notes, 0, 4, 2, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Složka mzdy:"), this));
    bottom->addWidget(slozka_);
    // The order here is the order of the buttons on screen. Saving has to stay last, because
    // buttons_.last() gets the save icon below.
    const std::pair<const char*, void (fmedit_mzdy::*)()> actions[] = {
        {"přidat položku", &fmedit_mzdy::pridatPolozku}, {"smazat položku", &fmedit_mzdy::smazatPolozku},
        {"aktualizovat", &fmedit_mzdy::aktualizovat},     {"přepočítat", &fmedit_mzdy::prepocitat},
        {"nastav", &fmedit_mzdy::nastav},                 {"uložit změny", &fmedit_mzdy::ulozitZmeny},
    };
    for (const auto& [caption, slot] : actions) {
        auto* b = new vq_commandbutton(QString::fromUtf8(caption), this);
        connect(b, &QPushButton::clicked, this, slot);
        bottom->addWidget(b);
        buttons_ << b;
    }
    buttons_.last()->setIcon(ui::standardIcon(this, QStyle::SP_DialogSaveButton));
    bottom->addWidget(dpp_);
    bottom->addStretch();
    // sheet_ exists only after Init, so a toggle before that has nowhere to go.
    connect(dpp_, &QCheckBox::toggled, this, [this](bool on) {
        if (sheet_)
            sheet_->dpp_ano = on;
    });

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->addLayout(head);
    box->addWidget(grid_, 1);
    box->addLayout(bottom);
}

fmedit_mzdy::~fmedit_mzdy() = default;

// Compares the whole caption as shown, so the text must match exactly; nullptr when no button has
// it.
vq_commandbutton* fmedit_mzdy::button(const QString& caption) const
{
    for (vq_commandbutton* b : buttons_)
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Opens the three tables of wage data exclusively and the component list SLM shared. && stops at
// the first one that fails, and closeAllReported then releases those already opened, so a refused
// editor does not keep others out of them.
bool fmedit_mzdy::usefiles()
{
    const bool ok = openTable(app(), QStringLiteral("PRAC"), {.exclusive = true})
        && openTable(app(), QStringLiteral("OPRAC"), {.exclusive = true})
        && openTable(app(), QStringLiteral("ROKDATA"), {.exclusive = true})
        && openTable(app(), QStringLiteral("SLM"));
    if (!ok) {
        app().vq->closeAllReported(session(), QStringLiteral("FMEDIT_MZDY"));
        app().vq->stop(QStringLiteral("Nepodařilo se otevřít soubory s výhradním přístupem."));
    }
    return ok;
}

// Tries the values of the period's year first, for 202512 those of 202512 / 100 = 2025. If that
// year has no average wage, the first row of DOD supplies it, and without such a row the result is
// 0.
Decimal fmedit_mzdy::averageWage(int period)
{
    if (const auto y = yearValues(period / 100); y && y->prum_mzda)
        return *y->prum_mzda;
    if (openTable(app(), QStringLiteral("DOD")))
        if (WorkArea* dod = session().area(QStringLiteral("DOD")); dod && dod->goTop() && !dod->eof())
            return rec::get(*dod, DodF::prum_mzda);
    return 0;
}

// Expects the employee's number and the period as YYYYMM, in this order. A false result comes from
// a table that is not open or a sheet that did not load; in both cases the model still has no
// sheet.
bool fmedit_mzdy::Init(const QList<Value>& params)
{
    const qint64 cislo = params.value(0).number().toInt64();
    const int period = params.value(1).number().toInt();
    WorkArea* slm = session().area(QStringLiteral("SLM"));
    WorkArea* rok = session().area(QStringLiteral("ROKDATA"));
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!slm || !rok || !prac)
        return false;
    sheet_ = std::make_unique<wagesheet::WageSheet>(cislo, period, averageWage(period),
                                                    wagesheet::readComponents(slm->table()));
    if (!sheet_->load(rok->table()))
        return false;

    QString name = QStringLiteral("???");
    Table& pt = prac->table();
    const int ccis = pt.fieldIndex(PracF::ccis), cpri = pt.fieldIndex(PracF::cpri), cjme = pt.fieldIndex(PracF::cjme);
    if (ccis >= 0)
        pt.scan(1, 0, [&](std::uint32_t, QByteArrayView view) {
            const QByteArray r(view.data(), view.size());
            if (!r.startsWith('*') && pt.value(r, ccis).value_or(Value()).number() == Decimal(cislo)) {
                name = pt.value(r, cpri).value_or(Value()).text().trimmed() + QLatin1Char(' ')
                    + pt.value(r, cjme).value_or(Value()).text().trimmed();
                return false;
            }
            return true;
        });
    cislo_->setText(QString::number(cislo).rightJustified(5, QLatin1Char(' ')));
    jmeno_->setText(name);
    // Splits YYYYMM with zero padding, so 202503 gives 2025 and 3 and shows as "2025/03".
    obdobi_->setText(QStringLiteral("%1/%2").arg(period / 100, 4, 10, QLatin1Char('0')).arg(period % 100, 2, 10, QLatin1Char('0')));
    // The model borrows the pointer while sheet_ stays the owner. It must be set before refresh,
    // which already counts the rows through it.
    model_->sheet = sheet_.get();
    refresh(true);
    return true;
}

// Makes the grid read the sheet again and picks a current row. toFirst is for steps that work on
// the whole sheet; otherwise the user stays near the row just edited.
void fmedit_mzdy::refresh(bool toFirst)
{
    // Read before the reset, which clears the current cell. If row 4, the last of five, was
    // deleted, four rows remain and min(4, 3) selects row 3. With no current row, -1 is raised to
    // 0 below, and an empty sheet selects nothing.
    const int row = currentRow();
    model_->reset();
    const int target = toFirst ? 0 : std::min(row, model_->rowCount() - 1);
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(std::max(0, target), cSlm));
    grid_->setFocus();
}

int fmedit_mzdy::currentRow() const
{
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Calculates the current row through the sheet. A false result means that the sheet gives no value
// for it, so the user is asked to type one and the grid is left as it is.
void fmedit_mzdy::spocti()
{
    if (!sheet_->spocti(currentRow())) {
        app().vq->stop(QStringLiteral("Tuto hodnotu zadejte ručně."));
        return;
    }
    refresh(false);
}

void fmedit_mzdy::nuluj()
{
    sheet_->nuluj(currentRow(), false);
    refresh(false);
}

// An empty box counts as component 0. pridej_slm returns the index of the row, which is selected
// directly; refresh would go back to the row that was current before.
void fmedit_mzdy::pridatPolozku()
{
    const int n = slozka_->text().trimmed().toInt();
    const int i = sheet_->pridej_slm(n, false);
    model_->reset();
    grid_->setCurrentIndex(model_->index(i, cSlm));
    grid_->setFocus();
}

void fmedit_mzdy::smazatPolozku()
{
    if (currentRow() < 0)
        return;
    // The sheet may refuse to delete a row; the user is told and the selection stays.
    if (!sheet_->smaz(currentRow())) {
        app().vq->stop(QStringLiteral("Nelze smazat."));
        return;
    }
    refresh(false);
}

void fmedit_mzdy::aktualizovat()
{
    // The components were read when the editor opened, so they are read again here to bring in
    // later changes of SLM. If SLM is not open, the sheet goes on with those it has.
    if (WorkArea* slm = session().area(QStringLiteral("SLM")))
        sheet_->setComponents(wagesheet::readComponents(slm->table()));
    sheet_->aktualizuj();
    refresh(true);
}

void fmedit_mzdy::prepocitat()
{
    sheet_->prepocitej();
    refresh(true);
}

void fmedit_mzdy::nastav()
{
    sheet_->nastav();
    refresh(true);
}

// Passes the sheet the ROKDATA table to save into. uloz gets the table and not the work area, so
// the work area is refreshed afterwards to agree with it.
void fmedit_mzdy::ulozitZmeny()
{
    if (WorkArea* rok = session().area(QStringLiteral("ROKDATA"))) {
        sheet_->uloz(app(), rok->table());
        rok->refresh();
    }
    refresh(false);
}

namespace {

// The editor of the first demo employee in the month before the company's period.
QWidget* wageSheetScreen(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    // Used when PRAC can't be opened or is empty.
    qint64 ccis = 1;
    if (openTable(app, QStringLiteral("PRAC"))) {
        WorkArea* prac = app.vq->session().area(QStringLiteral("PRAC"));
        if (prac->goTop() && !prac->eof())
            ccis = prac->value(u"CCIS").value_or(Value()).number().toInt64();
        // PRAC has to be closed again before the editor opens, because usefiles asks for it
        // exclusively.
        if (!app.vq->closeReported(app.vq->session(), QStringLiteral("PRAC"), QStringLiteral("SCREENS")))
            return nullptr;
    }
    const Period period = app.obdobi.previous();
    // the editor holds these exclusively; the stage's own session lets them go
    for (const char* t : {"PRAC", "OPRAC", "ROKDATA"})
        if (!app.vq->closeReported(app.vq->session(), QString::fromLatin1(t), QStringLiteral("SCREENS")))
            return nullptr;
    auto* w = forms::openOnStage<fmedit_mzdy>(s, {Value(Decimal(ccis)), Value(Decimal(period.toInt()))});
    if (!w)
        return nullptr;
    w->setCaption(
        QStringLiteral("Úprava mzdového listu pracovníka %1 za období %2").arg(ccis).arg(period.format()));
    // A sheet without rows gets one with component 100 and an amount, so the picture does not show
    // an empty grid. pridej_slm returns the index of the new row, which is then filled in place.
    if (w->sheet()->pocet_pol() == 0)
        w->sheet()->rows()[w->sheet()->pridej_slm(100, true)].dcastka = 25333;
    // Also refreshes the grid, which does not yet know of a row added directly to the sheet.
    w->prepocitat();
    return forms::onMainWindow(s, w, 10, 10);
}

}  // namespace

forms::WindowDeclaration fmedit_mzdyWindow()
{
    // The same code that uprava of FMADMIN passes to frm_reg to open this editor, so the two must
    // agree.
    const QString code = QStringLiteral("FMEDIT_MZDY");
    return forms::registryWindow<fmedit_mzdy>({code, QStringLiteral("Úprava mzdového listu pracovníka "),
                                               forms::TitleRule::EmployeePeriod, forms::PassedOn::Both, {},
                                               Sprava::EditorMzdovehoListu},
                                              {{code, wageSheetScreen}});
}

forms::WindowDeclarations wageSheetWindows()
{
    return {fmedit_mzdyWindow()};
}

}  // namespace dufo
