/*
 * Builds one sheet per employee and year in ELDP from PRAC and the pay rows of ROKDATA, then
 * lists, marks, corrects and exports those sheets. The build sums the pay rows in one pass, loads
 * the sheets already there, and walks the employees in number order, appending or updating as it
 * goes. The list is a filter and an order set on the shared ELDP area, so its methods see only the
 * rows the filter lets through, and many of them move the area's current row. Export takes the
 * marked rows of that list, has the document of the right kind made, and stamps the export date
 * only after the file is written.
 */
#include "cssz/eldp/eldp_rok.h"

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_tables.h"
#include "cssz/eldp/reldp08.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/rokdata.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

namespace dufo::cssz {

namespace {

using E = rec::ELDP;

// The key of the ROKPRAC tag: year padded to 4 places, number to 10. Year 2015 and employee 123
// give "2015", seven spaces and "123". A space sorts before the digits, so the text order of the
// keys follows the numeric order.
QString rokPracKey(int rok, qint64 prac)
{
    return QString::number(rok).rightJustified(4, QLatin1Char(' ')) + QString::number(prac).rightJustified(10, QLatin1Char(' '));
}

// What the year's pay rows give one employee.
struct Soucty {
    Decimal zaklad;   // component 495
    Decimal dny;      // excluded days
    // Kept apart from dny because the build rounds dny before it takes these days off.
    Decimal odecist;  // days of whole-month sickness in a month with gross wage
};

// A read batch over a walk of the area that writes nothing (the index read lock taken once, not
// at every step); none while the area's buffer holds changes, which a move may write.
void cteni(std::optional<TableBatch>& batch, WorkArea& area)
{
    if (area.hasChanges())
        return;
    batch.emplace(area.table(), TableBatch::Kind::Read);
    // A batch that could not be had is dropped, and the caller's walk goes on without it. The
    // caller must keep the optional alive for as long as it walks.
    if (!batch->ok())
        batch.reset();
}

// The employees in number order, with only the fields the sheets take, read by position.
struct Zamestnanci {
    explicit Zamestnanci(WorkArea& area) : a(area)
    {
        // Field positions are looked up once per walk instead of by name at each row. A field that
        // is not found has a negative position, which hodnota turns into an empty value.
        const auto pole = [&](QStringView name) { return a.fieldIndex(name); };
        pCcis = pole(rec::PRAC::F::ccis), pJme = pole(rec::PRAC::F::cjme), pPri = pole(rec::PRAC::F::cpri);
        pVyr = pole(rec::PRAC::F::cvyr), pZac = pole(rec::PRAC::F::cdatz), pKon = pole(rec::PRAC::F::cdatk);
    }
    Value hodnota(int field) { return field < 0 ? Value() : a.value(field).value_or(Value()); }
    QString text(int field) { return rec::as<QString>(hodnota(field)); }
    // Must come before the first dalsi. The seek may land on the next higher number when prac1
    // itself is missing, and zacatek keeps the first dalsi from stepping over that row.
    void od(qint64 prac1)
    {
        a.setOrder(QStringLiteral("CCIS"));
        a.seek(Value(prac1), true);
        prvni = prac1;
        zacatek = true;
    }
    // The next employee from prac1 to prac2 into the members; false past the range.
    bool dalsi(qint64 prac2)
    {
        if (!zacatek)
            a.skip();
        zacatek = false;
        for (; !a.eof(); a.skip()) {
            // Both forms are kept: ccis is what a new sheet stores, cislo serves for comparing and
            // as the hash key.
            ccis = rec::as<Decimal>(hodnota(pCcis));
            cislo = ccis.toInt64();
            // The rows come in number order, so the first number above prac2 ends the walk.
            if (cislo > prac2)
                return false;
            if (cislo < prvni)
                continue;
            cdatz = rec::as<QDate>(hodnota(pZac));
            cdatk = rec::as<QDate>(hodnota(pKon));
            cvyr = rec::as<bool>(hodnota(pVyr));
            return true;
        }
        return false;
    }
    // Whether the employee has a sheet of the year: started by its end, not left before it.
    bool maList(int rok) const
    {
        // For 2015, a start on 31 December 2015 still gives a sheet and one on 1 January 2016 does
        // not. An empty start date excludes nobody.
        if (cdatz.isValid() && cdatz.year() > rok)
            return false;
        // The end date counts only together with the ended flag. For 2015, an end in 2014 excludes
        // a flagged employee but not an unflagged one, and an end on 1 January 2015 keeps the
        // sheet.
        return !(cvyr && cdatk.isValid() && cdatk.year() < rok);
    }

