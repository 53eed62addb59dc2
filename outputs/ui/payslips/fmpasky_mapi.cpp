/*
 * Lists prepared payslips, mails them one by one at the press of a button and shows the result of
 * each. The window reads its rows from the cursor ODESLAT_EML and sends through a PayslipBatch
 * that it only refers to. Two ways lead to it: batchWindow returns a function that runs it modally
 * for a real batch, and exampleBatchWindow shows it with sample rows. Both set shared_datasession
 * before they build the window, so that it finds the cursor in its session.
 */
#include "outputs/ui/payslips/fmpasky_mapi.h"

#include "outputs/ui/payslips/declarations.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "forms/ui/screen_stage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::outputs {

// The batch is kept by reference and must outlive the window.
fmpasky_mapi::fmpasky_mapi(AppState& app, PayslipBatch& batch, QWidget* parent) : frmmodal(app, parent), batch_(batch)
{
    setWindowTitle(QStringLiteral("Odeslání pásek e-mailem"));
    auto* text = new QLabel(QStringLiteral("Jsou připraveny pásky k odeslání e-mailem"), this);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setObjectName(QStringLiteral("grdOdeslat"));
    grid_->setMinimumSize(860, 320);
    progress_ = new QProgressBar(this);
    // A Qt progress bar with the range 0 to 0 shows an endless busy display, so an empty batch
    // gets a maximum of 1.
    progress_->setRange(0, std::max(1, batch.count()));
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("%v z %m"));
    stav_ = new QLabel(this);
    odeslat_ = new QPushButton(QStringLiteral(" odeslat pásky"), this);
    konec_ = new QPushButton(QStringLiteral(" konec"), this);
    // Otherwise Enter in the dialog could press one of these buttons, and with it start the
    // sending.
    odeslat_->setAutoDefault(false);
    konec_->setAutoDefault(false);
    connect(odeslat_, &QPushButton::clicked, this, &fmpasky_mapi::odeslatPasky);
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stav_, 1);
    buttons->addWidget(odeslat_);
    buttons->addWidget(konec_);
    auto* box = new QVBoxLayout(this);
    box->addWidget(text);
    box->addWidget(grid_, 1);
    box->addWidget(progress_);
    box->addLayout(buttons);
}

bool fmpasky_mapi::Init(const QList<Value>& params)
{
    Q_UNUSED(params);
    WorkArea* list = session().area(QStringLiteral("ODESLAT_EML"));
    // Without the cursor there is nothing to show, and false stops the window from opening.
    if (!list)
        return false;
    list->goTop();
    grid_->setRecordSource(list);
    grid_->setColumnCount(3);
    icolumn col{grid_};
    col.nastav(1, Value(QStringLiteral("odeslat_eml.email")), Value(QStringLiteral("Email")), Value(qint64(230)), Value(qint64(0)),
               Value(true), Value(true));
    col.nastav(2, Value(QStringLiteral("odeslat_eml.soubor")), Value(QStringLiteral("Soubor")), Value(qint64(230)),
               Value(qint64(0)), Value(true), Value(true));
    col.nastav(3, Value(QStringLiteral("odeslat_eml.stav")), Value(QStringLiteral("Výsledek")), Value(qint64(340)),
               Value(qint64(0)), Value(true), Value(true));
    grid_->horizontalHeader()->setStretchLastSection(true);
    // An empty batch can only be closed, not sent.
    odeslat_->setEnabled(batch_.count() > 0);
    return true;
}

