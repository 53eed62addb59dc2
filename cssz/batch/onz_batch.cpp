/*
 * Keeps a batch of notices between the tables and the export file. A batch is edited in the cursor
 * POM1: loadBatch copies its CSSZP rows there, saveBatch writes them back, and exportBatch turns
 * them into one XML document. SharedFields maps the columns by name in both directions, and
 * forEachNotice is the common walk over rows not marked deleted. The checks and the XML come from
 * callbacks, which recordWriter and recordCheck build around one notice record. readBatch also
 * serves as the seek that puts CSSZ on the row to be written.
 */
#include "cssz/batch/onz_batch.h"

#include "cssz/cssz.h"

#include "employees/registration/hl_cssz.h"
#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "records/csszp.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/export/authority/schema_check.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace dufo::cssz {

namespace {

const QString kDavka = QStringLiteral("DAVKA");
const QString kPrac = QStringLiteral("PRAC");
const QString kSqnr = QStringLiteral("SQNR");
const QString kIchyba = QStringLiteral("ICHYBA");

int intOf(WorkArea& a, const QString& field)
{
    return a.value(field).value_or(Value(0)).number().toInt();
}

// The fields that POM1 and CSSZP share, by index in each.
struct SharedFields {
    std::vector<std::pair<int, int>> pairs;  // POM1 index, CSSZP index
    // Pairs the columns by name. Those that only POM1 has, such as ICHYBA and the CO_ fields, find
    // no partner and so never reach CSSZP.
    SharedFields(WorkArea& pom1, WorkArea& csszp)
    {
        for (int i = 0; i < csszp.fieldCount(); ++i) {
            const int j = pom1.fieldIndex(csszp.fields().at(i).name);
            if (j >= 0)
                pairs.emplace_back(j, i);
        }
    }
    FieldValues fromPom1(WorkArea& pom1) const
    {
        FieldValues out;
        // If the row cannot be read, the list stays empty and no partial set of values is passed
        // on.
        const auto v = pom1.values();
        if (!v)
            return out;
        for (const auto& [p, c] : pairs)
            out.push_back({c, v->at(std::size_t(p))});
        return out;
    }
    FieldValues fromCsszp(WorkArea& csszp) const
    {
        FieldValues out;
        const auto v = csszp.values();
        if (!v)
            return out;
        for (const auto& [p, c] : pairs)
            out.push_back({p, v->at(std::size_t(c))});
        return out;
    }
};

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
const QChar kCr = QChar(13);

QByteArray wrap(int verze, const QString& notices)
{
    // The text is encoded in the code page that the XML declaration names; the two must be changed
    // together.
    return encode(kDeclaration + kCr + onz::rootStart(verze) + notices + onz::rootEnd(verze), CodePage::Windows1250);
}

// Each row of POM1 in its order that is not marked deleted.
template <class Fn> void forEachNotice(WorkArea& pom1, Fn fn)
{
    // A row whose deletion mark cannot be read is passed over as if deleted. The walk ends past
    // the last row, so callers that need a position restore it, and fn must not move the row
    // pointer.
    for (pom1.goTop(); !pom1.eof(); pom1.skip(1))
        if (!pom1.isDeleted().value_or(true))
            fn();
}

QString whoIs(WorkArea& pom1)
{
    return QStringLiteral("Pracovník: ") + QString::number(intOf(pom1, kPrac)) + QLatin1Char(' ')
           + pom1.value(QStringLiteral("CLN_SUR")).value_or(Value()).text().trimmed();
}

}  // namespace

bool openBatchTables(AppState& app, const QStringList& tables)
{
    for (const QString& t : tables) {
        // Only PSC may be missing: without its file it is skipped, while another table that fails
        // to open ends the call.
        if (t == QStringLiteral("PSC") && !QFile::exists(tableFile(app, t, true)))
            continue;
        if (!openTable(app, t))
            return false;
    }
    return true;
}

QString stavText(int stav)
{
    switch (stav) {
    case Odeslano:
        return QStringLiteral("ODESLANO");
    case Potvrzeno:
        return QStringLiteral("POTVRZENO");
    case Vymazano:
        return QStringLiteral("VYMAZÁNO");
    default:
        return QStringLiteral("ZALOŽENO");
    }
}

