// fmvypr's outputs: the printed collective order, the bank file and the accounting table.

#include "bank/bank_formats.h"
#include "bank/payment_order.h"
#include "bank/pkb.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/folders.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dufo::bank {

struct PaymentOrder::Item {
    qint64 recno = 0;
    QString ucet;
    qint64 vars = 0;
    int kons = 0;
    qint64 spec = 0;
    Decimal cast;
    QString popis;
};

namespace {

constexpr int kSheetRows = 15;
const QString kNothingChosen = QStringLiteral("Nejprve vyberte položky k úhradě !");

QString shown(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// The number after `n` of the three-digit file number.
qint64 nextNumber(qint64 n) { return n >= 999 ? 1 : n + 1; }

}  // namespace

// Copies the chosen rows in list order, so the outputs can work while the list moves. The position
// is put back at the end; an empty result means nothing is chosen or the list is not open.
std::vector<PaymentOrder::Item> PaymentOrder::chosenItems()
{
    std::vector<Item> out;
    if (!pomss1_)
        return out;
    const qint64 at = pomss1_->recno();
    for (bool on = pomss1_->goTop(); on && !pomss1_->eof(); on = pomss1_->skip()) {
        if (!chosen())
            continue;
        // A field that cannot be read counts as an empty value, which checkItems() then rejects if
        // it is the amount.
        const auto v = [this](const char16_t* name) { return pomss1_->value(QStringView(name)).value_or(Value()); };
        out.push_back({pomss1_->recno(), v(u"UCET").text().trimmed(), v(u"VARS").integer(),
                       static_cast<int>(v(u"KONS").integer()), v(u"SPEC").integer(), v(u"CAST").number(),
                       v(u"POPIS").text().trimmed()});
    }
    back(at);
    return out;
}

// Stops at the first item that cannot be paid, so one message appears at a time. The amount is
// tested before the account, and zero and negative amounts fail alike.
bool PaymentOrder::checkItems(const std::vector<Item>& items)
{
    if (items.empty()) {
        app_.vq->stop(kNothingChosen);
        return false;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        std::optional<QString> fault;
        if (it.cast <= Decimal())
            fault = QStringLiteral("chybí částka");
        else
            fault = accountFault(it.ucet);
        if (fault) {
            // The number counts the chosen items, not the rows of the list: the second chosen item
            // is number 2 even if it stands on row 9.
            app_.vq->stop(QStringLiteral("Položku č. %1 „%2“ nelze zadat k úhradě: %3.").arg(i + 1).arg(it.popis, *fault));
            return false;
        }
    }
    return true;
}

bool PaymentOrder::start(qint64& at, std::vector<Item>& items)
{
    if (!hasCurrent())
        return false;
    // Saved before anything moves the list, so each output can return the user to the same row at
    // its end.
    at = pomss1_->recno();
    items = chosenItems();
    return checkItems(items);
}

void PaymentOrder::exported(qint64 at, const QString& path)
{
    // The question only decides about the marks. The message about the file follows even after a
    // refusal, because the file exists by then.
    markDone(QStringLiteral("Označit položky jako exportované ?"));
    back(at);
    app_.vq->info(QStringLiteral("Vytvořil jsem exportní soubor ") + shown(path), QStringLiteral("Informace"));
}

void PaymentOrder::markDone(const QString& question)
{
    // A refusal leaves both the choice and the total, so the same items can be put out again.
    if (!app_.vq->question(question))
        return;
    const qint64 at = pomss1_->recno();
    // Setting the done mark also removes the choice, in one write per row. With the choice gone
    // the total is set to zero below rather than reduced item by item.
    for (bool on = pomss1_->goTop(); on && !pomss1_->eof(); on = pomss1_->skip())
        if (chosen())
            pomss1_->replace({{pomss1_->fieldIndex(u"TISK"), Value(Decimal(-1))}, {pomss1_->fieldIndex(u"VYBER"), Value(false)}});
    celkem = Decimal();
    back(at);
}

// Must be called only when the new content is ready or about to be written, since after a yes the
// old file is gone. False means that the caller has to stop, and the user has already answered or
// seen the message.
bool PaymentOrder::clearTarget(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    if (!app_.vq->ask(QStringLiteral("Soubor %1 již existuje.\nNahradit ho novým souborem?").arg(shown(path))))
        return false;
    if (!QFile::remove(path)) {
        app_.vq->stop(QStringLiteral("Soubor %1 nelze odstranit, nový soubor nebyl vytvořen.").arg(shown(path)),
                      authority::kExportCaption);
        return false;
    }
    return true;
}

void PaymentOrder::tisk()
{
    qint64 at = 0;
    std::vector<Item> items;
    if (!start(at, items))
        return;
    (void)session_.close(QStringLiteral("POMSS10"));
    (void)session_.close(QStringLiteral("POMSP"));
    WorkArea* list = session_.createCursor(QStringLiteral("POMSS10"),
        {{QStringLiteral("UCET"), 'C', 23, 0}, {QStringLiteral("VARS"), 'N', 10, 0}, {QStringLiteral("KONS"), 'N', 4, 0},
         {QStringLiteral("SPEC"), 'N', 10, 0}, {QStringLiteral("TISK"), 'N', 4, 0}, {QStringLiteral("CAST"), 'N', 14, 2},
         {QStringLiteral("VYBER"), 'L', 1, 0}, {QStringLiteral("POPIS"), 'C', 40, 0}});
    WorkArea* sheets = session_.createCursor(QStringLiteral("POMSP"), {{QStringLiteral("TISK"), 'N', 4, 0}, {QStringLiteral("CAST"), 'N', 14, 2}});
    // The relation set below finds a sheet by its number, so POMSP needs the TISK order before the
    // list is linked to it.
    if (!list || !sheets || !sheets->table().createTag({QStringLiteral("TISK"), QStringLiteral("TISK"), QString(), false, false})
        || !sheets->setOrder(QStringLiteral("TISK"))) {
        app_.vq->chyba(0, session_.lastError(), QStringLiteral("FMVYPR"));
        return;
    }
    const int count = static_cast<int>(items.size());
    // Rounds up to full sheets: 15 items give 15 rows, 17 items give (17+14)/15 = 2 sheets and so
    // 30 rows.
    const int rows = (count + kSheetRows - 1) / kSheetRows * kSheetRows;
    Decimal sheetSum;
    for (int i = 0; i < rows; ++i) {
        const Decimal sheet(i / kSheetRows + 1);
        if (i < count) {
            const Item& it = items[static_cast<size_t>(i)];
            list->append({{0, Value(it.ucet)}, {1, Value(Decimal(it.vars))}, {2, Value(Decimal(it.kons))}, {3, Value(Decimal(it.spec))},
                          {4, Value(sheet)}, {5, Value(it.cast)}, {6, Value(true)}, {7, Value(it.popis)}});
            sheetSum += it.cast;
        } else {
            // A filling row has no payment but still carries its sheet number, so that it stays
            // linked to that sheet's total.
            list->append({{4, Value(sheet)}});
        }
        // True for rows 14, 29 and so on. As the row count is a multiple of 15, the last sheet
        // also gets its total when it is only partly filled.
        if (i % kSheetRows == kSheetRows - 1) {
            sheets->append({{0, Value(sheet)}, {1, Value(sheetSum)}});
            sheetSum = Decimal();
        }
    }
    list->setRelation(QStringLiteral("TISK"), *sheets);
    list->goTop();
    session_.select(QStringLiteral("POMSS10"));
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("TDATUM"), Value(datum));
    const int saved = app_.vq->datses;
    // The print works through vq's current session, so this one is set for the call and the former
    // one put back whether or not anything was printed.
    app_.vq->datses = session_.id();
    const bool printed = print::tiskw(app_, QStringLiteral("r0prikaz"), {vars, nullptr});
    app_.vq->datses = saved;
    // The link is removed before the two cursors it joins are closed.
    list->clearRelations();
    (void)session_.close(QStringLiteral("POMSS10"));
    (void)session_.close(QStringLiteral("POMSP"));
    session_.select(QStringLiteral("POMSS1"));
    // A print that did not take place leaves the items chosen and unmarked, ready for another
    // attempt.
    if (printed)
        markDone(QStringLiteral("Označit položky jako vytištěné ?"));
    back(at);
}

