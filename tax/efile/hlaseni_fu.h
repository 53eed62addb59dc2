#pragma once
// hlaseni_fu: the tax office's e-filing documents built in memory, in code page windows-1250 with
// line feeds: the yearly statement of tax advances DPZVD6 (generuj), the yearly statement of
// withholding tax DPSVD2 (generuj_sr), both from the month rows of xDANE, and the request for the
// tax bonus paid from the employer's own funds DPZMB1 (generuj_bo). The employer comes from the
// company settings.
//
// Every sentence is one empty element whose attributes carry the values (pridej_tag): whole
// numbers without separators, other numbers with a decimal point, dates DD.MM.YYYY. The schemas
// take the amounts of DPZVD6 and DPZMB1 in whole crowns, so those are rounded to crowns; DPSVD2
// keeps two decimals. An optional attribute without a value is left out. A character that
// windows-1250 cannot hold refuses the document with the attribute named.
//
// A build gives false when the document cannot be made; its reason is then in chyba and has been
// shown through vq. txt and bytes() hold the finished document.

#include "platform/value/decimal.h"
#include "platform/value/value.h"
#include "settings/company_settings.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
}

namespace dufo::tax {

// A month row of xDANE.
struct DaneRow {
    int mesic = 0;
    int pocet = 0;
    Decimal dan, vratka, bonus, bonus_st;
};

// The rows of the result set xDANE of `session` in month order; nullopt when it is not open.
std::optional<std::vector<DaneRow>> xdane_rows(DataSession& session);

// The employer's account "prefix-number/bank" split as the request writes it.
struct UcetParts {
    bool ok = false;  // a "/" after the first character
    QString ucet, pbu, k_bank, c_komds;
    // Whether the parts are an account the tax office takes: prefix up to 6 digits (or none),
    // number 1 to 10 digits, bank code 4 digits.
    bool valid() const;
};
UcetParts rozdel_ucet(const QString& duct);

// A sentence: its element name and its attributes in order.
struct Veta {
    QString name;
    QList<std::pair<QString, QString>> attributes;
    // The attribute with the value's text; an empty text is left out unless `required`.
    void add(const QString& attribute, const Value& value, bool required = false);
};

class hlaseni_fu {
public:
    hlaseni_fu(AppState& app, CompanySettings dod);

    QString txt;
    int rok = 0;
    int obdobi_bo = 0;
    Decimal kc_bonus_celk, kc_zalohy, kc_bonus_vl;
    QDate d_bonus;
    int zad_typ1 = 0;
    QString zad_typ = QStringLiteral("B");
    QString vr_ucet = QStringLiteral("0"), vr_pbu = QStringLiteral("0"), vr_k_bank = QStringLiteral("0"),
            vr_c_komds = QStringLiteral("0");
    QString chyba;

    // The value's text in an attribute, unescaped: whole numbers as digits, other numbers rounded
    // to two decimals with a point, dates DD.MM.YYYY (an empty date empty), text as it is; trimmed.
    static QString hodnota(const Value& value);
    // name="value" and one blank, the value escaped.
    static QString pridej_tag(const QString& name, const Value& value);

    // DPZVD6 of `rok` from the month rows; nullopt rows (xDANE not open) refuse it.
    bool generuj(const std::optional<std::vector<DaneRow>>& xdane);
    // DPSVD2 of `rok`.
    bool generuj_sr(const std::optional<std::vector<DaneRow>>& xdane);
    // DPZMB1 of obdobi_bo.
    bool generuj_bo();
    void vymaz();

    // The document's bytes (windows-1250); empty until a build succeeded.
    QByteArray bytes() const { return bytes_; }

    // The sentences, exposed for the tests of their attributes.
    Veta gen_vp(bool email = true) const;
    Veta gen_vd(const std::vector<DaneRow>& rows) const;
    Veta gen_vo(const DaneRow& row) const;
    Veta gen_vb(const std::vector<DaneRow>& rows) const;
    Veta gen_vg(const DaneRow& row) const;
    Veta gen_vs(const std::vector<DaneRow>& rows) const;
    Veta gen_vd_sr(const std::vector<DaneRow>& rows) const;
    Veta gen_vo_sr(const DaneRow& row) const;
    Veta gen_vs_sr(const std::vector<DaneRow>& rows) const;
    Veta gen_vd_bo() const;
    Veta gen_vv_bo() const;

private:
    bool refuse(const QString& text);
    bool build(const QString& form, const QString& verze, const std::vector<Veta>& vety);

    AppState& app_;
    CompanySettings dod_;
    QByteArray bytes_;
};

}  // namespace dufo::tax
