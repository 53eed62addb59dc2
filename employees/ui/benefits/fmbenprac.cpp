/*
 * Edits one benefit drawing in a dialog and checks it against what remains of the employee's
 * limit. Init fills the controls from the caller's record, dateLeft keeps the remaining limit in
 * step with the year of the date, and save copies the controls back and has them checked. The
 * record and the result flag are references into the caller, so both must outlive the dialog. The
 * caller has to look at the flag, because a changed date reaches the record even when the dialog
 * is then cancelled.
 */
#include "employees/ui/benefits/fmbenprac.h"

#include "employees/benefits/benefity.h"
#include "employees/benefits/scan.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace dufo::employees {

using benefits::DrawingField;

// Init puts this text in the amount box and takeControls reads it back, so parseAmount has to
// accept whatever it produces.
QString amountText(const Decimal& d) { return d.format(2, false); }

// Empty text counts as zero, while text that is no number gives an empty optional. " 1.234,50 " is
// trimmed to "1.234,50", loses its point to become "1234,50" and is parsed as "1234.50".
std::optional<Decimal> parseAmount(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        return Decimal(0);
    // A comma marks the points as thousands separators. Without one a point stays the decimal
    // separator, so "1234.5" is parsed as it stands.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    auto d = Decimal::parse(t);
    if (d)
        d = d->round(2);
    return d;
}

