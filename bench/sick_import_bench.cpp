// The two notification imports of the sick-note list on a generated company of 1,000 employees:
// 1,000 e-sick-notes (starts with their continuations or ends, and starts of the previous month
// that the period check leaves out), one file each, and 1,000 care-allowance notifications (start,
// end and continuation of each decision), each filed through an entry form that saves at once. Prints the wall and CPU time of each
// import, from the reading of the folder to the files set aside, and the time per notification.
//   bench_sick_import [--notifications 1000] [--repeat 3]

#include "bench/cpu_clock.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/dod.h"
#include "records/nemdata.h"
#include "records/prac.h"
#include "records/record.h"
#include "shell/demo/sample_company.h"
#include "sickness/imports/benefit_dialogs.h"
#include "sickness/imports/dzdpn.h"
#include "sickness/imports/dzdpn25.h"
#include "sickness/imports/import_host.h"
#include "sickness/imports/xml_data.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace dufo;
using namespace dufo::sickness;

using dufo::bench::cpuSeconds;

namespace {

// The company and the filed items take this month, and the dates written into the notifications
// are fixed to fit it, so a new period needs new dates in both writers as well.
constexpr int kPeriod = 202511;

struct Person {
    qint64 ccis = 0;
    QString jmeno, prijmeni;
    QDate narozen;
};

// The entry form saves what the notification brings; the care dialog names the employee.
struct SavingHost : ImportHost {
    SavingHost(AppState& app, DataSession& s) : app(app), s(s) {}
    AppState& app;
    DataSession& s;
    std::vector<Person> people;
    std::size_t next = 0;
    int filed = 0;

    // Files the current row of XML_DATA as a sick item. The return is the record number of the
    // item in NEMDATA, or 0 when the append, the replace or the write failed.
    qint64 fileItem(const FilingRequest& r) override
    {
        WorkArea& set = *s.area(QStringLiteral("XML_DATA"));
        WorkArea& nem = *s.area(QStringLiteral("NEMDATA"));
        using F = rec::NEMDATA::F;
        FieldValues v;
        const auto put = [&](QStringView f, const Value& x) { v.emplace_back(nem.fieldIndex(f), x); };
        // The two imports fill XML_DATA with different columns. PODANI tells them apart: a
        // negative index means the column is absent and the row is read as a sick note.
        if (set.fieldIndex(u"PODANI") >= 0) {
            const BenefitRow b = readBenefitRow(set);
            put(F::dcislo, Value(b.cislo_r));
            put(F::datod, Value(b.datum_od));
            put(F::dslm, Value(Decimal(642)));
        } else {
            const SickNoteRow n = readSickNoteRow(set);
            put(F::dcislo, Value(n.cislo_r));
            put(F::datod, Value(n.nemoc_od));
            // A tagg of 4 takes the end from nemoc_do, 3 from trvani. Otherwise the item ends on
            // the day it starts: nemoc_od 2025-11-03 gives datod and datdo both 2025-11-03.
            put(F::datdo, Value(n.tagg == 4 ? n.nemoc_do : n.tagg == 3 ? n.trvani : n.nemoc_od));
            put(F::dslm, Value(Decimal(641)));
        }
        // A new item also gets its period and employee. An existing one keeps both, and replace
        // changes the row NEMDATA stands on, so the import has to position it before the call.
        if (r.isNew) {
            put(F::dobd, Value(Decimal(kPeriod)));
            put(F::dprac, Value(Decimal(r.employee)));
            if (!nem.append(v))
                return 0;
        } else if (!nem.replace(v)) {
            return 0;
        }
        // With buffering on, the row still has to be written, and the item counts as filed only
        // after that has succeeded.
        if (nem.buffering() != Buffering::None && !nem.write(false).ok())
            return 0;
        ++filed;
        return nem.recno();
    }
    qint64 pickEmployee(qint64 first, const QString&) override { return first; }
    // the care dialog: one employee for the three notifications of each decision
    void askCareEmployee() override
    {
        // The integer division holds the employee for three calls: calls 0 to 2 take people[0],
        // calls 3 to 5 people[1], and the remainder starts over after the last person. people must
        // not be empty, which runRound checks.
        const Person& p = people[(next++ / 3) % people.size()];  // the three notifications of one decision
        saveCareEmployee(app, *s.area(QStringLiteral("XML_DATA")), *s.area(QStringLiteral("PRAC")), p.ccis);
    }
    void askMaternityStart() override {}
    void printReport(AppState&, const QString&) override {}
};

QString date(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text.toUtf8());
}

