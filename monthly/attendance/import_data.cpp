#include "monthly/attendance/import_data.h"

#include "monthly/entry/component_rules.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "routines/calendar.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::attendance {

using PracF = rec::PRAC::F;

namespace {

Value field(WorkArea& a, const char* name) { return a.value(QString::fromLatin1(name)).value_or(Value()); }
Decimal number(WorkArea& a, const char* name) { return field(a, name).number(); }
int whole(WorkArea& a, const char* name) { return int(field(a, name).integer()); }

// Puts PRAC on the employee's row (record order scan: PRAC1 is small next to a seek's setup).
bool findEmployee(WorkArea& prac, qint64 ccis)
{
    for (prac.goTop(); !prac.eof(); prac.skip())
        if (field(prac, "CCIS").integer() == ccis)
            return true;
    return false;
}

}  // namespace

ImportEmployee employeeOf(WorkArea& p)
{
    ImportEmployee e;
    e.ccis = field(p, "CCIS").integer();
    e.cpri = field(p, "CPRI").text().trimmed();
    e.cjme = field(p, "CJME").text().trimmed();
    e.czar = field(p, "CZAR").text().trimmed();
    e.cdatz = field(p, "CDATZ").date();
    e.cdatk = field(p, "CDATK").date();
    e.cvyr = field(p, "CVYR").logical();
    e.chodd = number(p, "CHODD");
    e.doch_typm = field(p, "DOCH_TYPM").text().trimmed().toUpper();
    e.doch_cast = number(p, "DOCH_CAST");
    e.doch_slm = whole(p, "DOCH_SLM");
    e.doch_slmp = whole(p, "DOCH_SLMP");
    e.cpruh = {number(p, "CPRUH1"), number(p, "CPRUH2"), number(p, "CPRUH3"), number(p, "CPRUH4")};
    return e;
}

std::optional<ImportContext> loadImportContext(DataSession& session)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!dod || !slm || !prac)
        return std::nullopt;
    ImportContext ctx;
    dod->goTop();
    ctx.dod = CompanySettings::read(*dod);
    ctx.period = ctx.dod.dobdz;
    const qint64 slmAt = slm->recno();
    for (slm->goTop(); !slm->eof(); slm->skip()) {
        Component c{field(*slm, "LNAZ").text(), field(*slm, "LTYP").text(), whole(*slm, "LSKU"), number(*slm, "LCAS")};
        ctx.slm.insert(whole(*slm, "LCIS"), c);
    }
    slm->go(slmAt);
    const qint64 pracAt = prac->recno();
    for (prac->goTop(); !prac->eof(); prac->skip()) {
        const ImportEmployee e = employeeOf(*prac);
        ctx.employees.insert(e.ccis, e);
    }
    prac->go(pracAt);
    if (WorkArea* mes = session.area(QStringLiteral("MESDATA"))) {
        for (mes->goTop(); !mes->eof(); mes->skip())
            ctx.monthlyPairs.insert({field(*mes, "DPRAC").integer(), whole(*mes, "DSLM")});
    }
    return ctx;
}

QList<ImportEmployee> activeEmployees(const ImportContext& ctx)
{
    QList<ImportEmployee> out;
    for (const ImportEmployee& e : ctx.employees) {
        if (obdobi(e.cdatz) > ctx.period)
            continue;
        if (e.cvyr && e.cdatk.isValid() && obdobi(e.cdatk) < ctx.period)
            continue;
        out << e;
    }
    std::sort(out.begin(), out.end(), [](const ImportEmployee& a, const ImportEmployee& b) { return a.ccis < b.ccis; });
    return out;
}

DochRows previewRows(const QList<ImportEmployee>& prac1, const ImportContext& ctx)
{
    DochRows rows;
    for (const ImportEmployee& e : prac1) {
        if (!e.imported())
            continue;
        DochRow r;
        r.ccis = e.ccis;
        r.jmeno = e.jmeno();
        r.dslm = e.doch_slm;
        if (const Component* c = ctx.component(e.doch_slm)) {
            r.slm_naz = c->lnaz.trimmed();
            r.slm_typ = c->ltyp.trimmed().toUpper();
        }
        rows << r;
    }
    return rows;
}

