// The check of the stored quarterly hourly averages.
#include "outputs/averages/konpru.h"

#include "payroll/averages/averages_tables.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace dufo::outputs {

namespace {

// Recomputes one quarter's averages into POMPRUM and then prints them, exports them or writes them
// back to the employee records. Tisk, the export and the correction share one path: vypocet opens
// a second view of PRAC as PRAC0, has vypprum fill POMPRUM, and narrows that to the listed
// employees; zavri closes both. The public fields prac1, prac2, qart, rok and vsichni are the
// input and must be set before a run, while obd1 to obd3 and qqobd are its result. Since vypocet
// leaves its tables open even when it fails, each caller runs zavri on both outcomes.
const QString kPrac0 = QStringLiteral("PRAC0");
const QString kPom = QStringLiteral("POMPRUM");

// A field that cannot be read counts as a blank Value, so the loops below need no error branch for
// each column.
Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }

// vq works in the dialog's session while a button runs.
class InSession {
public:
    // The previous session id is put back on every way out of the scope, early returns included,
    // so guards may follow one another or nest.
    InSession(vq_proc& vq, int id) : vq_(vq), saved_(vq.datses) { vq_.datses = id; }
    ~InSession() { vq_.datses = saved_; }

private:
    vq_proc& vq_;
    int saved_;
};

}  // namespace

int prumQqobd(int rok, int qart)
{
    // The average of a quarter rests on the three months before it: quarter 3 gives (3 - 1) * 3 =
    // 6, June of the same year, while quarter 1 has to step back to December of the year before.
    return (qart <= 1 ? Period::of(rok - 1, 12) : Period::of(rok, (qart - 1) * 3)).toInt();
}

// The quarter is clamped, so 0 reads CPRUH1 and 7 reads CPRUH4; the name always has one of the
// four valid endings.
QString prumField(int qart) { return QStringLiteral("CPRUH") + QString::number(qBound(1, qart, 4)); }

konpru::konpru(AppState& app, DataSession& session) : app_(app), session_(session) {}

// Values are copied at the time of the call. The period variables are therefore right only after
// vypocet has set them, which is why tisk asks for the set after the computation.
std::shared_ptr<expr::Variables> konpru::variables() const
{
    auto v = std::make_shared<expr::Variables>();
    v->set(QStringLiteral("prac1"), Value(Decimal(prac1)));
    v->set(QStringLiteral("prac2"), Value(Decimal(prac2)));
    v->set(QStringLiteral("qart"), Value(Decimal(qart)));
    v->set(QStringLiteral("rok"), Value(Decimal(rok)));
    v->set(QStringLiteral("obd1"), Value(Decimal(obd1)));
    v->set(QStringLiteral("obd2"), Value(Decimal(obd2)));
    v->set(QStringLiteral("obd3"), Value(Decimal(obd3)));
    v->set(QStringLiteral("qqobd"), Value(Decimal(qqobd)));
    return v;
}

bool konpru::vypocet()
{
    InSession in(*app_.vq, session_.id());
    if (!openTable(app_, QStringLiteral("PRAC"), {.alias = kPrac0, .again = true}))
        return false;
    // PRAC0 is a separate work area on PRAC, so moving through it and changing its order leaves
    // the overview's own position alone. The CCIS order also serves the relation below and the
    // seek in exportXls.
    WorkArea* prac0 = session_.area(kPrac0);
    prac0->setOrder(QStringLiteral("CCIS"));
    qqobd = prumQqobd(rok, qart);
    // The three months run backwards from the last one: for quarter 1 of 2024 obd3 is December
    // 2023, obd2 November and obd1 October.
    obd3 = qqobd;
    obd2 = Period(qqobd).previous().toInt();
    obd1 = Period(obd2).previous().toInt();

    // The employees the overview lists, within the range.
    const QString stored = prumField(qart);
    // Holds the stored average by employee number and doubles as the list of who belongs to the
    // output; an employee with a stored 0 is still a member.
    QHash<qint64, Decimal> kept;
    for (bool more = prac0->goTop(); more && !prac0->eof(); more = prac0->skip(1)) {
        const qint64 ccis = field(*prac0, u"CCIS").integer();
        if (ccis >= prac1 && ccis <= prac2 && listed(field(*prac0, u"CVYR").logical()))
            kept.insert(ccis, field(*prac0, stored).number());
    }
    if (!vypprum(app_, session_, qqobd))
        return false;
    WorkArea* pom = session_.area(kPom);
    for (bool more = pom->goTop(); more && !pom->eof(); more = pom->skip(1)) {
        // Rows of employees outside the selection keep their PRHOD as it was; the filter set after
        // this loop hides them.
        const auto it = kept.constFind(field(*pom, u"CCIS").integer());
        if (it != kept.constEnd())
            pom->replace(u"PRHOD", Value(*it));
    }
    // The filter is evaluated long after this method has returned, so it captures its own copy of
    // the hash; a reference would dangle.
    pom->setFilter([kept](WorkArea& a) { return kept.contains(field(a, u"CCIS").integer()); });
    pom->setRelation(QStringLiteral("CCIS"), *prac0);
    pom->goTop();
    session_.select(kPom);
    return true;
}

