/*
 * Shows the report layouts as a list with a detail page, and checks the component lists both while
 * they are typed and when they are saved. The base window supplies the list, the tables and the
 * general flow; the overrides here fill the detail, add a row and save it. ulozit writes the row
 * itself through ulozSestavu and leaves the outcome in saved_, which uloz hands to the base.
 * checking_ is shared by ulozit and the event filter and keeps a message about a wrong list from
 * starting another check.
 */
#include "linecosting/layouts/ui/fmsest.h"

#include "linecosting/layouts/sestavy.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "linecosting/lines/ui/screens.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace dufo::linecosting {

namespace {

const QString kNast = QStringLiteral("NAST_SEST");

codelists::WindowSetup sestavySetup()
{
    codelists::WindowSetup s;
    s.title = QStringLiteral("Nastavení sestav");
    s.helpTopic = 530;
    s.tables = {kNast};
    // The list starts in the table's stored order.
    s.list = {kNast, QStringLiteral("ID"), QStringLiteral("POPIS"), {}};
    s.codeTag = QString();
    s.nameTag = QString();
    s.deleteWord = QStringLiteral("sestavu");
    s.forwardTip = QStringLiteral("Zpět");
    return s;
}

vq_tbox* textBox(QWidget* parent, int length, int width)
{
    auto* t = new vq_tbox(parent);
    t->setMaxLength(length);
    t->setMinimumWidth(width);
    return t;
}

QString field(WorkArea* a, const QString& name)
{
    // No table, no current row and an unreadable field all give empty text, so callers need no
    // checks of their own.
    return a && !a->eof() ? a->value(name).value_or(Value(QString())).text().trimmed() : QString();
}

}  // namespace

fmsest::fmsest(forms::Desktop& desktop) : CodeListWindow(desktop, sestavySetup())
{
    printButton()->hide();
    QWidget* b = body();
    id = new QLabel(b);
    popis = textBox(b, 20, 200);
    auto* g = new QGridLayout(b);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("ID:"), b), 0, 0);
    g->addWidget(id, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Popis:"), b), 1, 0);
    g->addWidget(popis, 1, 1, 1, 3, Qt::AlignLeft);
    for (int i = 0; i < 4; ++i) {
        // Each column of the report takes two grid rows, labels above boxes: i = 0 uses rows 2 and
        // 3, i = 3 uses rows 8 and 9.
        const int row = 2 + i * 2;
        csl[size_t(i)] = textBox(b, 20, 200);
        nsla[size_t(i)] = textBox(b, 10, 100);
        nslb[size_t(i)] = textBox(b, 10, 100);
        // Only the component lists are watched; the heading boxes take any text and need no check
        // on leaving.
        csl[size_t(i)]->installEventFilter(this);
        g->addWidget(new QLabel(QStringLiteral("%1. sloupec - čísla mzdových složek:").arg(i + 1), b), row, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("popis:"), b), row, 2, 1, 2);
        g->addWidget(csl[size_t(i)], row + 1, 0, 1, 2, Qt::AlignLeft);
        g->addWidget(nsla[size_t(i)], row + 1, 2);
        g->addWidget(nslb[size_t(i)], row + 1, 3);
    }
    g->setColumnStretch(4, 1);
    resize(560, 420);
}

void fmsest::columns(vq_grid& grid)
{
    grid.setColumnCount(2);
    grid.setColumn(1, {QStringLiteral("ID"), QStringLiteral("ID"), 60, 1, true, true, QStringLiteral("99999"), {}});
    grid.setColumn(2, {QStringLiteral("POPIS"), QStringLiteral("Popis sestavy"), 260, 0, true, true, {}, {}});
}

QWidget* fmsest::nameField() const
{
    return popis;
}

void fmsest::nacti()
{
    WorkArea* a = area();
    // Without a current row the number and all the boxes are emptied, so nothing of the row shown
    // before stays on the page.
    const bool row = a && !a->eof();
    id->setText(row ? QString::number(a->value(u"ID").value_or(Value(qint64(0))).integer()) : QString());
    popis->setText(field(a, QStringLiteral("POPIS")));
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        csl[size_t(i)]->setText(field(a, QStringLiteral("CSL") + n));
        nsla[size_t(i)]->setText(field(a, QStringLiteral("NSL") + n + u'A'));
        nslb[size_t(i)]->setText(field(a, QStringLiteral("NSL") + n + u'B'));
    }
}

