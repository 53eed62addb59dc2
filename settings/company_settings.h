#pragma once
// The company settings row DOD, read into typed members: text without its padding, amounts and
// limits as Decimal, periods, counts, codes and component numbers as whole numbers, switches as
// bool. The one row is read from the current row of the DOD work area; a field the table lacks
// (an older company) and the state without a row read as the field's empty value.
//
// The lists it keeps come parsed: the component lists (DNAHO, DPRES, DPOPRAV, DPONEPRAV) as
// ComponentList, the holiday list DSVAT as Holidays of the year of DOBDZ. Nothing in the row is
// ever evaluated.

#include "routines/calendar.h"
#include "platform/value/decimal.h"
#include "settings/lists.h"
#include "settings/secrets.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace dufo {

class WorkArea;
class vq_proc;

struct CompanySettings {
    // --- identity and address
    QString dna1, dna2;          // company name, two lines
    QString duli, dulic, dulic_or, dobe;  // street, house number, orientation number, municipality
    int dpsc = 0;                // postcode
    QString dico;                // IČO
    QString ddic;                // DIČ: country prefix and number
    QString co_cnt, co_cni;      // country of the employer, of the state that issued the IČO
    QString zkr_fm;              // short name for the names of files written for authorities

    // --- current period and calendar
    int dobdz = 0;               // current period YYYYMM (YYYY13: December closed)
    int dnum = 0;                // Monday to Friday of the period, holidays included
    int dnus = 0;                // public holidays on Monday to Friday of the period
    QString dsvat;               // holiday list DDMM,DDMM,... (see holidays())
    int dnastav = 0;             // the year whose legal values were set last
    int ver_stru = 0;            // structure version of the company's tables
    int dnu_dovol = 0;           // weeks of annual holiday
    int dvypl = 0;               // pay day

    // --- roles of wage components
    int ddov = 0, ddovp = 0, dsva = 0, dpren = 0;  // holiday, paid-out holiday, public holiday, obstacle
    ComponentList dnaho;         // other paid compensations
    ComponentList dpres;         // overtime
    ComponentList dpoprav;       // regular bonuses (ISPV)
    ComponentList dponeprav;     // irregular bonuses (ISPV)
    int odb_slm = 0;             // trade-union contribution component; 0 none
    Decimal odb_proc;            // its percent
    // components of the attendance import (0: nothing booked)
    int d_odpol = 0, d_nocni = 0, d_so = 0, d_so_d = 0, d_ne = 0, d_ne_d = 0, d_sv = 0, d_sv_d = 0;
    int d_sv_so_ne = 0, d_presc = 0, d_strav = 0, d_stravz = 0, d_strav1 = 0, d_stravz1 = 0;
    int d_str_pa = 0, d_str_paz = 0, d_cestovne = 0, d_obed = 0, d_lekar = 0, d_krev = 0;
    int d_pohreb = 0, d_jinna = 0, d_premie = 0, d_prem_od = 0, d_prem_do = 0, d_odmena = 0;
    int d_odmen1 = 0, d_hmvyk = 0;
    // components of the 2020 wage-compensation claims (0: none)
    int a_ant60 = 0, a_ant100 = 0, a_ant100p = 0, b_ant60 = 0, b_ant80 = 0, b_ant100 = 0;

    // --- legal values of the year
    Decimal dmzda, dmzdah, dmzdar, dmzdab;  // minimum wages: monthly, hourly, annual settlement, 1 January
    Decimal max_vz, max_vz_zp;   // maximum bases: social (0 no cap), health
    Decimal prum_mzda;           // average wage
    Decimal zp_odecet;           // health-base deduction of disabled pensioners
    Decimal ex_zm, ex_nnb;       // subsistence minimum, standard housing costs
    Decimal dzv_dite1, dzv_dite2, dzv_dite3;  // monthly child credits
    Decimal redhr1, redhr2, redhr3;           // sick-pay reduction thresholds
    std::array<Decimal, 8> dmzar{};   // guaranteed monthly pay, groups 1..8
    std::array<Decimal, 8> dmzarh{};  // guaranteed hourly pay, groups 1..8
    bool a_zarucena = false;     // check the guaranteed pay
    Decimal dmaxz, dmaxzh;       // sick-pay limits 2004-2008
    Decimal sp09_msl;            // extraordinary social discount 2009/08
    bool sp26_11 = false;        // higher employer rate 2011-2014
    bool dmala = false;          // small organisation (sickness before 2009)

    // --- payment accounts and symbols
    QString ductd;  qint64 dvard = 0;  int dkond = 0;       // tax advances
    QString ductds; qint64 dvards = 0; int dkonds = 0;      // withholding tax
    QString ducts;  qint64 dvars = 0;  int dkons = 0;       // social insurance
    QString duct_duch; qint64 dvar_duch = 0; int dkon_duch = 0;  // pension savings
    QString duct_oo; qint64 dvar_oo = 0; int dkon_oo = 0;   // trade union
    QString dban, duct, dpri;    // bank name, company account, place of issue
    int dvypl_vst = 0;           // variable symbol of net pay: 2 prefix + year and month
    qint64 dvypl_vsp = 0;        // the prefix

