#pragma once
// The payment items of a period: social insurance (the employees' and the employer's share less
// the benefits and discounts), health insurance per insurer, the tax advance, the withholding
// tax, pension saving, supplementary pension per fund, the union fee, deductions paid on to
// creditors and the net pay to accounts. Printed ("r0srazky") or handed to the payment-order form
// as the result set POMSS1.

#include "platform/value/decimal.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace dufo {

class WorkArea;

namespace outputs {

class tiskv;

struct PaymentItem {
    QString typ;   // kind code: SP, Z.., DP, DS, D.., OO, SR, VY
    QString ucet;  // prefix-number/bank
    qint64 vars = 0, kons = 0, spec = 0;
    int tisk = 0;
    Decimal cast;
    QString popis;
    friend bool operator==(const PaymentItem&, const PaymentItem&) = default;
};

// The sums of step one over the period's rows: the social-insurance bases (component 497) of
// executives and of the others, of the employees with the employer's discount, the rescuers' rate,
// the risky-work rate and the pensioner's discount, and the sickness and isolation compensations.
struct SocialSums {
    Decimal executives, others, discount, rescuer, category, pensioner;
    Decimal compensation, isolation;
    Decimal total() const { return executives + others; }
};

// What the employer's share of social insurance depends on besides the sums.
struct EmployerShareInput {
    int period = 0;                  // YYYYMM
    bool sp26_11 = false;            // DOD.SP26_11
    std::optional<Decimal> reduced;  // SP_SNIZVZZ of the period's SLEVY_SP row
};

enum class ShareNotice { None, Reduced, Isolation };

// The employer's share for the whole period, by the period's year; `notice` tells which message
// goes before it (M1 for a reduced base, M2 for isolation compensation).
Decimal employerShare(const EmployerShareInput& in, const SocialSums& sums, ShareNotice* notice = nullptr);

// Every payment item of the panel's period from PRAC0 and VYPLATY as loaded: merged and rounded
// up, then the creditor and net-pay items, ordered by kind code and description (Czech). Shows
// the period's notices on the way. Nullopt (with the session's error) when a table is missing.
std::optional<std::vector<PaymentItem>> paymentItems(tiskv& panel);

// POMSS1 in the shape of the printed list (every item, with the kind code) or of the payment-order
// form (ucet, vars, kons, spec, tisk, cast, vyber, popis; items above 0 only).
WorkArea* pomss1(tiskv& panel, const std::vector<PaymentItem>& items, bool prikazy);

// What opens the payment-order form over POMSS1 in the panel's session and returns when it closes.
using PaymentOrderForm = std::function<void(WorkArea& pomss1)>;

// The items of what the panel has loaded: printed, or handed to the form; POMSS1 closed afterwards.
void printPaymentItems(tiskv& panel, bool prikazy, const PaymentOrderForm& form = {});

// The panel's buttons "Tisk" and "Příkazy": the period loaded, then printPaymentItems.
void srazky(tiskv& panel, bool prikazy, const PaymentOrderForm& form = {});

}  // namespace outputs
}  // namespace dufo
