#pragma once
// The one call through which a host program reads a bank statement: a file and the layout of its
// bank in, the Z_BANKY rows or a Czech error naming the file (and the line of a bad record) out.
//
//   StatementResult r = readStatement(StatementFormat::fio_gpc, path);
//   if (!r.ok()) { show r.error; return; }
//   for (const ZBankyRow& row : r.rows) ...
//
// The layout is the host's choice; nothing is guessed from the content, and a file of another
// layout is refused. See z_banky.h for the host's part (StatementHost) and the reading rules.

#include "bank/statements/z_banky.h"

namespace dufo::bank {

enum class StatementFormat {
    kb_km, csob_abo, kb_best, gem_intb, cs_dat, ziba,
    oberbank_sta, oberbank_puvodni, fio_gpc,
    cs_csv, cb_dsk, csob_xml1, gem_rf, ppl_txt, cposta_txt,
    kb_xls, rb_csv, rb_ekom,
    era_postovni, ge_xml,
};

// The reader's name ("fio_gpc") and back; nullopt for a name of no reader.
QString formatName(StatementFormat format);
std::optional<StatementFormat> formatByName(const QString& name);
QList<StatementFormat> allFormats();

struct StatementResult {
    QList<ZBankyRow> rows;
    QString error;          // empty when the file was read
    QStringList messages;   // the information the reader showed
    bool ok() const { return error.isEmpty(); }
};

// `druuc` is rb_csv's kind-of-account key of the own account in the host's UCTYB.
StatementResult readStatement(StatementFormat format, const QString& path, const StatementHost& host = {},
                              const QString& druuc = {});

}  // namespace dufo::bank
