#pragma once
// The health insurers' registration and deregistration notices: the list of the employees whose
// start or end falls in the current period or later (cursor ZP_PRAC), the rows chosen for one
// print or export (ZP_PRAC1), the insurer's file (fixed records in code page 852, or the B2B XML
// for insurer 111 through Partnerlink) and the collective notice list of one insurer (PZP).
// Messages reach the user through vq; nothing here writes a table.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

namespace dufo {
class DataSession;
class WorkArea;
struct AppState;
}

namespace dufo::cssz {

inline const QString kZpPrac = QStringLiteral("ZP_PRAC");
inline const QString kZpPrac1 = QStringLiteral("ZP_PRAC1");
inline const QString kPzp = QStringLiteral("PZP");
inline const QString kZpLayout = QStringLiteral("r0zp1");

// The namespace of the insurers' B2B schema of employers' notices.
inline const QString kB2bNamespace =
    QStringLiteral("http://xmlns.gemsystem.cz/B2B/OznameniOPojistencichZamestnavateleB2B/1");

// POJ (the insurers) on the row of insurer `jcis`; false when there is none.
bool seekInsurer(WorkArea& poj, int jcis);
// The same for POJ of `s`; false also when POJ is not open or `jcis` is 0.
bool seekInsurer(DataSession& s, int jcis);

// The printed form of an insurer's public code (r0zp1 for any other code).
QString zpLayout(int jkod);
// Whether the insurer of that code takes a file (111, 201, 205, 207, 209, 211, 213).
bool zpExportable(int jkod);
// The file name for the insurer: IČO + ".00", or with Partnerlink IČO + ".XML" (111, 211) or
// "(OZP)-{HOZ}-" + IČO + ".00" and the like. The IČO passes the file-name filter.
QString zpFileName(int jkod, bool partlink, const QString& ico);
// Only letters, digits, blank, "_" and "-" of a text taken from data into a file name.
QString zpSafeName(const QString& text);

// The notices of one employment row in period P: "P" with the start when the start's period is
// P or later, else "O" with the end when the end's period is P or later; both for one who starts
// and ends within one period of P or later; none otherwise.
struct ZpChange {
    QString kod;
    QDate datum;
};
QList<ZpChange> zpChanges(const QDate& cdatz, const QDate& cdatk, int period);

// The insurer list of the drop-down: "Všechny" with 0, then the health insurers of POJ (JDPP
// false) by JCIS, each by its name.
QList<std::pair<QString, int>> zpInsurers(DataSession& s);

// Builds ZP_PRAC from every live PRAC row (the session's PRAC and POJ), ordered by crodc; null
// when the tables are not open.
WorkArea* buildZpPrac(DataSession& s, int period);
// Whether a row of ZP_PRAC is shown by the insurer (0: all) and "Zobrazit pouze změny".
bool zpShown(WorkArea& zp, int jcis, bool onlyChanges);
void setZpFilter(WorkArea& zp, int jcis, bool onlyChanges);
// Appends a copy of the current row (every column); false without a current row.
bool copyZpRow(WorkArea& zp);
// Unticks every row the filter shows; the current row is kept.
void untickShown(WorkArea& zp);

// ZP_PRAC1: the ticked rows shown by the filter, ordered by code, surname and first name (Czech
// collation); for a print blank rows up to a multiple of four.
WorkArea* buildZpPrac1(DataSession& s, WorkArea& zp, int jcis, bool onlyChanges, bool padToFour);

// The fixed-record file of the rows of `sel`: 138 bytes each in code page 852, back to back.
// Empty with *error set when a text cannot be written in code page 852.
QByteArray zpFixedRecords(WorkArea& sel, QString* error = nullptr);
// The B2B XML message of the rows of `sel` (declaration with encoding IBM852, CR line ends).
QByteArray zpB2bXml(WorkArea& sel, qint64 jvar, const QDateTime& now);

// "Tisk": the layout of the insurer over ZP_PRAC1 with tdate and tmesic. False when not printed.
bool zpPrint(AppState& app, DataSession& s, WorkArea& zp, int jcis, bool onlyChanges, const QDate& tdate,
             const QString& tmesic);
// "Export XML": the checks, the file, the checked write and the report. The path written in
// *written; false when refused or when the write failed.
bool zpExport(AppState& app, DataSession& s, WorkArea& zp, int jcis, bool onlyChanges, bool partlink,
              QString* written = nullptr);

// The collective notice list PZP for insurer `cpoj` in period P: "P" rows with the start and "O"
// rows with the end in P (both for one who starts and ends in P); one blank row when empty.
WorkArea* buildPzp(DataSession& s, int cpoj, int period);
// An empty PZP (the window at opening).
WorkArea* emptyPzp(DataSession& s);
// Fills the current PZP row for the employee `ccis` of PRAC: 0 clears it; false when PRAC has
// no such employee (the row then unchanged).
bool fillPzpRow(DataSession& s, WorkArea& pzp, qint64 ccis, const QDate& today);
// ZP_PRAC1 made from PZP for r0zp1: the employee number, code, insured's number, name (as
// surname) and date, the insurer's name `nazpoj` on every row.
WorkArea* pzpForPrint(DataSession& s, WorkArea& pzp, const QString& nazpoj);
// Whether PZP holds a row with an employee number.
bool pzpHasEmployee(WorkArea& pzp);

}  // namespace dufo::cssz