void fmpasky_mapi::odeslatPasky()
{
    // Both buttons are locked because events are processed during the loop. Only the close button
    // is enabled again at the end, so a window sends its batch once.
    odeslat_->setEnabled(false);
    konec_->setEnabled(false);
    const int n = batch_.count();
    int failed = 0;
    for (int i = 0; i < n; ++i) {
        // The tried test comes first, so a payslip that was already attempted is not sent again. A
        // failed send is counted and the loop goes on with the next one.
        if (!batch_.tried(i) && !batch_.send(i))
            ++failed;
        progress_->setValue(i + 1);
        stav_->setText(QStringLiteral("Odeslán soubor %1 z %2").arg(i + 1).arg(n));
        grid_->refresh();
        // Lets the grid and the progress bar repaint between two mails. Mouse and key input is
        // held back, so the user cannot act on the window in the middle of the loop.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (WorkArea* list = grid_->recordSource())
        list->goTop();
    grid_->refresh();
    // With three payslips and one failure this reads "Odesláno 2, neodesláno 1".
    stav_->setText(QStringLiteral("Odesláno %1, neodesláno %2").arg(n - failed).arg(failed));
    konec_->setEnabled(true);
}

BatchWindow batchWindow(AppState& app, int session, QWidget* parent)
{
    // The returned function keeps a reference to app and the bare parent pointer, so both must
    // still exist when it is called.
    return [&app, session, parent](PayslipBatch& batch) {
        // The previous session id is put back once run() returns, so windows opened later do not
        // join the session of this batch.
        const int was = app.shared_datasession;
        app.shared_datasession = session;
        fmpasky_mapi window(app, batch, parent);
        window.run();
        app.shared_datasession = was;
    };
}

namespace {

// Gives the batch a QObject shell, so that it can be owned by the window that refers to it.
class BatchHolder : public QObject {
public:
    BatchHolder(AppState& app, const QList<PreparedPayslip>& rows, WorkArea* list) : batch(app, rows, list) {}
    PayslipBatch batch;
};

}  // namespace

fmpasky_mapi* exampleBatchWindow(AppState& app, QWidget* parent)
{
    DataSession& s = app.vq->session();
    // A cursor left from an earlier call has to be closed before one of the same name is created.
    if (!app.vq->closeReported(s, QStringLiteral("ODESLAT_EML"), QStringLiteral("FMPASKY_MAPI")))
        return nullptr;
    // The order of the fields matters: the rows below are appended by index, 0 to 2. STAV is given
    // no value there.
    WorkArea* list = s.createCursor(QStringLiteral("ODESLAT_EML"), {{QStringLiteral("EMAIL"), 'C', 45, 0},
                                                                    {QStringLiteral("SOUBOR"), 'C', 60, 0},
                                                                    {QStringLiteral("TEXT1"), 'C', 100, 0},
                                                                    {QStringLiteral("STAV"), 'C', 60, 0}});
    if (!list)
        return nullptr;
    QList<PreparedPayslip> rows;
    const struct {
        qint64 ccis;
        const char *name, *email, *file;
    } example[] = {{7, "Nováková Jana", "jana.novakova@example.cz", "P_7_Novakova_202503"},
                   {12, "Dvořák Jiří", "jiri.dvorak@example.cz", "P_12_Dvorak_202503"},
                   {40, "Hrubá Skalická Novotná Olga", "olga.hruba@example.cz", "P_40_Hruba Skalicka Novot_202503"}};
    for (const auto& e : example) {
        PreparedPayslip p;
        p.ccis = e.ccis;
        p.jmeno = QString::fromUtf8(e.name);
        p.email = QString::fromUtf8(e.email);
        p.soubor = QString::fromUtf8(e.file);
        p.subject = QStringLiteral("Výplatní páska ") + p.soubor;
        rows << p;
        list->append({{0, Value(p.email)}, {1, Value(p.soubor)}, {2, Value(p.subject)}});
    }
    // The holder is created before the window, whose constructor already asks the batch for its
    // count.
    auto* holder = new BatchHolder(app, rows, list);
    app.shared_datasession = s.id();
    auto* window = new fmpasky_mapi(app, holder->batch, parent);
    // From here on the window owns the batch. Qt deletes children in the base destructor, after
    // the window's own members, so the batch lasts long enough.
    holder->setParent(window);
    if (!window->prepare()) {
        // Also deletes the holder with the batch, as its child.
        delete window;
        return nullptr;
    }
    // show() returns at once, unlike run() in batchWindow, so the window must be on the heap and
    // the caller takes it over.
    window->show();
    return window;
}

forms::WindowDeclaration fmpasky_mapiWindow()
{
    return forms::pictures(QStringLiteral("fmpasky_mapi"), [](forms::ScreenStage& s) -> QWidget* {
        // The example needs a data session for its cursor, so it is built only after the company
        // has been opened.
        return s.openCompany() ? s.own(exampleBatchWindow(s.app(), &s.mainWindow())) : nullptr;
    });
}

forms::WindowDeclarations payslipWindows()
{
    return {fmpasky_mapiWindow()};
}

}  // namespace dufo::outputs
