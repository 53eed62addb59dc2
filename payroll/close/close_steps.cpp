#include "payroll/close/close_steps.h"

#include "payroll/close/close_rows.h"
#include "payroll/compute/components.h"

#include <map>
#include <tuple>

namespace dufo::closing {

std::vector<UctoRow> uctoRows(const std::vector<PostingLine>& lines, Period period, const QDate& today)
{
    std::map<std::tuple<QString, int, qint64>, std::pair<Decimal, Decimal>> groups;
    for (const PostingLine& l : lines) {
        QString note = l.pozn;
        while (note.endsWith(QLatin1Char(' ')))
            note.chop(1);
        auto& sums = groups[{note, l.str, l.ucet}];
        sums.first += l.md;
        sums.second += l.dal;
    }
    std::vector<UctoRow> rows;
    for (const auto& [key, sums] : groups) {
        const auto& [note, str, ucet] = key;
        if (sums.first == sums.second)
            continue;
        UctoRow r{today, period.toInt(), ucet, str, {}, {}, {}};
        if (sums.first > sums.second)
            r.md = sums.first - sums.second;
        else
            r.dal = sums.second - sums.first;
        r.pozn = (QStringLiteral("MZDY-") + period.format() + QLatin1Char('-') + note.mid(3).left(30)).left(40);
        rows.push_back(r);
    }
    return rows;
}

FieldValues uctoValues(const Table& ucto, const UctoRow& row)
{
    FieldValues v;
    set(v, ucto.fieldIndex(u"DAT"), Value(row.dat));
    set(v, ucto.fieldIndex(u"OBDOBI"), Value(Decimal(row.obdobi)));
    set(v, ucto.fieldIndex(u"UCET"), Value(Decimal(row.ucet)));
    set(v, ucto.fieldIndex(u"STR"), Value(Decimal(row.str)));
    set(v, ucto.fieldIndex(u"MD"), Value(row.md));
    set(v, ucto.fieldIndex(u"DAL"), Value(row.dal));
    set(v, ucto.fieldIndex(u"POZN"), Value(row.pozn));
    set(v, ucto.fieldIndex(u"EXPORT"), Value(false));
    return v;
}

Decimal Deduction::book(const Decimal& amount, bool arrearsPart)
{
    touched = true;
    Decimal change;
    if (trv_typ == 0 && !arrearsPart)
        change = vyz_bezne > amount ? vyz_bezne - amount : Decimal();
    else
        change = -amount;
    if (trv_typ <= 1)
        now.vyz_nedopl += change;
    else
        now.pohl_zbyt += change;
    return change;
}

bool Deduction::owesCurrent(Period period) const
{
    return trv_typ == 0 && pocitat && !neplat && slm::isDeduction(dslm) && vyz_bezne > Decimal()
        && Period::fromDate(dat_dor) <= period;
}

FieldValues Deduction::changes(const Table& t) const
{
    FieldValues v;
    set(v, t.fieldIndex(u"VYZ_NEDOPL"), Value(now.vyz_nedopl));
    set(v, t.fieldIndex(u"POHL_ZBYT"), Value(now.pohl_zbyt));
    set(v, t.fieldIndex(u"RUCNE"), Value(false));
    set(v, t.fieldIndex(u"DCASTKA"), Value(Decimal()));
    return v;
}

std::vector<Deduction> readDeductions(Table& t)
{
    const int fId = t.fieldIndex(u"TRV_ID"), fPrac = t.fieldIndex(u"DPRAC"), fStr = t.fieldIndex(u"DSTR"),
              fSlm = t.fieldIndex(u"DSLM"), fNakl = t.fieldIndex(u"DNAKL"), fTyp = t.fieldIndex(u"TRV_TYP"),
              fPoc = t.fieldIndex(u"POCITAT"), fNeplat = t.fieldIndex(u"NEPLAT"), fDor = t.fieldIndex(u"DAT_DOR"),
              fBezne = t.fieldIndex(u"VYZ_BEZNE"), fNedopl = t.fieldIndex(u"VYZ_NEDOPL"),
              fZbyt = t.fieldIndex(u"POHL_ZBYT"), fCastka = t.fieldIndex(u"DCASTKA"), fRucne = t.fieldIndex(u"RUCNE");
    std::vector<Deduction> out;
    for (std::uint32_t r : liveRows(t)) {
        Deduction d;
        d.recno = r;
        d.trv_id = text(t, r, fId);
        d.dprac = whole(t, r, fPrac);
        d.dstr = int(whole(t, r, fStr));
        d.dslm = int(whole(t, r, fSlm));
        d.dnakl = int(whole(t, r, fNakl));
        d.trv_typ = int(whole(t, r, fTyp));
        d.pocitat = flag(t, r, fPoc);
        d.neplat = flag(t, r, fNeplat);
        d.dat_dor = cell(t, r, fDor).date();
        d.vyz_bezne = num(t, r, fBezne);
        d.before = {num(t, r, fNedopl), num(t, r, fZbyt), num(t, r, fCastka), flag(t, r, fRucne)};
        d.now = d.before;
        if (!d.trv_id.isEmpty())
            out.push_back(d);
    }
    return out;
}

QHash<qint64, Decimal> agreementHours(Table& oprac, Period period)
{
    QHash<qint64, Decimal> out;
    const int first = Period::of(period.year(), 1).toInt();
    const int fObd = oprac.fieldIndex(u"COBDZ"), fCcis = oprac.fieldIndex(u"CCIS"), fPom = oprac.fieldIndex(u"CPOM"),
              fHod = oprac.fieldIndex(u"CODPRH");
    for (std::uint32_t r : liveRows(oprac)) {
        const qint64 obd = whole(oprac, r, fObd);
        if (obd >= first && obd < period.toInt() && whole(oprac, r, fPom) == 3)
            out[whole(oprac, r, fCcis)] += num(oprac, r, fHod);
    }
    return out;
}

FieldValues closedEmployeeValues(Table& prac, std::uint32_t r, bool january, const QHash<qint64, Decimal>& earlierDpp)
{
    auto f = [&](const char* name) { return prac.fieldIndex(QString::fromLatin1(name)); };
    auto n = [&](const char* name) { return num(prac, r, f(name)); };
    FieldValues v;
    auto put = [&](const char* name, const Decimal& d) { set(v, f(name), Value(d)); };
    put("CDOVOLV", n("CDOVOLV") + n("CDOVOLM") + n("CDOVOLP"));
    // last year's remainder taken and paid out this month
    put("CDOVOLVS", n("CDOVOLVS") + n("CDOVOLMS") + n("CDOVOLPS"));
    put("K_DNY_PP", n("K_DNY_PP") + n("DNY_PP"));
    put("K_DNY_NEM", n("K_DNY_NEM") + n("DNY_NEM"));
    put("K_DNY_PLN", n("K_DNY_PLN") + n("DNY_PLNEM"));
    put("K_ZAKL_SP", n("K_ZAKL_SP") + n("ZAKL_SP"));
    put("K_ZAKL_ZP", n("K_ZAKL_ZP") + n("ZAKL_ZP"));
    put("K_ZAKL_DP", n("K_ZAKL_DP") + n("ZAKL_DP"));
    put("K_PENZ_PR", n("K_PENZ_PR") + n("PENZ_PRIP") + n("ZIV_POJ"));
    put("K_HOD_ODP", n("K_HOD_ODP") + n("CODPRH"));
    put("K_HOD_PRE", n("K_HOD_PRE") + n("HOD_PRE"));
    if (whole(prac, r, f("CPOM")) == 3)
        put("K_HOD_DPP", january ? n("CODPRH") : earlierDpp.value(whole(prac, r, f("CCIS"))) + n("CODPRH"));
    for (const char* month : {"CDOVOLM", "CDOVOLMS", "CDOVOLP", "CDOVOLPS", "CNEMOC", "CODPRD", "CODPRH", "DNY_PP",
                              "DNY_NEM", "DNY_PLNEM", "ZAKL_SP", "ZAKL_ZP", "PENZ_PRIP", "ZIV_POJ", "HOD_PRE",
                              "FIKTZ_SP", "FIKTZ_ZP", "CDPPMINJ"})
        put(month, Decimal());
    return v;
}

FieldValues ChildFlags::monthFlags(const Table& deti, Period period) const
{
    const QString mm = QStringLiteral("%1").arg(period.month(), 2, 10, QLatin1Char('0'));
    const bool valid = dood <= period.toInt() && period.toInt() <= dodo;
    FieldValues v;
    set(v, deti.fieldIndex(QStringLiteral("POR") + mm), Value(Decimal(valid ? poradi : 0)));
    set(v, deti.fieldIndex(QStringLiteral("ZTPP") + mm), Value(valid && ztpp));
    return v;
}

std::vector<ChildFlags> readChildren(Table& t)
{
    const int fDcis = t.fieldIndex(u"DCIS"), fOd = t.fieldIndex(u"DOOD"), fDo = t.fieldIndex(u"DODO"),
              fPor = t.fieldIndex(u"PORADI"), fZtpp = t.fieldIndex(u"ZTPP"), fJme = t.fieldIndex(u"DJME"),
              fNar = t.fieldIndex(u"DNAR");
    std::vector<ChildFlags> out;
    for (std::uint32_t r : liveRows(t))
        out.push_back({r, whole(t, r, fDcis), int(whole(t, r, fOd)), int(whole(t, r, fDo)), int(whole(t, r, fPor)),
                       flag(t, r, fZtpp), text(t, r, fJme), cell(t, r, fNar).date()});
    return out;
}

QString noticeEntry(Table& prac, std::uint32_t r, const ChildFlags& child, bool starts)
{
    const QChar cr(13);
    return cr + QStringLiteral("Prac. ") + QString::number(whole(prac, r, prac.fieldIndex(u"CCIS"))) + QLatin1Char(' ')
        + text(prac, r, prac.fieldIndex(u"CPRI")) + QLatin1Char(' ') + text(prac, r, prac.fieldIndex(u"CJME")) + cr
        + (starts ? QStringLiteral("- nové zvýhodnění na dítě ") : QStringLiteral("- končí zvýhodnění na dítě "))
        + child.djme + QStringLiteral(" dat.nar. ") + child.dnar.toString(QStringLiteral("dd.MM.yyyy"));
}

bool carrySickItems(Table& t, Period closed, QString* error)
{
    auto f = [&](const char* name) { return t.fieldIndex(QString::fromLatin1(name)); };
    const QDate last = closed.lastDay();
    const Period target = closed.next();
    const int fObd = f("DOBD"), fUkon = f("UKON"), fDatdo = f("DATDO"), fUzav = f("UZAV");
    std::vector<std::uint32_t> open;
    for (std::uint32_t r : liveRows(t)) {
        if (whole(t, r, fObd) != closed.toInt())
            continue;
        bool closedItem = flag(t, r, fUzav);
        const QDate datdo = cell(t, r, fDatdo).date();
        if (!closedItem && flag(t, r, fUkon) && !(datdo.isValid() && datdo > last)) {
            if (!write(t, r, {{fUzav, Value(true)}}, error))
                return false;
            closedItem = true;
        }
        if (!closedItem)
            open.push_back(r);
    }
    QByteArray rec;
    for (std::uint32_t r : open) {
        if (!t.readRecord(r, rec)) {
            if (error)
                *error = t.tableName() + QStringLiteral(": ") + t.lastError();
            return false;
        }
        FieldValues v;
        QDate paid = cell(t, r, f("DATZAPL")).date();
        if (flag(t, r, f("DZAPLAT")))
            paid = cell(t, r, f("DATZDO")).date();
        const QDate from = paid.isValid() ? paid.addDays(1) : QDate();
        set(v, f("DATZAPL"), Value(paid));
        set(v, fObd, Value(Decimal(target.toInt())));
        set(v, f("DATZOD"), Value(from));
        set(v, f("DATZDO"), Value(from));
        set(v, f("DZAPLAT"), Value(false));
        set(v, f("DCASTKA"), Value(Decimal()));
        set(v, f("HOD_CELKEM"), Value(Decimal()));
        set(v, f("DNOVY"), Value(false));
        if (flag(t, r, f("IZOLACKA"))) {
            const Decimal p = num(t, r, f("DNU_IZ_P")), z = num(t, r, f("DNU_IZ_Z"));
            if (p + z == Decimal(14))
                set(v, f("IZOLACKA"), Value(false));
            set(v, f("DNU_IZ_Z"), Value(z + p));
            for (const char* zero : {"DCASTKA_IZ", "DCASTIZ_90", "DCAST_NAH", "DNU_IZ_P", "HOD_IZ_P", "IZ_DEN"})
                set(v, f(zero), Value(Decimal()));
            set(v, f("IZ_OD"), Value(QDate()));
            set(v, f("IZ_DO"), Value(QDate()));
            set(v, f("RUCNE_IZ"), Value(false));
        }
        for (int day = 1; day <= 22; ++day) {
            const int pf = t.fieldIndex(QStringLiteral("PLAC%1").arg(day, 2, 10, QLatin1Char('0')));
            if (pf >= 0 && num(t, r, pf) > Decimal())
                set(v, pf, Value(Decimal(2)));
        }
        for (const auto& [field, value] : v)
            if (!t.setValue(rec, field, value)) {
                if (error)
                    *error = t.tableName() + QStringLiteral(": ") + t.lastError();
                return false;
            }
        if (!t.appendRecord(rec)) {
            if (error)
                *error = t.tableName() + QStringLiteral(": ") + t.lastError();
            return false;
        }
    }
    return true;
}

}  // namespace dufo::closing
