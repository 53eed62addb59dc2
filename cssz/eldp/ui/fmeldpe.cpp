/*
 * Builds the editor used for sheets of years before 2009 and binds its controls to sheet_. Init()
 * lays out the head, the insurance rows, two further periods and the company data, then fills the
 * controls and sets which dates are enabled. While the user edits, leaving a period's kind runs
 * valdob(), and leaving one of its dates passes that date through eldp::valrok() with the sheet's
 * year. The company data and the two dates below it are only displayed.
 */
#include "cssz/eldp/ui/fmeldpe.h"

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_tables.h"
#include "cssz/eldp/print/sheet_rows.h"
#include "cssz/eldp/ui/sheet_editor.h"

#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

using E = rec::ELDP;
using F = rec::ELDP::F;

// These tables let one loop build both periods. The first index is the period counted from 0, the
// second is 0 for the start and 1 for the end, so kDates[1][0] is dpo2.
const rec::Field<E, QString>* const kDruh[2] = {&F::drudo1, &F::drudo2};
const rec::Field<E, QDate>* const kDates[2][2] = {{&F::dpo1, &F::dko1}, {&F::dpo2, &F::dko2}};

// The post office of the PSC row the caller positioned.
QString currentPost(DataSession& s)
{
    WorkArea* psc = s.area(QStringLiteral("PSC"));
    // A company may have no PSC table, and the area may stand on no row; the post office is then
    // empty.
    if (!psc || psc->eof() || psc->bof())
        return {};
    return psc->value(u"NAZPOST").value_or(Value()).text().trimmed();
}

// An invalid date becomes an empty box; 5 March 2008 is shown as 05.03.2008.
QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

}  // namespace

fmeldpe::fmeldpe(AppState& app, eldp09& working, QWidget* parent) : frmmodal(app, parent), sheet_(working)
{
    setWindowTitle(QStringLiteral("Evidenční list důchodového pojištění"));
    forms::onEscape(*this, [this] { reject(); });
}

fmeldpe::~fmeldpe() = default;

QWidget* fmeldpe::control(const char* field) const { return findChild<QWidget*>(QString::fromLatin1(field)); }

