/*
 * Prints the marked pension record sheets of a year or mails them as PDFs. Both runs start the
 * same way: makeEldpt copies the marked rows of ELDP into the work table ELDPT, confirmUnexported
 * may ask the user, and the layout then runs over ELDPT. A run that got its ELDPT must close it
 * and select ELDP again before it returns. Printing takes the whole table in one go, while the
 * mail narrows ELDPT to one row at a time and notes in a SheetMail what became of it.
 */
#include "cssz/eldp/print/eldp_print.h"

#include "cssz/eldp/print/overlay.h"
#include "outputs/payslips/payslip_names.h"
#include "outputs/payslips/payslip_pdf.h"
#include "platform/mail/placeholders.h"
#include "platform/report/context.h"
#include "platform/report/layout.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "settings/secrets.h"
#include "vq_class/app_state.h"
#include "vq_class/mail/mail_send.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/print/variants.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>

namespace dufo::cssz::eldp {

namespace {

const QString kEldp = QStringLiteral("ELDP");

// Every marked sheet of the range, in ELDP's order; the current row restored afterwards.
template <typename F>
void forMarked(WorkArea& eldp, const SheetRange& range, F&& f)
{
    // f gets the area standing on a marked row and must leave it there, as skip(1) goes on from
    // the current row.
    const qint64 keep = eldp.recno();
    for (bool more = eldp.goTop(); more && !eldp.eof(); more = eldp.skip(1)) {
        const qint64 prac = eldp.value(u"PRAC").value_or(Value()).integer();
        if (eldp.value(u"EXP").value_or(Value()).logical() && eldp.value(u"ROK").value_or(Value()).integer() == range.rok
            && prac >= range.prac1 && prac <= range.prac2)
            f(eldp);
    }
    if (keep > 0)
        eldp.go(keep);
}

std::optional<QString> findLayout(AppState& app, const QString& name)
{
    if (!app.reportOutput)
        return std::nullopt;
    return print::LayoutFinder(app, *app.reportOutput).findBase(name);
}

// The employee's PDF password, or nullopt when it cannot be read; "" when he has none.
std::optional<QString> pdfPassword(AppState& app, DataSession& s, qint64 ccis)
{
    // Without PRAC open the employee counts as having no password, which the mail run takes as a
    // reason not to send.
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    if (!prac)
        return QString();
    // Only the order is put back afterwards; the pointer of PRAC is not returned to its earlier
    // row.
    const QString before = prac->order();
    const bool found = prac->setOrder(QStringLiteral("CCIS")) && prac->seek(Value(ccis)) && prac->found();
    const QString stored = found ? prac->value(u"CHESLO_PDF").value_or(Value()).text() : QString();
    prac->setOrder(before);
    if (stored.trimmed().isEmpty())
        return QString();
    // A stored password that cannot be revealed gives nullopt and not "", so the caller can tell
    // an unreadable one from a missing one.
    const auto plain = revealSecret(app, stored);
    if (!plain)
        return std::nullopt;
    return plain->trimmed();
}

}  // namespace

// The year decides first: 2008 gives eldp08 even with el_tp set, while 2009 gives eldp10 with it
// and eldp09 without.
QString printLayout(int rok, bool el_tp)
{
    if (rok < 2009)
        return QStringLiteral("eldp08");
    return el_tp ? QStringLiteral("eldp10") : QStringLiteral("eldp09");
}

std::optional<report::Layout> overlayOfForm(AppState& app)
{
    const auto dod = readCompanySettings(*app.vq);
    const auto file = findLayout(app, QStringLiteral("eldp10"));
    if (!dod || !file)
        return std::nullopt;
    const auto form = report::Layout::load(*file);
    if (!form)
        return std::nullopt;
    // OverlayShift takes the shift to the right first and the one down second; swapped, the code
    // would still compile but move the fields the wrong way.
    return overlayLayout(*form, OverlayShift{dod->el_hpoz, dod->el_vpoz});
}

bool tiskEldp(AppState& app, const SheetRange& range, const AskDate& askDate)
{
    DataSession& s = app.vq->session();
    WorkArea* eldp = s.area(kEldp);
    const auto dod = readCompanySettings(*app.vq);
    if (!eldp || !dod)
        return false;
    // The date is asked before ELDPT is made because makeEldpt writes it into the copied rows.
    // Without askDate it stays invalid, and then no date is stored in ELDP either.
    const QDate vyhot = askDate ? askDate(QStringLiteral("Doplnit datum tisku ?"), QDate::currentDate()) : QDate();
    WorkArea* eldpt = makeEldpt(app, s, range, EldptUse::Print, dod->a_tridit, vyhot);
    if (!eldpt)
        return false;
    bool printed = false;
    // A No here still runs on to the closing of ELDPT below, with printed left false, so ELDP
    // keeps its dates.
    if (confirmUnexported(app, *eldpt)) {
        print::PrintContext context;
        const QString name = printLayout(range.rok, dod->el_tp);
        if (name == QStringLiteral("eldp10"))
            if (auto overlay = overlayOfForm(app))
                context.layout = std::make_shared<const report::Layout>(std::move(*overlay));
        s.select(kEldpt);
        eldpt->goTop();
        printed = print::tiskw(app, name, context);
    }
    (void)app.vq->closeReported(s, kEldpt, QStringLiteral("ELDP"));
    // The date the sheets were drawn up stays only with a print that went out.
    if (printed && vyhot.isValid())
        forMarked(*eldp, range, [&](WorkArea& a) { a.replace(u"DAT_VYHOT", Value(vyhot)); });
    s.select(kEldp);
    return printed;
}

QString fileNamePart(const QString& text)
{
    // isLetterOrNumber goes by Unicode, so accented letters stay; slashes, dots and percent signs
    // are dropped.
    QString out;
    for (const QChar c : text)
        if (c.isLetterOrNumber() || c == u' ' || c == u'_' || c == u'-')
            out += c;
    return out.trimmed();
}

// Number 12, "Novák, ml." and 2012 give "ELDP_12_Novák ml_2012". As fileNamePart drops percent
// signs, a surname cannot bring in a place marker that the last arg would fill.
QString eldpFileName(qint64 ccis, const QString& cpri, int rok)
{
    return QStringLiteral("ELDP_%1_%2_%3").arg(ccis).arg(fileNamePart(cpri)).arg(rok);
}

QString text_m(const QString& templ, WorkArea& eldpt)
{
    return mail::fillPlaceholders(templ, [&eldpt](const QString& name) -> std::optional<QString> {
        if (isSecretField(name.toUpper()))
            return std::nullopt;
        const int i = eldpt.fieldIndex(name.trimmed().toUpper());
        if (i < 0)
            return std::nullopt;
        const Value v = eldpt.value(i).value_or(Value());
        switch (v.type()) {
        case Value::Type::Number:
        case Value::Type::Integer:
            return v.number().round(0).toString();
        case Value::Type::Date:
            // An invalid date gives an empty text, so the placeholder vanishes instead of staying
            // in the subject.
            return v.date().isValid() ? v.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
        case Value::Type::Text:
            return v.text().trimmed();
        default:
            return std::nullopt;
        }
    });
}

QString mailSummary(const QList<SheetMail>& results)
{
    int sent = 0;
    QStringList missing;
    // Name and reason go in with one arg call, so a percent sign followed by a digit inside the
    // name is not taken for the place of the reason.
    for (const SheetMail& r : results) {
        if (r.sent)
            ++sent;
        else
            missing << QStringLiteral("%1 %2: %3").arg(r.ccis).arg(r.jmeno, r.reason);
    }
    QString text = QStringLiteral("ELDP e-mailem: odesláno %1, neodesláno %2.").arg(sent).arg(missing.size());
    if (!missing.isEmpty())
        text += QStringLiteral("\n\nELDP nedostali:\n") + missing.join(u'\n');
    return text;
}

QList<SheetMail> mailEldp(AppState& app, const SheetRange& range)
{
    QList<SheetMail> results;
    if (app.vq->zprava({QStringLiteral("Odeslat všechny ELDPoznačeným pracovníkům do e-mailu ?"), app.msgcap,
                        ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes})
        != ui::Answer::Yes) {
        app.vq->zprava({QStringLiteral("ELDP nebyly odeslány."), app.msgcap, ui::Icon::Stop, ui::Buttons::Ok,
                        ui::Answer::Ok});
        return results;
    }
    DataSession& s = app.vq->session();
    const auto dod = readCompanySettings(*app.vq);
    if (!dod || !s.area(kEldp))
        return results;
    WorkArea* eldpt = makeEldpt(app, s, range, EldptUse::Mail, dod->a_tridit);
    if (!eldpt)
        return results;
    // From here on each way out has to call finish, or ELDPT would stay open after the run.
    auto finish = [&] {
        (void)app.vq->closeReported(s, kEldpt, QStringLiteral("ELDP"));
        s.select(kEldp);
    };
    if (eldpt->recordCount() == 0 || !confirmUnexported(app, *eldpt)) {
        finish();
        return results;
    }
    // This text is shared by the whole run: the folder, the layout, the address check and the PDF
    // writer put their reasons in it, so it has to be read right after the call that failed.
    QString why;
    const auto folder = outputs::payslipFolder(app, &why);
    const auto file = findLayout(app, QStringLiteral("eldp09_eml"));
    std::optional<report::Layout> layout;
    if (folder && file)
        layout = report::Layout::load(*file, &why);
    else if (folder)
        why = QStringLiteral("Tisková sestava eldp09_eml nebyla nalezena.");
    // Covers a missing folder, a layout not found and one that does not load; the run stops here
    // before any employee is handled.
    if (!layout) {
        app.vq->zprava({why, QStringLiteral("Upozornění ... "), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        finish();
        return results;
    }
    // One input serves all the sheets, as the rows come from ELDPT and the filter set in the loop
    // picks the sheet.
    print::ReportJob job;
    job.layout = QStringLiteral("eldp09_eml");
    job.layoutFile = *file;
    job.session = s.id();
    job.alias = kEldpt;
    const print::JobInput input(app, job);

    const QString subjectTemplate = dod->dpredmet_e.trimmed();
    const QString body = dod->dtext_e.trimmed();
    const QString employer = (dod->dna1.trimmed() + u' ' + dod->dna2.trimmed()).trimmed();
    const int rok = range.rok;
    for (bool more = eldpt->goTop(); more && !eldpt->eof(); more = eldpt->skip(1)) {
        SheetMail r;
        r.ccis = eldpt->value(u"PRAC").value_or(Value()).integer();
        r.jmeno = (eldpt->value(u"CPRI").value_or(Value()).text().trimmed() + u' '
                   + eldpt->value(u"CJME").value_or(Value()).text().trimmed())
                      .trimmed();
        if (r.jmeno.isEmpty())  // not in PRAC: the names the sheet holds
            r.jmeno = (eldpt->value(u"PRI").value_or(Value()).text().trimmed() + u' '
                       + eldpt->value(u"JME").value_or(Value()).text().trimmed())
                          .trimmed();
        // Kept so the loop can find its way back: the report run moves the pointer, and the skip
        // must go on from this row.
        const qint64 row = eldpt->recno();
        const QString email = eldpt->value(u"EMAIL").value_or(Value()).text().trimmed();
        if (email.isEmpty()) {
            r.reason = QStringLiteral("nemá e-mailovou adresu");
            results << r;
            continue;
        }
        // Address and password are checked before the report runs, so an employee lacking either
        // gets his reason noted and never reaches the PDF writer.
        const auto address = outputs::singleAddress(email, &why);
        if (!address) {
            r.reason = why;
            results << r;
            continue;
        }
        const auto password = pdfPassword(app, s, r.ccis);
        if (!password) {
            r.reason = QStringLiteral("heslo pro PDF nelze přečíst");
            results << r;
            continue;
        }
        if (password->isEmpty()) {  // never an unprotected sheet by mail
            r.reason = QStringLiteral("nemá heslo pro PDF");
            results << r;
            continue;
        }
        const QString name = eldpFileName(r.ccis, eldpt->value(u"CPRI").value_or(Value()).text(), rok);
        // The subject is filled while ELDPT stands on the employee's row, before the filter and
        // the report move it.
        const QString subjectFilled = subjectTemplate.isEmpty() ? QString() : text_m(subjectTemplate, *eldpt).trimmed();

        // The sheet of this row only.
        eldpt->setFilter([row](WorkArea& a) { return a.recno() == row; });
        eldpt->goTop();
        report::ReportError err;
        auto pages = report::runReport(*layout, input.input(), &err);
        // The filter is cleared before the error check, so a failed report cannot leave the other
        // employees hidden from the loop.
        eldpt->clearFilter();
        eldpt->go(row);
        if (!pages) {
            r.reason = err.toString();
            results << r;
            continue;
        }
        const auto pdf = outputs::writePayslipPdf(*pages, *folder, name, *password, &why);
        if (!pdf) {  // the old file is gone: no mail with a stale sheet
            r.reason = QStringLiteral("PDF nebylo vytvořeno: ") + why;
            results << r;
            continue;
        }
        r.file = pdf->path;
        // With emlp_hned the mail goes out at once through posta1 and r.sent holds its result;
        // otherwise it is handed to mailHandover, and r.sent means only that the request was
        // accepted.
        if (dod->emlp_hned) {
            posta1 p(app);
            p.outlook = dod->emlp_outl;
            p.to = *address;
            p.subject = subjectFilled.isEmpty() ? QStringLiteral("ELDP ") + name : subjectFilled;
            p.body = body.isEmpty() ? QStringLiteral("V příloze najdete tiskopis ELDP.") : body;
            p.att_path = QFileInfo(pdf->path).absolutePath();
            p.att_add(QFileInfo(pdf->path).fileName());
            r.sent = p.send();
            if (!r.sent)
                r.reason = QStringLiteral("e-mail se nepodařilo odeslat");
            app.vq->wait(QStringLiteral("Odesílám ELDP ") + name, 500);
        } else {
            const print::MailRequest request{*address, {pdf->path},
                                             subjectFilled.isEmpty() ? QStringLiteral("ELDP tiskopis ") + name : subjectFilled,
                                             body.isEmpty() ? QStringLiteral("V příloze najdete tispopis ELDP.") : body,
                                             employer};
            if (!app.mailHandover || !app.mailHandover->handOver(request)) {
                app.vq->wait(QStringLiteral("Nevytvořil objekt FM_MAIL"));
                r.reason = QStringLiteral("poštovní okno nelze otevřít");
            } else {
                r.sent = true;
            }
        }
        results << r;
    }
    finish();
    app.vq->zprava({mailSummary(results), app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    return results;
}

}  // namespace dufo::cssz::eldp