    WorkArea& a;
    int pCcis, pJme, pPri, pVyr, pZac, pKon;
    qint64 prvni = 0;
    bool zacatek = true;
    Decimal ccis;
    qint64 cislo = 0;
    QDate cdatz, cdatk;
    bool cvyr = false;
};

}  // namespace

bool vylouceneDoby(int c)
{
    // 644 is not in the set although its neighbours are. 641 is, so whole months of sickness are
    // first summed with the rest and then taken off through the second callback of projdiRok.
    return (c >= 610 && c <= 629) || c == 641 || c == 642 || c == 643 || c == 645 || c == 646;
}

// The first callback runs inside the walk and must not move ROKDATA. The second runs after it,
// because the wage row that decides about a sickness row may come later in the period. Without
// ROKDATA neither is called.
void projdiRok(DataSession& session, int rok, qint64 prac1, qint64 prac2, const std::function<void(const RokRadek&)>& radek,
               const std::function<void(const RokRadek&)>& celyMesic)
{
    WorkArea* rokdata = session.area(QStringLiteral("ROKDATA"));
    if (!rokdata)
        return;
    QList<RokRadek> nemoci;
    QSet<QPair<qint64, int>> hruba;
    rokdata->setOrder(QStringLiteral("DOBD"));
    // Periods are YYYYMM, so for 2015 the search starts from 201500, just below January, and stops
    // at the first period whose division by 100 gives 2016 or more.
    rokdata->seek(Value(rok * 100), true);
    const int iF = rokdata->fieldIndex(rec::ROKDATA::F::dobd), iP = rokdata->fieldIndex(rec::ROKDATA::F::dprac),
              iS = rokdata->fieldIndex(rec::ROKDATA::F::dslm), iOd = rokdata->fieldIndex(rec::ROKDATA::F::datod),
              iDo = rokdata->fieldIndex(rec::ROKDATA::F::datdo), iD = rokdata->fieldIndex(rec::ROKDATA::F::ddnu),
              iC = rokdata->fieldIndex(rec::ROKDATA::F::dcastka);
    const auto v = [&](int field) { return rokdata->value(field).value_or(Value()); };
    for (; !rokdata->eof(); rokdata->skip()) {
        RokRadek r;
        r.obdobi = int(v(iF).integer());
        if (r.obdobi / 100 > rok)
            break;
        r.prac = v(iP).integer();
        // Rows outside the employee range are mixed in, because the order is by period, so they
        // are passed over and do not end the walk.
        if (r.obdobi / 100 != rok || r.prac < prac1 || r.prac > prac2)
            continue;
        r.slm = int(v(iS).integer());
        r.dny = v(iD).number();
        r.castka = v(iC).number();
        radek(r);
        const int mesic = r.obdobi % 100;
        // The month is checked because the dates below are built from it. A period such as 201500
        // has already gone to radek but takes no part in the whole-month test.
        if (r.slm == kNemocenska && mesic >= 1 && mesic <= 12) {
            const QDate prvni(rok, mesic, 1);
            const QDate od = v(iOd).date(), doo = v(iDo).date();
            // The sickness must reach from the first to the last day of the month or beyond. For
            // 201502 that means a start by 1 February and an end no earlier than 28 February.
            if (od.isValid() && doo.isValid() && od <= prvni && doo >= prvni.addMonths(1).addDays(-1))
                nemoci << r;
        } else if (r.slm == kHrubaMzda && !r.castka.isZero()) {
            // A set, so several wage rows in one period count once and a sickness row is not
            // reported twice because of them.
            hruba.insert({r.prac, r.obdobi});
        }
    }
    for (const RokRadek& n : nemoci)
        if (hruba.contains({n.prac, n.obdobi}))
            celyMesic(n);
}

QString chybaRoku(int rok, int letos)
{
    // Both bounds are allowed: the current year and 2004 give the empty text.
    if (rok > letos)
        return QStringLiteral("Chybný rok: %1 (větší jak aktuální)").arg(rok);
    if (rok < 2004)
        return QStringLiteral("Chybný rok: %1 (menší jak 2004)").arg(rok);
    return QString();
}

// Returns zero counts when PRAC or ELDP is not there. Existing sheets are looked up in a hash
// filled beforehand, so an employee costs a seek in ELDP only when a sheet cannot be reached by
// its record number.
Sestaveni sestav(DataSession& session, int rok, qint64 prac1, qint64 prac2, bool obnovit)
{
    Sestaveni out;
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    WorkArea* eldp = session.area(QStringLiteral("ELDP"));
    if (!prac || !eldp)
        return out;

    // The year's pay rows of the range, in one pass.
    QHash<qint64, Soucty> soucty;
    projdiRok(
        session, rok, prac1, prac2,
        [&](const RokRadek& r) {
            // The base adds up amounts, the excluded components add up days. An employee without
            // such rows gets no entry and is later read as an empty Soucty.
            if (r.slm == kZakladSP)
                soucty[r.prac].zaklad += r.castka;
            else if (vylouceneDoby(r.slm))
                soucty[r.prac].dny += r.dny;
        },
        [&](const RokRadek& r) { soucty[r.prac].odecist += r.dny; });

    const QDate zacatek(rok, 1, 1), konec(rok, 12, 31);
    const auto idx = [&](QStringView name) { return eldp->fieldIndex(name); };
    const int fPrac = idx(E::F::prac), fRok = idx(E::F::rok), fJme = idx(E::F::jme), fPri = idx(E::F::pri), fVyr = idx(E::F::vyr);
    const int fZak = idx(E::F::vymzak1), fVyl = idx(E::F::vyldob1), fOd = idx(E::F::dod1), fDo = idx(E::F::ddo1),
              fDni = idx(E::F::dni1), fExp = idx(E::F::exp);
    // The seeks below use keys of this tag, so it must be set first. It also stays set afterwards,
    // and nastav takes it as a sign that the list has no order of its own yet.
    eldp->setOrder(QStringLiteral("ROKPRAC"));
    // The sheets of the year and range by employee with the fields the build may change: the first of an
    // employee in the tag, as a seek finds it (equal keys go by record number). Without changes
    // held in the buffer or a filter, from one read of the table's rows, else from the tag.
    const std::array<int, 8> stavPole{fJme, fPri, fVyr, fZak, fVyl, fOd, fDo, fExp};
    struct List {
        qint64 recno = 0;
        std::array<Value, 8> stav;  // as stavPole; all empty for a sheet appended here
    };
    QHash<qint64, List> listy;
    // Bounded by the number of employees, so a range such as 1 to 9999999999 does not reserve room
    // for its whole width.
    listy.reserve(qsizetype(std::min<qint64>(prac->table().recordCount(), prac2 - prac1 + 1)));
    if (session.settings().deletedHidden && !eldp->hasChanges() && eldp->filterText().isEmpty()) {
        scanRows(eldp->table(), [&](std::uint32_t recno, const RecordView& r) {
            const qint64 p = r.integer(fPrac);
            if (r.integer(fRok) != rok || p < prac1 || p > prac2)
                return;
            List& l = listy[p];
            // A record number of 0 marks an entry the hash has just created. A further sheet of
            // the same employee and year is passed over, so the build works on one of them only.
            if (l.recno != 0)
                return;
            l.recno = recno;
            for (std::size_t i = 0; i < stavPole.size(); ++i)
                l.stav[i] = r.value(stavPole[i]);
        });
    } else {
        eldp->seek(Value(rokPracKey(rok, prac1)), true);
        for (; !eldp->eof(); eldp->skip()) {
            const qint64 p = eldp->value(fPrac).value_or(Value()).integer();
            // In this tag the year comes first and the number second, so another year or a number
            // above prac2 means the range is over.
            if (eldp->value(fRok).value_or(Value()).integer() != rok || p > prac2)
                break;
            if (p < prac1)
                continue;
            List& l = listy[p];
            if (l.recno != 0)
                continue;
            l.recno = eldp->recno();
            for (std::size_t i = 0; i < stavPole.size(); ++i)
                l.stav[i] = eldp->value(stavPole[i]).value_or(Value());
        }
    }
    const auto stav = [&](const List& l, int field) {
        const auto at = std::find(stavPole.begin(), stavPole.end(), field);
        return at == stavPole.end() ? Value() : l.stav[std::size_t(at - stavPole.begin())];
    };
    // The sheets are written in one write batch (one lock and one index write for them all);
    // when another user holds the table, row by row as before.
    std::optional<TableBatch> zapis(std::in_place, eldp->table(), TableBatch::Kind::Write);
    if (!zapis->ok())
        zapis.reset();
    const QByteArray prazdny = eldp->table().blankRecord();
    std::optional<TableBatch> zamestnanci;
    cteni(zamestnanci, *prac);
    Zamestnanci z(*prac);
    for (z.od(prac1); z.dalsi(prac2);) {
        if (!z.maList(rok))
            continue;
        const Decimal ccis = z.ccis;
        const qint64 cislo = z.cislo;
        const QDate cdatz = z.cdatz, cdatk = z.cdatk;
        const bool cvyr = z.cvyr;
        // Points into listy. The insertion for a new sheet further down may invalidate it, which
        // is harmless only because that branch ends with continue.
        const auto list = listy.constFind(cislo);
        const bool nova = list == listy.cend();
        // Name and ended flag are brought up to date on existing sheets too, marked ones included,
        // whatever obnovit says.
        FieldValues zmeny{{fJme, Value(z.text(z.pJme))}, {fPri, Value(z.text(z.pPri))}, {fVyr, Value(cvyr)}};
        // The first line is computed for new sheets, and with obnovit for unmarked ones. A marked
        // sheet keeps its amounts and dates.
        if (nova || (obnovit && !stav(*list, fExp).logical())) {
            const Soucty s = soucty.value(cislo);
            // The employment is cut to the year. For 2015, a start in 2010 becomes 1 January 2015
            // and a start on 1 March stays; the end is taken from the employee only when the ended
            // flag is set, else it is 31 December.
            const QDate od = !cdatz.isValid() || cdatz < zacatek ? zacatek : cdatz;
            const QDate doo = cvyr && cdatk.isValid() && cdatk < konec ? cdatk : konec;
            zmeny.push_back({fZak, Value(s.zaklad.round(0))});
            // With 45 excluded days, 31 of them sickness over a whole January that also has a
            // gross wage, the sheet gets 45 - 31 = 14.
            zmeny.push_back({fVyl, Value((s.dny.round(0) - s.odecist).round(0))});
            zmeny.push_back({fOd, Value(od)});
            zmeny.push_back({fDo, Value(doo)});
            // Both end days count, so 1 March to 31 December 2015 gives 306. An existing sheet
            // keeps its own count even when its dates are recomputed.
            if (nova)
                zmeny.push_back({fDni, Value(qint64(od.daysTo(doo) + 1))});
            ++out.prepoctene;
        }
        if (nova) {
            // a new sheet goes to the table whole, in one write, on the blank record made once
            zmeny.push_back({fPrac, Value(ccis)});
            zmeny.push_back({fRok, Value(rok)});
            QByteArray zaznam = prazdny;
            bool vejde = true;
            // Stops at the first value that cannot be set. The record is then not appended at all,
            // and the count raised above is taken back.
            for (const auto& [field, value] : zmeny)
                vejde = vejde && eldp->table().setValue(zaznam, field, value);
            const std::optional<std::uint32_t> recno = vejde ? eldp->table().appendRecord(zaznam) : std::nullopt;
            if (!recno) {
                --out.prepoctene;
                continue;
            }
            // Registers the new sheet, so a second PRAC row with the same number finds it and does
            // not append another one.
            listy[cislo].recno = *recno;
            ++out.nove;
            continue;
        }
        // A sheet that already holds these values is left as it is.
        zmeny.erase(std::remove_if(zmeny.begin(), zmeny.end(),
                                   [&](const auto& z) {
                                       // The types are compared as well, so a value counts as
                                       // unchanged only when both type and content match.
                                       const Value ted = stav(*list, z.first);
                                       return ted.type() == z.second.type() && ted == z.second;
                                   }),
                    zmeny.end());
        // The remembered record number is tried first and the key second. When neither finds the
        // sheet, nothing is written for it.
        if (!zmeny.empty() && (eldp->go(list->recno) || eldp->seek(Value(rokPracKey(rok, cislo)))))
            eldp->replace(zmeny);
    }
    // the sheets appended to the table are seen from the list's position on
    eldp->goTop();
    return out;
}

// Uses the same walk and the same test as sestav, so both agree on who gets a sheet. 0 also stands
// for a missing PRAC.
qint64 prvniPracovnik(DataSession& session, int rok, qint64 prac1, qint64 prac2)
{
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac)
        return 0;
    std::optional<TableBatch> batch;
    cteni(batch, *prac);
    Zamestnanci z(*prac);
    for (z.od(prac1); z.dalsi(prac2);)
        if (z.maList(rok))
            return z.cislo;
    return 0;
}

