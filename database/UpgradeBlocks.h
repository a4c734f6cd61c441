#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

namespace vorlu::db {
class Connection;
}

namespace vorlu {

// One block of an upgrade step: its probe (a column that the block itself
// creates) and its Jet statements in order.
struct UpgradeBlock
{
    QString table;
    QString column;
    QStringList statements;
};

// Runs one block: when the probe finds the column, nothing; otherwise every
// statement in order, each failure passed over, all in one transaction (a block
// cut short runs again whole at the next start). Gives whether the statements
// ran. Failures stay pending in the caller's scope.
bool runUpgradeBlock(db::Connection& cn, const UpgradeBlock& block);

// Runs a step's blocks in order under the step's own error scope, cleared at the
// end: nothing the step leaves pending reaches the upgrade run.
void runUpgradeStep(db::Connection& cn, const QList<UpgradeBlock>& blocks);

// The blocks of steps 1 to 5, which change the schema only.
QList<UpgradeBlock> blocksActualizarBD_Mante();
QList<UpgradeBlock> blocksCrearTablaMante2();
QList<UpgradeBlock> blocksCrearTablaMante3();
QList<UpgradeBlock> blocksActualizarBD_Calefaccion();
QList<UpgradeBlock> blocksCrearTablaPetroleos();

// A column of an ADD COLUMN statement: name and Jet type phrase.
struct ColumnDef
{
    QString name;
    QString type;
};

// "ALTER TABLE <table> ADD COLUMN <name> <type>" for each column, in order.
QStringList addColumnStatements(const QString& table, std::span<const ColumnDef> columns);

// The columns stem+first .. stem+last, all of one type.
QList<ColumnDef> numberedColumns(const QString& stem, int first, int last, const QString& type);

} // namespace vorlu