// Two notifications a person: a start, then its continuation or its end; every tenth start lies
// in the previous month, so the period check leaves it out and its end finds no item.
void writeSickNotes(const QString& folder, const std::vector<Person>& people, int count)
{
    const QString ns = QStringLiteral("urn:cz:isvs:cssz:schemas:IkrMessageTypes:v2");
    for (int i = 0; i < count; ++i) {
        // Files 2j and 2j + 1 are one decision: they share the EN number, the employee and the
        // start date.
        const int j = i / 2;
        const Person& p = people[std::size_t(j) % people.size()];
        // Even files are starts (2). The odd file is a continuation (3) for an even j and an end
        // (4) for an odd one: files 0 to 3 get 2, 3, 2, 4.
        const int kind = i % 2 == 0 ? 2 : j % 2 == 0 ? 3 : 4;
        // Decisions 9, 19, 29 and so on start on 20 October. The others start from 3 to 22
        // November, before the 25 and 26 November used below: j = 25 gives 3 + 5, the 8th.
        const QDate from = j % 10 == 9 ? QDate(2025, 10, 20) : QDate(2025, 11, 3 + j % 20);
        const char* names[] = {"", "", "VznikDpnInfo", "TrvaniDpnInfo", "UkonceniDpnInfo"};
        const QString name = QString::fromLatin1(names[kind]);
        QString body = QStringLiteral("<CisloRozhodnuti>EN%1</CisloRozhodnuti>"
                                      "<Zamestnanec xmlns=\"urn:cz:isvs:cssz:schemas:IkrMessageTypes:v1\">"
                                      "<Jmeno>%2</Jmeno><Prijmeni>%3</Prijmeni><DatumNarozeni>%4</DatumNarozeni>"
                                      "<RodneCislo>%5</RodneCislo></Zamestnanec>"
                                      "<DatumNeschopenOd>%6</DatumNeschopenOd>")
                           .arg(j)
                           .arg(p.jmeno, p.prijmeni, date(p.narozen))
                           .arg(p.ccis)
                           .arg(date(from));
        if (kind == 3)
            body += QStringLiteral("<DatumVystaveniKeDni>2025-11-25</DatumVystaveniKeDni>");
        if (kind == 4)
            body += QStringLiteral("<DatumNeschopenDo>2025-11-26</DatumNeschopenDo>");
        body += QStringLiteral("<Poznamka>Ošetřující lékař č. %1</Poznamka>").arg(j);
        // Five digits with leading zeros keep the order by name equal to the order of i up to
        // 99999, so a start sorts before its sequel: dpn00018.xml, then dpn00019.xml.
        writeFile(QStringLiteral("%1/dpn%2.xml").arg(folder).arg(i, 5, 10, QLatin1Char('0')),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ns0:Notifikace xmlns:ns0=\"urn:x\">"
                                 "<ns0:VS>1234567890</ns0:VS><%1 xmlns=\"%2\">%3</%1></ns0:Notifikace>\n")
                      .arg(name, ns, body));
    }
}

void writeCare(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        // Three files in a row form one decision: i = 3, 4 and 5 give PodaniRpop1, PodaniRpop2 and
        // PodaniPtNp with the number OSE1. They name no employee, so that has to come from
        // askCareEmployee.
        const char* kinds[] = {"PodaniRpop1", "PodaniRpop2", "PodaniPtNp"};
        const QString kind = QString::fromLatin1(kinds[i % 3]);
        writeFile(QStringLiteral("%1/ose%2.xml").arg(folder).arg(i, 5, 10, QLatin1Char('0')),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<n1:Notifikace xmlns:n1=\"urn:x\">"
                                 "<n1:VS>1234567890</n1:VS><%1><CisloRozhodnuti>OSE%2</CisloRozhodnuti>"
                                 "<DatumVystaveni>2025-11-04</DatumVystaveni><OsetrovanaOsoba><Jmeno>Anna</Jmeno>"
                                 "<Prijmeni>Malá</Prijmeni><RodneCislo>1552120001</RodneCislo></OsetrovanaOsoba>"
                                 "<DatumOd>2025-11-03</DatumOd><DatumDo>2025-11-12</DatumDo>"
                                 "<DatumKeDni>2025-11-10</DatumKeDni></%1></n1:Notifikace>\n")
                      .arg(kind)
                      .arg(i / 3));
    }
}

