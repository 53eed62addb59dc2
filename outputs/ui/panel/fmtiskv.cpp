/*
 * Runs the print panel for the open period, if possible inside the data session of its caller.
 * create joins that session first, because usefiles then opens just the tables the session lacks
 * and notes them in opened_. Init builds the tiskv and its controls, and Release closes what
 * opened_ lists. Tables that were open before the window came are left open for their owner.
 */
#include "outputs/ui/panel/fmtiskv.h"

#include "forms/ui/escape.h"
#include "outputs/ui/panel/declarations.h"
#include "outputs/panel/tiskv.h"
#include "outputs/ui/panel/panel_widget.h"
#include "settings/company_settings.h"
#include "forms/ui/desktop.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::outputs {

// Both lists are built once, on the first call, and the returned reference stays valid. False
// gives the 12 common tables, true gives those plus three more, 15 in all.
const QStringList& panelTables(bool openPeriod)
{
    static const QStringList common = {
        QStringLiteral("DOD"),      QStringLiteral("DODM"),    QStringLiteral("STR"),       QStringLiteral("SLM"),
        QStringLiteral("POJ"),      QStringLiteral("PRAC"),    QStringLiteral("OPRAC"),     QStringLiteral("NAST_SEST"),
        QStringLiteral("SLEVY_SP"), QStringLiteral("JPLATBY"), QStringLiteral("PRAC_CSSZ"), QStringLiteral("LINKY")};
    static const QStringList open = common + QStringList{QStringLiteral("MESDATA"), QStringLiteral("TRVDATA"),
                                                         QStringLiteral("NEMDATA")};
    return openPeriod ? open : common;
}

fmtiskv::fmtiskv(forms::Desktop& desktop, QWidget* parent) : frmparent(desktop, parent)
{
    forms::onEscape(*this, [this] { release_form(); });
    setHelpTopic(123);
}

// Defined here because deleting the tiskv held by unique_ptr needs its complete type.
fmtiskv::~fmtiskv() = default;

forms::frmparent* fmtiskv::create(forms::Desktop& desktop)
{
    auto* w = new fmtiskv(desktop);
    const int shared = desktop.app().shared_datasession;
    // An id alone is not enough: the session must still exist. Otherwise the window keeps the
    // session it was constructed with.
    if (shared > 0 && desktop.app().sessions->session(shared))
        w->joinSession(shared);
    return w;
}

bool fmtiskv::usefiles()
{
    for (const QString& t : panelTables(true)) {
        // A table that is already open belongs to the caller. It must stay out of opened_, or
        // Release would close it under the caller.
        if (session().area(t))
            continue;
        if (!openTable(app(), t)) {
            // Undoes a partial start: if the fifth table fails, those among the first four that
            // were opened here are closed again. Clearing the list keeps Release from closing them
            // twice.
            for (const QString& o : opened_)
                app().vq->closeReported(session(), o, QStringLiteral("FMTISKV"));
            opened_.clear();
            return false;
        }
        opened_ << t;
    }
    // In a joined session these orders also apply to areas the caller had open.
    session().area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    session().area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    session().area(QStringLiteral("POJ"))->setOrder(QStringLiteral("JCIS"));
    session().area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    return true;
}

bool fmtiskv::Init(const QList<Value>& params)
{
    AppState& a = app();
    panel_ = std::make_unique<tiskv>(a, session());
    panel_->Init();
    bool byName = false;
    if (WorkArea* dod = session().area(QStringLiteral("DOD"))) {
        dod->goTop();
        byName = CompanySettings::read(*dod).a_tridit;
    }
    // A missing or non-text parameter gives an empty key, and case and outer blanks do not matter:
    // " cstr " counts as CSTR.
    const QString key = !params.isEmpty() && params[0].type() == Value::Type::Text ? params[0].text().trimmed().toUpper() : QString();
    // The company's sort setting matters for CSTR alone, where it picks 4 (surname) over 3
    // (number). CPRI gives 2, and any other key, CCIS or empty included, gives 1.
    panel_->trideni = key == QLatin1String("CSTR") ? (byName ? 4 : 3) : key == QLatin1String("CPRI") ? 2 : 1;
    panel_->obdobi = a.obdobi.toInt();
    panel_->obdobi_o = 0;

    widget_ = new PanelWidget(*panel_, this);
    widget_->refresh();
    konec_ = new QPushButton(QStringLiteral("Konec"), this);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(konec_);
    auto* box = new QVBoxLayout(this);
    box->addWidget(widget_);
    box->addLayout(bottom);
    setWindowTitle(QStringLiteral("Tisk výplat za období %1").arg(a.obdobi.format()));
    return true;
}

void fmtiskv::Release()
{
    // PORADI is not in opened_, so it needs its own close; the tables opened by usefiles follow.
    app().vq->closeReported(session(), QStringLiteral("PORADI"), QStringLiteral("FMTISKV"));
    for (const QString& o : opened_)
        app().vq->closeReported(session(), o, QStringLiteral("FMTISKV"));
    opened_.clear();
}

// The panel of the open period, sorted by number, in the service object's session.
forms::WindowDeclaration fmtiskvWindow()
{
    const QString code = QStringLiteral("FMTISKV");
    const auto panel = [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        // Must come before the window is opened, because create looks at shared_datasession while
        // it builds the window. The CCIS parameter matches neither key that Init tests, so the
        // sort becomes 1.
        forms::shareServiceSession(s);
        return forms::fittedFrameOf(forms::openOnStage(s, &fmtiskv::create, {Value(QStringLiteral("CCIS"))}));
    };
    return forms::codeWindow({code, QStringLiteral("Tisk výplat")}, &fmtiskv::create, {{code, panel}});
}

}  // namespace dufo::outputs
