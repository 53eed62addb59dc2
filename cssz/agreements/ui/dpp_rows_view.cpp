/*
 * Shows POM_DPP as a grid with the current record's fields below it, and carries those fields to
 * and from a DppRow. A change of the grid's row reads the record and passes it to showRow; row
 * goes the other way and rebuilds a DppRow from the widgets. Neither direction writes to the
 * table: storing is left to the window that owns the view. Texts and formats in showRow and row
 * must match, or a value is lost on the way back.
 */
#include "cssz/agreements/ui/dpp_rows_view.h"

#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dufo::cssz {

// Text boxes start out read-only from display; the number, the income and the two dates are then
// opened if the view is editable.
DppRowsView::DppRowsView(AppState& app, bool editable, QWidget* parent) : QWidget(parent), editable_(editable)
{
    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumHeight(180);

    number_ = display(7);
    prijmeni_ = display(24);
    jmeno_ = display(14);
    rodc_ = display(12);
    cnar_ = display(10);
    pohl_ = display(2);
    narm_ = display(18);
    rpri_ = display(24);
    pojz_ = display(4);
    stat_ = display(3);
    kod_ = display(2);
    income_ = display(13);
    income_->setAlignment(Qt::AlignRight);
    datz_ = new vq_datum(this);
    datk_ = new vq_datum(this);
    number_->setReadOnly(!editable);
    income_->setReadOnly(!editable);
    datz_->setReadOnly(!editable);
    datk_->setReadOnly(!editable);
    cnar_->setReadOnly(true);

    // The order must be that of DppBox, since box and row index boxes_ by its values, and that of
    // the flags array in showRow.
    const QStringList captions = {QStringLiteral("Nástup na DPP s výkazem příjmů"), QStringLiteral("výkaz příjmů"),
                                  QStringLiteral("Skončení DPP s výkazem příjmů"),  QStringLiteral("Oprava"),
                                  QStringLiteral("Storno"),                         QStringLiteral("Příj. po skon. zaměstnání")};
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = new QCheckBox(captions[int(i)], this);
        boxes_[i]->setEnabled(editable);
    }
    zmr_ = new QCheckBox(QStringLiteral("ZMR"), this);
    zmr_->setEnabled(false);

    auto* f = new QGridLayout;
    // Each pair takes two grid columns, label then widget: col 2 uses columns 4 and 5.
    const auto pair = [this, f](int row, int col, const QString& caption, QWidget* w) {
        f->addWidget(new QLabel(caption, this), row, col * 2);
        f->addWidget(w, row, col * 2 + 1, Qt::AlignLeft);
    };
    // The sample text has one digit more than a full date, which together with the extra 40 pixels
    // keeps the date from being cut off.
    for (vq_datum* date : {datz_, datk_})
        date->setMinimumWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    pair(0, 0, QStringLiteral("Číslo:"), number_);
    pair(0, 1, QStringLiteral("Příjmení:"), prijmeni_);
    pair(0, 2, QStringLiteral("Jméno"), jmeno_);
    pair(1, 0, QStringLiteral("Rodné číslo/EČP"), rodc_);
    pair(1, 1, QStringLiteral("Dat. narození:"), cnar_);
    pair(1, 2, QStringLiteral("Pohl."), pohl_);
    pair(2, 0, QStringLiteral("Místo narození:"), narm_);
    pair(2, 1, QStringLiteral("Rodné příjmení:"), rpri_);
    pair(2, 2, QStringLiteral("Kód zp."), pojz_);
    pair(3, 0, QStringLiteral("Stát"), stat_);
    pair(3, 1, QStringLiteral("Kód DPP"), kod_);
    pair(4, 0, QStringLiteral("Dat. nást. do zaměstnání"), datz_);
    pair(4, 1, QStringLiteral("Dat. skon. do zaměstnaní"), datk_);
    f->addWidget(new QLabel(QStringLiteral("Příjmy zůčtované zaměstnavatelem zaměstnanci"), this), 5, 0, 1, 3);
    f->addWidget(income_, 5, 3, Qt::AlignLeft);
    // Column 6 lies after the last one used and takes the spare width, so the fields stay together
    // on the left.
    f->setColumnStretch(6, 1);

    auto* akce = new QGroupBox(QStringLiteral("Akce:"), this);
    auto* a = new QGridLayout(akce);
    // Fills downwards, three to a column: box 4 goes to row 1, column 1. That leaves column 2 for
    // ZMR.
    for (size_t i = 0; i < boxes_.size(); ++i)
        a->addWidget(boxes_[i], int(i % 3), int(i / 3));
    a->addWidget(zmr_, 0, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 1);
    layout->addLayout(f);
    layout->addWidget(akce);
}

// The width is chars times that of an X plus a small margin, so it follows the font.
QLineEdit* DppRowsView::display(int chars)
{
    auto* e = new QLineEdit(this);
    e->setReadOnly(true);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('X')) * chars + 8);
    return e;
}

// Groups the whole part by threes from the decimal point leftwards; row strips the spaces again
// before parsing.
QString DppRowsView::incomeText(const Decimal& amount)
{
    QString t = amount.toString(2);
    // The sign is set aside so that no space lands behind it: -123456.00 gives "-123 456.00", not
    // "- 123 456.00".
    const bool minus = t.startsWith(u'-');
    if (minus)
        t.remove(0, 1);
    // Going left, an insertion does not shift the positions still to come. For 1234567.89 the
    // point is at 7, so spaces go in at 4 and then at 1: "1 234 567.89".
    for (int i = int(t.indexOf(u'.')) - 3; i > 0; i -= 3)
        t.insert(i, u' ');
    return minus ? u'-' + t : t;
}

