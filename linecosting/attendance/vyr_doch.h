#pragma once
// The bakery program's punches (its table VYR_DOCH, open under the alias xDOCH) turned into day
// rows: one row per punch and calendar day, with up to two breaks of 30 minutes placed by the
// running minutes of the shift, the minutes on public holidays and at weekends, and the shift.
// CAS: arithmetic on times of day written HHMM (hours * 100 + minutes, 2400 ends a day).

#include "platform/value/value.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <memory>

namespace dufo {
class DataSession;
class vq_proc;
}  // namespace dufo

namespace dufo::linecosting {

namespace CAS {
int KontrolaCasu(int lnCas);
int Minuty(const Value& lnCas, bool llDes_misto = false, bool llBez_omezeni = false);
int Odecti_Casy(const Value& lnCas_Od, const Value& lnCas_Do, bool llHod_min = false,
                bool llBez_omezeni = false);
int Secti_Casy(const Value& lnCas_Od, const Decimal& lnMinuty, bool llBez_omezeni = false);
int OdectiMinuty(int lnCas, int lnMinuty);
int Prevod_Minuty_Hodiny(const Decimal& lnMinuty);
QString Popis_Cas(int lnCas, bool llMinuty);
// The HHMM of a date-time, its seconds dropped.
int hhmm(const QDateTime& t);
}  // namespace CAS

// A record object over xDOCH: one property per field, named like the field.
class VYR_DOCH {
public:
    // Null, after "Není otevřena tabulka xDOCH.DBF !!!", when xDOCH is not open.
    static std::unique_ptr<VYR_DOCH> create(vq_proc& vq, DataSession& session,
                                            const QString& id = {});

    // The punch of `lcId` into the properties (empty values when not found); false when xDOCH
    // is not open.
    bool Nacti(const QString& lcId);

    // The day rows of the punches from ldDatum1 to ldDatum2 (a worker, or 0 for all) into the
    // result set lcAliasData, made afresh; the public holidays are DOD.dsvat of the session.
    void NactiDochazkuPoDnech(const QDate& ldDatum1, const QDate& ldDatum2, qint64 lnCisloPracovnik,
                              const QString& lcAliasData);

    QMap<QString, Value> properties;
    int HHMM_OD = 0;
    int HHMM_DO = 0;

private:
    VYR_DOCH(vq_proc& vq, DataSession& session);
    void nuluj();
    vq_proc& vq_;
    DataSession& session_;
};

}  // namespace dufo::linecosting
