#pragma once
// A service object over a temporary start folder with the scripted dialogs, and its error log.

#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dufo::testing {

inline const QString kHolidays2025 =
    QStringLiteral("0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612");

inline QDate d(int day, int month, int year)
{
    return QDate(year, month, day);
}

struct SessionFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
    }
    // The text of "chyby.!!!" in the start folder.
    QString log() const
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("chyby.!!!")));
        return f.open(QIODevice::ReadOnly) ? decode(f.readAll(), CodePage::Windows1250) : QString();
    }
};

}  // namespace dufo::testing