void fmsest::nova()
{
    WorkArea* a = area();
    if (!a || !app().vq->question(QStringLiteral("Zadat nový typ sestavy ?")))
        return;
    // The number is worked out only after the question is confirmed. The new row gets nothing but
    // its ID; the description and the lists are filled in on the detail page.
    const int next = noveId(*a);
    // write is tried only after a successful append and only on a buffered table. Either failure
    // reports the work area's last error and leaves the grid and the page as they were.
    if (!a->append({{a->fieldIndex(u"ID"), Value(qint64(next))}})
        || (a->buffering() != Buffering::None && !a->write().ok())) {
        app().vq->chyba(1, a->lastError(), QStringLiteral("fmsest"), true);
        return;
    }
    // The grid's model is reloaded so that the appended row is in the list before the detail is
    // shown.
    grid()->gridModel().reload();
    grid()->refresh();
    showDetail();
}

void fmsest::ulozit()
{
    WorkArea* a = area();
    if (!a || a->eof())
        return;
    SestavaUdaje u;
    u.popis = popis->text();
    for (int i = 0; i < 4; ++i) {
        u.csl[size_t(i)] = csl[size_t(i)]->text();
        u.nsla[size_t(i)] = nsla[size_t(i)]->text();
        u.nslb[size_t(i)] = nslb[size_t(i)]->text();
    }
    const int r = ulozSestavu(*a, u);
    // Set before the base's ulozit is called, because uloz answers with this flag. Of the results
    // only -1 means the row is written.
    saved_ = r == -1;
    // A result of 0 to 3 is the index of the wrong list, so r = 2 puts the focus into the third
    // list box. Nothing has been written then and the base's save is not run. A failed write (-2)
    // does go on to the base, with saved_ false.
    if (r >= 0) {
        // The message and setFocus may move the focus out of a list box; while the flag is set,
        // the event filter lets such events pass unchecked.
        checking_ = true;
        app().vq->stop(kontrolaZprava());
        csl[size_t(r)]->setFocus();
        checking_ = false;
        return;
    }
    CodeListWindow::ulozit();
}

bool fmsest::uloz()
{
    return saved_;
}

QString fmsest::otazkaOdstraneni()
{
    return QStringLiteral("Vyřadit sestavu:  ") + field(area(), QStringLiteral("POPIS")) + QStringLiteral("\nze seznamu ?");
}

bool fmsest::eventFilter(QObject* watched, QEvent* event)
{
    // A list box that is left by Tab or the mouse checks its list and keeps the focus when it
    // is wrong.
    if (event->type() == QEvent::FocusOut && !checking_) {
        // The cast is valid because the type was tested above. Focus lost for other reasons, such
        // as a switch to another window, is not checked here; ulozit checks all four lists again
        // before it writes.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        for (vq_tbox* box : csl)
            if (watched == box && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
                && !kontrola(box->text())) {
                // Without the flag, a focus change caused by the message could run the same check
                // again and show a second message.
                checking_ = true;
                app().vq->stop(kontrolaZprava());
                box->setFocus();
                checking_ = false;
                break;
            }
    }
    // The event is passed on even after a wrong list, so the box still handles its loss of focus
    // as usual.
    return CodeListWindow::eventFilter(watched, event);
}

forms::WindowDeclaration fmsestWindow()
{
    const QString code = QStringLiteral("FMSEST");
    const auto page = [](forms::ScreenStage& s, int n) -> QWidget* {
        // The sample rows cover both cases: the first has two columns filled, with a list of two
        // components in CSL1, and the second has only a description, so its lists show empty.
        return codeListPage(s, forms::factoryOf<fmsest>(), n, [](WorkArea& a) {
            (void)a.append({{a.fieldIndex(u"ID"), Value(qint64(1))}, {a.fieldIndex(u"POPIS"), Value(QStringLiteral("Příplatky a náhrady"))},
                            {a.fieldIndex(u"CSL1"), Value(QStringLiteral("310, 320"))}, {a.fieldIndex(u"NSL1A"), Value(QStringLiteral("Příplatky"))},
                            {a.fieldIndex(u"NSL1B"), Value(QStringLiteral("celkem"))}, {a.fieldIndex(u"CSL2"), Value(QStringLiteral("641"))},
                            {a.fieldIndex(u"NSL2A"), Value(QStringLiteral("Náhrady"))}, {a.fieldIndex(u"NSL2B"), Value(QStringLiteral("nemoc"))}});
            (void)a.append({{a.fieldIndex(u"ID"), Value(qint64(2))}, {a.fieldIndex(u"POPIS"), Value(QStringLiteral("Prémie"))}});
        });
    };
    return forms::registryWindow<fmsest>({code, QStringLiteral("Nastavení sestav"), forms::TitleRule::Fixed,
                                          forms::PassedOn::Nothing, {}, {}},
                                         forms::pageScreens(code, 2, page));
}

}  // namespace dufo::linecosting