// The items have no date of their own: each payment gets the window's date. Descriptions are cut
// to the 30 characters a payment allows.
std::vector<BankPayment> PaymentOrder::doBanky()
{
    std::vector<BankPayment> out;
    for (const Item& it : chosenItems())
        out.push_back({datum, it.cast, it.ucet, it.vars, it.kons, it.spec, it.popis.left(30)});
    return out;
}

// The settings are read after the items have passed, so an export uses the account, bank and
// counter stored at that moment, not those from the opening of the window.
bool PaymentOrder::startOutput(qint64& at, std::vector<Item>& items, CompanySettings& settings)
{
    if (!start(at, items))
        return false;
    WorkArea* d = dod();
    if (!d)
        return false;
    settings = CompanySettings::read(*d);
    return true;
}

void PaymentOrder::exportBanka()
{
    qint64 at = 0;
    std::vector<Item> items;
    CompanySettings s;
    if (!startOutput(at, items, s))
        return;
    const auto format = bankFormat(s.dbanka);
    if (!format) {
        app_.vq->stop(QStringLiteral("Neznámá banka"));
        return;
    }
    // The number shown, unless another workstation has taken it meanwhile.
    const qint64 number = std::max<qint64>(exp_cislo, s.dbucis == 0 ? 1 : s.dbucis);
    do_banky writer;
    writer.kl_ucet = s.duct;
    writer.uc_soub = static_cast<int>(number);
    writer.exp_soubor = exp_soubor.trimmed();
    writer.av_pole = format->av_pole;
    writer.dna1 = s.dna1;
    writer.dna2 = s.dna2;
    // The whole content is built in memory first. A refused text therefore ends the export before
    // an existing file is touched or a number is used up.
    if (!(writer.*(format->writer))(doBanky())) {
        app_.vq->stop(QStringLiteral("Soubor do banky nebyl vytvořen: %1.").arg(writer.error()), authority::kExportCaption);
        return;
    }
    const QString path = writer.exp_soubor;
    if (!clearTarget(path) || !authority::writeExportFile(app_, path, writer.bytes()))
        return;
    QFile check(path);
    // Compares the file byte by byte with the content in memory. On a difference the counter and
    // the marks stay as they were, while the file remains on disk.
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != writer.bytes()) {
        app_.vq->stop(QStringLiteral("Soubor %1 se nepodařilo ověřit, nepoužívejte ho.").arg(shown(path)), authority::kExportCaption);
        return;
    }
    // After 7 comes 8, and after 999 comes 1. The window moves on even if saving to DOD fails
    // below; that failure is reported, but the finished file still goes on to the marking
    // question.
    exp_cislo = nextNumber(number);
    WorkArea* d = dod();
    if (!d || !d->replace(u"DBUCIS", Value(Decimal(exp_cislo))))
        app_.vq->chyba(0, d ? d->lastError() : session_.lastError(), QStringLiteral("FMVYPR"));
    exported(at, path);
}

// Needs neither a known bank nor the file counter, so it also works when no bank export is set.
void PaymentOrder::doUcetnictvi()
{
    qint64 at = 0;
    std::vector<Item> items;
    CompanySettings s;
    if (!startOutput(at, items, s))
        return;
    const QString path = pkbFilePath(folderOnDisk(app_, s.dusoub), s.zkr_fm);
    std::vector<PkbRow> rows;
    for (const Item& it : items)
        rows.push_back({it.ucet, it.vars, it.kons, it.spec, it.cast, it.popis});
    // Asked only after the items were checked and the rows prepared. If writePkb() then fails, its
    // text is shown and no item is marked.
    if (!clearTarget(path))
        return;
    QString error;
    if (!writePkb(path, rows, &error)) {
        app_.vq->stop(error, authority::kExportCaption);
        return;
    }
    exported(at, path);
}

}  // namespace dufo::bank