QDate valrok(const QDate& datum, int rok)
{
    // An empty date passes through unchanged. Where 29 February does not exist in the year, the
    // result is empty too, and interval then turns it into 1 January or 31 December, depending on
    // which end was typed.
    if (!datum.isValid() || datum.year() == rok)
        return datum;
    return QDate(rok, datum.month(), datum.day());
}

void interval(rec::ELDP& s)
{
    const int rok = s.rok.toInt();
    const QDate zacatek(rok, 1, 1), konec(rok, 12, 31);
    if (!s.dod1.isValid() || s.dod1 < zacatek)
        s.dod1 = zacatek;
    if (!s.ddo1.isValid() || s.ddo1 > konec)
        s.ddo1 = konec;
    // Comes after the cut to the year and before the count, which relies on the end not lying
    // before the start. For 2015, 1 June to 1 May becomes 1 June to 1 June, at most 1 day.
    if (s.ddo1 < s.dod1)
        s.ddo1 = s.dod1;
    const Decimal nejvic(s.dod1.daysTo(s.ddo1) + 1);
    // The count is only lowered. With 10 June to 19 June, 15 becomes 10, while 7 stays 7.
    if (s.dni1 > nejvic)
        s.dni1 = nejvic;
}

QString eldpFileName(int rok, const QString& zkr_fm, const QDate& dnes)
{
    QString name = QStringLiteral("eldp_%1_").arg(rok);
    // A name made of blanks counts as not set, so no second underscore appears before the date.
    if (!zkr_fm.trimmed().isEmpty())
        name += authority::safeFileName(zkr_fm.trimmed()) + QLatin1Char('_');
    return name + dnes.toString(Qt::ISODate) + QStringLiteral(".xml");
}

