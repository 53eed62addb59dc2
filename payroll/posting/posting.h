#pragma once
// Ledger posting of a period's computed rows: one debit and one credit line per row on the
// accounts of its component, the executives' own debit account for their insurance, the
// employee's cost centre on cost accounts, and three company-wide pairs of lines (the rounding
// difference of the employer's social insurance, the employer's discount, the working
// pensioner's discount), each line with the note of its accounting case.

#include "platform/value/decimal.h"

#include <QHash>
#include <QString>
#include <vector>

namespace dufo {

struct AppState;
class DataSession;

// A computed row of VYPLATY as the posting reads it.
struct PostedRow {
    int dobd = 0;
    int dstr = 0;
    qint64 dprac = 0;
    int dslm = 0;
    Decimal dcastka;
};

// The accounts of a component (SLM: LUMDA, LUDAL, LUMDA2).
struct PostingAccounts {
    qint64 lumda = 0, ludal = 0, lumda2 = 0;
};

// What the posting reads of an employee record of the period (PRAC0).
struct PostingEmployee {
    int cnakl = 0;
    int cpom = 0;
    int cpoj = 0;
    bool cpzamslsp = false;  // employer's discount applies
    bool cpzachsp = false;   // rescuer: employer rate 28.8 %
    bool cpsp_iv = false;    // risky work: employer rate 26.8 %
};

// A line of UCTOP.
struct PostingLine {
    qint64 ucet = 0;
    int str = 0;
    Decimal md, dal;
    QString pozn;
    int poradi = 0;  // 1 debit, 0 credit
    int poj = 0;
};

struct PostingInputs {
    std::vector<PostedRow> rows;
    QHash<int, PostingAccounts> components;   // SLM by LCIS
    QHash<qint64, PostingEmployee> employees;  // PRAC0 by CCIS
    QHash<int, QString> insurers;              // POJ: JNAZ by JCIS (form 2)
};

class uctovani {
public:
    // Form 0: short notes (for UCTO), 1: long notes by accounting case, 2: long notes by payment
    // with the insurer's name. The rows are taken by DSTR, DPRAC and DSLM.
    std::vector<PostingLine> uctovat(int form, PostingInputs in) const;
    // The note of a line of a row of this component ("" for a component in no range).
    static QString poznamky(int form, int component);
};

// uctovat over the session: UCTOP built from VYPLATY, SLM, PRAC0 (made from PRAC, indexed on
// CCIS and left open, when there is none) and POJ; left selected. False with a message when
// VYPLATY, SLM or PRAC is not open.
bool uctovat(AppState& app, DataSession& session, int form);

}  // namespace dufo
