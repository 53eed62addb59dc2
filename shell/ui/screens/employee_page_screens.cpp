/*
 * Builds one page of the employee card on its own, without the card window around it. It first
 * places PRAC on a suitable employee, then reads the number from that row into a card context,
 * creates the page on that context inside a tab frame and loads it. The order matters: the number
 * is taken from the current row, so PRAC must be positioned before the context is made.
 */
#include "shell/ui/screens/employee_page_screens.h"

#include "employees/ui/card/card_pages.h"
#include "employees/ui/children/page_deti.h"
#include "employees/ui/tax/page_dane.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QTabWidget>

namespace dufo::screens {

namespace {

// Keeps the card context as long as the picture's frame.
class ContextHolder : public QObject {
public:
    explicit ContextHolder(employees::CardContext c) : context(std::move(c)) {}
    employees::CardContext context;
};

}  // namespace

QWidget* employeePageScreen(Stage& s, int page)
{
    if (!s.openCompany())
        return nullptr;
    DataSession& session = s.app().vq->session();
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac || !prac->goTop() || prac->eof())
        return nullptr;
    // an employee with children where the demo has one
    if (WorkArea* deti = session.area(QStringLiteral("DETI"))) {
        // Rows with DMANZ set are passed over, and the first remaining one decides the employee.
        // If its DCIS is not found in PRAC, or no such row exists, the first employee is used.
        for (bool more = deti->goTop(); more && !deti->eof(); more = deti->skip(1)) {
            if (deti->value(u"DMANZ").value_or(Value()).logical())
                continue;
            prac->setOrder(QStringLiteral("CCIS"));
            if (!prac->seek(deti->value(u"DCIS").value_or(Value())))
                prac->goTop();
            break;
        }
    }
    prac->setBuffering(Buffering::OptimisticTable);
    const qint64 ccis = prac->value(u"CCIS").value_or(Value()).integer();
    auto* holder = s.own(new ContextHolder(employees::CardContext{s.app(), session, ccis, false, false, {}, {}}));
    auto* frame = s.own(new QTabWidget(&s.mainWindow()));
    // The frame has the main window as its parent, and this flag still makes it a separate window.
    frame->setWindowFlags(Qt::Window);
    // Any page number other than 2 gives the children page.
    employees::CardPage* p = page == 2 ? employees::makePageDane(holder->context, frame)
                                       : employees::makePageDeti(holder->context, frame);
    QString caption;
    for (const employees::CardPageEntry& e : employees::cardPages())
        if (e.page == page)
            caption = e.caption;
    frame->addTab(p, caption);
    p->load();
    // Each side is at least the given minimum: a hint of 1100 x 500 becomes 1100 x 600.
    frame->resize(frame->sizeHint().expandedTo(QSize(1000, 600)));
    return frame;
}

}  // namespace dufo::screens
