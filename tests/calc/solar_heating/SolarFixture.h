#pragma once

#include <memory>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDatabase.h"

namespace vorlu::test {

// An upgraded database (with the shipped reference rows) in a fresh folder, and
// the scripted dialog service.
class SolarFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    db::Connection& cn() { return m_db->connection(); }
    void sembra(const QStringList& statements);

    // Location 900 "Prova": Jan–Jun and Oct–Dec TM 10, AF 8, 10,8 MJ; Jul–Sep TM
    // 25, AF 20, 28,8 MJ; annual 13,75, 11, 15,3; azimuth 0, tilt 45.
    void sembraProva();

    ScriptedDialogs dialogs;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TempDatabase> m_db;
};

} // namespace vorlu::test
