/*
 * Lets the user put together report rows by hand, store them in POM_DPP, and print or send them.
 * Init creates an empty POM_DPP; a worker number fills the fields from the employee tables,
 * ticking an action checks it against the period, and uloz stores the fields as a record. Printing
 * and sending read POM_DPP, so edits in the fields that were not stored are left out. The tables
 * opened in usefiles must be there before the other steps, which find them by name in the session.
 */
#include "cssz/agreements/ui/fmosdpp.h"

#include "cssz/agreements/t0soupdpp.h"
#include "cssz/agreements/ui/dpp_rows_view.h"
#include "cssz/agreements/ui/fmvypr_dpp.h"
#include "cssz/agreements/ui/sample_rows.h"
#include "cssz/agreements/vpdpp.h"
#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/controls/input_rules.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

// The lowest period accepted; the range, the refusal of typed text and the starting value all rest
// on it.
constexpr int kFirst = 202407;

void info(AppState& app, const QString& text)
{
    app.vq->zprava({text, app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

// A double click on the number box opens the picker.
class DoubleClick : public QObject {
public:
    DoubleClick(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            action_();
            // Returning true stops the event here, so the line edit does not also select the text
            // under the mouse.
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> action_;
};

}  // namespace

DppObdobi::DppObdobi(QWidget* parent) : obdobi(parent)
{
    setRange(kFirst, 210012);
}

// Steps as a period and not as a plain number: one up from 202412 is 202501, not 202413. The clamp
// holds the ends, so one down from 202407 stays 202407.
void DppObdobi::stepBy(int steps)
{
    const int p = Period(value()).addMonths(steps).toInt();
    setValue(std::clamp(p, minimum(), maximum()));
}

// Qt calls this when editing ends on text the box does not accept. A readable period before the
// first one, such as 202401, calls refused; other text is replaced without a message. Either way
// the box goes back to its current value.
void DppObdobi::fixup(QString& input) const
{
    const int p = controls::periodFromText(input);
    if (p >= 0 && p < kFirst && refused)
        refused();
    input = textFromValue(value());
}

fmosdpp::fmosdpp(forms::Desktop& desktop) : frmparent(desktop)
{
    setWindowTitle(QStringLiteral("Oprav, storno výkaz příjmů DPP"));
    forms::onEscape(*this, [this] { release_form(); });
    rows_ = new DppRowsView(app(), true, this);
    obd_ = new DppObdobi(this);
    obd_->refused = [this] { info(app(), QStringLiteral("Období až od 202407")); };
    uloz_ = new QPushButton(QStringLiteral("Uložení zázn."), this);
    uloz_->setToolTip(QStringLiteral("Uložení záznamu do přehedu"));
    vymaz_ = new QPushButton(QStringLiteral("Vymaz zázn."), this);
    vymaz_->setToolTip(QStringLiteral("Vymaže záznam z přehledu"));
    tisk_ = new QPushButton(QStringLiteral(" Tisk"), this);
    odeslani_ = new QPushButton(QStringLiteral("Odeslání"), this);
    odeslani_->setToolTip(QStringLiteral("Vytvoření souboru XML"));
    konec_ = new QPushButton(QStringLiteral(" Konec"), this);
    // Without auto-default, Enter typed in a field does not press one of these buttons.
    for (QPushButton* b : {uloz_, vymaz_, tisk_, odeslani_, konec_})
        b->setAutoDefault(false);
    connect(uloz_, &QPushButton::clicked, this, &fmosdpp::uloz);
    connect(vymaz_, &QPushButton::clicked, this, &fmosdpp::vymaz);
    connect(tisk_, &QPushButton::clicked, this, &fmosdpp::tisk);
    connect(odeslani_, &QPushButton::clicked, this, &fmosdpp::odeslani);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
    // Fires on Enter and on leaving the box, so a typed number is looked up without a button; a
    // double click asks for the picker directly.
    connect(rows_->numberBox(), &QLineEdit::editingFinished, this, [this] { pracovnik(false); });
    // The filter has the window as its parent and is deleted with it.
    rows_->numberBox()->installEventFilter(new DoubleClick(this, [this] { pracovnik(true); }));
    for (DppBox b : {DppBox::Nastup, DppBox::Vykaz, DppBox::Skonceni, DppBox::Oprava, DppBox::Storno, DppBox::PoSkonceni})
        connect(rows_->box(b), &QCheckBox::toggled, this, [this, b](bool on) {
            // Only ticking is checked; clearing a box needs no check and has no effect on the
            // other fields.
            if (on)
                akce(b);
        });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Pro období:"), this));
    top->addWidget(obd_);
    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(uloz_);
    buttons->addWidget(vymaz_);
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    buttons->addWidget(odeslani_);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rows_, 1);
    layout->addLayout(buttons);
    resize(980, 600);
}

// Stops at the first table that cannot be opened and reports failure.
bool fmosdpp::usefiles()
{
    for (const char* t : {"ROKDATA", "POJ", "PRAC_CSSZ", "DOD", "PRAC"})
        if (!openTable(app(), QString::fromLatin1(t)))
            return false;
    return true;
}

bool fmosdpp::Init(const QList<Value>&)
{
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    const int open = dod ? int(dod->value(u"DOBDZ").value_or(Value()).integer()) : 0;
    // Starts at the company's open period but not below the first one: 202503 stays, while 202405,
    // or 0 when DOD is missing, becomes 202407.
    obd_->setValue(std::max(open, kFirst));
    WorkArea* pom = vytvor_pom_dpp(session(), {});
    if (!pom)
        return false;
    rows_->setRows(pom);
    // The new table has no rows, so setRows fills in nothing; this puts the fields in their blank
    // state.
    rows_->clear();
    return true;
}

int fmosdpp::obdobi() const { return obd_->value(); }

// A typed number that je_dohodar accepts is taken as it is; otherwise the picker opens with that
// number.
void fmosdpp::pracovnik(bool picker)
{
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!prac)
        return;
    const qint64 typed = rows_->numberBox()->text().trimmed().toLongLong();
    if (picker || !je_dohodar(*prac, typed)) {
        // Leaving the box empty or at 0 must not force the picker open; a double click still opens
        // it.
        if (!picker && typed == 0)
            return;
        const qint64 chosen = vyber_dohodare(app(), session().id(), typed, QStringLiteral("PRAC"), this);
        // No choice (0) or a number that fails the check leaves the fields as they were.
        if (chosen == 0 || !je_dohodar(*prac, chosen))
            return;
    }
    // The chosen number is not passed on: the worker comes from the record PRAC stands on, so
    // nothing may move PRAC before this call.
    takeWorker();
}

// Expects PRAC to be open, which pracovnik has checked. It starts from the present fields, so
// whatever nacti_pracovnika does not set is kept.
void fmosdpp::takeWorker()
{
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    DppRow r = rows_->row();
    nacti_pracovnika(r, *prac, session().area(QStringLiteral("PRAC_CSSZ")), session().area(QStringLiteral("POJ")));
    rows_->showRow(r);
}

void fmosdpp::akce(DppBox box)
{
    const Period p(obdobi());
    // Read after the box changed, so the row already carries the new tick along with the dates and
    // income typed so far.
    DppRow r = rows_->row();
    const BoxCheck c = kontrola_akce(box, r, p.firstDay(), p.lastDay());
    for (const QString& m : c.messages)
        info(app(), m);
    // For a cancellation the income is written back from the row the check worked on; the other
    // fields are not touched.
    if (box == DppBox::Storno)
        rows_->incomeBox()->setText(DppRowsView::incomeText(r.hruba));
    // A refused tick is taken back after its messages were shown, with signals blocked so that the
    // reset stays silent.
    if (c.untick) {
        const QSignalBlocker block(rows_->box(box));
        rows_->box(box)->setChecked(false);
    }
}

void fmosdpp::uloz()
{
    WorkArea* pom = session().area(QStringLiteral("POM_DPP"));
    if (!pom)
        return;
    // The text returned by uloz_radek decides what follows: an empty one ends the call, any other
    // is shown and the grid reloaded.
    const QString message = uloz_radek(*pom, rows_->row());
    if (message.isEmpty())
        return;
    info(app(), message);
    rows_->refresh();
}

void fmosdpp::vymaz()
{
    WorkArea* pom = session().area(QStringLiteral("POM_DPP"));
    // A record whose deleted state cannot be read counts as deleted, so it is left alone.
    if (!pom || pom->eof() || pom->bof() || pom->isDeleted().value_or(true))
        return;
    // The name comes from the record and not from the fields, which may already hold another
    // worker; the question thus names the row that will go.
    const DppRow r = pomDppRow(*pom);
    const ui::Answer a = app().vq->zprava({QStringLiteral("Vyřadit zaznam: ") + r.prijmeni + u' ' + r.jmeno
                                               + QStringLiteral("\nze seznamu ?"),
                                           QStringLiteral("Dotaz"), ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No});
    if (a != ui::Answer::Yes)
        return;
    // radky_pom_dpp leaves out removed records, so the row is no longer sent. The fields are
    // cleared so that they do not go on showing it.
    pom->deleteRecord();
    rows_->clear();
    rows_->refresh();
}

void fmosdpp::tisk()
{
    tisk_vpdpp(app(), session(), obdobi());
}

// Sends the stored rows for the period shown at that moment. Unlike t0soupdpp, it makes no call to
// zapis_mesic_dpp afterwards.
void fmosdpp::odeslani()
{
    WorkArea* pom = session().area(QStringLiteral("POM_DPP"));
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    if (!pom || !dod)
        return;
    odeslani_vpdpp(app(), CompanySettings::read(*dod), obdobi(), radky_pom_dpp(*pom));
}

forms::WindowDeclaration fmosdppWindow()
{
    const QString code = QStringLiteral("FMOSDPP");
    // Registers the window under its code, together with a stage that opens it filled with sample
    // rows.
    return forms::registryWindow<fmosdpp>(
        {code, QStringLiteral("Oprav, storno výkaz příjmů DPP")},
        {{code, [](forms::ScreenStage& s) -> QWidget* {
              auto* w = static_cast<fmosdpp*>(forms::openRegistered(s, QStringLiteral("FMOSDPP")));
              if (!w)
                  return nullptr;
              WorkArea* pom = w->session().area(QStringLiteral("POM_DPP"));
              for (const DppRow& r : sampleRows())
                  pom->append(pomDppValues(r));
              // Appending moves the record pointer, so it is set back to the first row before
              // setRows shows the current record. Init had run setRows on the empty table, hence
              // the second call.
              pom->goTop();
              w->rows()->setRows(pom);
              return forms::frameOf(w);
          }}});
}

}  // namespace dufo::cssz
