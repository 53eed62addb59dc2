/*
 * Turns a bank number into a complete description of its export: caption, file extension, writing
 * method and " AV:" flag. PaymentOrder asks for it when the window opens and again at export,
 * calling the writer through the member pointer.
 */
#include "bank/bank_formats.h"

namespace dufo::bank {

std::optional<BankFormat> bankFormat(int banka)
{
    switch (banka) {
    case 1: return BankFormat{1, QStringLiteral("Do KB (ABO)"), QStringLiteral(".KPC"), &do_banky::kb_km, false};
    case 2: return BankFormat{2, QStringLiteral("Do KB (Best)"), QStringLiteral(".IKM"), &do_banky::kb_best, false};
    // Same writer and extension as number 1; the last value makes kb_km append the " AV:" message.
    case 3: return BankFormat{3, QStringLiteral("Do ČSOB (ABO)"), QStringLiteral(".KPC"), &do_banky::kb_km, true};
    case 4: return BankFormat{4, QStringLiteral("Do ČSOB (MultiCash)"), QStringLiteral(".CFD"), &do_banky::csob_mc, false};
    case 5: return BankFormat{5, QStringLiteral("Do CitiBank"), QStringLiteral(".IMP"), &do_banky::citidirect, false};
    case 6: return BankFormat{6, QStringLiteral("Export do ABO"), QStringLiteral(".KPC"), &do_banky::kb_km, true};
    case 7: return BankFormat{7, QStringLiteral("Do UniCredit (Multicash)"), QStringLiteral(".CFD"), &do_banky::oberbank, false};
    default: return std::nullopt;
    }
}

}  // namespace dufo::bank