void konpru::zavri()
{
    // POMPRUM goes first because its relation points into PRAC0.
    app_.vq->closeReported(session_, kPom, QStringLiteral("KONPRU"));
    app_.vq->closeReported(session_, kPrac0, QStringLiteral("KONPRU"));
}

bool konpru::tisk()
{
    if (!vypocet()) {
        zavri();
        return false;
    }
    bool done = false;
    {
        // The guard inside vypocet ended with that call, so printing needs one of its own. The
        // inner block ends it before the tables are closed.
        InSession in(*app_.vq, session_.id());
        done = print::tiskw(app_, QStringLiteral("r0prum"), {variables(), nullptr});
    }
    zavri();
    return done;
}

QString konpru::exportFile()
{
    for (;;) {
        // Without a chooseFile handler the name is empty, which the callers treat as giving up.
        const QString file = chooseFile ? chooseFile(QStringLiteral("Export do souboru XLSx"), QStringLiteral("EXPORT"),
                                                     QStringLiteral("xlsx"))
                                        : QString();
        // An empty name and a name not yet in use go straight back; the overwrite question is put
        // only for an existing file.
        if (file.isEmpty() || !QFileInfo::exists(file))
            return file;
        const ui::Answer a = app_.vq->zprava({QStringLiteral("Soubor ") + file + QStringLiteral("\njiž existuje. Přepsat ?"),
                                              app_.msgcap, ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::No});
        if (a == ui::Answer::Yes)
            return file;
        if (a == ui::Answer::No)
            return QString();
    }
}

bool konpru::exportXls()
{
    // The file is settled before anything is computed, so giving up here opens no table and needs
    // no zavri.
    const QString file = exportFile();
    if (file.isEmpty())
        return false;
    if (!vypocet()) {
        zavri();
        return false;
    }
    WorkArea* pom = session_.area(kPom);
    WorkArea* prac0 = session_.area(kPrac0);
    // With the relation in place each step in POMPRUM would also move PRAC0; here PRAC0 is
    // positioned by an explicit seek instead.
    pom->clearRelations();
    // Employee numbers are ten digits.
    WorkArea* out = session_.createCursor(QStringLiteral("EXPDATA"), {{QStringLiteral("cislo"), 'N', 10, 0},
                                                                      {QStringLiteral("prijmeni"), 'C', 35, 0},
                                                                      {QStringLiteral("jmeno"), 'C', 35, 0},
                                                                      {QStringLiteral("Zarazeni"), 'C', 35, 0},
                                                                      {QStringLiteral("Zacatek"), 'D', 8, 0},
                                                                      {QStringLiteral("Konec"), 'D', 8, 0},
                                                                      {QStringLiteral("Prumer"), 'N', 12, 2}});
    bool saved = false;
    if (out) {
        for (bool more = pom->goTop(); more && !pom->eof(); more = pom->skip(1)) {
            const qint64 ccis = field(*pom, u"CCIS").integer();
            // The first number of each pair is the column position in EXPDATA. Number and average
            // are always given; name, assignment and dates (1 to 5) follow only when the employee
            // is found, and otherwise stay blank.
            FieldValues row{{0, Value(Decimal(ccis))}, {6, field(*pom, u"CPRUH")}};
            if (prac0->seek(Value(Decimal(ccis)))) {
                row.push_back({1, Value(field(*prac0, u"CPRI").text().trimmed())});
                row.push_back({2, Value(field(*prac0, u"CJME").text().trimmed())});
                row.push_back({3, Value(field(*prac0, u"CZAR").text().trimmed())});
                row.push_back({4, field(*prac0, u"CDATZ")});
                row.push_back({5, field(*prac0, u"CDATK")});
            }
            out->append(row);
        }
        out->goTop();
        // The export is handed no table, only the application state and the file, so EXPDATA must
        // be the selected area of the session vq works in.
        session_.select(QStringLiteral("EXPDATA"));
        InSession in(*app_.vq, session_.id());
        saved = oznamulozeni(app_, copytoxls(app_, file));
        // The close stands before the && so that it runs even after a failed save; a failed close
        // turns the result to false as well.
        saved = app_.vq->closeReported(session_, QStringLiteral("EXPDATA"), QStringLiteral("KONPRU")) && saved;
    }
    zavri();
    return saved;
}