// --- the list

EldpSeznam::EldpSeznam(AppState& app, DataSession& session, int rok, qint64 prac1, qint64 prac2)
    : app_(app), session_(session), rok_(rok), prac1_(prac1), prac2_(prac2)
{
}

WorkArea* EldpSeznam::eldp() const { return session_.area(QStringLiteral("ELDP")); }

void EldpSeznam::nastav(bool aktualni) { nastav(aktualni, true); }

void EldpSeznam::nastav(bool aktualni, bool odznacit)
{
    WorkArea* a = eldp();
    if (!a)
        return;
    // Local copies, because the filter stays on the area after this call and captures its values
    // instead of this object.
    const int rok = rok_;
    const qint64 p1 = prac1_, p2 = prac2_;
    const int fRok = a->fieldIndex(E::F::rok), fPrac = a->fieldIndex(E::F::prac), fVyr = a->fieldIndex(E::F::vyr);
    const auto zakladni = [=](WorkArea& w) {
        const qint64 p = w.value(fPrac).value_or(Value()).integer();
        return w.value(fRok).value_or(Value()).integer() == rok && p >= p1 && p <= p2;
    };
    if (aktualni) {
        // Sheets of ended employments leave the list unmarked.
        if (odznacit) {
            const int fExp = a->fieldIndex(E::F::exp);
            // The unmarking needs the wider filter, since the one set below hides the very sheets
            // that must lose their mark. Without this step they would stay marked unseen.
            a->setFilter(zakladni);
            for (a->goTop(); !a->eof(); a->skip())
                if (a->value(fVyr).value_or(Value()).logical() && a->value(fExp).value_or(Value()).logical())
                    a->replace(fExp, Value(false));
        }
        a->setFilter([=](WorkArea& w) { return zakladni(w) && !w.value(fVyr).value_or(Value()).logical(); });
    } else {
        a->setFilter(zakladni);
    }
    aktualni_ = aktualni;
    // Replaces only a missing order or the one left by the build. An order chosen through seradit
    // survives a change of the filter.
    if (a->order().isEmpty() || a->order() == QLatin1String("ROKPRAC"))
        seradit(companyOf(session_).a_tridit ? QStringLiteral("PRI") : QStringLiteral("PRAC"));
    a->goTop();
}