void DppRowsView::setRows(WorkArea* pom)
{
    grid_->setRecordSource(pom);
    grid_->setColumnCount(10);
    const auto col = [this](int n, const char* field, const QString& caption, int width, int align, const QString& mask = {}) {
        grid_->setColumn(n, {QString::fromLatin1(field), caption, width, align, true, true, mask, {}});
    };
    col(1, "PRAC", QStringLiteral("Číslo"), 50, 1, QStringLiteral("99999"));
    col(2, "PRIJMENI", QStringLiteral("Príjmení"), 140, 0);
    col(3, "JMENO", QStringLiteral("Jmeno"), 100, 0);
    col(4, "CRODC", QStringLiteral("Rod. číslo/EČP"), 100, 0);
    col(5, "CPOJZ", QStringLiteral("Kód zp."), 55, 1, QStringLiteral("9999"));
    col(6, "CSTATP", QStringLiteral("Stát"), 40, 0);
    col(7, "ID_POHLAVI", QStringLiteral("Pohl."), 40, 0);
    col(8, "CDATZ", QStringLiteral("Dat. nástupu"), 85, 0);
    col(9, "CDATK", QStringLiteral("Dat. skončení"), 85, 0);
    col(10, "HRUBA", QStringLiteral("Příjmy zaúč. zaměstnanci"), 150, 1, QStringLiteral("99999999.99"));
    // The handler reads the record pom stands on, not the row number in the signal. At either end
    // of the table the fields keep their content, but rowChanged is still sent.
    if (grid_->selectionModel())
        connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, pom] {
            if (pom && !pom->eof() && !pom->bof())
                showRow(pomDppRow(*pom));
            emit rowChanged();
        });
    grid_->refresh();
    // Fills the fields at once, without waiting for a row change. An empty table leaves them as
    // they were, so a caller that wants them blank calls clear.
    if (pom && pom->recordCount() > 0 && !pom->eof())
        showRow(pomDppRow(*pom));
}

void DppRowsView::refresh()
{
    // The model is reloaded before the grid is redrawn, so that added and deleted records show.
    grid_->gridModel().reload();
    grid_->refresh();
}

// Fields without a widget here, namely obdobi, czmr_dpp, ozn and recno, come back with their
// defaults, so the result is no full copy of the row shown.
DppRow DppRowsView::row() const
{
    DppRow r;
    // Text that is not a number gives 0, which callers can treat as no worker.
    r.prac = number_->text().trimmed().toLongLong();
    r.prijmeni = prijmeni_->text();
    r.jmeno = jmeno_->text();
    r.crodc = rodc_->text();
    // The format must be the one showRow writes; an empty box gives an invalid date.
    r.cnar = QDate::fromString(cnar_->text(), QStringLiteral("dd.MM.yyyy"));
    r.id_pohlavi = pohl_->text();
    r.cnarm = narm_->text();
    r.crpri = rpri_->text();
    r.cpojz = pojz_->text().trimmed().toInt();
    r.cstatp = stat_->text();
    r.cdatz = datz_->date();
    r.cdatk = datk_->date();
    r.ckod_dpp = kod_->text().trimmed().isEmpty() ? QStringLiteral("T") : kod_->text().trimmed();
    // Income that cannot be parsed counts as 0, with no message from here.
    r.hruba = Decimal::parse(QString(income_->text()).remove(u' ')).value_or(Decimal(0));
    r.nv_dpp = boxes_[size_t(DppBox::Nastup)]->isChecked();
    r.v_dpp = boxes_[size_t(DppBox::Vykaz)]->isChecked();
    r.sv_dpp = boxes_[size_t(DppBox::Skonceni)]->isChecked();
    r.o_dpp = boxes_[size_t(DppBox::Oprava)]->isChecked();
    r.s_dpp = boxes_[size_t(DppBox::Storno)]->isChecked();
    r.ps_dpp = boxes_[size_t(DppBox::PoSkonceni)]->isChecked();
    return r;
}

void DppRowsView::showRow(const DppRow& r)
{
    number_->setText(QString::number(r.prac));
    prijmeni_->setText(r.prijmeni);
    jmeno_->setText(r.jmeno);
    rodc_->setText(r.crodc);
    cnar_->setText(r.cnar.isValid() ? r.cnar.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    pohl_->setText(r.id_pohlavi);
    narm_->setText(r.cnarm);
    rpri_->setText(r.crpri);
    pojz_->setText(QString::number(r.cpojz));
    stat_->setText(r.cstatp);
    datz_->setDate(r.cdatz);
    datk_->setDate(r.cdatk);
    kod_->setText(r.ckod_dpp);
    income_->setText(incomeText(r.hruba));
    // Same order as the captions in the constructor and the values of DppBox.
    const bool flags[] = {r.nv_dpp, r.v_dpp, r.sv_dpp, r.o_dpp, r.s_dpp, r.ps_dpp};
    for (size_t i = 0; i < boxes_.size(); ++i) {
        // The manual window runs a check with messages when a box is ticked. Blocking the signal
        // keeps merely showing a row from setting it off.
        const QSignalBlocker block(boxes_[i]);
        boxes_[i]->setChecked(flags[i]);
    }
    zmr_->setChecked(false);
}

void DppRowsView::clear()
{
    // A default row empties the names and dates, unticks the boxes and shows number 0, insurer 0
    // and code T.
    showRow(DppRow{});
}

}  // namespace dufo::cssz
