#pragma once
// The application of the control tests (offscreen, a font with Czech glyphs).

#include <QApplication>
#include <QFont>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace dufo::test {

inline QApplication& application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_controls";
    static char* argv[] = {name, nullptr};
    // Never destroyed: torn down among the exit handlers it would outlive the input devices.
    static QApplication* app = new QApplication(argc, argv);
    static const bool font = [] {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        return true;
    }();
    (void)font;
    return *app;
}

}  // namespace dufo::test
