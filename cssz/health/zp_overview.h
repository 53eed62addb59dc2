#pragma once
// The monthly health-insurance overview of the print panel (group "Zdravotní pojištění"): who is
// reported to which insurer in the panel's period (POM4, POM), the totals of one insurer, the
// printed overview and forms, the per-employee list, and each insurer's file.
//
// The files go without a save dialog into the insurer's folder POJ.EXSOUB (against the start
// folder), else into the export folder; the VZP text record without a folder of its own into the
// start folder. Names keep only [A-Za-z0-9_-] of the data they take. The write is the checked one;
// "Hlášení bylo uloženo do souboru" only after it succeeded.

#include "platform/value/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace dufo {
class DataSession;
class WorkArea;
struct AppState;
namespace outputs {
class tiskv;
}
}  // namespace dufo

namespace dufo::cssz {

inline const QString kPom = QStringLiteral("POM");
inline const QString kPom4 = QStringLiteral("POM4");
inline const QString kPomx = QStringLiteral("pomx");
inline const QString kXtisk = QStringLiteral("xTISK");
inline const QString kZpSouhrn = QStringLiteral("r3souhrn");
inline const QString kZpObecny = QStringLiteral("R3VZP");

// The namespace of the insurer's B2B message of the employer's payment overview.
inline const QString kPrehledB2bNamespace =
    QStringLiteral("http://xmlns.gemsystem.cz/B2B/PrehledPlatbyZamestnavateleB2B/1");

// --- who is reported

// Whether an employee without wage rows is still listed (employed in the period, kind counts).
bool zpPridan(int period, int cpom, bool agentura, bool cpom_zp);
// Whether the employee is reported to his insurer; `pojistne` is whether any of the premiums or
// corrections is non-zero. Work activity and short-term work below the year's small-extent limit
// without a premium are not.
bool zpHlasen(int period, int cpom, bool agentura, bool cpom_zp, const Decimal& zaklz, bool pojistne);

// POM4 and POM of the panel's period in the panel's session (VYPLATY and PRAC0 through the
// panel's loader). False, with the message shown, when they could not be made.
bool buildZpPom(outputs::tiskv& panel);

// The button: POM4 and POM, then the window (with the list flag), then both closed.
void t0souzp(outputs::tiskv& panel, bool sestava, const std::function<void(bool sestava, int obdobi)>& window);

// --- one insurer

struct ZpSoucty {
    qint64 pocet = 0;   // rows of the insurer without a main employment elsewhere
    Decimal zaklad;     // the bases, rounded to whole crowns
    Decimal pojist;     // the premiums and corrections, rounded to whole crowns
};
ZpSoucty zpSoucty(WorkArea& pom, int jcis);

// The forms the window offers: code, caption, layout; the last one "Obecný přehled" (code 0).
struct ZpTiskopis {
    int jkod;
    QString popis;
    QString layout;
};
const QList<ZpTiskopis>& zpTiskopisy();
// The index in zpTiskopisy() of an insurer's code (any other code: "Obecný přehled").
int zpTiskopis(int jkod);

// The insurer list of the window: health insurers of POJ by number, with a first entry of number
// 0 ("Všechny" for the list, "Zvolte pojišťovnu" for the overview).
QList<std::pair<QString, int>> zpPojistovny(DataSession& s, bool sestava);

// What the window hands to a print or a file.
struct ZpVolby {
    int obdobi = 0;
    int jcis = 0;
    int tiskopis = -1;        // index in zpTiskopisy(); -1: by the insurer's code
    bool opravny = false;
    bool partlink = false;
    QDate splatnost;
    QDate oprava;
    int trideni = 1;          // 1 by name, 2 by number, 3 by birth number
    QDateTime ted;            // the message's id and today's date; now when empty
};

// --- the files

// What a file carries besides the totals.
struct ZpFirma {
    QString dico, dna1, duli, dulic, dobe, dtel;
    qint64 dpsc = 0;
};
struct ZpSoubor {
    QString name;             // without a folder
    QByteArray bytes;         // empty with `error` set when refused
    QString error;
};
ZpSoubor zpSouborVzpXml(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v, int jkod, qint64 jvar);
ZpSoubor zpSouborVzp(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v);
ZpSoubor zpSouborZpmv(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v, int jkod);
ZpSoubor zpSouborPortal(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v, int jkod);
ZpSoubor zpSouborCpzp(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v, int jkod);

// " Tisk" of the list: pomx of the insurer (0: every row) in the chosen order, layout r3souhrn.
bool zpTiskSestavy(AppState& app, DataSession& s, const ZpVolby& v);
// " Tisk" of the overview: the insurer's totals, xTISK and POJ on the insurer, the chosen form.
bool zpTiskPrehledu(AppState& app, DataSession& s, const ZpVolby& v);
// "Export do XML, pro portál, ...": the insurer's file written; the path in *written. False
// when refused or when the write failed.
bool zpExportPrehledu(AppState& app, DataSession& s, const ZpVolby& v, QString* written = nullptr);

}  // namespace dufo::cssz
