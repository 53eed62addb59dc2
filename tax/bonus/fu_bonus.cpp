/*
 * Works out how much of the tax bonus paid in a period exceeds the tax advances, and prints or
 * files the request for that remainder. fu_bonus() sums VYPLATY, fills one FuBonus from the sums
 * and the company settings, and hands it to the dialog callback, which may change it. Output
 * follows only if the callback leaves volba at 1. The printed layout gets its data through
 * variables(), while the file is generated by hlaseni_fu from the same figures and stored by
 * ulozit_podani().
 */
#include "tax/bonus/fu_bonus.h"

#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "tax/efile/hlaseni_fu.h"
#include "tax/efile/podani.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDateTime>

namespace dufo::tax {

namespace {

Value num(qint64 n) { return Value(Decimal(n)); }

// Blank parts are dropped before joining, so a missing title leaves no stray space: "", "A " and
// "B" give "A B".
QString joined(std::initializer_list<QString> parts)
{
    QStringList out;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            out << p.trimmed();
    return out.join(u' ');
}

}  // namespace

QString nazev_fu(int kod)
{
    static const std::pair<int, const char*> kKraje[] = {
        {451, "Hlavní město Praha"}, {452, "Středočeský kraj"},     {453, "Jihočeský kraj"},
        {454, "Plzeňský kraj"},      {455, "Karlovarský kraj"},     {456, "Ústecký kraj"},
        {457, "Liberecký kraj"},     {458, "Královéhradecký kraj"}, {459, "Pardubický kraj"},
        {460, "Kraj Vysočina"},      {461, "Jihomoravský kraj"},    {462, "Olomoucký kraj"},
        {463, "Moravskoslezský kraj"}, {464, "Zlínský kraj"}};
    // A region matches under two numberings: 464 also answers to (464 - 431) * 100 = 3300.
    for (const auto& [code, name] : kKraje)
        if (kod == code || kod == (code - 431) * 100)  // 451 or 2000, 452 or 2100 ...
            return QString::fromUtf8(name);
    // These two codes do not fit the formula above and are matched by themselves.
    if (kod == 13 || kod == 4000)
        return QStringLiteral("Specializovaný finanční úřad");
    return QStringLiteral("Číslo: ") + QString::number(kod);
}

// In both cases lnZaloha + lnZbytek equals lnBonus and the rest is not negative. A bonus of 5000
// with advances of 3000 gives 5000, 3000, 2000; a bonus of 2000 with the same advances gives 2000,
// 2000, 0.
BonusFigures bonus_figures(const Decimal& bonus, const Decimal& zalohy)
{
    if (bonus > zalohy)
        return {bonus, zalohy, bonus - zalohy};
    return {bonus, bonus, Decimal(0)};
}

// Starts from the first row whatever the current position, and leaves the work area moved. A field
// that yields no value is read through an empty Value instead of stopping the sum.
BonusFigures bonus_vyplaty(WorkArea& vyplaty)
{
    Decimal bonus, zalohy;
    for (bool more = vyplaty.goTop(); more && !vyplaty.eof(); more = vyplaty.skip(1)) {
        const qint64 slm = vyplaty.value(u"DSLM").value_or(Value()).integer();
        const Decimal c = vyplaty.value(u"DCASTKA").value_or(Value()).number();
        if (slm == 596)
            bonus += c;
        else if (slm == 590 || slm == 592)
            zalohy += c;
    }
    return bonus_figures(bonus, zalohy);
}

// The period is year times 100 plus month: 202504 gives month 4 and year 2025.
FuBonus fu_bonus_promenne(const CompanySettings& d, int obdobi, const QDate& datum, const BonusFigures& f)
{
    FuBonus b;
    b.ldDatum = datum;
    b.tx_mesic = obdobi % 100;
    b.tx_rok = obdobi / 100;
    b.tx_nazev = d.xtyp_ds == QLatin1String("F") ? joined({d.xfo_tit, d.xfo_jme, d.xfo_pri}) : d.xpo_nazev.trimmed();
    b.tx_fu = nazev_fu(d.xc_ufo);
    b.tx_fup = d.xc_ufo_upn.trimmed();
    b.tx_banka = d.dban.trimmed();
    // An account without a slash comes back with both parts empty, so the account and bank code
    // stay blank in the layout.
    const UcetParts u = rozdel_ucet(d.duct);
    b.tx_ucet = u.ucet;
    b.tx_kodb = u.k_bank;
    // For a representative of type "F" the number field falls back to the date xzast_dat when
    // xzast_cis is blank; other types use the name and xzast_ic.
    if (d.xzast_typ == QLatin1String("F")) {
        b.tx_zast_naz = joined({d.xzast_jme, d.xzast_pri});
        b.tx_zast_cis = d.xzast_cis.trimmed().isEmpty() && d.xzast_dat.isValid()
                            ? d.xzast_dat.toString(QStringLiteral("dd.MM.yyyy"))
                            : d.xzast_cis.trimmed();
    } else {
        b.tx_zast_naz = d.xzast_naz.trimmed();
        b.tx_zast_cis = d.xzast_ic.trimmed();
    }
    b.f = f;
    return b;
}

// The strings set here are the names by which the layout finds the values, so renaming a member
// must not change them.
std::shared_ptr<expr::Variables> FuBonus::variables() const
{
    auto v = std::make_shared<expr::Variables>();
    v->set(QStringLiteral("tx_typ"), num(tx_typ));
    v->set(QStringLiteral("ldDatum"), Value(ldDatum));
    v->set(QStringLiteral("tx_mesic"), num(tx_mesic));
    v->set(QStringLiteral("tx_rok"), num(tx_rok));
    const std::pair<const char*, const QString*> texts[] = {
        {"tx_nazev", &tx_nazev}, {"tx_fu", &tx_fu},     {"tx_fup", &tx_fup},           {"tx_banka", &tx_banka},
        {"tx_ucet", &tx_ucet},   {"tx_kodb", &tx_kodb}, {"tx_zast_naz", &tx_zast_naz}, {"tx_zast_cis", &tx_zast_cis}};
    for (const auto& [name, value] : texts)
        v->set(QString::fromLatin1(name), Value(*value));
    v->set(QStringLiteral("lnBonus"), Value(f.lnBonus));
    v->set(QStringLiteral("lnZaloha"), Value(f.lnZaloha));
    v->set(QStringLiteral("lnZbytek"), Value(f.lnZbytek));
    return v;
}

bool fu_bonus(outputs::tiskv& panel, bool soubor, const FuBonusDialog& fu_bonus1)
{
    if (!panel.vyplaty())
        return false;
    AppState& app = panel.app;
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, not at the end of the function.
    outputs::tiskv::InSession in(panel);
    DataSession& s = panel.session;
    WorkArea* vyplaty = s.area(QStringLiteral("VYPLATY"));
    WorkArea* d = s.area(QStringLiteral("DOD"));
    if (!vyplaty || !d)
        return false;
    d->goTop();
    const CompanySettings dod = CompanySettings::read(*d);
    // The payment date proposed is the program's date if it is valid, otherwise today. The sums
    // are finished before the dialog opens.
    FuBonus b = fu_bonus_promenne(dod, panel.obdobi, app.datum.isValid() ? app.datum : QDate::currentDate(),
                                  bonus_vyplaty(*vyplaty));

    // A TISK left open is closed first, so that the cursor below can take the name. Its one blank
    // row just gives the layout something to run over; the content comes from the variables.
    if (!s.close(QStringLiteral("TISK")))
        return false;
    WorkArea* tisk = s.createCursor(QStringLiteral("TISK"), {{QStringLiteral("POLE1"), 'N', 10, 0}});
    if (!tisk || !tisk->appendBlank())
        return false;
    // Without a callback volba keeps its default 2, so nothing is printed or written and the
    // result is false.
    if (fu_bonus1)
        fu_bonus1(b);
    bool ok = false;
    if (b.volba == 1) {
        if (!soubor) {
            tisk->goTop();
            s.select(tisk->slot());
            ok = print::tiskw(app, QStringLiteral("FU_bonus1"), {b.variables(), nullptr});
        } else {
            hlaseni_fu w(app, dod);
            w.obdobi_bo = panel.obdobi;
            w.kc_bonus_celk = b.f.lnBonus;
            w.kc_zalohy = b.f.lnZaloha;
            w.kc_bonus_vl = b.f.lnZbytek;
            w.d_bonus = b.ldDatum;
            w.zad_typ1 = b.tx_typ;
            // Storing runs only after generuj_bo() has succeeded, so w.bytes() holds the finished
            // document.
            ok = w.generuj_bo()
                 && ulozit_podani(app, dod, nazev_podani(QStringLiteral("DPZMB1"), dod, QDateTime::currentDateTime()),
                                  w.bytes(), QStringLiteral("dpzmb1.xsd"));
        }
    }
    // TISK is closed after a stop or a failed output too, and a failed close makes the whole
    // result false.
    const bool closed = app.vq->closeReported(s, QStringLiteral("TISK"), QStringLiteral("FU_BONUS"));
    return ok && closed;
}

}  // namespace dufo::tax