fmbenprac::fmbenprac(AppState& app, benefits::Drawing& loZaznam, bool& llUlozeni, QWidget* parent)
    : frmmodal(app, parent), zaznam_(loZaznam), ulozeno_(llUlozeni)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    datum_ = new vq_datum(this);
    benefit_ = new vq_combobox(this);
    castka_ = new vq_tbox(this);
    castka_->setAlignment(Qt::AlignRight);
    castka_->setMaxLength(14);
    doklad_ = new vq_tbox(this);
    doklad_->setMaxLength(20);
    zbyva_ = new QLabel(this);
    ulozeni_ = new dochaz::cmdbutton(QStringLiteral(" Uložení"), QStyle::SP_DialogSaveButton, this);
    konec_ = new dochaz::cmdbutton(QStringLiteral(" Konec bez uložení"), QStyle::SP_DialogCancelButton, this);

    // The sample text has 14 characters, the same as the maximum length of the amount box; keep
    // the two in step.
    const int digits = fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 24;
    datum_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    castka_->setMinimumWidth(digits);
    doklad_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 14);
    benefit_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Datum"), this), 0, 0);
    grid->addWidget(datum_, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Benefit"), this), 1, 0);
    grid->addWidget(benefit_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Částka"), this), 2, 0);
    auto* amount = new QHBoxLayout;
    amount->addWidget(castka_);
    amount->addWidget(new QLabel(QStringLiteral("Kč"), this));
    amount->addStretch(1);
    grid->addLayout(amount, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Doklad"), this), 3, 0);
    grid->addWidget(doklad_, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ulozeni_);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(zbyva_);
    layout->addLayout(buttons);

    connect(ulozeni_, &QAbstractButton::clicked, this, &fmbenprac::save);
    connect(konec_, &QAbstractButton::clicked, this, [this] {
        ulozeno_ = false;
        reject();
    });
    // One change of date may arrive through both signals. That does no harm, as dateLeft skips the
    // calculation when the year is the same.
    connect(datum_, &vq_datum::editingFinished, this, &fmbenprac::dateLeft);
    connect(datum_, &vq_datum::dateChanged, this, &fmbenprac::dateLeft);
}

bool fmbenprac::Init(const QList<Value>&)
{
    // Cleared first, so that leaving the dialog by a way other than a successful save reports
    // false.
    ulozeno_ = false;
    setWindowTitle(zaznam_.id.trimmed().isEmpty() ? QStringLiteral("Nový benefit") : QStringLiteral("Editace benefitu"));

    // kinds not retired with a description, by description
    QList<QPair<QString, QString>> kinds;
    if (WorkArea* k = session().area(QStringLiteral("BENEFITY"))) {
        KeepSelection keep(session());
        eachRow(*k, [&](WorkArea& row) {
            const QString popis = benefits::txt(row, "POPIS").trimmed();
            if (!benefits::cell(row, "VYRAZENO").logical() && !popis.isEmpty())
                kinds.push_back({popis, benefits::txt(row, "ID").trimmed()});
        });
    }
    // The session's own comparison decides the order, and the stable sort keeps kinds with equal
    // descriptions in the order they were read.
    std::stable_sort(kinds.begin(), kinds.end(), [this](const auto& a, const auto& b) {
        return session().compareText(a.first, b.first, true) < 0;
    });
    benefit_->clear();
    // The blank entry takes index 0, so an index above 0 means a chosen kind; takeControls relies
    // on this.
    benefit_->addItem(QString(), QString());
    for (const auto& [popis, id] : kinds)
        benefit_->addItem(popis, id);
    // A kind missing from the list, such as a retired one, is not found (-1) and the blank entry
    // is selected.
    const int at = benefit_->findData(zaznam_.idBen.trimmed());
    benefit_->setCurrentIndex(at < 0 ? 0 : at);

    datum_->setDate(zaznam_.datum);
    castka_->setText(amountText(zaznam_.castka));
    doklad_->setText(zaznam_.doklad.trimmed());
    computeLimit();
    datum_->setFocus();
    return true;
}

// An invalid date counts as year 0. For an edited drawing of 1500, with a limit of 10000 and 7500
// drawn in total, 4000 remains and not 2500, because the drawing's own id is passed along.
void fmbenprac::computeLimit()
{
    year_ = zaznam_.datum.isValid() ? zaznam_.datum.year() : 0;
    // the drawing under edit is stored already: its own amount is not drawn against itself
    remaining_ = benefits::remainingLimit(session(), zaznam_.cisp, year_, zaznam_.id);
    computed_ = true;
    zbyva_->setText(benefits::remainingText(remaining_));
}

void fmbenprac::dateLeft()
{
    zaznam_.datum = datum_->date();
    const int year = zaznam_.datum.isValid() ? zaznam_.datum.year() : 0;
    // Moving from May to June 2024 keeps the stored figure, while moving to 2025 fetches a new
    // one. Year 0 is calculated afresh on each call.
    if (!computed_ || year != year_ || year == 0)
        computeLimit();
}

void fmbenprac::takeControls()
{
    zaznam_.datum = datum_->date();
    zaznam_.idBen = benefit_->currentData().toString();
    zaznam_.popis = benefit_->currentIndex() > 0 ? benefit_->currentText() : zaznam_.popis;
    // Unreadable text becomes zero here, and checkDrawing then judges that zero.
    zaznam_.castka = parseAmount(castka_->text()).value_or(Decimal(0));
    zaznam_.doklad = doklad_->text();
}

void fmbenprac::save()
{
    // The limit must belong to the date now in the box before checkDrawing compares against
    // remaining_; the button may be pressed before the date box has reported its change.
    dateLeft();
    takeControls();
    const auto problem = benefits::checkDrawing(zaznam_, remaining_);
    if (problem) {
        app().vq->zprava({problem->text, QStringLiteral("Upozornění ..."), ui::Icon::Exclamation,
                          ui::Buttons::Ok, ui::Answer::Ok});
        // A problem in a field other than Datum or Castka sends the focus to the doklad box.
        QWidget* focus = problem->field == DrawingField::Datum    ? static_cast<QWidget*>(datum_)
                         : problem->field == DrawingField::Castka ? static_cast<QWidget*>(castka_)
                                                                  : static_cast<QWidget*>(doklad_);
        focus->setFocus();
        return;
    }
    // Set before accept, because the caller reads the flag once the dialog has ended.
    ulozeno_ = true;
    accept();
}

}  // namespace dufo::employees