bool fmeldpe::Init(const QList<Value>&)
{
    DataSession& s = session();
    const SheetPeople people = sheetPeople(s, sheet_);
    const CompanySettings& dod = people.dod;
    const int rok = sheet_.rok.toInt();
    naz = people.naz;
    // The start of work is shown only if it lies before the sheet's year. For 2008, 31.12.2007 is
    // kept, while 1.1.2008 leaves the box empty.
    vydc = people.prac.cdatz.isValid() && people.prac.cdatz < QDate(rok, 1, 1) ? people.prac.cdatz : QDate();
    datum = QDate::currentDate();
    E& e = sheet_;

    auto* root = new QVBoxLayout(this);
    sheetHeading(root, this, QStringLiteral("1. Identifikace pojištěnce"));
    root->addLayout(sheetHead(this, c_, sheet_, people, currentPost(s)));

    sheetHeading(root, this, QStringLiteral("2. Průběh pojištění v daném roce"));
    rows_ = std::make_unique<SheetRows>(this, c_, sheet_, SheetRows::Options{false});
    root->addLayout(rows_->layout());

    // the further periods with the legend of their kinds
    auto* periods = new QGridLayout;
    periods->addWidget(new QLabel(QStringLiteral("Druh"), this), 0, 0, Qt::AlignHCenter);
    periods->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1, Qt::AlignHCenter);
    periods->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2, Qt::AlignHCenter);
    for (int p = 0; p < 2; ++p) {
        QWidget* druh = c_.text(this, e, *kDruh[p], true);
        druh->setFixedWidth(36);
        periods->addWidget(druh, p + 1, 0);
        // valdob() counts periods from 1, the loop from 0. Captures are by value because p changes
        // and ends with the loop.
        c_.onLeave(druh, [this, p] { valdob(p + 1); });
        for (int i = 0; i < 2; ++i) {
            QWidget* box = c_.date(this, e, *kDates[p][i]);
            box->setFixedWidth(104);
            periods->addWidget(box, p + 1, i + 1);
            periodDates_[size_t(p)][size_t(i)] = box;
            // Points into the table at the top, which outlives the dialog, so the lambda can keep
            // a copy of the pointer.
            const rec::Field<E, QDate>* f = kDates[p][i];
            // on every leaving, changed or not, the date goes into the sheet year
            const auto intoYear = [this, f] {
                // The adjusted date goes into the sheet first, and show() then brings it back into
                // the box.
                f->of(sheet_) = eldp::valrok(f->of(sheet_), sheet_.rok.toInt());
                c_.show();
            };
            c_.onLeave(box, intoYear);
            onFocusOut(box, intoYear);
        }
        if (p == 0) {
            druh->setToolTip(QStringLiteral("Druh doby - hodnota musí být z číselníku \"Druh doby\""));
            periodDates_[0][0]->setToolTip(QStringLiteral("Datum počátku - DD.MM.RRRR"));
            periodDates_[0][1]->setToolTip(QStringLiteral("Datum konce - DD.MM.RRRR"));
        }
    }
    auto* legend = new QLabel(QStringLiteral("Vojenská služba - V\nCivilní služba       - C\nPPM/PP                - M"), this);
    legend->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));  // the kinds' letters in one column
    // Spans three grid rows, the captions and both periods, so the legend stands beside them
    // without stretching a single row.
    periods->addWidget(legend, 0, 3, 3, 1, Qt::AlignTop);
    periods->setColumnStretch(4, 1);
    root->addLayout(periods);

    sheetHeading(root, this, QStringLiteral("3. Identifikační údaje organizace"));
    QGridLayout* org = companyGrid(this, people);
    captioned(org, 2, 0, QStringLiteral("Ulice"), shownBox(this, dod.duli.trimmed()));
    captioned(org, 2, 1, QStringLiteral("Číslo domu"), shownBox(this, dod.dulic.trimmed(), 80));
    captioned(org, 3, 0, QStringLiteral("Obec"), shownBox(this, dod.dobe.trimmed()));
    // A postcode of 0 counts as not entered and is shown as an empty box.
    captioned(org, 3, 1, QStringLiteral("PSČ"), shownBox(this, dod.dpsc ? QString::number(dod.dpsc) : QString(), 56));
    captioned(org, 4, 0, QStringLiteral("Výdělečná činnost v organizaci od"), shownBox(this, dateText(vydc), 104));
    captioned(org, 5, 0, QStringLiteral("Datum vyhotovení"), shownBox(this, dateText(datum), 104));
    root->addLayout(org);
    ulozit_ = saveButtons(*this, root, [this] {
        okX = true;  // saved without any check
        accept();
    });

    // The fields are shown once all controls exist, including those that SheetRows added to c_.
    c_.show();
    rows_->init();
    // No kind has been left yet when the dialog opens, so the enabled state of both periods is set
    // here from the loaded sheet.
    valdob(1);
    valdob(2);
    setMinimumSize(sizeHint());
    return true;
}

// Enables the two date boxes of a period only while its kind is filled in. With drudo2 blank,
// valdob(2) disables both boxes of the second period, but the dates already in the sheet are not
// cleared. It uses periodDates_, so the loop in Init() must have filled that first.
void fmeldpe::valdob(int period)
{
    // Other numbers are ignored, which keeps period - 1 within the two-element tables.
    if (period < 1 || period > 2)
        return;
    // The kind is read from the sheet and not from the control, and one made of blanks counts as
    // empty.
    const bool on = !kDruh[period - 1]->of(sheet_).trimmed().isEmpty();
    for (QWidget* w : periodDates_[size_t(period - 1)])
        w->setEnabled(on);
}

}  // namespace dufo::cssz