bool konpru::opravit(PrumOprava* result)
{
    // Shared ending for a refusal and for a failed computation: the same message, and false for
    // the caller. In both cases *result stays untouched.
    const auto stop = [this] {
        app_.vq->zprava({QStringLiteral("Průměry nebyly přepočítány."), app_.msgcap, ui::Icon::Stop, ui::Buttons::Ok,
                         ui::Answer::Ok});
        return false;
    };
    if (app_.vq->zprava({QStringLiteral("Přepočítat průměry za zvolené čtvrtletí ?"), app_.msgcap, ui::Icon::Question,
                         ui::Buttons::YesNo, ui::Answer::No})
        != ui::Answer::Yes)
        return stop();
    if (!vypocet()) {
        zavri();
        return stop();
    }
    // The new averages are collected completely before the first write, so the second loop walks
    // PRAC0 alone. The POMPRUM filter still holds, hence only listed employees get in.
    QHash<qint64, Decimal> recomputed;
    WorkArea* pom = session_.area(kPom);
    WorkArea* prac0 = session_.area(kPrac0);
    pom->clearRelations();
    for (bool more = pom->goTop(); more && !pom->eof(); more = pom->skip(1))
        recomputed.insert(field(*pom, u"CCIS").integer(), field(*pom, u"CPRUH").number());

    // One write per employee: the new value, or 0 without a recomputed average.
    const QString stored = prumField(qart);
    PrumOprava done;
    for (bool more = prac0->goTop(); more && !prac0->eof(); more = prac0->skip(1)) {
        const qint64 ccis = field(*prac0, u"CCIS").integer();
        // PRAC0 itself carries no filter, so the selection of vypocet is repeated here and must be
        // kept the same; otherwise someone left out there would have the average overwritten with
        // 0.
        if (ccis < prac1 || ccis > prac2 || !listed(field(*prac0, u"CVYR").logical()))
            continue;
        const Value value(recomputed.value(ccis, Decimal(0)));
        // A refused write does not stop the run. With 120 listed employees and 2 refused, written
        // ends at 118, failed holds the 2 numbers, and the method returns false although 118
        // records have changed.
        if (prac0->replace(stored, value))
            ++done.written;
        else
            done.failed << ccis;
    }
    zavri();
    if (result)
        *result = done;
    if (done.failed.isEmpty()) {
        app_.vq->zprava({QStringLiteral("Průměry byly přepočítány"), app_.msgcap, ui::Icon::Information, ui::Buttons::Ok,
                         ui::Answer::Ok});
        return true;
    }
    QStringList numbers;
    for (qint64 n : done.failed)
        numbers << QString::number(n);
    app_.vq->zprava({QStringLiteral("Průměry se nepodařilo uložit u pracovníků: ") + numbers.join(QStringLiteral(", "))
                         + QStringLiteral("\n(záznam je uzamčen jiným uživatelem). Ostatní průměry byly přepočítány."),
                     app_.msgcap, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
    return false;
}

}  // namespace dufo::outputs