WorkArea* createPom1(DataSession& session)
{
    // A cursor of an earlier batch is closed first, so its notices cannot mix with the new ones.
    if (session.area(kPom1))
        (void)session.close(kPom1);
    QList<FieldDef> fields = rec::tableFields<rec::CSSZP>();
    // These columns exist only in the cursor: the error flag of the last check and the CO_ fields.
    fields << FieldDef{kIchyba, 'L', 1, 0} << FieldDef{QStringLiteral("CO_VS"), 'N', 10, 0}
           << FieldDef{QStringLiteral("CO_ID"), 'C', 11, 0} << FieldDef{QStringLiteral("CO_CNI"), 'C', 2, 0}
           << FieldDef{QStringLiteral("CO_NAM"), 'C', 100, 0} << FieldDef{QStringLiteral("CO_STR"), 'C', 48, 0}
           << FieldDef{QStringLiteral("CO_NUM"), 'C', 8, 0} << FieldDef{QStringLiteral("CO_PNU"), 'C', 11, 0}
           << FieldDef{QStringLiteral("CO_CIT"), 'C', 48, 0} << FieldDef{QStringLiteral("CO_CNT"), 'C', 2, 0};
    WorkArea* pom1 = session.createCursor(kPom1, fields);
    if (!pom1)
        return nullptr;
    // The order by employee number decides the sequence of the notices, and through numberNotices
    // their SQNR as well.
    if (!pom1->table().createTag({kPrac, kPrac, {}, false, false}) || !pom1->setOrder(kPrac))
        return nullptr;
    return pom1;
}

// Appends the batch's live rows to POM1 without emptying it first, so it expects a fresh cursor.
bool loadBatch(WorkArea& csszp, int davka, WorkArea& pom1, const NoticeCheck& check)
{
    const SharedFields shared(pom1, csszp);
    const QString order = csszp.order();
    // An empty order walks CSSZP in table order; the caller's order is put back at the end, but
    // not its row position.
    csszp.setOrder(QString());
    bool ok = csszp.goTop();
    for (; ok && !csszp.eof(); csszp.skip(1)) {
        if (csszp.isDeleted().value_or(true) || intOf(csszp, kDavka) != davka)
            continue;
        if (!pom1.append(shared.fromCsszp(csszp))) {
            ok = false;
            break;
        }
        // The check reads the row just appended and the flag takes the opposite of its result:
        // ICHYBA is true for a faulty notice. Without a check the flag is left alone.
        if (check)
            pom1.replace(kIchyba, Value(!check(pom1).ok));
    }
    csszp.setOrder(order);
    pom1.goTop();
    return ok;
}

bool holdsEmployee(WorkArea& pom1, qint64 prac)
{
    const qint64 at = pom1.recno();
    bool found = false;
    // Once found, the remaining rows are still walked but no longer compared; the current row is
    // restored afterwards.
    forEachNotice(pom1, [&] { found = found || pom1.value(kPrac).value_or(Value(0)).number() == Decimal(prac); });
    pom1.go(at);
    return found;
}

Batch newBatchData(const QDate& uzDatum)
{
    Batch b;
    b.datum = uzDatum;
    // For 5 March 2022 the note reads "Dávka z 05.03.2022".
    b.poznamka = QStringLiteral("Dávka z ") + uzDatum.toString(QStringLiteral("dd.MM.yyyy"));
    return b;
}

// On success CSSZ is left on the row found, and saveBatch and exportBatch rely on that for the
// writes that follow. Without a match it stands past the last row.
std::optional<Batch> readBatch(WorkArea& cssz, int davka)
{
    for (cssz.goTop(); !cssz.eof(); cssz.skip(1)) {
        if (cssz.isDeleted().value_or(true) || intOf(cssz, kDavka) != davka)
            continue;
        Batch b;
        b.davka = davka;
        b.datum = cssz.value(QStringLiteral("DAT_ZAL")).value_or(Value()).date();
        b.poznamka = cssz.value(QStringLiteral("POZNAMKA")).value_or(Value()).text().trimmed();
        b.stav = intOf(cssz, QStringLiteral("STAV"));
        b.cstav = cssz.value(QStringLiteral("CSTAV")).value_or(Value()).text().trimmed();
        b.typ = intOf(cssz, QStringLiteral("TYP"));
        b.verze = intOf(cssz, QStringLiteral("VERZE"));
        return b;
    }
    return std::nullopt;
}

void numberNotices(WorkArea& pom1)
{
    int k = 0;
    // Live notices get 1, 2, 3 and so on without gaps; a row marked deleted takes no number.
    forEachNotice(pom1, [&] { pom1.replace(kSqnr, Value(Decimal(++k))); });
}