std::optional<SourceError> checkRowWidths(const DochRows& rows)
{
    struct W { const char* name; Decimal DochRow::*member; int width, decimals; };
    static const W widths[] = {{"DHOD", &DochRow::dhod, 7, 2},      {"DDNU", &DochRow::ddnu, 6, 1},
                               {"DPROC", &DochRow::dproc, 6, 2},    {"DCENA", &DochRow::dcena, 10, 2},
                               {"DCASTKA", &DochRow::dcastka, 12, 2}};
    for (const DochRow& r : rows) {
        for (const W& w : widths) {
            const Decimal& v = r.*w.member;
            const QString name = QString::fromLatin1(w.name);
            if (v.isNegative() && (name == QLatin1String("DHOD") || name == QLatin1String("DDNU")))
                return SourceError{r.source, name,
                                   QStringLiteral("pracovník %1, složka %2: hodnota %3 je záporná").arg(r.ccis).arg(r.dslm).arg(v.toString())};
            if (!fitsField(v, w.width, w.decimals))
                return SourceError{r.source, name,
                                   QStringLiteral("pracovník %1, složka %2: hodnota %3 je pro pole příliš velká")
                                       .arg(r.ccis).arg(r.dslm).arg(v.toString())};
        }
    }
    return std::nullopt;
}

QString componentRefusal(int component, const ImportContext& ctx)
{
    if (component == 0)
        return {};
    if (!entry::isEntryComponent(component))
        return QStringLiteral("Složku %1 nelze importovat: povoleny jsou složky 1-399, 402-429, 475-479 a 701-899.").arg(component);
    if (!ctx.component(component))
        return QStringLiteral("Složka %1 není v číselníku mzdových složek.").arg(component);
    return {};
}

bool saveEmployeeSetting(AppState& app, DataSession& session, const ImportContext& ctx, qint64 ccis,
                         const EmployeeSetting& s, QList<ImportEmployee>* prac1)
{
    for (const int c : {s.doch_slm, s.doch_slmp})
        if (const QString why = componentRefusal(c, ctx); !why.isEmpty()) {
            app.vq->stop(why);
            return false;
        }
    if (s.doch_cast.isNegative() || !fitsField(s.doch_cast, 10, 2)) {
        app.vq->stop(QStringLiteral("Částka %1 není platná.").arg(s.doch_cast.toString()));
        return false;
    }
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac || !findEmployee(*prac, ccis)) {
        app.vq->stop(QStringLiteral("Nebyl nalezen pracovník v souboru PRAC."));
        return false;
    }
    const QString typm = s.doch_typm.trimmed().toUpper().left(1);
    const std::uint32_t recno = std::uint32_t(prac->recno());
    bool ok = prac->lockRecord(recno);
    ok = ok && prac->replace({{prac->fieldIndex(PracF::doch_typm), Value(typm)},
                              {prac->fieldIndex(PracF::doch_cast), Value(s.doch_cast.round(2))},
                              {prac->fieldIndex(PracF::doch_slm), Value(Decimal(s.doch_slm))},
                              {prac->fieldIndex(PracF::doch_slmp), Value(Decimal(s.doch_slmp))}});
    if (ok && prac->buffering() != Buffering::None)
        ok = prac->write(false).ok();
    prac->unlockRecord(recno);
    if (!ok) {
        app.vq->stop(QStringLiteral("Nastavení pracovníka se nepodařilo uložit: ") + prac->lastError());
        return false;
    }
    if (prac1)
        for (ImportEmployee& e : *prac1)
            if (e.ccis == ccis) {
                e.doch_typm = typm;
                e.doch_cast = s.doch_cast.round(2);
                e.doch_slm = s.doch_slm;
                e.doch_slmp = s.doch_slmp;
            }
    return true;
}