bool EldpSeznam::pocatecniAktualni()
{
    WorkArea* a = eldp();
    if (!a)
        return false;
    aktualni_ = false;
    // The search has to run over the whole year and range, so the wide filter goes on first. If it
    // finds a marked sheet of an ended employment, that filter simply stays.
    nastav(false);
    const int fExp = a->fieldIndex(E::F::exp), fVyr = a->fieldIndex(E::F::vyr);
    std::optional<TableBatch> batch;
    cteni(batch, *a);
    for (a->goTop(); !a->eof(); a->skip())
        if (a->value(fExp).value_or(Value()).logical() && a->value(fVyr).value_or(Value()).logical()) {
            a->goTop();
            return false;
        }
    // The walk is over, so the read lock is given up before the area is set up anew.
    batch.reset();
    // no listed sheet is both marked and ended: none to unmark
    nastav(true, false);
    return true;
}

void EldpSeznam::seradit(const QString& tag)
{
    if (WorkArea* a = eldp())
        a->setOrder(tag);
}

QList<std::uint32_t> EldpSeznam::radky() const
{
    QList<std::uint32_t> out;
    WorkArea* a = eldp();
    if (!a)
        return out;
    // The method is const, yet it moves the shared area, so the caller's row is put back. If that
    // row cannot be reached, the list goes to its top.
    const qint64 zpet = a->recno();
    for (a->goTop(); !a->eof(); a->skip())
        out << std::uint32_t(a->recno());
    if (zpet > 0 && !a->go(zpet))
        a->goTop();
    return out;
}

