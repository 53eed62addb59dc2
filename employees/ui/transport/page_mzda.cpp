/*
 * Shows an employee's basic wage settings and vehicle assignment on a card page and takes the
 * edits back. load copies the PRAC row into the controls, and beforeSave puts the wage values back
 * into that row. The vehicle takes a separate path: beforeSave leaves it out, and a click on the
 * write button hands it to transport::zapsat. Component numbers, typed or picked, pass through
 * componentChosen, which looks them up in SLM of the same data session. The vehicle list that load
 * fetches also decides, in activated, whether the vehicle controls can be used.
 */
#include "employees/ui/transport/page_mzda.h"

#include "platform/table/engine/session.h"
#include "forms/frm_admin.h"
#include "forms/ui/pickers/fmvyber.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::employees {

using PracF = rec::PRAC::F;

namespace {

// Each pair is a UTF-8 caption and the code kept in DOCH_TYPM. load falls back to index 0 for a
// code not listed here, so "Nestanoveno" has to stay first.
const char* const kTypes[][2] = {{"Nestanoveno", " "}, {"Hodinová", "H"}, {"Měsíční", "M"}, {"Denní", "D"}};

// A component box: Enter or leaving looks the number up, a double click opens the picker.
class ComponentBox : public vq_tbox {
public:
    // Both callbacks are called without a check, and an empty std::function throws when called, so
    // each must be set.
    ComponentBox(std::function<void()> picked, std::function<void()> left, QWidget* parent)
        : vq_tbox(parent), picked_(std::move(picked)), left_(std::move(left))
    {
        setMaxLength(3);
        setInputMask(QString());
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { picked_(); }
    void focusOutEvent(QFocusEvent* e) override
    {
        // The base class finishes its own focus handling before left_ reads the text. Qt also
        // sends this event when another window takes the focus, so the lookup can run although the
        // user has not moved to another box.
        vq_tbox::focusOutEvent(e);
        left_();
    }

private:
    std::function<void()> picked_, left_;
};

// A null area or a field that cannot be read becomes a default Value, so load needs no check for
// each field.
Value field(WorkArea* a, const char* name)
{
    return a ? a->value(QString::fromLatin1(name)).value_or(Value()) : Value();
}

QString numberText(const Value& v, int places)
{
    return v.number().toString(places);
}

// Accepts a decimal comma: "1234,50" is parsed as 1234.50. Text that does not parse counts as 0,
// and beforeSave then stores 0.
Decimal numberOf(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::parse(t).value_or(Decimal(0));
}

// The name and kind of component `number` in SLM; the area's row is kept.
std::pair<QString, QString> component(DataSession& s, int number)
{
    WorkArea* slm = s.area(QStringLiteral("SLM"));
    if (!slm)
        return {};
    // The scan moves the record pointer of an area shared through the session, so the current row
    // is remembered first.
    const qint64 at = slm->recno();
    std::pair<QString, QString> out;
    // The first undeleted row with the number wins; a row whose deletion mark cannot be read
    // counts as undeleted. Without a match both strings stay empty.
    for (slm->goTop(); !slm->eof(); slm->skip(1))
        if (!slm->isDeleted().value_or(false) && field(slm, "LCIS").number().toInt() == number) {
            out = {field(slm, "LNAZ").text().trimmed(), field(slm, "LTYP").text().trimmed().toUpper()};
            break;
        }
    // A remembered position outside the existing records, such as end of file, is not a row that
    // go could return to.
    if (at >= 1 && at <= slm->recordCount())
        slm->go(at);
    return out;
}

}  // namespace

page_mzda::page_mzda(CardContext& context, QWidget* parent) : CardPage(context, parent)
{
    typ_ = new vq_combobox(this);
    for (const auto& t : kTypes)
        typ_->addItem(QString::fromUtf8(t[0]), QString::fromLatin1(t[1]).trimmed());
    castka_ = new vq_tbox(this);
    castka_->setMaxLength(9);
    castka_->setAlignment(Qt::AlignRight);
    // The lambdas read slm_ when they run, not here, so they see the finished box. The flag tells
    // the shared handlers which of the two boxes and labels to use.
    slm_ = new ComponentBox([this] { pickComponent(true); }, [this] { componentChosen(true, slm_->text().toInt()); }, this);
    slmp_ = new ComponentBox([this] { pickComponent(false); }, [this] { componentChosen(false, slmp_->text().toInt()); }, this);
    slmNazev_ = new QLabel(this);
    slmpNazev_ = new QLabel(this);
    for (QLabel* l : {slmNazev_, slmpNazev_}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);
    }
    neimport_ = new vq_checkbox(QStringLiteral("Neimportovat z programu docházka"), this);
    pohyblivy_ = new vq_tbox(this);
    pohyblivy_->setMaxLength(5);
    vozidlo_ = new vq_combobox(this);
    vozidlo_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18);
    datum_ = new vq_datum(this);
    zapsat_ = new vq_commandbutton(QStringLiteral(" zapsat"), this);

    const int narrow = fontMetrics().horizontalAdvance(QStringLiteral("0000000,00")) + 20;
    castka_->setFixedWidth(narrow);
    slm_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    slmp_->setFixedWidth(slm_->width());
    pohyblivy_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    datum_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);

    auto* g = new QGridLayout;
    auto bold = [this](const QString& t) {
        auto* l = new QLabel(t, this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    // r moves on only with the last widget of a grid row, so after the last r++ it names a row
    // still empty.
    int r = 0;
    g->addWidget(bold(QStringLiteral("Nastavení základní mzdy:")), r++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Typ MZDY:"), this), r, 0);
    g->addWidget(typ_, r++, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Hodinová / měsíční mzda:"), this), r, 0);
    g->addWidget(castka_, r++, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Složka mzdy - do fondu:"), this), r, 0);
    g->addWidget(slm_, r, 1);
    g->addWidget(slmNazev_, r++, 2);
    g->addWidget(new QLabel(QStringLiteral("Složka mzdy - nad fond:"), this), r, 0);
    g->addWidget(slmp_, r, 1);
    g->addWidget(slmpNazev_, r++, 2);
    g->addWidget(neimport_, r++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Pohyblivá složka mzdy 0 - "), this), r, 0);
    g->addWidget(pohyblivy_, r++, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(bold(QStringLiteral("Nastavení dopravy:")), r++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Výběr přiděleného vozidla:"), this), r, 0);
    g->addWidget(vozidlo_, r++, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Přiděleno od data:"), this), r, 0);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(datum_);
    dateRow->addWidget(zapsat_);
    dateRow->addStretch(1);
    g->addLayout(dateRow, r++, 1, 1, 2);
    g->setColumnStretch(3, 1);
    // The empty row and column take up the spare space, which keeps the controls together at the
    // top left.
    g->setRowStretch(r, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);

    connect(zapsat_, &QPushButton::clicked, this, &page_mzda::write);
}

WorkArea* page_mzda::prac() const
{
    WorkArea* p = ctx().session.area(QStringLiteral("PRAC"));
    return p;
}

void page_mzda::load()
{
    WorkArea* p = prac();
    const QString t = field(p, "DOCH_TYPM").text().trimmed().toUpper();
    // An unlisted code, say "X", gives -1 and selects the first entry; a later beforeSave then
    // stores that entry's code.
    const int at = typ_->findData(t);
    typ_->setCurrentIndex(at < 0 ? 0 : at);
    castka_->setText(field(p, "DOCH_CAST").number().format(2, false));
    slm_->setText(numberText(field(p, "DOCH_SLM"), 0));
    slmp_->setText(numberText(field(p, "DOCH_SLMP"), 0));
    // Only the name is taken here. Going through componentChosen would let the component's kind
    // replace the wage type just loaded from DOCH_TYPM.
    slmNazev_->setText(component(ctx().session, slm_->text().toInt()).first);
    slmpNazev_->setText(component(ctx().session, slmp_->text().toInt()).first);
    // DOCH_NEIMP may be absent from the table, so both loading and saving look for the field
    // first.
    if (p && p->fieldIndex(PracF::doch_neimp) >= 0)
        neimport_->setChecked(field(p, "DOCH_NEIMP").logical());
    pohyblivy_->setText(numberText(field(p, "POHSL_DO"), 0));

    // the vehicles of the transport program, once
    vehicles_ = transport::loadVehicles(ctx().app, transport::transportFolder(ctx().app));
    vozidlo_->clear();
    for (const transport::Vehicle& v : vehicles_.items)
        vozidlo_->addItem(v.text, v.id);
    qint64 chosen = 0;
    QDate date = QDate::currentDate();
    if (vehicles_.available) {
        chosen = field(p, "D_ID_VOZ").number().toInt64();
        const Period obdobi = ctx().app.obdobi;
        // An assigned vehicle shows its own date, otherwise the first day of the current period:
        // period 3/2024 gives 1 March 2024. A month below 1 is raised to 1, because QDate has no
        // month 0.
        date = chosen != 0 ? field(p, "D_DAT").date() : QDate(obdobi.year(), std::max(1, obdobi.month()), 1);
    }
    // An id that is not in the list also selects the first entry.
    const int v = vozidlo_->findData(chosen);
    vozidlo_->setCurrentIndex(v < 0 ? 0 : v);
    datum_->setDate(date);
    // Must follow loadVehicles, since it reads vehicles_.available.
    activated();
}

void page_mzda::activated()
{
    for (QWidget* w : {static_cast<QWidget*>(vozidlo_), static_cast<QWidget*>(datum_), static_cast<QWidget*>(zapsat_)})
        w->setEnabled(vehicles_.available);
}

void page_mzda::beforeSave()
{
    WorkArea* p = prac();
    if (!p)
        return;
    replaceIfChanged(*p, u"DOCH_TYPM", Value(typ_->currentData().toString()));
    replaceIfChanged(*p, u"DOCH_CAST", Value(numberOf(castka_->text()).round(2)));
    // toInt yields 0 for empty or non-numeric text, so a cleared box is stored as 0, here and in
    // the two number fields below.
    replaceIfChanged(*p, u"DOCH_SLM", Value(Decimal(slm_->text().toInt())));
    replaceIfChanged(*p, u"DOCH_SLMP", Value(Decimal(slmp_->text().toInt())));
    replaceIfChanged(*p, u"POHSL_DO", Value(Decimal(pohyblivy_->text().toInt())));
    if (p->fieldIndex(PracF::doch_neimp) >= 0)
        replaceIfChanged(*p, u"DOCH_NEIMP", Value(neimport_->isChecked()));
}

// Runs each time a component box loses focus, even with the number unchanged, so a fund component
// of kind H, M or D sets the wage type again. An unknown number clears the label and leaves the
// type alone.
void page_mzda::componentChosen(bool fund, int number)
{
    const auto [name, kind] = component(ctx().session, number);
    (fund ? slmNazev_ : slmpNazev_)->setText(name);
    if (fund && (kind == QLatin1String("H") || kind == QLatin1String("M") || kind == QLatin1String("D"))) {
        const int at = typ_->findData(kind);
        if (at >= 0)
            typ_->setCurrentIndex(at);
    }
}

void page_mzda::pickComponent(bool fund)
{
    vq_tbox* box = fund ? slm_ : slmp_;
    if (forms::frm_admin* fa = ctx().app.frm_app)
        fa->aParam = {Value(QStringLiteral("100-199"))};
    // The parameter and the session id are shared application state, so both are set before the
    // picker is called.
    ctx().app.shared_datasession = ctx().session.id();
    if (!pickers::fmvyber(ctx().app, box->text().toInt()))
        return;
    // The choice is read from the current row of SLM, so the picker has to leave this session's
    // area on the chosen record.
    WorkArea* slm = ctx().session.area(QStringLiteral("SLM"));
    if (!slm)
        return;
    const int number = field(slm, "LCIS").number().toInt();
    box->setText(QString::number(number));
    // setText causes no focus change, so the name and type are updated explicitly.
    componentChosen(fund, number);
}

void page_mzda::write()
{
    WorkArea* p = prac();
    if (!p)
        return;
    // With no vehicle selected, currentData is invalid and the id passed is 0.
    transport::zapsat(ctx().app, *p, ctx().employee, vozidlo_->currentData().toLongLong(), datum_->date());
}

CardPage* makeMzdaPage(CardContext& context, QWidget* parent) { return new page_mzda(context, parent); }

}  // namespace dufo::employees