const QList<ComponentField>& companyComponentFields()
{
    static const QList<ComponentField> fields = {
        {"D_ODPOL", "Příplatek - odpolední:", 300, 399},
        {"D_NOCNI", "Příplatek noční:", 300, 399},
        {"D_SO", "Příplatek - sobota:", 300, 399},
        {"D_NE", "Příplatek - neděle:", 300, 399},
        {"D_SV", "Příplatek - svátek:", 300, 399},
        {"D_PRESC", "Příplatek - přesčas:", 300, 399},
        {"D_SO_D", "Dohody o PP - sobota:", 300, 399},
        {"D_NE_D", "Dohody o PP - neděle:", 300, 399},
        {"D_SV_D", "Dohody o PP - svátek:", 300, 399},
        {"D_SV_SO_NE", "svátek na so. nebo  ne.", 300, 399},
        {"D_STRAV", "Cena stravenek:", 701, 799},
        {"D_STRAVZ", "Cena stravenek (zaměstnavatel):", 475, 479},
        {"D_STRAV1", "Cena stravenek 1:", 701, 799},
        {"D_STRAVZ1", "Cena stravenek 1 (zaměstnavatel):", 475, 479},
        {"D_STR_PA", "Strav.  paušál (stravné):", 801, 899},
        {"D_STR_PAZ", "Strav.  paušál (zaměstnavatel):", 475, 479},
        {"D_OBED", "Cena obědů:", 701, 799},
        {"D_LEKAR", "Lékař:", 201, 299},
        {"D_KREV", "Krev dárce", 201, 299},
        {"D_POHREB", "Pohřeb:", 201, 299},
        {"D_JINNA", "Jiné náhrady:", 300, 399},
        {"D_HMVYK", "Hodiná mzda dle výkonu:", 301, 399},
        {"D_PREMIE", "Prémie - odměny:", 300, 399},
        {"D_ODMENA", "Mim. odměny:", 300, 399},
        {"D_ODMEN1", "Výkonnostní odměny:", 300, 399},
        {"D_CESTOVNE", "Cestovné:", 801, 899},
    };
    return fields;
}

QMap<QString, int> readCompanyComponents(WorkArea& dod)
{
    QMap<QString, int> out;
    for (const ComponentField& f : companyComponentFields())
        out.insert(QString::fromLatin1(f.field), whole(dod, f.field));
    return out;
}

bool saveCompanyComponents(AppState& app, DataSession& session, const ImportContext& ctx, const QMap<QString, int>& values)
{
    for (const ComponentField& f : companyComponentFields())
        if (const QString why = componentRefusal(values.value(QString::fromLatin1(f.field)), ctx); !why.isEmpty()) {
            app.vq->stop(QString::fromUtf8(f.caption) + QLatin1Char(' ') + why);
            return false;
        }
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return false;
    dod->goTop();
    if (dod->eof())
        return false;
    FieldValues row;
    for (const ComponentField& f : companyComponentFields()) {
        const int i = dod->fieldIndex(QString::fromLatin1(f.field));
        if (i >= 0)
            row.emplace_back(i, Value(Decimal(values.value(QString::fromLatin1(f.field)))));
    }
    const std::uint32_t recno = std::uint32_t(dod->recno());
    bool ok = dod->lockRecord(recno) && dod->replace(row);
    if (ok && dod->buffering() != Buffering::None)
        ok = dod->write(false).ok();
    dod->unlockRecord(recno);
    if (!ok)
        app.vq->stop(QStringLiteral("Nastavení se nepodařilo uložit: ") + dod->lastError());
    return ok;
}

bool settingsFromStanding(AppState& app, DataSession& session, const ImportContext& ctx, QList<ImportEmployee>& prac1)
{
    if (!app.vq->jistota(QStringLiteral("Načíst nastavení pracovníků ze stálých složek ?"), true))
        return false;
    const bool wasOpen = session.area(QStringLiteral("ZALDATA")) != nullptr;
    if (!wasOpen && !openTable(app, QStringLiteral("ZALDATA"), {.inCompanyFolder = true}))
        return false;
    WorkArea* zal = session.area(QStringLiteral("ZALDATA"));
    // The lowest standing component of each employee with its rate.
    QHash<qint64, std::pair<int, Decimal>> lowest;
    for (zal->goTop(); !zal->eof(); zal->skip()) {
        const qint64 who = field(*zal, "DPRAC").integer();
        const int c = whole(*zal, "DSLM");
        const auto it = lowest.find(who);
        if (it == lowest.end() || c < it->first)
            lowest.insert(who, {c, number(*zal, "DCENA")});
    }
    if (!wasOpen && !app.vq->closeReported(session, QStringLiteral("ZALDATA"), QStringLiteral("IMPORT_DOCH")))
        return false;
    for (ImportEmployee& e : prac1) {
        const auto it = lowest.constFind(e.ccis);
        if (it == lowest.constEnd() || !ctx.employees.contains(e.ccis))
            continue;
        const Component* c = ctx.component(it->first);
        const QString kind = c ? c->ltyp.trimmed().toUpper() : QString();
        if (kind != QLatin1String("H") && kind != QLatin1String("M"))
            continue;
        EmployeeSetting s{kind, it->second, it->first, e.doch_slmp};
        saveEmployeeSetting(app, session, ctx, e.ccis, s, &prac1);
    }
    return true;
}

}  // namespace dufo::attendance
