#pragma once
// The rules of the employee card's tax and insurance page over the card's buffered PRAC row.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace dufo {

class DataSession;
class WorkArea;
class vq_proc;

namespace employees {

// The groups of persons of the employer's social-insurance discount: (text, code), in order.
const std::vector<std::pair<QString, QString>>& okruh();

// The credit fields that the declaration enables.
const std::vector<QString>& declarationFields();

// The declaration switch to option 1 (signed) or 2 (not signed): CZDAN and CZDAN_TX; an
// unsigned declaration zeroes the monthly credits, the child credit and the orders of the
// children in the session's working list DETIP.
void prepniZdaneni(DataSession& session, WorkArea& prac, int option);

// The employer's discount box can be used from the period 202302.
inline bool employerDiscountEnabled(int dobdz) { return dobdz >= 202302; }

// sleva_sp: whether the notice of `typ` (1 applying, 2 ending, 3 cancelling) has its date;
// otherwise its message is shown.
bool slevaSpReady(vq_proc& vq, WorkArea& prac, int typ);

// The name JNAZ of insurer `number` in POJ when that row has the logical field `flag` set.
std::optional<QString> insurerName(WorkArea& poj, int number, const QString& flag);

}  // namespace employees
}  // namespace dufo
