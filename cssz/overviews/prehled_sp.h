#pragma once
// prehled_sp: the writer of the monthly social-insurance overview (PVPOJ) for the social-security
// administration. It computes nothing: the overview members fill its properties, call the member
// of the period's schema year, and save the text `xml` through the authority-file writer.
//
// The document: the declaration naming windows-1250, one element a line, two blanks a level,
// every line ended by a carriage return alone (the last one too), the root carrying only the
// schema's default namespace. Texts trimmed and escaped, numbers through alltstr, dates
// YYYY-MM-DD, a birth number without its "/". The optional employee elements rodneCislo and
// duvodSlevy are left out when empty, and the employee list (slevaZamestnanci) is written only
// with at least one employee in it: the schema refuses both empty.
//
// chyba_2025() / chyba_2023() check what the schema would refuse before anything is offered for
// writing (the ten-digit variable symbol, the office code 100 to 999, whole non-negative
// amounts, discount groups A to G, a birth number or EČP of 9 or 10 digits, weekly hours up to
// 99.99) and name the element and the reason; empty when the figures can be written.

#include "platform/value/value.h"
#include "settings/company_settings.h"

#include <QDate>
#include <QString>

#include <vector>

namespace dufo::cssz {

// A value as text for the authority files: a number with a fraction "1234.50", a whole number
// "1234" (no blanks, no grouping, at most 16 characters), a text trimmed, a date DD.MM.YYYY, a
// logical "ANO" or "NE".
QString alltstr(const Value& value);
QString alltstr(const Decimal& value);

inline const QString kPvpoj2025Namespace = QStringLiteral("http://schemas.cssz.cz/POJ/PVPOJ2025");
// No schema of 2023 is at hand: its namespace follows the administration's naming of the years.
inline const QString kPvpoj2023Namespace = QStringLiteral("http://schemas.cssz.cz/POJ/PVPOJ2023");
inline const QString kPvpoj25Schema = QStringLiteral("PVPOJ25.xsd");
// The namespace of an earlier schema year (2010 ... 2021), by the administration's naming.
inline QString pvpojNamespace(int rok) { return QStringLiteral("http://schemas.cssz.cz/POJ/PVPOJ%1").arg(rok); }

// One employee of the employer's discount (a row of PRAC_SLSP).
struct SlspRow {
    qint64 ccis = 0;
    QString cjme, cpri, crodc, crodc_zp, sl_okruh;
    QDate cnar;
    Decimal czaklad;  // the employee's assessment base of the month
    Decimal chodt;    // weekly hours over the person's counted employments
    Decimal chodd;    // daily hours of this employment
    Decimal celkem;   // hours of the month over the counted employments
    Decimal castka;   // gross pay of the month over the counted employments
};

class prehled_sp {
public:
    explicit prehled_sp(CompanySettings dod = {}) : dod_(std::move(dod)) {}

    QString xml;
    QString mesic;  // "1" to "12"
    QString rok;    // four digits
    QString sazba = QStringLiteral("1");
    Decimal pocet_zam, uhrn_vz, uhrn_poj, uhrn_vz_bez, uhrn_poj_bez, uhrn_vz_ds, uhrn_poj_ds, duch_vz, duch_poj,
        celk_poj, nahrady_celk, nahrady_pol, poj_zamestnance, poj_zamestnavatele, rozdil_poj,
        snizeny_vz_zamestnavatel, celk_iz, poc_iz;
    Decimal p_sp23_01, p_sp23_02, p_sp23_03, p_sp23_04, p_sp23_05, p_sp23_06, p_sp23_07, p_sp23_08, p_sp23_09,
        p_sp23_10, p_sp23_11;
    Decimal p_sp25_03, p_sp25_04, p_sp25_08, p_sp25_09, p_sp25_10;
    // The employees of the employer's discount in ascending employee number (PRAC_SLSP).
    std::vector<SlspRow> prac_slsp;
    // The fill date written in datumVyplneni: the day the document is built.
    QDate dnes = QDate::currentDate();

    // PVPOJ2025 (periods of 2025).
    void generuj_2025();
    // PVPOJ2023 (periods of 2023 and 2024).
    void generuj_2023();
    // The members of the earlier schema years: PVPOJ2010 (generuj: a year from 2012 gets the
    // PVPOJ2012 document), 2012, 2013, 2015, 2016, 2020 and 2021 (generuj_b22 the same as 2021).
    enum class Schema { v2010, v2012, v2013, v2015, v2016, v2020, v2021 };
    void generuj() { build_old(rok.trimmed().toInt() >= 2012 ? Schema::v2012 : Schema::v2010); }
    void generuj_2012() { build_old(Schema::v2012); }
    void generuj_2013() { build_old(Schema::v2013); }
    void generuj_2015() { build_old(Schema::v2015); }
    void generuj_2016() { build_old(Schema::v2016); }
    void generuj_2020() { build_old(Schema::v2020); }
    void generuj_2021() { build_old(Schema::v2021); }
    void generuj_b22() { generuj_2021(); }

    // What the schema would refuse in the figures of the member, named; empty when none.
    QString chyba_2025() const;
    QString chyba_2023() const;
    // The same for an earlier schema year (the member that `generuj` picks for Schema::v2010).
    QString chyba(Schema schema) const;

    // The document's bytes in windows-1250 (the text of `xml`).
    QByteArray bytes() const;

private:
    void build(bool y2025);
    void build_old(Schema schema);
    QString check(bool y2025) const;
    QString checkCompany() const;
    CompanySettings dod_;
};

}  // namespace dufo::cssz
