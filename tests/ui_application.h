#pragma once
// The one application of a window test: offscreen, with a font that has Czech glyphs.

#include <QApplication>
#include <QFont>
#include <QString>
#include <gtest/gtest.h>

namespace dufo::test {

inline QApplication& application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "dufo_ui_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: torn down among the exit handlers it would outlive the input devices that
    // QTest makes.
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        return a;
    }();
    return *app;
}

// For a test binary that wants the application made before its first test.
struct ApplicationEnvironment : ::testing::Environment {
    void SetUp() override { application(); }
};

}  // namespace dufo::test