// Stores the header row first, because the notices need the batch number, which a new batch gets
// only there. Then the notices of POM1 replace the stored ones.
bool saveBatch(WorkArea& cssz, WorkArea& csszp, WorkArea& pom1, Batch& batch)
{
    if (batch.davka == 0) {
        const std::uint32_t recno = employees::newBatch(cssz.table(), batch.datum);
        if (!recno || !cssz.go(recno))
            return false;
        // The number is handed back in batch, so a later save of the same object takes the branch
        // for an existing batch and makes no second header row.
        batch.davka = intOf(cssz, kDavka);
        if (!cssz.replace({{cssz.fieldIndex(QStringLiteral("POZNAMKA")), Value(batch.poznamka)},
                           {cssz.fieldIndex(QStringLiteral("VERZE")), Value(Decimal(batch.verze))}}))
            return false;
    } else {
        // Called for its positioning: the replace below writes to the row it has found. VERZE and
        // the state of an existing batch are not touched.
        if (!readBatch(cssz, batch.davka))
            return false;
        if (!cssz.replace({{cssz.fieldIndex(QStringLiteral("DAT_ZAL")), Value(batch.datum)},
                           {cssz.fieldIndex(QStringLiteral("POZNAMKA")), Value(batch.poznamka)}}))
            return false;
    }

    // the batch's stored rows in table order, overwritten one by one
    std::vector<qint64> rows;
    // The row numbers are collected before anything is written, so rows appended below cannot get
    // into the list.
    const QString order = csszp.order();
    csszp.setOrder(QString());
    for (csszp.goTop(); !csszp.eof(); csszp.skip(1))
        if (!csszp.isDeleted().value_or(true) && intOf(csszp, kDavka) == batch.davka)
            rows.push_back(csszp.recno());

    const SharedFields shared(pom1, csszp);
    const int davka = csszp.fieldIndex(kDavka);
    // Numbering has to come before the copying, so that the stored rows carry the new SQNR.
    numberNotices(pom1);
    std::size_t k = 0;
    bool ok = true;
    forEachNotice(pom1, [&] {
        if (!ok)
            return;
        FieldValues v = shared.fromPom1(pom1);
        // The batch number is added explicitly, since for a new batch it was not known when its
        // notices were entered.
        v.push_back({davka, Value(Decimal(batch.davka))});
        // Stored rows are reused before new ones are added: with 3 stored and 5 in POM1, three are
        // overwritten and two appended.
        ok = k < rows.size() ? csszp.go(rows[k]) && csszp.replace(v) : csszp.append(v);
        ++k;
    });
    // Fewer notices than stored rows leave a rest: with 3 stored and 1 in POM1, the last two are
    // deleted. After a failed write nothing is deleted.
    for (; ok && k < rows.size(); ++k)
        ok = csszp.go(rows[k]) && csszp.deleteRecord();
    csszp.setOrder(order);
    pom1.goTop();
    return ok;
}

QString onzFileName(const QString& zkrFm, const QDate& today)
{
    QString name = QStringLiteral("onz_");
    // Without a company abbreviation its part and the underscore drop out: onz_2022-03-05.XML.
    if (!zkrFm.trimmed().isEmpty())
        name += authority::safeFileName(zkrFm) + QLatin1Char('_');
    return name + today.toString(Qt::ISODate) + QStringLiteral(".XML");
}

BatchDocument buildBatchDocument(WorkArea& pom1, int verze, const NoticeWriter& writer)
{
    BatchDocument doc;
    // The numbers must be in the rows before the writer reads them.
    numberNotices(pom1);
    QString notices;
    forEachNotice(pom1, [&] {
        ++doc.notices;
        const NoticeText t = writer(pom1);
        // The flag is renewed for each notice, so a corrected one loses its old mark.
        pom1.replace(kIchyba, Value(!t.ok));
        // A refused notice does not end the walk; the user gets the faults of the whole batch at
        // once.
        if (!t.ok) {
            ++doc.failed;
            doc.refused << whoIs(pom1) + QLatin1Char('\n') + t.chyba.trimmed();
            return;
        }
        notices += t.xml + kCr;
    });
    pom1.goTop();
    // The bytes stay empty as soon as one notice was refused, so the caller has to look at failed
    // first.
    if (doc.failed == 0)
        doc.bytes = wrap(verze, notices);
    return doc;
}

namespace {

// The first notice that fails the schema in an envelope of its own, with the fault; empty when
// each passes alone.
QString faultyNotice(WorkArea& pom1, const NoticeWriter& writer, const QString& schema)
{
    // Runs after the whole batch has failed the schema, to name the employee at fault. Each notice
    // is written again and checked alone; after the first fault the remaining rows are passed
    // over.
    QString found;
    forEachNotice(pom1, [&] {
        if (!found.isEmpty())
            return;
        const NoticeText t = writer(pom1);
        // The envelope is fixed to version 3 because exportBatch calls this for that version only.
        const authority::SchemaCheck c = authority::checkAgainstSchema(wrap(3, t.xml + kCr), schema);
        if (c.checked && !c.valid)
            found = whoIs(pom1) + QStringLiteral(" (pořadí ") + QString::number(intOf(pom1, kSqnr))
                    + QStringLiteral(")\n") + c.error;
    });
    return found;
}

}  // namespace

