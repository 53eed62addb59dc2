#pragma once
// An employee's benefit limits and drawings as the card's benefits page lists them, the checks
// of the drawing dialog, and the writes of a drawing (stored at once, outside the card's buffer).

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace dufo {

class DataSession;
class WorkArea;

namespace employees::benefits {

// loZaznam: one drawing (BEN_PRAC) with the kind's description.
struct Drawing {
    QString id;
    QString idBen;
    qint64 cisp = 0;
    QDate datum;
    Decimal castka;
    QString doklad;
    QString popis;  // BEN_POPIS, not stored
};

// The temporary sets of nastav_benefity: POM_BENLIM (limits by year with what remains) and
// POM_BENPR (drawings, newest first, with the kind's description). Both are rebuilt.
bool nastav_benefity(DataSession& session, qint64 employee);

// Reads the current row of POM_BENPR (or another area with BEN_PRAC's fields).
std::optional<Drawing> drawingAt(WorkArea& area);

// The dialog's save checks in order. Where a check fails: the message and the control to focus.
enum class DrawingField { Datum, Castka, Doklad };
struct DrawingProblem {
    QString text;
    DrawingField field;
};
std::optional<DrawingProblem> checkDrawing(const Drawing& d, const Decimal& remaining);

// "Zbývající limit: 12.345,50 Kč"
QString remainingText(const Decimal& remaining);

// Stores the drawing in BEN_PRAC: a blank ID gets a new one and a new row; otherwise the row
// of that ID is overwritten (nothing when it is gone).
bool storeDrawing(DataSession& session, Drawing& d);
bool deleteDrawing(DataSession& session, const QString& id);
QString deleteQuestion(const Drawing& d);

}  // namespace employees::benefits
}  // namespace dufo