QList<std::uint32_t> EldpSeznam::oznacene() const
{
    QList<std::uint32_t> out;
    WorkArea* a = eldp();
    if (!a)
        return out;
    const int fExp = a->fieldIndex(E::F::exp);
    const qint64 zpet = a->recno();
    std::optional<TableBatch> batch;
    cteni(batch, *a);
    // Walks under the list's filter, so a marked sheet that the filter hides is neither counted
    // nor exported.
    for (a->goTop(); !a->eof(); a->skip())
        if (a->value(fExp).value_or(Value()).logical())
            out << std::uint32_t(a->recno());
    if (zpet > 0 && !a->go(zpet))
        a->goTop();
    return out;
}

void EldpSeznam::oznacVse(bool ano)
{
    WorkArea* a = eldp();
    if (!a)
        return;
    const qint64 zpet = a->recno();
    const int fExp = a->fieldIndex(E::F::exp);
    for (a->goTop(); !a->eof(); a->skip())
        a->replace(fExp, Value(ano));
    // Going to the old row by number can succeed even when the filter hides it, hence the extra
    // test of visibility.
    if (zpet <= 0 || !a->go(zpet) || a->eof() || !a->isVisible())
        a->goTop();
}

void EldpSeznam::oznac(std::uint32_t recno, bool ano)
{
    WorkArea* a = eldp();
    // Leaves the area on this sheet; the earlier row is not put back.
    if (a && a->go(recno))
        a->replace(a->fieldIndex(E::F::exp), Value(ano));
}

