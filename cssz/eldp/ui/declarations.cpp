// The windows of the record sheets.
#include "cssz/eldp/ui/declarations.h"

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_rok.h"
#include "cssz/eldp/ui/fmeldp.h"
#include "cssz/eldp/ui/fmeldp09.h"
#include "cssz/eldp/ui/fmeldpe.h"
#include "cssz/eldp/ui/fmeldz1.h"

#include "dictionary/repair.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDate>

namespace dufo::cssz {

forms::WindowDeclaration fmeldz1Window()
{
    const QString code = QStringLiteral("FMELDZ1");
    return forms::registryWindow<fmeldz1>({code, QStringLiteral("Evid.listy důchod.pojištění")}, {forms::frameScreen(code)});
}

forms::WindowDeclaration fmeldpWindow()
{
    const QString code = QStringLiteral("FMELDP");
    forms::RegistryEntry entry{code, QStringLiteral("Evidenční listy "), forms::TitleRule::First, forms::PassedOn::Both, {}, {}};
    // The list of last year, its sheets built from the demo company's pay rows.
    return forms::registryWindow<fmeldp>(std::move(entry),
                                         {forms::mainWindowScreen(code, 10, 10, {}, {Value(QDate::currentDate().year() - 1), Value(true)})});
}

namespace {

// The first sheet of the year on the demo company, built from its pay rows, loaded for an editor.
eldp09* pictureSheet(forms::ScreenStage& s, int rok)
{
    static std::unique_ptr<eldp09> sheet;
    sheet.reset();
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    if (!oprstru(*app.vq, QStringLiteral("PSC")))  // the postcodes, missing on a fresh installation
        return nullptr;
    for (const char* t : {"DOD", "ROKDATA", "ELDP", "PRAC", "PRAC_CSSZ", "PSC"})
        if (!openTable(app, QString::fromLatin1(t)))
            return nullptr;
    DataSession& session = app.vq->session();
    session.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    session.area(QStringLiteral("PRAC_CSSZ"))->setOrder(QStringLiteral("CCIS"));
    session.area(QStringLiteral("PSC"))->setOrder(QStringLiteral("PSC"));
    WorkArea* psc = session.area(QStringLiteral("PSC"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    WorkArea* eldp = session.area(QStringLiteral("ELDP"));
    eldp->setOrder(QStringLiteral("PRAC"));
    // The first sheet of the year is the first employee's the build gives one, or an older sheet
    // before it: the build up to that employee is enough for it.
    if (const qint64 prvni = prvniPracovnik(session, rok, 1, 99999))
        sestav(session, rok, 1, prvni, false);
    eldp->setOrder(QStringLiteral("ROKPRAC"));
    const bool nalezen = eldp->seek(Value(QString::number(rok)), false);
    if (!nalezen) {
        // no employee of the demo company worked then: a sheet of the first one for the picture
        prac->goTop();
        if (prac->eof()
            || !eldp->append({{eldp->fieldIndex(u"ROK"), Value(Decimal(rok))},
                              {eldp->fieldIndex(u"PRAC"), prac->value(u"CCIS").value_or(Value())},
                              {eldp->fieldIndex(u"TYP"), Value(QStringLiteral("01"))},
                              {eldp->fieldIndex(u"KOD1"), Value(QStringLiteral("1++"))},
                              {eldp->fieldIndex(u"DOD1"), Value(QDate(rok, 1, 1))},
                              {eldp->fieldIndex(u"DDO1"), Value(QDate(rok, 12, 31))},
                              {eldp->fieldIndex(u"DNI1"), Value(Decimal(366))},
                              {eldp->fieldIndex(u"VYMZAK1"), Value(Decimal(264000))}}))
            return nullptr;
    }
    // a fresh installation has no postcodes: the employee of the picture's sheet gets one
    if (prac->seek(Value(eldp->value(u"PRAC").value_or(Value()).number()), false)) {
        const Value cpsc = prac->value(u"CPSC").value_or(Value());
        if (!psc->seek(Value(Decimal(cpsc.integer())), false))
            psc->append({{psc->fieldIndex(u"PSC"), Value(Decimal(cpsc.integer()))},
                         {psc->fieldIndex(u"NAZPOST"), prac->value(u"COBE").value_or(Value())}});
    }
    // the employees where the build over all of them leaves them
    if (nalezen) {
        prac->goBottom();
        prac->skip();
    } else {
        prac->goTop();
    }
    forms::shareServiceSession(s);
    sheet = eldp09::create(app, session);
    if (!sheet)
        return nullptr;
    // a sheet with a row of work, whatever pay rows the demo company has of that year
    if (eldp->value(u"KOD1").value_or(Value()).text().trimmed().isEmpty()) {
        eldp->replace(u"KOD1", Value(QStringLiteral("1++")));
        eldp->replace(u"VYMZAK1", Value(Decimal(264000)));
        eldp->replace(u"VYLDOB1", Value(Decimal(5)));
    }
    if (rok >= 2009) {
        sheet->nacti();
        sheet->n1_3 = true;
        sheet->valdat(1);
    } else {
        sheet->rec::Record<rec::ELDP>::nacti(*eldp);
        sheet->drudo1 = QStringLiteral("V");
        sheet->dpo1 = QDate(rok, 2, 1);
        sheet->dko1 = QDate(rok, 3, 31);
    }
    return sheet.get();
}

template <class D>
forms::WindowDeclaration editorPictures(const QString& name, int rok)
{
    return forms::pictures(name, [rok](forms::ScreenStage& s) -> QWidget* {
        eldp09* sheet = pictureSheet(s, rok);
        return sheet ? forms::showPrepared(s.own(new D(s.app(), *sheet, &s.mainWindow()))) : nullptr;
    });
}

}  // namespace

forms::WindowDeclarations eldpWindows()
{
    return {fmeldz1Window(), fmeldpWindow(), editorPictures<fmeldp09>(QStringLiteral("fmeldp09"), QDate::currentDate().year() - 1),
            editorPictures<fmeldpe>(QStringLiteral("fmeldpe"), 2008)};
}

}  // namespace dufo::cssz
