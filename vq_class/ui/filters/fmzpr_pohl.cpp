/*
 * Lets the user pick a saved view and a saved filter of the same table, runs them as a query and
 * shows the rows in a read-only grid. Init lists the views of the container's tables, and
 * vyber_tab keeps the filter list in step with the chosen view. provest reads both records, hands
 * them to runView and keeps the outcome in result_, which feeds the grid and later exportovat.
 * usefiles must have run before Init, since Init reads the views through views_. The declaration
 * at the end opens the window on sample data and runs the query at once.
 */
#include "vq_class/ui/filters/fmzpr_pohl.h"

#include "forms/ui/escape.h"
#include "vq_class/ui/filters/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/container/container.h"
#include "platform/ui/save_dialog.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::filters {

namespace {

const QString kWarnCaption = QStringLiteral("Upozornění ...");

}  // namespace

fmzpr_pohl::fmzpr_pohl(forms::Desktop& desktop) : frmchild(desktop)
{
    forms::onEscape(*this, [this] { release_form(); });
    setWindowTitle(QStringLiteral("Výběr dat podle pohledu"));
    setHelpTopic(162);
    setMinimumSize(300, 80);
    apohled_ = new QComboBox(this);
    apohled_->setMinimumWidth(280);
    afiltr_ = new QComboBox(this);
    afiltr_->setMinimumWidth(200);
    auto* run = new QPushButton(QStringLiteral("Provést výběr"), this);
    run->setObjectName(QStringLiteral("provest"));
    connect(run, &QPushButton::clicked, this, &fmzpr_pohl::provest);
    export1_ = new QToolButton(this);
    export2_ = new QToolButton(this);
    for (QToolButton* b : {export1_, export2_}) {
        b->setText(QStringLiteral("Export"));
        b->setToolTip(QStringLiteral("Export seznamu"));
    }
    // The first export button stays disabled until a run has returned rows. The second is left
    // enabled, so exportovat has to deal with a click made before a result exists.
    export1_->setEnabled(false);
    connect(export1_, &QToolButton::clicked, this, [this] { exportovat(false); });
    connect(export2_, &QToolButton::clicked, this, [this] { exportovat(true); });
    grid_ = new vq_grid(nullptr, this);
    grid_->hide();

    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Pohled:"), this));
    strip->addWidget(apohled_, 1);
    strip->addWidget(new QLabel(QStringLiteral("Filtr:"), this));
    strip->addWidget(afiltr_, 1);
    strip->addWidget(run);
    strip->addWidget(export1_);
    strip->addWidget(export2_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addWidget(grid_, 1);

    // Cancelling gives nullopt, while accepting an untouched box gives an empty text, so the query
    // can tell a refused question from an empty answer.
    ask = [this](const QString& title, const QString& prompt) -> std::optional<QString> {
        QInputDialog box(this);
        box.setWindowTitle(title);
        box.setLabelText(prompt);
        box.setInputMode(QInputDialog::TextInput);
        if (ui::runModal(box) != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    };
}

bool fmzpr_pohl::usefiles()
{
    views_.emplace(app(), Kind::View);
    filters_.emplace(app(), Kind::Filter);
    // The filters are not opened when the views fail, and either failure fails the whole window.
    return views_->usefiles() && filters_->usefiles();
}

bool fmzpr_pohl::Init(const QList<Value>&)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->availableSize();
        // The window takes nearly the whole available screen but never less than the minimum set
        // in the constructor: 1920 x 1040 gives 1915 x 990.
        resize(std::max(300, size.width() - 5), std::max(80, size.height() - 50));
    }
    struct Entry {
        QString text;
        qint64 id;
        QString table;
    };
    // One entry for each saved view of each table, labelled with both names, so that views of the
    // same name over different tables can be told apart: "Seznam se středisky" over PRAC reads
    // "Seznam se středisky - PRAC".
    QList<Entry> entries;
    for (const container::TableInfo& t : container::tables())
        for (const ListRow& r : views_->rows(t.name))
            entries << Entry{r.nazev + QStringLiteral(" - ") + t.name, r.id, t.name};
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.text < b.text; });
    // The placeholder carries the number 0, which provest takes as no view chosen. Real entries
    // keep the view's number first and its table second, the order that vyber_tab and provest rely
    // on.
    if (entries.isEmpty())
        apohled_->addItem(QStringLiteral("Není zadán pohled"), QVariantList{0, QString()});
    for (const Entry& e : entries)
        apohled_->addItem(e.text, QVariantList{e.id, e.table});
    apohled_->setCurrentIndex(0);
    // Connected only after the list is filled, because adding the first item already changes the
    // current index. The direct call below then fills the filters once for the starting view.
    connect(apohled_, &QComboBox::currentIndexChanged, this, [this] { vyber_tab(); });
    vyber_tab();
    return true;
}

