/*
 * Edits the notices of one batch on a working table and writes them back when the user saves. Init
 * loads the batch from CSSZ and CSSZP into POM1, or starts an empty one; adding, correcting and
 * removing then change POM1 and set zmeny_, and ulozit stores the result. One notice object,
 * zaznam_, is shared: napln or nacti fills it, the dialog changes it, and edit puts it back into
 * POM1. The export requires saved data, and the closing question depends on zmeny_. usefiles has
 * to come before Init, since it creates POM1 and the shared objects.
 */
#include "cssz/ui/fmcssz1.h"

#include "cssz/batch/notice_print.h"
#include "cssz/cssz.h"
#include "cssz/ui/notice_editors.h"
#include "cssz/ui/notice_form.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "payroll/tables/prac_tables.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

// A row without an employee number gives 0.
qint64 employeeOf(WorkArea& a)
{
    return a.value(u"PRAC").value_or(Value(0)).number().toInt();
}

}  // namespace

fmcssz1::fmcssz1(forms::Desktop& desktop) : frmchild(desktop)
{
    setHelpTopic(130);
    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->vyber = [this] { opravit(); };
    poznamka_ = new vq_tbox(this);
    poznamka_->setMaxLength(40);
    verze_ = new QLineEdit(this);
    verze_->setReadOnly(true);
    verze_->setFocusPolicy(Qt::NoFocus);
    verze_->setMaximumWidth(50);
    // textEdited fires for the user's typing but not for setText, so showing the stored note in
    // Init doesn't mark the batch as changed.
    connect(poznamka_, &QLineEdit::textEdited, this, [this](const QString& t) {
        batch_.poznamka = t;
        zmeny_ = true;
    });

    const struct {
        const char* text;
        const char* tip;
        // Null for the export: exportovat returns bool and doesn't fit this pointer type, so the
        // loop below connects it through a lambda.
        void (fmcssz1::*action)();
    } tools[] = {
        {" přidat", "Přidat pracovníka nebo pracovníky", &fmcssz1::pridat},
        {" opravit", "Oprava přihlášky / odhlášky", &fmcssz1::opravit},
        {" pracovník", "Oprava údajů o pracovníkovi", &fmcssz1::opravitPracovnika},
        {" smazat", "Smazání pracovníka", &fmcssz1::smazat},
        {" tisk", "Tisk seznamu pracovníků", &fmcssz1::tiskSeznamu},
        {" export", "Vygeneruje se exportní soubor XML pro odeslání na ČSSZ", nullptr},
        {" konec", "Konec s uložením změn", &fmcssz1::ulozitAKonec},
    };
    auto* strip = new QHBoxLayout;
    for (const auto& t : tools) {
        QToolButton* b = batchTool(this, QString::fromUtf8(t.text), QString::fromUtf8(t.tip));
        if (t.action)
            connect(b, &QToolButton::clicked, this, t.action);
        else
            connect(b, &QToolButton::clicked, this, [this] { exportovat(); });
        strip->addWidget(b);
    }
    strip->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Poznámka:"), this));
    bottom->addWidget(poznamka_, 1);
    bottom->addSpacing(12);
    bottom->addWidget(new QLabel(QStringLiteral("Verze:"), this));
    bottom->addWidget(verze_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(grid_, 1);
    box->addLayout(bottom);
    resize(720, 420);
    setMinimumSize(600, 320);

    editor = [this](int verze, onz::cssz& z, PracTables* p) { return editNotice(app(), verze, z, p, this); };
    picker = [this] {
        // The picker is to work in this window's data session, because pridat afterwards reads the
        // choice from the position of this session's PRAC.
        app().shared_datasession = dataSession();
        WorkArea* prac = area("PRAC");
        return prac && pickers::fmvyprac(app(), prac->eof() ? 0 : employeeOf(*prac), QStringLiteral("PRAC"));
    };
}

// Defined here, where PracTables and onz::cssz are complete types; the header only declares them,
// and unique_ptr needs the full type to delete its object.
fmcssz1::~fmcssz1() = default;

WorkArea* fmcssz1::area(const char* alias)
{
    return session().area(QString::fromLatin1(alias));
}

bool fmcssz1::usefiles()
{
    if (!openBatchTables(app(), QStringLiteral("DOD POJ PSC CSSZ PRAC PRAC_CSSZ CSSZP STR SLM DETI DETI_R ROKDATA NEMDATA TRVDATA")
                                    .split(QLatin1Char(' '))))
        return false;
    for (const char* t : {"CSSZ", "CSSZP"})
        area(t)->setBuffering(Buffering::None);
    area("STR")->setOrder(QStringLiteral("SCIS"));
    area("SLM")->setOrder(QStringLiteral("LCIS"));
    area("PRAC")->setOrder(QStringLiteral("CCIS"));
    // Both objects work on this session, so they are built after its tables are open and ordered.
    prac_ = std::make_unique<PracTables>(app(), session());
    zaznam_ = std::make_unique<onz::cssz>(app(), session());
    return createPom1(session()) != nullptr;
}

bool fmcssz1::Init(const QList<Value>& params)
{
    // No parameter or 0 means a new batch; a positive number must exist in CSSZ, otherwise the
    // window doesn't open.
    const int davka = params.isEmpty() ? 0 : params.at(0).number().toInt();
    WorkArea* cssz = area("CSSZ");
    if (davka > 0) {
        const std::optional<Batch> b = readBatch(*cssz, davka);
        if (!b)
            return false;
        // The lock keeps two users from editing the same batch. When it can't be had, the window
        // refuses to open instead of showing the batch read-only.
        if (!cssz->lockRecord()) {
            app().vq->stop(QStringLiteral("S hlášením pracuje jiný uživatel."), app().msgcap);
            return false;
        }
        // The record number is kept because CSSZ may stand on another row by the time Release
        // unlocks it.
        locked_ = std::uint32_t(cssz->recno());
        batch_ = *b;
        loadBatch(*area("CSSZP"), davka, *area("POM1"), recordCheck(*zaznam_));
    } else {
        // A new batch has no row in CSSZ yet, so nothing is locked until the first ulozit. The
        // title shows number 0 until then.
        batch_ = newBatchData(app().uz_datum);
    }
    setWindowTitle(QStringLiteral("Hlášení na ČSSZ - dávka: ") + QString::number(davka));
    poznamka_->setText(batch_.poznamka);
    verze_->setText(QString::number(batch_.verze));

    WorkArea* pom1 = area("POM1");
    grid_->setRecordSource(pom1);
    grid_->setColumnCount(6);
    grid_->setColumn(1, {QStringLiteral("PRAC"), QStringLiteral("Č.prac."), 70, 3, true, true, QStringLiteral("9999999999"), {}});
    grid_->setColumn(2, {QStringLiteral("CLN_SUR"), QStringLiteral("Příjmení"), 160, 0, true, true, {}, {}});
    grid_->setColumn(3, {QStringLiteral("CLN_FIR"), QStringLiteral("Jméno"), 120, 0, true, true, {}, {}});
    grid_->setColumn(4, {QStringLiteral("DAT"), QStringLiteral("Datum"), 80, 0, true, true, {}, {}});
    grid_->setColumn(5, {QStringLiteral("ACT"), QStringLiteral("Akce"), 50, 3, true, true, {}, {}});
    grid_->setColumn(6, {QStringLiteral("FRO"), QStringLiteral("Platnost"), 80, 0, true, true, {}, {}});
    // a notice that fails its checks shows pink
    grid_->setRowColours([](WorkArea& a) {
        GridRowColours c;
        if (a.value(u"ICHYBA").value_or(Value(false)).logical())
            c.background = QColor(255, 192, 203);
        return c;
    });
    pom1->goTop();
    refreshGrid();
    return true;
}

void fmcssz1::refreshGrid()
{
    grid_->gridModel().reload();
    grid_->refresh();
}

// Expects zaznam_ filled by the caller. A cancelled dialog returns before POM1 is touched, so a
// new notice leaves no blank row behind.
void fmcssz1::edit(bool isNew)
{
    WorkArea* pom1 = area("POM1");
    zaznam_->chyba.clear();
    app().shared_datasession = dataSession();
    const int verze = batch_.verze;
    if (!editor || !editor(verze, *zaznam_, prac_.get()))
        return;
    if (isNew) {
        if (!pom1->appendBlank())
            return;
        // Set just for a new notice; a corrected one keeps the batch number and version it was
        // loaded with.
        zaznam_->davka = Decimal(batch_.davka);
        zaznam_->verze = Decimal(verze);
    }
    zaznam_->uloz(*pom1);
    pom1->replace({{pom1->fieldIndex(u"CO_VS"), Value(zaznam_->co_vs)},
                   {pom1->fieldIndex(u"CO_ID"), Value(zaznam_->co_id)},
                   {pom1->fieldIndex(u"CO_NAM"), Value(zaznam_->co_nam)}});
    // The check comes after the storing, so a faulty notice isn't lost: it stays in the batch with
    // ICHYBA set and shows pink until a later edit passes.
    const bool ok = zaznam_->kontrola();
    // chyba separates its messages with carriage returns, which are turned into line breaks on a
    // copy.
    if (!ok)
        app().vq->info(QString(zaznam_->chyba).replace(QLatin1Char('\r'), QLatin1Char('\n')), app().msgcap);
    pom1->replace(QStringLiteral("ICHYBA"), Value(!ok));
    zmeny_ = true;
    refreshGrid();
}

void fmcssz1::pridat()
{
    WorkArea* prac = area("PRAC");
    if (!picker || !picker() || !prac || prac->eof())
        return;
    const qint64 employee = employeeOf(*prac);
    // An employee number already in POM1 ends the call without a message, so the batch doesn't get
    // a second notice for that employee.
    if (holdsEmployee(*area("POM1"), employee))
        return;
    if (!zaznam_->napln(employee))
        return;
    // The action is set on the freshly filled record, before the dialog shows it: 4 in a batch of
    // typ 1, otherwise 1 for a start of employment.
    zaznam_->act = Decimal(batch_.typ == 1 ? 4 : 1);
    edit(true);
}

void fmcssz1::opravit()
{
    WorkArea* pom1 = area("POM1");
    if (!pom1 || pom1->eof() || pom1->recordCount() == 0) {
        app().vq->stop(QStringLiteral("Není co opravovat !"), app().msgcap);
        return;
    }
    // The shared object may still hold another notice, so the current row is loaded over it before
    // the dialog opens.
    zaznam_->nacti(*pom1);
    edit(false);
}

void fmcssz1::opravitPracovnika()
{
    WorkArea* pom1 = area("POM1");
    if (!pom1 || pom1->eof() || pom1->recordCount() == 0)
        return;
    // Opens the employee's own window. The notice in POM1 isn't refilled here, and zmeny_ stays as
    // it was.
    forms::frm_reg(desktop(), Value(QStringLiteral("FMPRACEDIT")), Value(Decimal(employeeOf(*pom1))));
}

void fmcssz1::smazat()
{
    WorkArea* pom1 = area("POM1");
    if (!pom1 || pom1->eof() || pom1->recordCount() == 0) {
        app().vq->stop(QStringLiteral("Není co mazat !"), app().msgcap);
        return;
    }
    const QString who = QString::number(employeeOf(*pom1)) + QLatin1Char(' ')
                        + pom1->value(u"CLN_SUR").value_or(Value()).text().trimmed();
    if (!app().vq->question(QStringLiteral("Vymazat z hlášení pracovníka ") + who + QStringLiteral(" ?"), app().msgcap))
        return;
    if (pom1->deleteRecord()) {
        // Moves off the deleted row to the one after it. Past the end there is none, so the last
        // row becomes current: after deleting the third of three, that is the second.
        pom1->skip(1);
        if (pom1->eof())
            pom1->goBottom();
        zmeny_ = true;
    }
    refreshGrid();
}

void fmcssz1::tiskSeznamu()
{
    WorkArea* pom1 = area("POM1");
    if (!pom1 || pom1->eof() || pom1->recordCount() == 0)
        return;
    // The namespace prefix below picks the printing function; the plain name would mean this
    // method.
    if (app().vq->question(QStringLiteral("Vytisknout seznam pracovníků v hlášení ?"), app().msgcap))
        cssz::tiskSeznamu(app(), session());
}

bool fmcssz1::ulozit()
{
    WorkArea* cssz = area("CSSZ");
    // Noted before saveBatch, which gives a new batch its number; afterwards batch_.davka no
    // longer tells new from old.
    const bool isNew = batch_.davka == 0;
    if (!saveBatch(*cssz, *area("CSSZP"), *area("POM1"), batch_))
        return false;
    // An existing batch has been locked since Init. A new one has a row just now, so it is locked
    // here for the rest of the editing.
    if (isNew && cssz->lockRecord())
        locked_ = std::uint32_t(cssz->recno());
    zmeny_ = false;
    setWindowTitle(QStringLiteral("Hlášení na ČSSZ - dávka: ") + QString::number(batch_.davka));
    refreshGrid();
    return true;
}

void fmcssz1::ulozitAKonec()
{
    // A failed save keeps the window open with its changes. After a good one zmeny_ is false, so
    // canClose lets the window go without a question.
    if (ulozit()) {
        zmeny_ = false;
        close();
    }
}

bool fmcssz1::exportovat()
{
    WorkArea* pom1 = area("POM1");
    // A record count above zero isn't enough: the comma expression goes to the top first and then
    // asks whether a row can be reached there.
    if (pom1->recordCount() == 0 || (pom1->goTop(), pom1->eof())) {
        app().vq->stop(QStringLiteral("Není co exportovat !"), app().msgcap);
        return false;
    }
    // The export works from a saved batch. Refusing to save ends it with an explanation, and so
    // does a failed save, without one.
    if (zmeny_) {
        if (!app().vq->question(QStringLiteral("Byly provedeny změny, přejete si je uložit ?"), app().msgcap)) {
            app().vq->stop(QStringLiteral("Bez uložení změn nelze provést export !\nPokud se potřebujete vrátit k původnímu "
                                          "stavu,\nzavřete okno křížkem a znovu vstupte do dávky."),
                           app().msgcap);
            return false;
        }
        if (!ulozit())
            return false;
    }
    const CompanySettings dod = CompanySettings::read(*area("DOD"));
    // The shared zaznam_ serves as the writer of the notices, so its earlier content can't be
    // relied on afterwards. The grid is refreshed whether the export succeeded or not.
    const bool ok = exportBatch(app(), dod, *area("CSSZ"), *pom1, batch_, recordWriter(*zaznam_));
    refreshGrid();
    return ok;
}

bool fmcssz1::canClose()
{
    if (!zmeny_)
        return true;
    const ui::Answer a = app().vq->zprava({QStringLiteral("Změny v hlášení nebyly uloženy.\nUložit provedené změny do souboru ?"),
                                           app().msgcap, ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::Yes});
    if (a == ui::Answer::Cancel)
        return false;
    // "Yes" closes the window only if the save succeeds. "No" falls through to true, and the
    // changes in POM1 are dropped with the window.
    if (a == ui::Answer::Yes)
        return ulozit();
    return true;
}

// locked_ at 0 means that no row is held, as with a new batch never saved. Resetting it makes a
// second call harmless.
void fmcssz1::Release()
{
    if (locked_)
        if (WorkArea* cssz = area("CSSZ"))
            cssz->unlockRecord(locked_);
    locked_ = 0;
}

}  // namespace dufo::cssz
