#pragma once
// The bank layouts of the company settings (DOD.DBANKA 1 to 7): the caption of the window's bank
// button, the file's extension, the writer of do_banky and whether ABO payments carry " AV:".

#include "bank/do_banky.h"

#include <QString>

#include <optional>

namespace dufo::bank {

struct BankFormat {
    int banka = 0;
    QString caption;    // "Do KB (ABO)" ...
    QString extension;  // ".KPC" ...
    bool (do_banky::*writer)(const std::vector<BankPayment>&) = nullptr;
    bool av_pole = false;
};

// The layout of a DBANKA value; nullopt outside 1 to 7.
std::optional<BankFormat> bankFormat(int banka);

// The caption of the bank button when no layout is set.
inline const QString kNoBankCaption = QStringLiteral("Do banky");
inline const QString kNoBankFile = QStringLiteral("Není nastavený export do banky");

}  // namespace dufo::bank
