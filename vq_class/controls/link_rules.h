#pragma once
// What an address label (vq_hyperlink1) opens: a caption with "@" is a mail address (a mailto:
// address with nothing but the address), any other caption a web address of the http or https
// scheme ("www.firma.cz" counts as http). Anything else opens nothing.

#include <QString>
#include <QUrl>

#include <optional>

namespace dufo::controls {

std::optional<QUrl> hyperlinkUrl(const QString& caption);

}  // namespace dufo::controls