void fmzpr_pohl::vyber_tab()
{
    const QVariantList data = apohled_->currentData().toList();
    tabulka_ = data.value(1).toString();
    afiltr_->clear();
    QList<ListRow> rows = tabulka_.isEmpty() ? QList<ListRow>() : filters_->rows(tabulka_);
    std::sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) { return a.nazev < b.nazev; });
    // With no filter the list still gets one item, numbered 0, which makes provest ask before it
    // shows all rows.
    if (rows.isEmpty())
        afiltr_->addItem(QStringLiteral("Není zadán filtr"), 0);
    for (const ListRow& r : rows)
        afiltr_->addItem(r.nazev, r.id);
    afiltr_->setCurrentIndex(0);
}

void fmzpr_pohl::provest()
{
    // Both application-wide session numbers are pointed at this window's session before the
    // checks, so they change even when the run is then refused.
    app().shared_datasession = session().id();
    app().vq->datses = session().id();
    const qint64 viewId = apohled_->currentData().toList().value(0).toLongLong();
    const qint64 filterId = afiltr_->currentData().toLongLong();
    if (viewId == 0) {
        app().vq->stop(QStringLiteral("Zadejte pohled do tabulky !"), kWarnCaption);
        return;
    }
    // A missing filter is allowed, but only after a Yes; any other answer leaves the previous
    // result and grid as they were.
    if (filterId == 0
        && app().vq->zprava({QStringLiteral("Není zadán filtr do tabulky ! Přejete si zobrazit všechny položky ?"),
                             QStringLiteral("Dotaz ... "), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes})
               != ui::Answer::Yes)
        return;
    const std::optional<Saved> view = views_->read(viewId);
    const std::optional<Saved> filter = filterId ? filters_->read(filterId) : std::nullopt;
    if (!view)
        return;

    // The grid lets go of the earlier result before runView replaces it, and stays hidden unless
    // the new run yields rows.
    grid_->setRecordSource(nullptr);
    grid_->hide();
    export1_->setEnabled(false);
    DataSession& s = session();
    const OpenTable open = [this](const QString& t) { return openTable(app(), t, {.inCompanyFolder = true}); };
    // A null filter pointer stands for a run without a filter. The ask callback is passed along
    // for the questions a filter may hold.
    result_ = runView(s, open, *view, filter ? &*filter : nullptr, ask);
    // A run without XDATA shows a message only if it left an error text; otherwise it ends
    // silently.
    if (!result_.xdata) {
        if (!result_.error.isEmpty())
            app().vq->stop(result_.error, kWarnCaption);
        grid_->setFocus();
        return;
    }
    if (result_.rows == 0) {
        app().vq->info(QStringLiteral("Zadaným podmínkám nevyhovují žádná data."), kWarnCaption);
        grid_->setFocus();
        return;
    }
    grid_->setRecordSource(result_.xdata);
    grid_->setColumnCount(int(result_.columns.size()));
    // Result columns count from 0 and grid columns from 1, so the first one goes to grid column 1.
    // Data comes from the XDATA column, but caption and input mask are looked up by the source
    // table and field.
    for (int i = 0; i < result_.columns.size(); ++i) {
        const ResultColumn& c = result_.columns[i];
        GridColumn col;
        col.source = QStringLiteral("XDATA.") + c.name;
        col.caption = container::caption(c.table, c.field);
        col.readOnly = true;
        col.mask = container::property(c.table, c.field, u"inputmask");
        grid_->setColumn(i + 1, col);
    }
    grid_->show();
    grid_->resizeColumnsToContents();
    export1_->setEnabled(true);
    grid_->setFocus();
}

void fmzpr_pohl::exportovat(bool second)
{
    // Only the second button explains that a run is needed first; the first one, disabled until
    // there are rows, just returns.
    if (second && !result_.xdata) {
        app().vq->stop(QStringLiteral("Nejprve proveďte výběr."), kWarnCaption);
        return;
    }
    if (!result_.xdata)
        return;
    dochaz::GridExport g;
    g.source = result_.xdata;
    g.title = windowTitle();
    for (int i = 0; i < result_.columns.size(); ++i) {
        const ResultColumn& c = result_.columns[i];
        dochaz::GridColumn col;
        col.number = col.order = i + 1;
        col.caption = container::caption(c.table, c.field);
        col.source = QStringLiteral("XDATA.") + c.name;
        g.columns << col;
    }
    // A chooser set from outside takes the place of the save dialog.
    dochaz::exportGrid(app(), g, chooseFile ? chooseFile : dochaz::ChooseExportFile([this](auto&&... args) {
        return ui::saveFileName(this, args...);
    }));
    grid_->setFocus();
}

// The sample view over the sample filter, carried out.
forms::WindowDeclaration fmzpr_pohlWindow()
{
    return forms::pictures(QStringLiteral("FMZPR_POHL"), [](forms::ScreenStage& s) -> QWidget* {
        if (!filterSamples(s))
            return nullptr;
        auto* w = forms::openOnStage<fmzpr_pohl>(s);
        if (!w)
            return nullptr;
        // The filter is found by its text because the list is sorted: "Narození po roce 1990"
        // comes before the wanted sample and would otherwise be the current one. The choice must
        // precede provest, which reads the current item.
        w->filters()->setCurrentIndex(w->filters()->findText(QStringLiteral("Zaměstnanci střediska 1 a 2")));
        w->provest();
        w->host()->resize(900, 520);
        return forms::frameOf(w);
    });
}

}  // namespace dufo::filters