// Goes from checks to file to state: the batch is marked as sent only after the file has been
// written, and each earlier exit leaves its CSSZ row unchanged.
bool exportBatch(AppState& app, const CompanySettings& dod, WorkArea& cssz, WorkArea& pom1, Batch& batch,
                 const NoticeWriter& writer)
{
    vq_proc& vq = *app.vq;
    const QString notCreated = QStringLiteral("Exportní soubor nebyl vytvořen.");
    int live = 0;
    // Counted first, since an empty POM1 would otherwise yield an envelope without notices and no
    // refusal.
    forEachNotice(pom1, [&] { ++live; });
    if (live == 0) {
        vq.stop(QStringLiteral("Není co exportovat !"), app.msgcap);
        return false;
    }
    BatchDocument doc = buildBatchDocument(pom1, batch.verze, writer);
    for (const QString& r : doc.refused)
        vq.stop(r, app.msgcap);
    if (doc.failed > 0) {
        vq.stop(QStringLiteral("Počet chybně vyplněných pracovníků: ") + QString::number(doc.failed)
                    + QStringLiteral("\n\n") + notCreated,
                app.msgcap);
        return false;
    }
    if (batch.verze == 3) {
        const authority::SchemaCheck c = authority::checkAgainstSchema(doc.bytes, kOnzSchema);
        // A check that could not be carried out does not hold up the export; only a document found
        // invalid does.
        if (c.checked && !c.valid) {
            const QString which = faultyNotice(pom1, writer, kOnzSchema);
            // When each notice passes alone, the fault lies in the document as a whole and its own
            // error text is shown.
            vq.stop(QStringLiteral("Dávka neodpovídá schématu ") + kOnzSchema + QLatin1Char(':') + QLatin1Char('\n')
                        + (which.isEmpty() ? c.error : which) + QStringLiteral("\n\n") + notCreated,
                    app.msgcap);
            // The search for the faulty notice has left POM1 past its last row.
            pom1.goTop();
            return false;
        }
    }

    // The CSSZ folder is created beforehand, so that it exists when no export path is set and it
    // becomes the offered folder.
    QDir().mkpath(localFolder(app, QStringLiteral("CSSZ")));
    const QString folder = dod.dcesta_pl.trimmed().isEmpty() ? QStringLiteral("CSSZ") : dod.dcesta_pl.trimmed();
    const QString target = authority::askExportFile(app, onzFileName(dod.zkr_fm, QDate::currentDate()),
                                                    QStringLiteral("xml"), existingFolder(app, folder).value_or(QString()));
    // An empty name means that no target was chosen; the batch keeps its state.
    if (target.isEmpty()) {
        vq.stop(notCreated, app.msgcap);
        return false;
    }
    if (!authority::writeExportFile(app, target, doc.bytes))
        return false;

    // Finds the header row again for the replace. If it is gone, the state stays as it was, yet
    // the export counts as done because the file exists.
    if (readBatch(cssz, batch.davka)) {
        batch.stav = Odeslano;
        batch.cstav = stavText(Odeslano);
        cssz.replace({{cssz.fieldIndex(QStringLiteral("DAT_ODESL")), Value(app.uz_datum)},
                      {cssz.fieldIndex(QStringLiteral("CSTAV")), Value(batch.cstav)},
                      {cssz.fieldIndex(QStringLiteral("STAV")), Value(Decimal(batch.stav))}});
    }
    vq.info(QStringLiteral("Byl vytvořen exportní soubor:\n") + QDir::toNativeSeparators(target), app.msgcap);
    return true;
}

// The writer keeps a reference to the record, which must outlive it, and each call loads the
// current row of POM1 over the record's previous content.
NoticeWriter recordWriter(onz::cssz& zaznam)
{
    return [&zaznam](WorkArea& pom1) {
        NoticeText t;
        zaznam.nacti(pom1);
        // Otherwise the message of an earlier notice could be shown with this one.
        zaznam.chyba.clear();
        const int verze = zaznam.verze.toInt();
        // The XML is generated only for a notice that has passed the check, and the notice's own
        // version picks the generator: 2 takes gen_xml9, any other gen_xml.
        t.ok = zaznam.kontrola() && (verze == 2 ? zaznam.gen_xml9() : zaznam.gen_xml());
        // The replacement works on a copy, so the record keeps its text; the line ends then match
        // the newlines used in the messages.
        t.chyba = QString(zaznam.chyba).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (t.ok)
            t.xml = zaznam.xml;
        return t;
    };
}

// The lighter counterpart of recordWriter: it stops after the check, so the xml of its result
// stays empty. It overwrites the shared record in the same way and needs it to live as long.
NoticeCheck recordCheck(onz::cssz& zaznam)
{
    return [&zaznam](WorkArea& pom1) {
        NoticeText t;
        zaznam.nacti(pom1);
        t.ok = zaznam.kontrola();
        t.chyba = QString(zaznam.chyba).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return t;
    };
}

}  // namespace dufo::cssz
