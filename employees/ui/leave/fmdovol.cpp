/*
 * Works out one person's leave entitlement, shows it in a modal dialog and stores CDOVOL in the
 * PRAC row. prepocitatDovolenou selects the data session, reads the row, gathers the input from
 * the session's tables and picks one of two dialogs by the kind of employment. A dialog receives
 * finished figures in its constructor and builds its labels there; Init then fills the verdict and
 * writes CDOVOL. fmdovol also recomputes after an edit, while fmdovold has no input fields. The
 * functions at the end put the same dialogs on screen with sample figures.
 */
#include "employees/ui/leave/fmdovol.h"

#include "employees/ui/leave/declarations.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace dufo::leave {

using PracF = rec::PRAC::F;

namespace {

// A framed label for a figure the user can read but not edit. The parent widget owns it, so
// callers may drop the pointer once the text is set.
QLabel* shownValue(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(80);
    return l;
}

QString hours(const Decimal& d) { return d.format(2, false); }
// An invalid date gives an empty text, so an unset date leaves its place in the estimate blank.
QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

void showVerdict(QLabel* label, bool entitled)
{
    label->setText(entitled ? QStringLiteral("Splňuje nárok na dovolenou.") : QStringLiteral("Nesplňuje nárok na dovolenou!"));
    label->setStyleSheet(entitled ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
}

// Closes the dialog by reject, which undoes nothing here: CDOVOL was already written when the
// figures were computed. Auto-default is off because QDialog would otherwise let Enter in an input
// field press this button and close the window.
QPushButton* backButton(QDialog* d)
{
    auto* b = new QPushButton(QStringLiteral("návrat zpět"), d);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, d, &QDialog::reject);
    return b;
}

// The figures, the estimate below them and the back button.
void finishLayout(QDialog* d, QLayout* figures, QLayout* estimate)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(backButton(d));
    auto* box = new QVBoxLayout(d);
    box->addLayout(figures);
    box->addSpacing(8);
    box->addLayout(estimate);
    box->addLayout(buttons);
}

// Takes a narrow literal and decodes it as UTF-8, which the Czech captions need to keep their
// accents.
QLabel* text(const char* t, QWidget* parent)
{
    return new QLabel(QString::fromUtf8(t), parent);
}

}  // namespace

// Does nothing, and reports nothing, when the session has no PRAC area or the area stands past its
// last row. The parameter hides the hours() formatter inside this function.
void zapisNarok(DataSession& session, const Decimal& hours)
{
    if (WorkArea* prac = session.area(QStringLiteral("PRAC")))
        if (!prac->eof())
            prac->replace(PracF::cdovol, Value(hours));
}

