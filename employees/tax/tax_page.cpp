/*
 * Holds the fixed lists of the tax page and the rules behind its controls. prepniZdaneni edits the
 * PRAC row through its work area, together with the children's working list. slevaSpReady and
 * insurerName change no field; the first may show a message, and the second walks POJ and returns
 * to the row it started from.
 */
#include "employees/tax/tax_page.h"

#include "employees/children/children.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/poj.h"
#include "records/prac.h"
#include "routines/texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::employees {

using PracF = rec::PRAC::F;
using PojF = rec::POJ::F;

// The first entry is the prompt, and its code is one blank, not an empty text. The list is static,
// so the returned reference stays valid.
const std::vector<std::pair<QString, QString>>& okruh()
{
    // no-break spaces after the one-letter "o" and before "let"
    static const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("Zadej okruh pracovníků"), QStringLiteral(" ")},
        {QStringLiteral("Osoba starší 55 let"), QStringLiteral("A")},
        {QStringLiteral("Péče o\u00a0dítě mladší 10\u00a0let"), QStringLiteral("B")},
        {QStringLiteral("Péče o\u00a0osobu blízkou"), QStringLiteral("C")},
        {QStringLiteral("Studium"), QStringLiteral("D")},
        {QStringLiteral("Uchazeč o\u00a0zam. po rekvalifikaci"), QStringLiteral("E")},
        {QStringLiteral("Osoba se zdravotním postižením"), QStringLiteral("F")},
        {QStringLiteral("Osoba mladší 21\u00a0let"), QStringLiteral("G")},
    };
    return rows;
}

// Not the same set as the one prepniZdaneni zeroes: that one also has CODPOCD and CODPOCS.
const std::vector<QString>& declarationFields()
{
    static const std::vector<QString> fields = {
        QStringLiteral("CODPOCM"), QStringLiteral("CODPOC"),  QStringLiteral("CODPOCC"), QStringLiteral("CODPOCI"),
        QStringLiteral("CODPOCP"), QStringLiteral("CODPOCH"), QStringLiteral("CDAN_ZV")};
    return fields;
}

void prepniZdaneni(DataSession& session, WorkArea& prac, int option)
{
    // Option 1 (signed) stores 0 and option 2 (not signed) stores 1.
    const int czdan = option - 1;
    prac.replace(PracF::czdan, Value(czdan));
    // Going back to option 1 does not bring the zeroed credits back.
    if (czdan > 0) {
        for (const char* f : {"CODPOC", "CODPOCD", "CODPOCM", "CODPOCC", "CODPOCI", "CODPOCP", "CODPOCS", "CODPOCH",
                              "CDAN_ZV"})
            prac.replace(QString::fromLatin1(f), Value(0));
        clearChildOrders(session);
    }
    // Derived from the same number as CZDAN, so the text and the code agree.
    prac.replace(PracF::czdan_tx, Value(ddan(czdan)));
}

bool slevaSpReady(vq_proc& vq, WorkArea& prac, int typ)
{
    // Only typ 2 needs the end date CDATSLDO; 1 and 3 both look at CDATSLOD.
    const bool end = typ == 2;
    const QDate date = prac.value(end ? u"CDATSLDO" : u"CDATSLOD").value_or(Value()).date();
    if (date.isValid())
        return true;
    vq.zprava({end ? QStringLiteral("Zadejte ukončení datum uplatnění do.") : QStringLiteral("Zadejte datum uplatnění od."),
               vq.app().msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return false;
}

std::optional<QString> insurerName(WorkArea& poj, int number, const QString& flag)
{
    // Number 0 never matches an insurer, and POJ is not moved for it.
    if (number == 0)
        return std::nullopt;
    const qint64 at = poj.recno();
    std::optional<QString> name;
    for (bool more = poj.goTop(); more && !poj.eof(); more = poj.skip(1)) {
        if (poj.isDeleted().value_or(true) || rec::get(poj, PojF::jcis).toInt64() != number)
            continue;
        if (poj.value(flag).value_or(Value()).logical())
            name = rec::get(poj, PojF::jnaz).trimmed();
        // The break stands outside the flag test: the first live row with the number decides. If
        // its flag is off, there is no name, even when a later row has the same number.
        break;
    }
    poj.go(at);
    return name;
}

}  // namespace dufo::employees
