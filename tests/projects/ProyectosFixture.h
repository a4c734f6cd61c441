#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

namespace vorlu::test {

// The project list's work over a copy of the upgraded database in a fresh
// program folder: gConexion and gCadenaConexion point at it, the codes and
// shared records start empty, dialogs are scripted.
class ProyectosTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the shared connection; fails the test when it fails.
    void exec(const QString& sql, const QVariantList& params = {});
    // Rows of the table matching the condition ("IdProyecto = 3").
    int count(const QString& table, const QString& where);

    // A project row of a certificate table holding the common client columns
    // (Rite, RiteES, Mante, Petroleos, Siete); a null client stays Null.
    void addProject(const QString& table, int id, const QVariant& cliente, const QString& direccion = {},
                    const QString& num = {}, const QString& piso = {}, const QString& puerta = {},
                    const QString& poblacion = {});
    // An ITE project: RiteES and RiteES2, and RiteES3 with the collector flag
    // unless withRiteES3 is false.
    void addITE(int id, const QString& cliente, bool captador, bool withRiteES3 = true);
    // A refrigeration project and its systems' rows (names "SF1" ...).
    void addFrigo(int id, const QString& cliente, const QString& calle, const QString& num,
                  const QString& poblacion, const QStringList& sistemas = {});
    // One row of each calculation table (and its second and third tables) of that
    // number and kind.
    void addCalculations(int id, int tipoP);
    // One row of one calculation table.
    void addCalculation(const QString& table, int id, int tipoP);

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

} // namespace vorlu::test
