#pragma once
// The application of the control tests (offscreen, a font with Czech glyphs).

#include "ui_application.h"

#include <QApplication>
#include <QFont>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace dufo::test {

using dufo::test::application;

}  // namespace dufo::test
