/*
 * Ties each statement format to its name and its z_banky method in one table, kReaders, on which
 * the functions here rest. readStatement() finds the entry, runs the method on a reader of its own
 * and gathers rows, messages and error into the result. A new format needs an entry here, or it
 * has no name and cannot be read.
 */
#include "bank/statements/statements.h"

#include <array>
#include <utility>

namespace dufo::bank {

namespace {

using Reader = bool (z_banky::*)();

struct Entry {
    StatementFormat format;
    const char* name;
    Reader read;   // null for rb_csv, which takes its key
};

constexpr std::array kReaders = {
    Entry{StatementFormat::kb_km, "kb_km", &z_banky::kb_km},
    Entry{StatementFormat::csob_abo, "csob_abo", &z_banky::csob_abo},
    Entry{StatementFormat::kb_best, "kb_best", &z_banky::kb_best},
    Entry{StatementFormat::gem_intb, "gem_intb", &z_banky::gem_intb},
    Entry{StatementFormat::cs_dat, "cs_dat", &z_banky::cs_dat},
    Entry{StatementFormat::ziba, "ziba", &z_banky::ziba},
    Entry{StatementFormat::oberbank_sta, "oberbank_sta", &z_banky::oberbank_sta},
    Entry{StatementFormat::oberbank_puvodni, "oberbank_puvodni", &z_banky::oberbank_puvodni},
    Entry{StatementFormat::fio_gpc, "fio_gpc", &z_banky::fio_gpc},
    Entry{StatementFormat::cs_csv, "cs_csv", &z_banky::cs_csv},
    Entry{StatementFormat::cb_dsk, "cb_dsk", &z_banky::cb_dsk},
    Entry{StatementFormat::csob_xml1, "csob_xml1", &z_banky::csob_xml1},
    Entry{StatementFormat::gem_rf, "gem_rf", &z_banky::gem_rf},
    Entry{StatementFormat::ppl_txt, "ppl_txt", &z_banky::ppl_txt},
    Entry{StatementFormat::cposta_txt, "cposta_txt", &z_banky::cposta_txt},
    Entry{StatementFormat::kb_xls, "kb_xls", &z_banky::kb_xls},
    Entry{StatementFormat::rb_csv, "rb_csv", nullptr},
    Entry{StatementFormat::rb_ekom, "rb_ekom", &z_banky::rb_ekom},
    Entry{StatementFormat::era_postovni, "era_postovni", &z_banky::era_postovni},
    Entry{StatementFormat::ge_xml, "ge_xml", &z_banky::ge_xml},
};

// Null for a format without an entry, so callers test the result.
const Entry* entryOf(StatementFormat format)
{
    for (const Entry& e : kReaders)
        if (e.format == format)
            return &e;
    return nullptr;
}

}  // namespace

QString formatName(StatementFormat format)
{
    const Entry* e = entryOf(format);
    return e ? QString::fromLatin1(e->name) : QString();
}

// The comparison is exact, case included: KB_KM finds nothing.
std::optional<StatementFormat> formatByName(const QString& name)
{
    for (const Entry& e : kReaders)
        if (name == QLatin1String(e.name))
            return e.format;
    return std::nullopt;
}

// The formats come in the order of the table.
QList<StatementFormat> allFormats()
{
    QList<StatementFormat> out;
    for (const Entry& e : kReaders)
        out << e.format;
    return out;
}

StatementResult readStatement(StatementFormat format, const QString& path, const StatementHost& host,
                              const QString& druuc)
{
    // Each call has a reader of its own, so no member carries over from an earlier statement. The
    // path must be set before the method runs.
    z_banky reader(host);
    reader.imp_soubor = path;
    const Entry* e = entryOf(format);
    // druuc matters for rb_csv alone, the entry with the null pointer. A format without an entry
    // counts as not read.
    const bool read = e && (e->read ? (reader.*(e->read))() : reader.rb_csv(druuc));
    StatementResult result;
    // Messages are taken before the outcome is tested, so a failed reading returns them too,
    // though without rows.
    result.messages = reader.messages();
    if (!read) {
        result.error = reader.lastError().isEmpty() ? QStringLiteral("Výpis nebyl načten.") : reader.lastError();
        return result;
    }
    result.rows = reader.takeRows();
    return result;
}

}  // namespace dufo::bank
