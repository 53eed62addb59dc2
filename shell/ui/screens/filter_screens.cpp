// The pictures of the filter and view windows.
#include "shell/ui/screens/filter_screens.h"

#include "forms/ui/desktop.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/filters/filtr.h"
#include "vq_class/filters/saved_list.h"
#include "vq_class/ui/filters/fmfiltr1.h"
#include "vq_class/ui/filters/fmpohl1.h"
#include "vq_class/ui/filters/fmzpr_pohl.h"
#include "vq_class/ui/filters/saved_list_window.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMdiSubWindow>

namespace dufo::screens {
namespace {

using namespace dufo::filters;

// A filter and a view of the demo company (written once); their numbers.
std::pair<qint64, qint64> seed(Stage& s)
{
    SavedList filters(s.app(), Kind::Filter);
    SavedList views(s.app(), Kind::View);
    // If either list cannot be opened, both numbers are 0 and nothing is written; filterScreen
    // goes on with these zeros.
    if (!filters.usefiles() || !views.usefiles())
        return {0, 0};
    // An empty list yields a default entry, whose number is taken as 0 and means that the samples
    // have yet to be written. On a later run with the same folder the first stored filter is used
    // instead.
    qint64 filter = filters.rows(QStringLiteral("PRAC")).value(0).id;
    if (filter == 0) {
        Saved f;
        f.vlastnik = s.app().uz_cislo;
        f.tabulka = QStringLiteral("PRAC");
        f.typ = QStringLiteral("V");
        f.nazev = QStringLiteral("Zaměstnanci střediska 1 a 2");
        // The bracket opens on the first line and closes on the second, so the two CSTR conditions
        // joined by OR form one group, and the CPRI condition is joined to that group by AND.
        f.filtr = writeLines({{QString(), QStringLiteral("("), QStringLiteral("PRAC.CSTR"), 1, QStringLiteral("1"), {}, {}},
                              {QStringLiteral("OR"), {}, QStringLiteral("PRAC.CSTR"), 1, QStringLiteral("2"), {}, QStringLiteral(")")},
                              {QStringLiteral("AND"), {}, QStringLiteral("PRAC.CPRI"), 7, QStringLiteral("ov"), {}, {}}});
        filter = filters.insert(f).value_or(0);
        // The copy keeps the owner and the table of the first filter. Its number is not needed, so
        // the result of the insert is not looked at.
        Saved other = f;
        other.typ = QStringLiteral("S");
        other.nazev = QStringLiteral("Narození po roce 1990");
        other.filtr = writeLines({{QString(), {}, QStringLiteral("PRAC.CNAR"), 6, QStringLiteral("31.12.1990"), {}, {}}});
        filters.insert(other);
    }
    qint64 view = views.rows(QStringLiteral("PRAC")).value(0).id;
    if (view == 0) {
        Saved v;
        v.vlastnik = s.app().uz_cislo;
        v.tabulka = QStringLiteral("PRAC");
        v.typ = QStringLiteral("V");
        v.nazev = QStringLiteral("Seznam se středisky");
        // Each field name ends with a carriage return, the last one too. The sort list below has
        // the same form.
        v.vyber = QStringLiteral("PRAC.CCIS\rPRAC.CPRI\rPRAC.CJME\rPRAC.CNAR\rSTR.SNAZ\rPOJ.JNAZ\r");
        v.tridit = QStringLiteral("PRAC.CPRI\rPRAC.CJME\r");
        view = views.insert(v).value_or(0);
    }
    return {filter, view};
}


}  // namespace

QWidget* filterScreen(Stage& s, const char* code)
{
    if (!s.openCompany())
        return nullptr;
    // The samples are written before any window is created, so that the windows find them when
    // they open.
    const auto [filter, view] = seed(s);
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    const QString c = QString::fromLatin1(code);
    forms::frmparent* w = nullptr;
    QList<Value> params;
    if (c == u"FMFILTRY") {
        w = new fmfiltry(*desktop);
    } else if (c == u"FMPOHLEDY") {
        w = new fmpohledy(*desktop);
    } else if (c == u"FMFILTR1") {
        // The editors for a single filter or view are opened with a title and a number, while the
        // other windows get an empty parameter list.
        w = new fmfiltr1(*desktop);
        params = {Value(QStringLiteral("Zaměstnanci střediska 1 a 2")), Value(Decimal(filter))};
    } else if (c == u"FMPOHL1") {
        w = new fmpohl1(*desktop);
        params = {Value(QStringLiteral("Seznam se středisky")), Value(Decimal(view))};
    } else {
        w = new fmzpr_pohl(*desktop);
    }
    // The window was created without being handed to the stage, so it is deleted here when it does
    // not open.
    if (!w->open(params)) {
        delete w;
        return nullptr;
    }
    if (auto* list = qobject_cast<SavedListWindow*>(w)) {
        // The list windows are switched to PRAC, the table the samples belong to. The entry is
        // found by its data and not by its caption.
        const int at = list->tables()->findData(QStringLiteral("PRAC"));
        list->tables()->setCurrentIndex(at);
    }
    if (auto* q = qobject_cast<fmzpr_pohl*>(w)) {
        // The filter is found by its visible name, so this text has to match the one written in
        // seed. It must be chosen before provest is called.
        q->filters()->setCurrentIndex(q->filters()->findText(QStringLiteral("Zaměstnanci střediska 1 a 2")));
        q->provest();
        q->host()->resize(900, 520);
    }
    w->host()->move(0, 0);
    return w->host();
}

}  // namespace dufo::screens