    // --- bank and accounting export
    int dbanka = 0;              // bank file layout 1..7
    QString dbsoub, dusoub;      // folders of bank files, of the accounting payments file
    qint64 dbucis = 0;           // number of the next accounting payments file
    QString povruc_po, povruc_uc;  // statutory liability insurance: insurer, account
    Decimal povruc_pr;           // its rate in per mille

    // --- offices, reporting persons, statistics
    QString dsocm;               // social-security administration
    std::array<QString, 4> dsocv;  // its address lines
    int ossz_dep = 0;            // its code
    QString djme, djme_jm, djme_tit, dtel, demail;  // payroll clerk
    QString is_nuts4, is_okec, is_ksml, is_fkont;   // ISPV

    // --- taxpayer data of the tax-office files
    QString xtyp_ds;
    int xc_ufo = 0, xc_ufo_up = 0;
    QString xc_ufo_upn, xpo_nazev, xfo_pri, xfo_jme, xfo_tit;
    QString xzast_typ, xzast_kod, xzast_naz, xzast_ic, xzast_pri, xzast_jme, xzast_cis;
    QDate xzast_dat;
    QString xopr_pri, xopr_jme, xopr_post;
    QString xnaz_obce, xnaz_okr;
    qint64 xkod_obce = 0;

    // --- folders, mail, backup, printing
    QString dcesta_pl, dcesta_dpn, dces_dpn25;
    QString dzaldata, dzalsoub;  // backup folder and file name
    bool dzalcas = false;        // date and time appended to the backup name
    bool emlp_hned = false, emlp_outl = false;
    QString dpredmet_m, dtext_m, dpredmet_e, dtext_e;
    QString heslo_pdf;           // as stored (protected): read it through secret()
    QString dftp_s, dftp_u, dftp_h;  // DFTP_H as stored (protected): read it through secret()
    bool dftp_tolben = false;    // stored as DFTP_TOLBE
    bool dftp_nesif = false;     // plain FTP allowed for the server DFTP_S
    bool el_tp = false;
    Decimal el_hpoz, el_vpoz;

    // --- switches and texts
    bool a_tridit = false, ben_ano = false, sl_ano = false, zar_ano = false;
    bool mes_vypoc = false, zadat_zakl = false, gen_mes = false, keru_ma = false;
    int au_pocet = 0;
    QString tx_zl;               // memo
    QString zastupce, zapis_or;
    bool dcp = false, dwin = false;

    // The current row of a DOD work area (empty values at end of file or for a missing field).
    static CompanySettings read(WorkArea& dod);
    // The stored field names read, in reading order.
    static QStringList fieldNames();

    // The plain text of HESLO_PDF or DFTP_H, stored protected or, by an older program, plain
    // (settings/secrets.h); nullopt when it cannot be opened in this installation. Never shown
    // or logged.
    std::optional<QString> secret(CompanySecret which, const AppState& app) const;

    // DNA1 trimmed: the global firma.
    QString firma() const { return dna1.trimmed(); }
    // DNA1, a blank and DNA2, each trimmed (trailing blank dropped when DNA2 is empty).
    QString fullName() const;
    // DIČ without the country prefix: characters 3 to 12.
    QString taxNumber() const { return ddic.mid(2, 10).trimmed(); }
    // The public holidays of the year of DOBDZ.
    Holidays holidays() const { return Holidays::fromSettings(dobdz, dsvat); }

    // Components 100 to 200 that count as paid absence rather than worked time: DDOV, DDOVP,
    // DSVA, DPREN and the DNAHO list (a 0 names nothing).
    bool isPaidAbsence(int component) const;
    bool isOvertime(int component) const { return dpres.contains(component); }
    // Whether the amount of `component` is the trade-union percent of the net pay: it is ODB_SLM,
    // which is not 0, and ODB_PROC is not 0.
    bool isUnionPercent(int component) const
    {
        return odb_slm != 0 && component == odb_slm && !odb_proc.isZero();
    }

    // Variable symbol of a net-pay payment in `period`: with DVYPL_VST 2 the prefix times 10000
    // plus the period's last four digits (the year's last two and the month); otherwise the
    // employee's own symbol.
    qint64 netPayVariableSymbol(int period, qint64 employeeSymbol) const;

    // The backup archive's name without extension: DZALSOUB trimmed, else DICO trimmed, else
    // "ZAL_DUFO"; with DZALCAS followed by "_", the date as YYYYMMDD, "_" and the time as HHMM of
    // `at`. Characters that a file name cannot hold (path separators, ":*?\"<>|", control
    // characters) become "_", so that the name never leaves its folder.
    QString backupFileName(const QDateTime& at) const;
    // The backup folder as stored (relative to the start folder): DZALDATA trimmed, else "ZAL".
    QString backupFolder() const;
};

// DOD of the service object's current data session: opened through use ("DOD", found along the
// search path) when the alias is not open there, then its current row read; secrets still stored
// plain are written back protected. The work area that was selected stays selected. nullopt when
// the table could not be opened (use has reported it).
std::optional<CompanySettings> readCompanySettings(vq_proc& vq);
// DODM the same way.
std::optional<Denominations> readDenominations(vq_proc& vq);

}  // namespace dufo
