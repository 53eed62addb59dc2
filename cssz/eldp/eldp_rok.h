#pragma once
// The record sheets of one year for a range of employees: their build from the employee records
// and the stored pay rows of ROKDATA, the list's condition, order and marks, the dates typed in
// the list, and the export of the marked sheets as one file for the social-security
// administration (the RELDP document of 2009 from 2009 on, the older one before).
//
// Everything works on the tables of the list's data session: DOD, ROKDATA, ELDP, PRAC, PRAC_CSSZ
// and PSC, opened by the caller. Sheets are changed row by row in place.

#include "records/eldp.h"

#include "platform/value/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::cssz {

// The pay components the build reads.
inline constexpr int kZakladSP = 495;     // social-insurance assessment base
inline constexpr int kHrubaMzda = 400;    // gross wage
inline constexpr int kNemocenska = 641;   // sickness

// A component whose days are excluded days of the sheet: 610 to 629, 641, 642, 643, 645, 646.
bool vylouceneDoby(int component);

// One stored pay row of the year as the sheets read it.
struct RokRadek {
    qint64 prac = 0;
    int obdobi = 0;   // YYYYMM
    int slm = 0;      // the component
    Decimal dny, castka;
};

// Every ROKDATA row of `rok` (its period's year) for the employees prac1 to prac2 goes to
// `radek`; then every row of component 641 covering the whole month of its period, in a period
// where the same employee has a component 400 with an amount, goes once to `celyMesic`.
void projdiRok(DataSession& session, int rok, qint64 prac1, qint64 prac2, const std::function<void(const RokRadek&)>& radek,
               const std::function<void(const RokRadek&)>& celyMesic);

// The year's finding: "Chybný rok: 2030 (větší jak aktuální)", "Chybný rok: 2003 (menší jak
// 2004)", or empty when the list may open for it.
QString chybaRoku(int rok, int letos);

// What one build did.
struct Sestaveni {
    int nove = 0;         // sheets appended
    int prepoctene = 0;   // sheets whose first line was computed (the new ones included)
};

// The build of the sheets of `rok` for the employees prac1 to prac2 (bounds included), with the
// whole-month sickness correction of the sheets computed in it. With `obnovit` the unmarked
// sheets get their first line recomputed (their counted days kept). Leaves ELDP on no
// particular row.
Sestaveni sestav(DataSession& session, int rok, qint64 prac1, qint64 prac2, bool obnovit);

// The number of the first employee from prac1 to prac2 (in number order) whom the build gives a
// sheet of `rok`; 0 when there is none. Leaves PRAC in number order.
qint64 prvniPracovnik(DataSession& session, int rok, qint64 prac1, qint64 prac2);

// A date typed in the list moved into the sheet's year (day and month kept; 29 February of a
// year without it gives an empty date).
QDate valrok(const QDate& datum, int rok);
// The first line's dates and days put right: DOD1 before 1 January (or empty) becomes 1 January,
// DDO1 after 31 December (or empty) 31 December, DDO1 before DOD1 becomes DOD1, DNI1 at most
// DDO1 - DOD1 + 1.
void interval(rec::ELDP& sheet);

// The proposed file: "eldp_" + year + "_" + the short name and "_" when set + today as
// YYYY-MM-DD + ".xml" (the short name as a safe part of a file name).
QString eldpFileName(int rok, const QString& zkr_fm, const QDate& dnes);

// The list of one opening of the sheet list.
class EldpSeznam {
public:
    EldpSeznam(AppState& app, DataSession& session, int rok, qint64 prac1, qint64 prac2);

    int rok() const { return rok_; }
    qint64 prac1() const { return prac1_; }
    qint64 prac2() const { return prac2_; }
    WorkArea* eldp() const;

    // The list's condition: the year and the range, and with `aktualni` employments not ended.
    // Switching to aktualni first unmarks the listed sheets of ended employments. The order: by
    // surname when the company sorts by name (DOD.A_TRIDIT), else by employee number.
    void nastav(bool aktualni);
    bool aktualni() const { return aktualni_; }
    // The condition the list starts with: "Vše" when a listed sheet is both marked and of an
    // ended employment, else "Aktuální".
    bool pocatecniAktualni();
    // Orders the list by "PRAC" or "PRI".
    void seradit(const QString& tag);

    // The listed sheets (record numbers, in the list's order) and the marked ones among them.
    QList<std::uint32_t> radky() const;
    QList<std::uint32_t> oznacene() const;
    int pocet() const { return int(oznacene().size()); }

    // Every listed sheet marked or unmarked; the current row stays current.
    void oznacVse(bool ano);
    // One sheet marked or unmarked.
    void oznac(std::uint32_t recno, bool ano);

    // A date typed into "PP od" (first) or "PP do" of the sheet: valrok, then interval.
    void zadejDatum(std::uint32_t recno, bool od, const QDate& datum);

    // "Export": with no marked sheet the warning "Není vybraný žádný pracovník"; otherwise the
    // document of the year's kind, the save question and the checked write; only a file written
    // whole is reported ("Exportní soubor byl vytvořen v adresáři:" ...) and only then may EXPD
    // be set. True when the file was written.
    bool exportuj();
    bool export2009();
    bool export2008();

private:
    // nastav, the unmarking of ended employments' sheets left out when there are none
    void nastav(bool aktualni, bool odznacit);
    bool zapis(const QByteArray& bytes, const QString& proposed, const QString& folder);

    AppState& app_;
    DataSession& session_;
    int rok_;
    qint64 prac1_, prac2_;
    bool aktualni_ = false;
};

}  // namespace dufo::cssz
