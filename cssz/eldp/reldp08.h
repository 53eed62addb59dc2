#pragma once
// The record-sheet file of the years up to 2008: the document with the root RELDP (no version, no
// namespace) of the marked sheets, with the company and sheet checks of those years.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::cssz {

class eldp09;

// The findings of one document, each line ended by CR.
struct Kontroly08 {
    QString err;               // texts the writer could not carry
    QString errc, errk;        // missing and wrong items of the part being written
    QString errtxtc, errtxtk;  // the collected reports
    bool i4 = false, i5 = false;  // periods 1 and 2 have a kind
};

// The company: an IČO of other than 8 characters or failing its weighted sum, a variable symbol
// of other than 8 digits; into k.errk.
void k_org(DataSession& session, Kontroly08& k);
// One sheet (its lines in `sheet`, flags i1 to i3 set) and its employee's start `nastup` and birth
// number `rodne` (digits); into k.errk. `letos` is the current year.
void k_prac(const eldp09& sheet, const QString& rodne, const QDate& nastup, int letos, Kontroly08& k);
// Days of a month 1 to 12, with 13 of the whole year.
int dni_mes(int month, int year);
// To - From + 1 of the activity row given by its number as text ("1", "2" or "3").
int dnioddo(const eldp09& sheet, const QString& row);

// The document of the given ELDP rows (record numbers, in the list's order) into `txt` with the
// declaration line first; false after the message of the first kind of finding present
// (refused texts, missing items, wrong items). ELDP is left on its row of before.
bool xml(AppState& app, DataSession& session, const QList<std::uint32_t>& sheets, QByteArray& txt);

}  // namespace dufo::cssz
