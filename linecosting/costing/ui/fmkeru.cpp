/*
 * Builds the costing window on top of keru_okno and puts two dialogs over the bakery tables behind
 * buttons. usefiles creates the logic object, and Init and the buttons work through it, so
 * usefiles has to run first. Each action first copies the controls into the logic and then calls
 * it; before a dialog opens, the window also shares its data session, so that both work on the
 * same open tables. The rest registers the window and its dialogs and fills sample rows for their
 * pictures.
 */
#include "linecosting/costing/ui/fmkeru.h"

#include "forms/ui/screen_stage.h"
#include "linecosting/costing/ui/declarations.h"
#include "linecosting/costing/ui/fmkeru_dialogs.h"
#include "linecosting/costing/zir_tables.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::linecosting {

// The base class has already made the common controls. The three table buttons go in between
// startLayout and finishLayout, which puts them below the print buttons and above the closing
// button.
fmkeru::fmkeru(forms::Desktop& desktop) : keru_okno(desktop, QStringLiteral("KERU - výkony po linkách"))
{
    cmb_dopln_linky_ = new vq_commandbutton(QStringLiteral("Doplnění linek k výrobkům"), this);
    // Created and connected by the base class, so there is no connect for it here.
    QPushButton* hodiny = hodinyButton();
    prevod_ = new vq_commandbutton(QStringLiteral("Převodní tabulka linek"), this);

    QVBoxLayout* layout = startLayout();
    auto* tables = new QVBoxLayout;
    tables->addWidget(cmb_dopln_linky_);
    tables->addWidget(hodiny);
    tables->addWidget(prevod_);
    layout->addSpacing(6);
    layout->addLayout(tables);
    finishLayout(layout);

    connect(cmb_dopln_linky_, &QPushButton::clicked, this, &fmkeru::cenik);
    connect(prevod_, &QPushButton::clicked, this, &fmkeru::linky);

    // Kept as replaceable functions, so a caller can put something else in place of the dialog.
    // The dialog lives on the stack and is gone when run returns.
    openCenik = [](fmkeru& w) {
        fmkeru_cenik dialog(w.app(), &w);
        dialog.run();
    };
    openLinky = [](fmkeru& w) {
        fmkeru_linky dialog(w.app(), &w);
        dialog.run();
    };
}

fmkeru::~fmkeru() = default;

bool fmkeru::usefiles()
{
    // Must come before askFilesHere, which reaches the logic through zaklad and would otherwise
    // dereference an empty pointer.
    logic_ = std::make_unique<fmkeru_logic>(app(), session());
    askFilesHere();
    return logic_->usefiles();
}

bool fmkeru::Init(const QList<Value>&)
{
    // The logic sets its starting values first, and showValues then copies them into the controls.
    logic_->Init();
    showValues();
    return true;
}

bool fmkeru::naklady_linek(bool _export)
{
    // Takes over what the controls show now, so a change made just before the click counts.
    fromControls();
    return logic_->naklady_linek(_export);
}

// The order matters: the controls go to the logic, the logic prepares the table, and the session
// is shared before the dialog is constructed, because the dialog looks up ZIR_CEN in it. An empty
// openCenik leaves the table prepared and opens nothing.
void fmkeru::cenik()
{
    fromControls();
    logic_->pripravCenik();
    app().shared_datasession = dataSession();
    if (openCenik)
        openCenik(*this);
}

// Works as cenik does, with the line table prepared instead of the product table.
void fmkeru::linky()
{
    fromControls();
    logic_->pripravLinky();
    app().shared_datasession = dataSession();
    if (openLinky)
        openLinky(*this);
}

