/*
 * Checks one non-taxable item against the limits of the given dialog and returns a warning text,
 * changing nothing in the record. kontrolaOdpoctu reads the item by name, leaves early when it is
 * not positive, and then picks the limit by field and by dialog code.
 */
#include "tax/settlement/deduction_checks.h"

namespace dufo::tax {

namespace {

// Gifts: at most 2 % of line 1 and below 1000 is too little; above the member's share too much.
constexpr int kGiftLowPercent = 2;
constexpr int kGiftLowAmount = 1000;
constexpr int kInterestMax = 300000;
// From 2024 the six tax-supported contributions together.
constexpr int kContributionsMax = 48000;
// Up to 2023 each item on its own.
constexpr int kPensionMax = 24000;
constexpr int kLifeMax = 24000;
constexpr int kUnionDuesMax = 3000;
// Parsed from text, so the share does not pass through a binary floating-point number.
const Decimal kUnionDuesShare = *Decimal::parse(u"0.015");
constexpr int kExamsMax = 13000;

Decimal percent(const Decimal& base, int p)
{
    return base * Decimal(p) * *Decimal::parse(u"0.01");
}

// The codes are listed one by one: a dialog code not named here falls under the separate limits of
// the older years.
bool fromYear2024(const QString& member)
{
    return member == u"FMDAN2024" || member == u"FMDAN2025";
}

}  // namespace

KontrolaOdpoctu kontrolaOdpoctu(const QString& member, const QString& field, const Settlement& r, const Decimal& caszz)
{
    // The property lookup ignores case but the comparisons below do not, hence the lower-case
    // copy.
    const QString f = field.toLower();
    const std::optional<Value> v = r.property(f);
    KontrolaOdpoctu out;
    if (!v || !v->isNumeric() || v->number() <= Decimal(0))
        return out;
    const Decimal value = v->number();
    const bool late = fromYear2024(member);
    const bool share30 = late || member == u"FMDAN2022";
    auto fail = [&out](const char* text) { out.message = QString::fromUtf8(text); };

    if (f == u"cas7") {
        out.runs = true;
        // Both conditions must hold. With caszz 400 000 a gift of 900 is too low, being under 8
        // 000 and under 1 000; with caszz 40 000 the 2 % is 800 and the same gift passes.
        if (value <= percent(caszz, kGiftLowPercent) && value < Decimal(kGiftLowAmount))
            fail("Příliš nízká hodnota darů.");
        else if (share30 && value > percent(caszz, 30))
            fail("Pravděpodobně příliš vysoká hodnota darů max 30%.");
        else if (!share30 && value > percent(caszz, 10))
            fail("Pravděpodobně příliš vysoká hodnota darů.");
        return out;
    }
    if (f == u"cas8") {
        out.runs = true;
        if (value > Decimal(kInterestMax))
            fail("Příliš vysoká hodnota úroků z úvěru.");
        return out;
    }
    if (late) {
        if (f == u"cas9" || f == u"cas10" || f == u"cas11" || f == u"cas12" || f == u"cas13" || f == u"cas14") {
            out.runs = true;
            // The sum is checked whichever of the six fields is left: 30 000 in cas9 and 20 000 in
            // cas10 bring the warning, exactly 48 000 does not.
            const Decimal sum = r.cas9 + r.cas10 + r.cas11 + r.cas12 + r.cas13 + r.cas14;
            if (sum > Decimal(kContributionsMax))
                fail("Příliš vysoká hodnota příspěvků daňově podporovaná - max. 48000 Kč.");
        }
        return out;
    }
    if (f == u"cas9") {
        out.runs = true;
        if (value > Decimal(kPensionMax))
            fail("Příliš vysoká hodnota příspěvku na penzijní připojištění.");
    } else if (f == u"cas10") {
        out.runs = true;
        if (value > Decimal(kLifeMax))
            fail("Příliš vysoká hodnota příspěvku na životní pojištění.");
    } else if (f == u"cas11") {
        out.runs = true;
        // The lower of the two limits decides: caszz 150 000 allows 2 250, and from 200 000
        // upwards the fixed 3 000 applies.
        if (value > caszz * kUnionDuesShare || value > Decimal(kUnionDuesMax))
            fail("Příliš vysoký příspěvek za člena odbor.organizace.");
    } else if (f == u"cas12") {
        out.runs = true;
        if (value > Decimal(kExamsMax))
            fail("Příliš vysoká úhrada na zkoušky ověřující...");
    }
    return out;
}

}  // namespace dufo::tax
