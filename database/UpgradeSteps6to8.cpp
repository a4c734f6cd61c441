// Upgrade steps 6 to 8: the address lookups and their seeding, the company's
// postcode on the certificates, and the ITE-7 table.

#include "database/modBDvorlu.h"
#include "database/SeedFiles.h"
#include "database/UpgradeBlocks.h"
#include "database/UpgradeTypes.h"

#include "platform/error/ErrorScope.h"
#include "platform/files/ProgramFolder.h"

namespace vorlu {

using namespace upgrade_types;

namespace {

// The project tables that get the installation's street type and town key.
const char* const kAddressTables[] = {"Mante", "Petroleos", "Rite", "RiteES"};

// Gives one column per name, in the order of the names, all of the same type. Lists that mix types
// join several calls with explicit entries, as sieteColumns() does.
QList<ColumnDef> textColumns(std::initializer_list<const char*> names, const QString& type)
{
    QList<ColumnDef> c;
    for (const char* name : names)
        c.append({QString::fromLatin1(name), type});
    return c;
}

// Siete: the 57 columns in the order step 8 adds them.
QList<ColumnDef> sieteColumns()
{
    // The parts add up as 4 + 7 + 18 + 6 + 8 + 12 + 2 = 57. Via, IdPob and CPostalEmpresa are
    // created with the table here, whereas steps 6 and 7 add such columns to the older project
    // tables.
    QList<ColumnDef> c{{"IdProyecto", kKeyLong}, {"Fecha", kText50}, {"Carnet", kText50}, {"Rite", kText50}};
    c += textColumns({"Cliente", "Dni", "Via", "Direccion", "Num", "Piso", "Puerta"}, kText50);
    c += QList<ColumnDef>{{"CPostal", kText5},
                          {"IdPob", kText50},
                          {"Poblacion", kText50},
                          {"Provincia", kText20},
                          {"Email", kText50},
                          {"Telefono", kText50},
                          {"Fax", kText50},
                          {"ObjCalefaccion", kLogical},
                          {"ObjAcs", kLogical},
                          {"NumRite", kText50},
                          {"CanviCaldera", kLogical},
                          {"CanviCombustible", kLogical},
                          {"Calor", kText50},
                          {"Solar", kText50},
                          {"NomEmpresa", kText50},
                          {"DniEmpresa", kText50},
                          {"DireccionEmpresa", kText50},
                          {"CPostalEmpresa", kText5}};
    c += textColumns(
        {"PoblacionEmpresa", "NumRegistre", "Especialitat", "TelfEmpresa", "FaxEmpresa", "EmailEmpresa"},
        kText50);
    c += QList<ColumnDef>{{"ObservacionsRite", kText255}, {"Campo1", kText50},      {"Campo2", kText50},
                          {"EsInstalador", kLogical},     {"CarnetITE", kLogical},  {"CarnetIMCA", kLogical},
                          {"CarnetIMCL", kLogical},       {"AnyInstalacio", kText4}};
    // Each stem gives two columns before the next begins: Tipus1, Tipus2, MarcaModel1 and so on,
    // 12 in all.
    for (const char* stem : {"Tipus", "MarcaModel", "PotCalor", "FontEnergia", "Familia", "Forma"})
        c += numberedColumns(QString::fromLatin1(stem), 1, 2, kText50);
    c += QList<ColumnDef>{{"RutaCroquis", kText100}, {"RutaEmplaza", kText100}};
    return c;
}

} // namespace

// Mante and Petroleos must exist before this block runs. Otherwise their Via and IdPob statements
// fail and are passed over, and once Poblaciones.Poblacion is committed the probe keeps them from
// being tried again.
QList<UpgradeBlock> blocksCrearTablasPoblacionesVias()
{
    QStringList s{QStringLiteral("ALTER TABLE Clientes DROP COLUMN Escalera"),
                  QStringLiteral("ALTER TABLE Empresa DROP COLUMN Escalera")};
    // Mante and Petroleos have no Esc column when steps 1 and 5 create them. The drop then fails
    // for them and is passed over without harm to the statements that follow.
    for (const char* table : kAddressTables)
        s.append(QStringLiteral("ALTER TABLE %1 DROP COLUMN Esc").arg(QLatin1String(table)));
    for (const char* column : {"Via", "IdPob"})
        for (const char* table : kAddressTables)
            s.append(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                         .arg(QLatin1String(table), QLatin1String(column), kText50));
    s.append(QStringLiteral("CREATE TABLE Poblaciones"));
    // These names have to match poblacionesSeedColumns(), because the filling that follows sets
    // the columns by those names.
    s += addColumnStatements(
        QStringLiteral("Poblaciones"),
        textColumns({"Poblacion", "Provincia", "IdPoblacion", "Nombre", "IdCodigoPostal"}, kText255));
    // The primary key is in place before the rows arrive, so a seed line with no Poblacion, or
    // with one already stored, is refused and costs that line only.
    s += {QStringLiteral("CREATE INDEX Poblacion ON Poblaciones (Poblacion)"),
          QStringLiteral("ALTER TABLE Poblaciones ADD PRIMARY KEY (Poblacion)"),
          QStringLiteral("CREATE TABLE Vias")};
    s += addColumnStatements(QStringLiteral("Vias"), textColumns({"Id", "Nombre"}, kText255));
    s += {QStringLiteral("CREATE INDEX Id ON Vias (Id)"),
          QStringLiteral("ALTER TABLE Vias ADD PRIMARY KEY (Id)")};
    return {{QStringLiteral("Poblaciones"), QStringLiteral("Poblacion"), s}};
}

namespace {

// This step does not go through runUpgradeStep() because the seed rows belong in the block's own
// transaction. The tables and their rows are committed together when `run` is destroyed, or undone
// together after a storage failure.
void runPoblacionesVias(db::Connection& cn)
{
    // The block is copied because the list it comes from is gone at the end of this statement,
    // while its statements are still needed below.
    const UpgradeBlock block = blocksCrearTablasPoblacionesVias().front();
    UpgradeBlockRun run(cn, block.table, block.column);
    if (!run.runs())
        return;
    run.execute(block.statements);
    // The filling works on the connection directly, so unlike run.execute() it needs this check to
    // stop after a storage failure. A line with two fields sets Poblacion and Provincia and leaves
    // the other three columns Null.
    if (!run.stopped())
        fillFromSeedFile(cn, QStringLiteral("Poblaciones"), poblacionesSeedColumns(),
                         inProgramFolder(QString::fromLatin1(kPoblacionsFile)));
    // The check is repeated because the first filling may itself have met the storage failure.
    if (!run.stopped())
        fillFromSeedFile(cn, QStringLiteral("Vias"), viasSeedColumns(),
                         inProgramFolder(QString::fromLatin1(kTipusViaFile)));
}

} // namespace

QList<UpgradeBlock> blocksActualizarBD_CPostalEmpresa()
{
    // Mante gets only the postcode, and its IdPobEmpresa goes to Mante3; the other three tables
    // get both columns. Steps 1, 3 and 5 must have created Mante, Mante3 and Petroleos before.
    const QStringList s{
        QStringLiteral("ALTER TABLE Mante ADD COLUMN CPostalEmpresa ") + kText5,
        QStringLiteral("ALTER TABLE Mante3 ADD COLUMN IdPobEmpresa ") + kText50,
        QStringLiteral("ALTER TABLE Petroleos ADD COLUMN IdPobEmpresa ") + kText50,
        QStringLiteral("ALTER TABLE Petroleos ADD COLUMN CPostalEmpresa ") + kText5,
        QStringLiteral("ALTER TABLE Rite ADD COLUMN IdPobEmpresa ") + kText50,
        QStringLiteral("ALTER TABLE Rite ADD COLUMN CPostalEmpresa ") + kText5,
        QStringLiteral("ALTER TABLE RiteES ADD COLUMN IdPobEmpresa ") + kText50,
        QStringLiteral("ALTER TABLE RiteES ADD COLUMN CPostalEmpresa ") + kText5,
    };
    return {{QStringLiteral("Mante"), QStringLiteral("CPostalEmpresa"), s}};
}

QList<UpgradeBlock> blocksCrearTablaSiete()
{
    // Five type changes and the CREATE TABLE come first, then the 57 columns and three last
    // statements, 66 in all. Only Siete.IdProyecto is probed, so a change to Empresa or Tecnicos
    // that fails is not retried once Siete is there.
    QStringList s{QStringLiteral("ALTER TABLE Empresa ALTER COLUMN Dni ") + kText50,
                  QStringLiteral("ALTER TABLE Tecnicos ALTER COLUMN Dni ") + kText50,
                  QStringLiteral("ALTER TABLE Tecnicos ALTER COLUMN Carnet ") + kText50,
                  QStringLiteral("ALTER TABLE Empresa ALTER COLUMN Telefono ") + kText50,
                  QStringLiteral("ALTER TABLE Empresa ALTER COLUMN Fax ") + kText50,
                  QStringLiteral("CREATE TABLE Siete")};
    s += addColumnStatements(QStringLiteral("Siete"), sieteColumns());
    // Step 1 made Tecnicos.Categoria CHAR(10); this statement gives it the kText50 type, so the
    // two steps have to keep their order.
    s += {QStringLiteral("ALTER TABLE Tecnicos ALTER COLUMN Categoria ") + kText50,
          QStringLiteral("ALTER TABLE RiteES2 ADD COLUMN TelefonoEmpresa ") + kText50,
          QStringLiteral("ALTER TABLE RiteES2 ADD COLUMN EmailEmpresa ") + kText50};
    return {{QStringLiteral("Siete"), QStringLiteral("IdProyecto"), s}};
}

void CrearTablasPoblacionesVias(db::Connection& cn)
{
    ErrorScope scope;
    // The block's transaction ends inside this call, before the scope is cleared, so failures left
    // pending by the commit or rollback are cleared as well.
    runPoblacionesVias(cn);
    scope.clear();
}

void ActualizarBD_CPostalEmpresa(db::Connection& cn)
{
    runUpgradeStep(cn, blocksActualizarBD_CPostalEmpresa());
}

void CrearTablaSiete(db::Connection& cn)
{
    runUpgradeStep(cn, blocksCrearTablaSiete());
}

} // namespace vorlu
