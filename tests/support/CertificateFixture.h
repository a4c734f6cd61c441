#pragma once

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <QString>
#include <QVariant>

namespace vorlu::test {

// A certificate over the shared connection, open on a copy of a new database
// brought up to date by the upgrade, with three street types ("1" Carrer, "2"
// Avinguda, "3" Plaça), the shared project records, company and technician
// empty, no operation chosen, and scripted dialogs.
class CertificateTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement (Jet SQL) on the shared connection; fails the test when it fails.
    void exec(const QString& sql, const QVariantList& params = {});
    // Rows of a table matching a condition ("IdProyecto = 3").
    int count(const QString& table, const QString& where);
    // A stored value of the first row matching the condition.
    QVariant stored(const QString& table, const QString& column, const QString& where);

    // A client of the register; empty texts are stored as Null.
    void addClient(qint16 id, const QString& titular, const QString& dni, const QVariant& tipusvia,
                   const QString& direccion, const QString& poblacion, const QString& codigopostal);
    // A town of the towns table.
    void addTown(const QString& key, const QString& name, const QString& postcode);

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

} // namespace vorlu::test