void EldpSeznam::zadejDatum(std::uint32_t recno, bool od, const QDate& datum)
{
    WorkArea* a = eldp();
    if (!a || !a->go(recno))
        return;
    rec::ELDP s;
    rec::read(s, *a);
    (od ? s.dod1 : s.ddo1) = valrok(datum, s.rok.toInt());
    // Typing one date can change the other and the day count, which is why all three fields are
    // written together. With an end of 31 May, typing 10 June as the start moves the end to 10
    // June and caps the days at 1.
    interval(s);
    a->replace({{a->fieldIndex(E::F::dod1), Value(s.dod1)},
                {a->fieldIndex(E::F::ddo1), Value(s.ddo1)},
                {a->fieldIndex(E::F::dni1), Value(s.dni1)}});
    // The row is not held after the write, so other users can change it while the list stays open.
    a->unlockRecord(recno);
}

bool EldpSeznam::exportuj()
{
    WorkArea* a = eldp();
    // Making the document and stamping the date both move ELDP, so the list's row is remembered
    // here and restored after either outcome.
    const qint64 zpet = a ? a->recno() : 0;
    bool ok = false;
    if (oznacene().isEmpty()) {
        app_.vq->warning(QStringLiteral("Žádný pracovník není označen pro export dat\nOznačení pracovníka - mezerníkem nebo dvojklikem myši"),
                         QStringLiteral("Není vybraný žádný pracovník"));
    } else {
        ok = rok_ >= 2009 ? export2009() : export2008();
    }
    if (a && zpet > 0)
        a->go(zpet);
    return ok;
}

bool EldpSeznam::zapis(const QByteArray& bytes, const QString& proposed, const QString& folder)
{
    const QString target = authority::askExportFile(app_, proposed, QStringLiteral("xml"), folder);
    // No chosen target ends the export as not done, with nothing written and no date set.
    if (target.isEmpty())
        return false;
    // The document is written whole by the checked write; ELDP09.xsd of the program is not the
    // authority's (it makes every attribute required), so it does not decide.
    if (!authority::writeExportFile(app_, target, bytes))
        return false;
    const QString shown = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    const ui::Answer a = app_.vq->zprava({QStringLiteral("Exportní soubor byl vytvořen v adresáři:\n") + shown
                                              + QStringLiteral("\n\nPřejete si doplnit automaticky datum exportu ?"),
                                          QStringLiteral("Umístění exportního souboru"), ui::Icon::Question, ui::Buttons::YesNo,
                                          ui::Answer::Yes});
    if (a == ui::Answer::Yes) {
        WorkArea* e = eldp();
        const int fExpd = e->fieldIndex(E::F::expd);
        const QDate dnes = QDate::currentDate();
        // The list of marked sheets is complete before the first write, so the moves of the area
        // in this loop cannot disturb it.
        for (const std::uint32_t r : oznacene())
            if (e->go(r))
                e->replace(fExpd, Value(dnes));
    }
    // The answer about the date does not matter here: the file exists, so the export counts as
    // done.
    return true;
}

bool EldpSeznam::export2009()
{
    // In 2016 the year 2015 passes without a question, while 2014 asks first.
    if (rok_ < QDate::currentDate().year() - 1) {
        const ui::Answer a = app_.vq->zprava({QStringLiteral("ELDP je starší než jeden rok. Pokračovat?"), app_.msgcap, ui::Icon::Question,
                                              ui::Buttons::YesNo, ui::Answer::Yes});
        if (a != ui::Answer::Yes)
            return false;
    }
    auto loELDP = eldp09::create(app_, session_);
    if (!loELDP)
        return false;
    QByteArray txt;
    // The document is complete in memory before a file name is asked for, so a failed check never
    // reaches the save dialog.
    if (!loELDP->gen_xml(oznacene(), txt))
        return false;
    const CompanySettings dod = companyOf(session_);
    return zapis(txt, eldpFileName(rok_, dod.zkr_fm, QDate::currentDate()), existingFolder(app_, dod.dcesta_pl).value_or(QString()));
}

bool EldpSeznam::export2008()
{
    QByteArray txt;
    if (!xml(app_, session_, oznacene(), txt))
        return false;
    // Unlike the newer export, the proposed name is fixed and does not contain the year.
    return zapis(txt, QStringLiteral("eldp.xml"), QString());
}

}  // namespace dufo::cssz