namespace {

// A few products and bakery lines in the demo company's tables for the dialogs' pictures.
bool zirSamples(forms::ScreenStage& s)
{
    if (!s.openCompany() || !otevriZirTabulky(s.app()))
        return false;
    DataSession& session = s.app().vq->session();
    WorkArea* cen = session.area(QStringLiteral("ZIR_CEN"));
    WorkArea* linky = session.area(QStringLiteral("ZIR_LINKY"));
    if (cen->recordCount() == 0) {
        struct P { int ccis; const char* nazev; const char* jm; int linka, linka1; };
        for (const P& p : {P{101, "Rohlík tukový", "ks", 5, 0}, P{102, "Chléb konzumní 1 kg", "ks", 7, 0},
                           P{115, "Vánočka máslová", "ks", 198, 0}, P{120, "Koláč tvarohový", "ks", 5, 7},
                           P{131, "Bageta celozrnná", "ks", 198, 0}})
            cen->append({{0, Value(Decimal(p.ccis))}, {1, Value(QString::fromUtf8(p.nazev))},
                         {2, Value(QString::fromUtf8(p.jm))}, {3, Value(Decimal(p.linka))}, {4, Value(Decimal(p.linka1))}});
    }
    if (linky->recordCount() == 0) {
        struct L { const char* id; int cislo; const char* popis; int linka; };
        for (const L& l : {L{"L001", 1, "Pečivo běžné", 5}, L{"L002", 2, "Chléb", 7}, L{"L003", 3, "Jemné pečivo", 0}})
            linky->append({{0, Value(QString::fromLatin1(l.id))}, {1, Value(Decimal(l.cislo))},
                           {2, Value(QString::fromUtf8(l.popis))}, {3, Value(Decimal(l.linka))}});
    }
    cen->setOrder(QStringLiteral("CCIS"));
    cen->goTop();
    linky->setOrder(QStringLiteral("CISLO"));
    linky->goTop();
    forms::shareServiceSession(s);
    return true;
}

// The bakery's data folder of the demo company set (to the company folder, which holds no bakery
// table), so that the window opens without the message about the missing folder.
bool bakeryFolder(forms::ScreenStage& s)
{
    if (!s.openCompany() || !openTable(s.app(), QStringLiteral("D_CESTY")))
        return false;
    WorkArea* cesty = s.app().vq->session().area(QStringLiteral("D_CESTY"));
    // The path needs a record to be written to, so an empty table gets a blank one.
    if (!cesty->goTop() || cesty->eof())
        if (!cesty->appendBlank())
            return false;
    // A path already set is left alone.
    if (cesty->value(u"P_DATA").value_or(Value()).text().trimmed().isEmpty())
        if (!cesty->replace(u"P_DATA", Value(s.app().ccfcis)))
            return false;
    // Without buffering the change is already in the table; otherwise it has to be written out,
    // and the result tells whether that worked.
    return cesty->buffering() == Buffering::None || cesty->write(true, true).ok();
}

// Serves both dialogs. Samples come first, because the dialog's Init needs its table open; null
// means that no picture can be made. The stage takes over the new dialog through own.
template <class D>
QWidget* zirDialog(forms::ScreenStage& s)
{
    if (!zirSamples(s))
        return nullptr;
    return forms::showPrepared(s.own(new D(s.app(), &s.mainWindow())));
}

}  // namespace

forms::WindowDeclarations costingWindows()
{
    const QString code = QStringLiteral("FMKERU");
    // bakeryFolder is passed along to run for the main window's screen, while the two dialogs
    // prepare their own data in zirDialog.
    return {forms::registryWindow<fmkeru>({code, QStringLiteral("KERU - výkony po linkách")},
                                          {forms::mainWindowScreen(code, 20, 20, bakeryFolder)}),
            forms::pictures(QStringLiteral("fmkeru_cenik"), [](forms::ScreenStage& s) { return zirDialog<fmkeru_cenik>(s); }),
            forms::pictures(QStringLiteral("fmkeru_linky"), [](forms::ScreenStage& s) { return zirDialog<fmkeru_linky>(s); })};
}

}  // namespace dufo::linecosting