// Keeps its own copy of the figures in f_. Values that never change in the dialog are put into
// their labels here; those depending on the two input fields get only empty labels, which prepocet
// fills later.
fmdovol::fmdovol(AppState& app, const EmployeeFigures& figures, QWidget* parent)
    : frmmodal(app, parent), f_(figures)
{
    setWindowTitle(QStringLiteral("Info dovolená"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    verdict_ = new QLabel(this);
    note_ = new QLabel(QStringLiteral("součet max 20*TPD"), this);
    tc_ = shownValue(this);
    n_ = shownValue(this);
    vo_ = shownValue(this);
    tr_ = shownValue(this);
    nr_ = shownValue(this);
    v_ = shownValue(this);
    weeks_ = new QLineEdit(this);
    // The validator accepts exactly one digit, so weeks of leave range from 0 to 9. An empty field
    // is not acceptable input, and QLineEdit then holds back editingFinished.
    weeks_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d")), weeks_));
    weeks_->setFixedWidth(40);
    weeks_->setAlignment(Qt::AlignRight);
    parental_ = new QLineEdit(this);
    // Up to five digits, then optionally a comma or dot with at most two decimals. Both "12,5" and
    // "12.5" pass, and so does an empty field.
    parental_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}([,.]\\d{0,2})?")), parental_));
    parental_->setFixedWidth(80);
    parental_->setAlignment(Qt::AlignRight);
    // editingFinished comes on Enter or when the field loses focus, so CDOVOL is not rewritten at
    // each keystroke.
    connect(weeks_, &QLineEdit::editingFinished, this, &fmdovol::prepocet);
    connect(parental_, &QLineEdit::editingFinished, this, &fmdovol::prepocet);

    auto* g = new QGridLayout;
    int r = 0;
    // Adds one row: caption in column 0, widget in column 1, optional note across columns 2 to 4.
    // It advances r through the reference capture, so after the call the row just added is r - 1.
    auto value = [&](const char* caption, QWidget* w, const char* note = nullptr) {
        g->addWidget(text(caption, this), r, 0);
        g->addWidget(w, r, 1);
        if (note)
            g->addWidget(text(note, this), r, 2, 1, 3);
        ++r;
    };
    g->addWidget(text("Nárok na dovolenou, podmínky:", this), r, 0);
    g->addWidget(verdict_, r++, 1, 1, 4);
    g->addWidget(text("Pracovní poměr trvá 4*7 dní a  4 nasobek TPD:", this), r++, 0, 1, 5);
    value("Týdení pracovní doba (prumerna týdení pracovní doba):", shownValue(this));
    // Fetches back the label created inside the call above. The static_cast holds only because
    // shownValue made the widget in column 1 of that row.
    auto* a = static_cast<QLabel*>(g->itemAtPosition(r - 1, 1)->widget());
    a->setText(hours(f_.a));
    value("Počet odpracovaných hodin:", shownValue(this), "(odpracovaná+dovolená+svátky+plac.svátky+přek.na straně zam.)");
    static_cast<QLabel*>(g->itemAtPosition(r - 1, 1)->widget())->setText(hours(f_.h));
    value("", shownValue(this), "(včetně mateřské+otcovské+očr+dočr)");
    static_cast<QLabel*>(g->itemAtPosition(r - 1, 1)->widget())->setText(hours(f_.mc));
    value("Počet  hodin osobní překážky:", shownValue(this),
          "(nemoc + placené překážky) do max 20*TPD po odpracovaní 12*TPD");
    static_cast<QLabel*>(g->itemAtPosition(r - 1, 1)->widget())->setText(hours(f_.b));
    g->addWidget(note_, r++, 1, 1, 4);
    value("Rod. dovol.", parental_);
    value("Celkem odp. + osobní překážky v hodinách:", tc_, "( odp. + osobní překážky )");
    auto* weeksRow = new QHBoxLayout;
    weeksRow->addWidget(n_);
    weeksRow->addWidget(text("/", this));
    // Shows f_.a a second time, as the divisor next to n_, so the row reads as hours over weekly
    // working time.
    auto* tpd = shownValue(this);
    tpd->setText(hours(f_.a));
    weeksRow->addWidget(tpd);
    weeksRow->addWidget(text("(TPD)", this));
    weeksRow->addWidget(text("je počet odpracovaných týdnů", this));
    weeksRow->addStretch(1);
    g->addWidget(text("Počet týdnů:", this), r, 0);
    g->addLayout(weeksRow, r++, 1, 1, 4);
    value("Počet týdnů dovolené:", weeks_);
    // The note spells out the formula for the user: 26 weeks worked at 40 hours a week with 4
    // weeks of leave would be 26/52*40*4 = 80 hours.
    value("Dovolená v hodinách:", vo_, "((počet týdnu/52)*TPD*počet týdnů dovolené)");

    auto* estimate = new QGridLayout;
    estimate->addWidget(text("Výpočet předpokládané dovolené", this), 0, 0, 1, 4);
    estimate->addWidget(text("uzavřené do:", this), 1, 0);
    estimate->addWidget(new QLabel(dateText(f_.e), this), 1, 1);
    estimate->addWidget(text("předpoklad do:", this), 1, 2);
    estimate->addWidget(new QLabel(dateText(f_.f), this), 1, 3);
    estimate->addWidget(text("+", this), 2, 0);
    // Only this first figure of the estimate is fixed; tr_, nr_ and v_ beside it change with the
    // input fields.
    auto* rest = shownValue(this);
    rest->setText(hours(f_.r));
    estimate->addWidget(rest, 2, 1);
    estimate->addWidget(tr_, 2, 2);
    estimate->addWidget(nr_, 2, 3);
    estimate->addWidget(v_, 2, 4);

    finishLayout(this, g, estimate);
}

// Gives both input fields their starting values and computes once, so opening the dialog already
// writes CDOVOL even if the user edits nothing.
bool fmdovol::Init(const QList<Value>&)
{
    showVerdict(verdict_, f_.entitled);
    // A nonzero u replaces the default note about the 20*TPD maximum with the hours that miss the
    // 12*TPD condition; with zero the default stays.
    if (!f_.u.isZero())
        note_->setText(f_.u.toString(2).rightJustified(10) + QStringLiteral(" - nesplnuje odprac. dobu (12*TDP)."));
    weeks_->setText(QString::number(f_.weeks));
    parental_->setText(QStringLiteral("0,00"));
    // Must be called by hand: setText does not emit editingFinished, and without this the result
    // labels would stay empty.
    prepocet();
    return true;
}

// Reads both fields, derives all dependent figures from the unchanged f_ and writes the result. As
// f_ is never modified, repeated edits do not add up; each run starts from the same base.
void fmdovol::prepocet()
{
    // toInt gives 0 for an empty text, which can occur here when the parental field is the one
    // being finished.
    const int weeks = weeks_->text().trimmed().toInt();
    QString q = parental_->text().trimmed();
    // The field allows a decimal comma, so "12,5" becomes "12.5" before parsing. Text that does
    // not parse counts as 0.
    q.replace(u',', u'.');
    shown_ = dialogFigures(f_, weeks, Decimal::parse(q).value_or(Decimal(0)));
    tc_->setText(hours(shown_.tc));
    tr_->setText(hours(shown_.tr));
    n_->setText(QString::number(shown_.n));
    nr_->setText(QString::number(shown_.nr));
    vo_->setText(hours(shown_.vo));
    v_->setText(hours(shown_.v));
    zapisNarok(session(), shown_.cdovol);
}

// Nothing can be edited here, so the constructor fills every figure except the verdict and the
// leave hours, which Init sets.
fmdovold::fmdovold(AppState& app, const AgreementFigures& figures, QWidget* parent)
    : frmmodal(app, parent), f_(figures)
{
    setWindowTitle(QStringLiteral("Info dovolená"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    verdict_ = new QLabel(this);
    v_ = shownValue(this);
    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(text("Nárok na dovolenou, podmínky pro DPP + DPČ:", this), r, 0);
    g->addWidget(verdict_, r++, 1, 1, 3);
    g->addWidget(text("Pracovní poměr trvá 4*7 dní a  je odpracováno min 80 hodin", this), r++, 0, 1, 4);
    auto* gl = shownValue(this);
    gl->setText(hours(f_.g));
    g->addWidget(text("Celkem odpracováno na DPP:", this), r, 0);
    g->addWidget(gl, r, 1);
    g->addWidget(text("( odp. DPP )", this), r++, 2);
    auto* n = shownValue(this);
    n->setText(QString::number(f_.n));
    auto* weeksRow = new QHBoxLayout;
    weeksRow->addWidget(n);
    weeksRow->addWidget(text("/", this));
    weeksRow->addWidget(text("(20)", this));
    weeksRow->addWidget(text("je počet odpracovaných týdnů", this));
    weeksRow->addStretch(1);
    g->addWidget(text("Počet týdnů:", this), r, 0);
    g->addLayout(weeksRow, r++, 1, 1, 3);
    g->addWidget(text("Dovolená v hodinách:", this), r, 0);
    g->addWidget(v_, r, 1);
    g->addWidget(text("((počet týdnu/52)*TPD (20)*počet týdnů dovolené)", this), r++, 2, 1, 2);

    auto* estimate = new QGridLayout;
    estimate->addWidget(text("Výpočet předpokládané dovolené", this), 0, 0, 1, 4);
    estimate->addWidget(text("uloženo do:", this), 1, 0);
    estimate->addWidget(new QLabel(dateText(f_.e), this), 1, 1);
    estimate->addWidget(text("za neuzavřený měs do:", this), 1, 2);
    estimate->addWidget(new QLabel(dateText(f_.monthEnd), this), 1, 3);
    estimate->addWidget(text("+", this), 2, 0);
    auto* z = shownValue(this);
    z->setText(hours(f_.z));
    auto* n2 = shownValue(this);
    n2->setText(QString::number(f_.n2));
    auto* v2 = shownValue(this);
    v2->setText(hours(f_.v2));
    estimate->addWidget(z, 2, 1);
    estimate->addWidget(n2, 2, 2);
    estimate->addWidget(v2, 2, 3);

    finishLayout(this, g, estimate);
}

// Without entitlement the label shows 0 instead of f_.v. The row receives f_.cdovol as
// agreementFigures supplied it, not the number on display.
bool fmdovold::Init(const QList<Value>&)
{
    showVerdict(verdict_, f_.entitled);
    v_->setText(hours(f_.entitled ? f_.v : Decimal(0)));
    zapisNarok(session(), f_.cdovol);
    return true;
}

void prepocitatDovolenou(AppState& app, int sessionId)
{
    // Has to come first: the area lookups and table openings below work on the session that is
    // current in app.vq.
    app.vq->nastavds(Value(qint64(sessionId)));
    // Opens just the tables the session lacks. If one cannot be opened the function ends before
    // any dialog, leaving CDOVOL as it was.
    for (const char* t : {"DOD", "ROKDATA", "OPRAC", "MESDATA"})
        if (!app.vq->session().area(QString::fromLatin1(t))
            && !openTable(app, QString::fromLatin1(t)))
            return;
    DataSession& session = app.vq->session();
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac || prac->eof())
        return;
    rec::PRAC row;
    rec::read(row, *prac);
    // Positional initialisation: the order must follow the members of Employee, not the columns of
    // PRAC.
    Employee e{row.ccis.toInt64(), row.cpom.toInt(), row.chodt, row.chodd, row.cdatz, row.cdatk};
    const std::optional<Input> in = readInput(session, e, app.obdobi);
    if (!in)
        return;
    // Set before the dialog is constructed, so that its session() is the card's and zapisNarok
    // finds the right PRAC row.
    app.shared_datasession = sessionId;
    if (isAgreement(e.cpom)) {
        fmdovold dialog(app, agreementFigures(*in));
        dialog.run();
    } else {
        fmdovol dialog(app, employeeFigures(*in));
        dialog.run();
    }
    app.vq->zprava({QStringLiteral("Předpokládaný výpočet pro aktualní měsíc se \nbere z neuložených měsíčních "
                                   "dat!\nSprávnost výpočtu si ověřte."),
                    app.msgcap, ui::Icon::Information});
}

namespace {

// The figures of the first demo employee with a deduction (else the first employee): an
// employee's (`agreement` false) or an agreement worker's, two rows of leave this year.
Input leaveSample(forms::ScreenStage& s, bool agreement)
{
    AppState& app = s.app();
    const qint64 ccis = forms::firstEmployeeOf(s, QStringLiteral("TRVDATA"));
    Input in;
    in.obdobi = app.obdobi;
    // The sample has four weeks of leave, a 40-hour week and an 8-hour day, with two January rows
    // of 160 and 8. The year comes from the current period, so the rows stay within the year
    // shown.
    in.dnuDovol = 4;
    in.e = {ccis, agreement ? 3 : 1, Decimal(40), Decimal(8), {}, {}};
    const int january = Period::of(app.obdobi.year(), 1).toInt();
    in.rows = {{january, -5, {}, {}, Decimal(160), Decimal(0)}, {january, -1, {}, {}, Decimal(8), Decimal(0)}};
    forms::shareServiceSession(s);
    return in;
}

// One template serves both dialogs: D is the window and Figures is deduced from the function
// passed, whose result must fit D's constructor.
template <class D, class Figures>
QWidget* leaveScreen(forms::ScreenStage& s, bool agreement, Figures (*figures)(const Input&))
{
    if (!s.openCompany())
        return nullptr;
    // leaveSample is evaluated as a constructor argument, so the session is shared before the
    // dialog exists. It also needs the company opened above.
    return forms::showPrepared(s.own(new D(s.app(), figures(leaveSample(s, agreement)), &s.mainWindow())));
}

}  // namespace

forms::WindowDeclaration fmdovolWindow()
{
    return forms::pictures(QStringLiteral("fmdovol"), [](forms::ScreenStage& s) {
        return leaveScreen<fmdovol>(s, false, employeeFigures);
    });
}

forms::WindowDeclaration fmdovoldWindow()
{
    return forms::pictures(QStringLiteral("fmdovold"), [](forms::ScreenStage& s) {
        return leaveScreen<fmdovold>(s, true, agreementFigures);
    });
}

// A new window of this library has to be added to this list as well as declared.
forms::WindowDeclarations leaveWindows()
{
    return {fmdovolWindow(), fmdovoldWindow()};
}

}  // namespace dufo::leave
