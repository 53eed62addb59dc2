/*
 * Builds and prints ledger reports from the UCTO postings of a period range. A print request
 * becomes a query, the postings in range are read into memory, and they are summed or filtered
 * into the cursor "pom", which the print layout chosen for the same query then reads. The columns
 * of "pom" and the layout both depend on the report and the cost-centre flag, so they have to be
 * changed together. The tables must be open in the session before printing; "pom" is created for
 * one print and closed after it.
 */
#include "payroll/ledger/journal.h"

#include "payroll/close/close_steps.h"
#include "payroll/ledger/ledger_export.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "records/str.h"
#include "records/ucto.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <map>
#include <utility>

namespace dufo {

using UctoF = rec::UCTO::F;
using StrF = rec::STR::F;

namespace {

using Posting = closing::UctoRow;

// The visible UCTO rows of the range, in the order they were written.
std::optional<std::vector<Posting>> postings(DataSession& session, int obd1, int obd2)
{
    // A missing table or field gives nullopt with the session error set, while a range without
    // postings gives an empty vector. buildJournal treats just the first as a failure.
    WorkArea* ucto = session.area(QStringLiteral("UCTO"));
    if (!ucto) {
        session.setError(QStringLiteral("Tabulka UCTO není otevřena."));
        return std::nullopt;
    }
    const int f[] = {ucto->fieldIndex(UctoF::dat), ucto->fieldIndex(UctoF::obdobi), ucto->fieldIndex(UctoF::ucet),
                     ucto->fieldIndex(UctoF::str), ucto->fieldIndex(UctoF::md),     ucto->fieldIndex(UctoF::dal),
                     ucto->fieldIndex(UctoF::pozn)};
    // The indexes are used below to address the value vector directly, so a negative one has to be
    // stopped here.
    for (int i : f)
        if (i < 0) {
            session.setError(QStringLiteral("Tabulka UCTO nemá potřebná pole."));
            return std::nullopt;
        }
    // Clearing the order makes the walk follow the records as stored instead of an index. The
    // caller's order is put back after the loop, but the record position is not.
    const QString order = ucto->order();
    ucto->setOrder(QString());
    std::vector<Posting> out;
    for (bool on = ucto->goTop(); on && !ucto->eof(); on = ucto->skip()) {
        const auto v = ucto->values();
        if (!v)
            break;
        Posting p;
        p.obdobi = int((*v)[std::size_t(f[1])].number().toInt64());
        // Both ends belong to the range: 2025/01 to 2025/03 takes three months. If obd1 is above
        // obd2 nothing matches, which is why tisk sorts the two first.
        if (p.obdobi < obd1 || p.obdobi > obd2)
            continue;
        p.dat = (*v)[std::size_t(f[0])].date();
        p.ucet = (*v)[std::size_t(f[2])].number().toInt64();
        p.str = int((*v)[std::size_t(f[3])].number().toInt64());
        p.md = (*v)[std::size_t(f[4])].number();
        p.dal = (*v)[std::size_t(f[5])].number();
        p.pozn = (*v)[std::size_t(f[6])].text().trimmed();
        out.push_back(std::move(p));
    }
    ucto->setOrder(order);
    return out;
}

// Cost-centre names by number, from STR when it is open.
std::map<int, QString> centreNames(DataSession& session)
{
    // Names are optional for the reports: without STR or its two fields the map stays empty, no
    // error is set, and the name column comes out blank.
    std::map<int, QString> out;
    WorkArea* str = session.area(QStringLiteral("STR"));
    if (!str)
        return out;
    const int scis = str->fieldIndex(StrF::scis);
    const int snaz = str->fieldIndex(StrF::snaz);
    if (scis < 0 || snaz < 0)
        return out;
    const QString order = str->order();
    // The position is remembered along with the order, so the walk leaves STR on the record where
    // it was found.
    const qint64 at = str->recno();
    str->setOrder(QString());
    for (bool on = str->goTop(); on && !str->eof(); on = str->skip()) {
        const auto n = str->value(scis);
        const auto name = str->value(snaz);
        // emplace keeps the first name when a centre number occurs twice.
        if (n && name)
            out.emplace(int(n->number().toInt64()), name->text().trimmed());
    }
    str->setOrder(order);
    str->go(at);
    return out;
}

Value num(qint64 n) { return Value(Decimal(n)); }

}  // namespace

// For Pohyb the layout follows the same flag that makes buildJournal add the SNAZ column. A value
// outside the enumeration gives an empty name.
QString journalLayout(const JournalQuery& q)
{
    switch (q.report) {
    case JournalReport::Obraty: return QStringLiteral("r0hlak");
    case JournalReport::ObratyStrediska: return QStringLiteral("r0shlak");
    case JournalReport::Pohyb: return q.strediska ? QStringLiteral("r1shlak") : QStringLiteral("r1hlak");
    case JournalReport::Denik: return QStringLiteral("r2shlak");
    }
    return {};
}

// In each case the numbers in append are positions in the field list given to createCursor just
// before, so moving a field means renumbering its values. A cursor that could not be created skips
// the appends and is returned as null.
WorkArea* buildJournal(DataSession& session, const JournalQuery& q)
{
    const auto rows = postings(session, q.obd1, q.obd2);
    if (!rows)
        return nullptr;
    const FieldDef ucet{"UCET", 'N', 6, 0}, str{"STR", 'N', 3, 0}, md{"MD", 'N', 14, 2}, dal{"DAL", 'N', 14, 2},
        snaz{"SNAZ", 'C', 20, 0}, pozn{"POZN", 'C', 40, 0}, obdobi{"OBDOBI", 'N', 6, 0}, dat{"DAT", 'D', 8, 0};
    // STR is read just for the reports that have a name column.
    const bool names = q.report == JournalReport::ObratyStrediska || (q.report == JournalReport::Pohyb && q.strediska);
    const std::map<int, QString> centres = names ? centreNames(session) : std::map<int, QString>{};
    // A centre number without a name gives an empty text, so the row is still printed.
    auto centre = [&](int n) {
        const auto it = centres.find(n);
        return Value(it == centres.end() ? QString() : it->second);
    };
    WorkArea* pom = nullptr;
    switch (q.report) {
    case JournalReport::Obraty: {
        // The map both groups and sorts: rows come out by ascending account. Two postings of one
        // account with MD 100, DAL 0 and MD 50, DAL 20 become one row with 150 and 20.
        std::map<qint64, std::pair<Decimal, Decimal>> sums;
        for (const Posting& p : *rows) {
            auto& s = sums[p.ucet];
            s.first += p.md;
            s.second += p.dal;
        }
        pom = session.createCursor(QStringLiteral("pom"), {ucet, md, dal});
        for (const auto& [u, s] : sums)
            if (pom && !pom->append({{0, num(u)}, {1, Value(s.first)}, {2, Value(s.second)}}))
                return nullptr;
        break;
    }
    case JournalReport::ObratyStrediska: {
        // The pair as key sorts by account first and by cost centre within it.
        std::map<std::pair<qint64, int>, std::pair<Decimal, Decimal>> sums;
        for (const Posting& p : *rows) {
            auto& s = sums[{p.ucet, p.str}];
            s.first += p.md;
            s.second += p.dal;
        }
        pom = session.createCursor(QStringLiteral("pom"), {ucet, str, snaz, md, dal});
        for (const auto& [k, s] : sums)
            if (pom && !pom->append({{0, num(k.first)}, {1, num(k.second)}, {2, centre(k.second)}, {3, Value(s.first)},
                                     {4, Value(s.second)}}))
                return nullptr;
        break;
    }
    case JournalReport::Pohyb: {
        // SNAZ is added at the end, so positions 0 to 5 are the same with and without cost
        // centres.
        QList<FieldDef> fields{obdobi, ucet, str, md, dal, pozn};
        if (q.strediska)
            fields << snaz;
        pom = session.createCursor(QStringLiteral("pom"), fields);
        for (const Posting& p : *rows) {
            // A side filter drops postings with 0 on that side. A posting with amounts on both
            // sides therefore appears under MaDati as well as under Dal.
            if (p.ucet != q.ucet || (q.movement == Movement::MaDati && p.md.isZero())
                || (q.movement == Movement::Dal && p.dal.isZero()))
                continue;
            FieldValues v{{0, num(p.obdobi)}, {1, num(p.ucet)}, {2, num(p.str)}, {3, Value(p.md)}, {4, Value(p.dal)},
                          {5, Value(p.pozn)}};
            if (q.strediska)
                v.push_back({6, centre(p.str)});
            if (pom && !pom->append(v))
                return nullptr;
        }
        break;
    }
    // No sums and no filter beyond the period range; the rows keep the order in which postings()
    // read them.
    case JournalReport::Denik:
        pom = session.createCursor(QStringLiteral("pom"), {ucet, str, md, dal, pozn, dat, obdobi});
        for (const Posting& p : *rows)
            if (pom && !pom->append({{0, num(p.ucet)}, {1, num(p.str)}, {2, Value(p.md)}, {3, Value(p.dal)},
                                     {4, Value(p.pozn)}, {5, Value(p.dat)}, {6, num(p.obdobi)}}))
                return nullptr;
        break;
    }
    // The appends move the cursor, so it is set back to the first row for the reader. A range
    // without postings still returns a cursor, with no rows.
    if (pom)
        pom->goTop();
    return pom;
}

bool fmhlak_logic::usefiles()
{
    vq_proc& vq = *app_.vq;
    // The chain stops at the first failure, and a failed setOrder counts as one. The area is used
    // without a null test because openTable has just succeeded for it.
    const bool ok = openTable(app_, QStringLiteral("STR"), {.inCompanyFolder = true})
        && vq.session().area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"))
        && openTable(app_, QStringLiteral("UCTO"), {.inCompanyFolder = true})
        && openTable(app_, QStringLiteral("DOD"), {.inCompanyFolder = true});
    // How far the chain got is not recorded, so the closing goes through all three names.
    if (!ok)
        for (const char* t : {"STR", "UCTO", "DOD"})
            vq.closeReported(vq.session(), QString::fromLatin1(t), QStringLiteral("FMHLAK"));
    return ok;
}

void fmhlak_logic::Init()
{
    // The window starts with a range of one month. Account 0 is a placeholder until one is
    // entered; Pohyb compares it literally.
    obd1 = obd2 = maxObdobi = ledgerLastPeriod(app_.obdobi.toInt());
    ucet = 0;
}

bool fmhlak_logic::tisk(JournalReport report, Movement movement, bool strediska)
{
    // The ends may be entered in either order: 2025/03 and 2025/01 are queried as 2025/01 to
    // 2025/03. The members keep what was entered, and the variables below use the sorted values.
    JournalQuery q{report, std::min(obd1, obd2), std::max(obd1, obd2), ucet, movement, strediska};
    DataSession& session = app_.vq->session();
    app_.vq->wait(QStringLiteral("Připravuji data ..."));
    WorkArea* pom = buildJournal(session, q);
    // The wait window is cleared before the result is tested, so it does not stay up behind the
    // error message.
    app_.vq->wait(QString());
    if (!pom) {
        app_.vq->chyba(0, session.lastError(), QStringLiteral("FMHLAK"));
        return false;
    }
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obd1"), Value(Decimal(q.obd1)));
    vars->set(QStringLiteral("obd2"), Value(Decimal(q.obd2)));
    vars->set(QStringLiteral("ucet"), Value(Decimal(q.ucet)));
    vars->set(QStringLiteral("tx_obdobi"), Value(journalPeriodText(q.obd1, q.obd2)));
    // Makes "pom" the current work area before tiskw runs.
    session.select(QStringLiteral("pom"));
    const bool printed = print::tiskw(app_, journalLayout(q), {vars, nullptr});
    // The close stands first in the condition so that it also runs when printing failed; the other
    // way round "pom" would stay open. True needs both to succeed.
    return app_.vq->closeReported(session, QStringLiteral("pom"), QStringLiteral("FMHLAK")) && printed;
}

QString journalPeriodText(int obd1, int obd2)
{
    if (obd1 == obd2)
        return QStringLiteral("Období: ") + period::format(obd1);
    return QStringLiteral("Období: ") + period::format(obd1) + QStringLiteral(" - ") + period::format(obd2);
}

}  // namespace dufo