struct Round {
    double wall = 0, cpu = 0;
    int notifications = 0, filed = 0;
};

// Three choices hang on benefits and have to agree: the DOD field that holds the folder, the files
// written into it and the import called.
bool runRound(const QString& root, int count, bool benefits, Round& out)
{
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    if (!sample::prepareInstallation(app, root))
        return false;
    sample::CompanyOptions o;
    o.employees = 1000;
    o.period = kPeriod;
    QString error;
    if (!sample::makeCompany(app, o, nullptr, &error)) {
        std::fprintf(stderr, "bench_sick_import: %s\n", qPrintable(error));
        return false;
    }
    const QString folder = root + QStringLiteral("/notifikace");
    QDir().mkpath(folder);
    // The import gets a session of its own. Its id goes to nastavds before vquse opens the tables,
    // and s.area() below finds them in it.
    DataSession& s = app.sessions->create(SessionSettings::window());
    app.vq->nastavds(Value(qint64(s.id())));
    for (const char* t : {"DOD", "PRAC", "NEMDATA"})
        if (!vquse(app, QString::fromLatin1(t), QString::fromLatin1(t)))
            return false;
    WorkArea& dod = *s.area(QStringLiteral("DOD"));
    dod.goTop();
    // The same number as in the VS element of the generated files.
    dod.replace(rec::DOD::F::dvars, Value(Decimal(1234567890)));
    dod.replace(benefits ? rec::DOD::F::dces_dpn25 : rec::DOD::F::dcesta_dpn, Value(folder));
    if (dod.buffering() != Buffering::None && !dod.write().ok())
        return false;

    SavingHost host(app, s);
    WorkArea& prac = *s.area(QStringLiteral("PRAC"));
    // The loop ends at once when goTop finds no row. Employees with cvyr filled are left out.
    for (bool more = prac.goTop(); more && !prac.eof(); more = prac.skip(1))
        if (!rec::get(prac, rec::PRAC::F::cvyr))
            host.people.push_back({rec::get(prac, rec::PRAC::F::ccis).toInt64(), rec::get(prac, rec::PRAC::F::cjme).trimmed(),
                                   rec::get(prac, rec::PRAC::F::cpri).trimmed(), rec::get(prac, rec::PRAC::F::cnar)});
    // writeSickNotes and askCareEmployee both take a remainder by the size of this list, so it
    // must not be empty.
    if (host.people.empty())
        return false;
    if (benefits) {
        writeCare(folder, count);
    } else {
        writeSickNotes(folder, host.people, count);
    }

    QElapsedTimer clock;
    const double cpu0 = cpuSeconds();
    clock.start();
    const ImportResult r = benefits ? dzdpn25(app, s, host) : dzdpn(app, s, host);
    out.wall = double(clock.nsecsElapsed()) * 1e-9;
    out.cpu = cpuSeconds() - cpu0;
    out.notifications = r.notifications;
    out.filed = r.filedCount;
    return r.filed;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    int count = 1000, repeat = 3;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--notifications"))
            count = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--repeat"))
            repeat = std::max(1, args[i + 1].toInt());
    }
    for (const bool benefits : {false, true}) {
        Round best;
        best.wall = 1e30;
        for (int k = 0; k < repeat; ++k) {
            // A new folder for each round: an import sets its files aside and leaves items in
            // NEMDATA, so a second run on the same folder would not measure the same work.
            QTemporaryDir tmp;
            Round r;
            if (!runRound(tmp.path(), count, benefits, r)) {
                std::fprintf(stderr, "bench_sick_import: the import did not run\n");
                return 1;
            }
            // The whole round is kept, so the CPU time printed belongs to the run with the best
            // wall time and need not be the lowest CPU time.
            if (r.wall < best.wall)
                best = r;
        }
        // max guards the division when no notification was read; 0.8 s for 1000 notifications
        // comes to 0.80 ms.
        std::printf("%-28s %5d notifications, %5d filed: wall %.3f s, CPU %.3f s, %.2f ms a notification\n",
                    benefits ? "dzdpn25 (care allowance)" : "dzdpn (e-sick-notes)", best.notifications, best.filed,
                    best.wall, best.cpu, best.wall * 1000.0 / std::max(1, best.notifications));
    }
    return 0;
}
