// Upgrade steps 1 to 5: the maintenance tables, the heating rooms, the
// petroleum-products table and the first changes to the ITE tables.

#include "database/modBDvorlu.h"
#include "database/UpgradeBlocks.h"
#include "database/UpgradeTypes.h"

namespace vorlu {

using namespace upgrade_types;

namespace {

// The installation's titular as the certificate states it.
QList<ColumnDef> titularColumns()
{
    // Mante and Petroleos share these ten columns. A change here has no effect on a table that
    // already has its IdProyecto, since the probe then skips the block.
    QList<ColumnDef> c;
    for (const char* name :
         {"Cliente", "Dni", "Direccion", "Num", "Piso", "Puerta", "Poblacion", "Email", "Telefono", "Fax"})
        c.append({QString::fromLatin1(name), kText50});
    return c;
}

// The installer company as the certificate states it.
QList<ColumnDef> empresaColumns()
{
    // The company's postcode is left out on purpose of order: step 7 adds CPostalEmpresa and
    // probes for it in Mante. With that column in this list, step 7 would find it and skip its
    // whole block, the Rite and RiteES columns included.
    QList<ColumnDef> c;
    for (const char* name : {"NomEmpresa", "DniEmpresa", "DireccionEmpresa", "PoblacionEmpresa",
                             "NumRegistre", "Especialitat", "TelfEmpresa", "FaxEmpresa", "EmailEmpresa"})
        c.append({QString::fromLatin1(name), kText50});
    return c;
}

// Mante: the 96 columns in the order step 1 adds them.
QList<ColumnDef> manteColumns()
{
    // The parts add up as 4 + 10 + 9 + 9 + 7 + 49 + 8 = 96. IdProyecto has to stay in the list: it
    // is the block's probe, and without it the block would run again at the next start.
    QList<ColumnDef> c{{"IdProyecto", kKeyLong}, {"Fecha", kText50}, {"Carnet", kText50}, {"Rite", kText50}};
    c += titularColumns();
    c += QList<ColumnDef>{{"ObjCalefaccion", kLogical},
                          {"ObjAcs", kLogical},
                          {"ObjClimatizacion", kLogical},
                          {"ObjRefrigeracion", kLogical},
                          {"Calor", kText50},
                          {"Fred", kText50},
                          {"Solar", kText50},
                          {"SupCaptacio", kText50},
                          {"NumCaptadors", kText50}};
    c += empresaColumns();
    c += QList<ColumnDef>{{"ObservacionsRite", kText255}, {"Campo1", kText50},      {"Campo2", kText50},
                          {"CarnetITE", kLogical},        {"CarnetIMCA", kLogical}, {"CarnetIMCL", kLogical},
                          {"AnyInstalacio", kText4}};
    // The order goes by stem, not by plant row: Unitats1 to Unitats7 come first, then Tipus1 to
    // Tipus7, so Unitats3 and Tipus3 stand seven columns apart. Seven stems of seven give 49
    // columns.
    for (const char* stem :
         {"Unitats", "Tipus", "MarcaModel", "PotCalor", "PotFred", "FontEnergia", "Refrigerant"})
        c += numberedColumns(QString::fromLatin1(stem), 1, 7, kText50);
    // The last four entries repeat the names and types of picturesAndPostcode(), so a change to
    // one list has to be made in the other to keep Mante in line with Rite and RiteES.
    c += QList<ColumnDef>{{"EsInstalador", kLogical}, {"EsTecnic", kLogical},     {"EsEmpreInstal", kLogical},
                          {"EsEmpreTitul", kLogical}, {"RutaCroquis", kChar100C}, {"RutaEmplaza", kChar100C},
                          {"CPostal", kChar5C},       {"Provincia", kChar20C}};
    return c;
}

// The sketch and site-plan paths, postcode and province of an ITE table.
QList<ColumnDef> picturesAndPostcode()
{
    // RutaCroquis is the probe of both blocks that use this list, Rite and RiteES, so it must
    // remain one of the columns.
    return {{"RutaCroquis", kChar100C},
            {"RutaEmplaza", kChar100C},
            {"CPostal", kChar5C},
            {"Provincia", kChar20C}};
}

// Mante3: the key and 24 results, five of them 255 characters wide.
QList<ColumnDef> mante3Columns()
{
    QList<ColumnDef> c{{"IdProyecto", kKeyLong}};
    for (int i = 1; i <= 24; ++i) {
        // The wide results are 7, 19, 22, 23 and 24. For example, ProvesGestio21 gets kText50 and
        // ProvesGestio22 gets kText255.
        const bool wide = i == 7 || i == 19 || i >= 22;
        c.append({QStringLiteral("ProvesGestio%1").arg(i), wide ? kText255 : kText50});
    }
    return c;
}

// Petroleos: the 61 columns in the order step 5 adds them.
QList<ColumnDef> petroleosColumns()
{
    // The parts add up as 4 + 10 + 9 + 2 + 6 + 30 = 61, with IdProyecto again as the probe of the
    // block.
    QList<ColumnDef> c{{"IdProyecto", kKeyLong}, {"Fecha", kText50}, {"Carnet", kText50}, {"Rite", kText50}};
    c += titularColumns();
    c += empresaColumns();
    c += QList<ColumnDef>{{"Campo1", kText50}, {"Campo2", kText50}};
    for (const char* d : {"DestA", "DestB", "DestC", "DestD", "DestE", "DestF"})
        c.append({QString::fromLatin1(d), kLogical});
    // CPostal and Provincia take the kText types here, not the kChar types they have in Mante, so
    // picturesAndPostcode() cannot replace the end of this list.
    c +=
        QList<ColumnDef>{{"LitresDiposit", kDouble},  {"Diposits", kDouble},      {"LitresTotal", kDouble},
                         {"Material", kText50},       {"UNE", kText50},           {"Fabricant", kText50},
                         {"ProduC", kLogical},        {"ProduD", kLogical},       {"DobleParet", kLogical},
                         {"CertFabricant", kLogical}, {"CertEIC", kLogical},      {"Aeri", kLogical},
                         {"SemiSoterrat", kLogical},  {"Soterrat", kLogical},     {"Fossa", kLogical},
                         {"IntEdifici", kLogical},    {"ExtEdifici", kLogical},   {"MotorsFixos", kLogical},
                         {"MotorsMobils", kLogical},  {"Armari", kLogical},       {"SalaInterior", kLogical},
                         {"SalaExterior", kLogical},  {"Proves", kLogical},       {"CertiA", kLogical},
                         {"CertiB", kLogical},        {"Observs", kText100},      {"CPostal", kText5},
                         {"Provincia", kText20},      {"RutaCroquis", kChar100C}, {"RutaEmplaza", kChar100C}};
    return c;
}

} // namespace

QList<UpgradeBlock> blocksActualizarBD_Mante()
{
    // The change to ObservacionsRite has no probe of its own. It runs with the block that adds
    // RutaCroquis, and is not tried again once that column exists.
    QStringList rite{QStringLiteral("ALTER TABLE Rite ALTER COLUMN ObservacionsRite CHAR(255)")};
    rite += addColumnStatements(QStringLiteral("Rite"), picturesAndPostcode());
    // The table is created without columns and each column is then added by its own statement, so
    // a column the database refuses is lost alone and the others still go in.
    QStringList mante{QStringLiteral("CREATE TABLE Mante")};
    mante += addColumnStatements(QStringLiteral("Mante"), manteColumns());
    // Each block has its own probe, so a file that has Empresa.Email but no Mante skips the first
    // block and still gets the table. The change to Tecnicos.Categoria depends on the Email probe.
    return {
        {QStringLiteral("Empresa"),
         QStringLiteral("Email"),
         {QStringLiteral("ALTER TABLE Empresa ADD COLUMN Email TEXT(50)"),
          QStringLiteral("ALTER TABLE Tecnicos ALTER COLUMN Categoria CHAR(10)")}},
        {QStringLiteral("Rite"), QStringLiteral("RutaCroquis"), rite},
        {QStringLiteral("RiteES"), QStringLiteral("RutaCroquis"),
         addColumnStatements(QStringLiteral("RiteES"), picturesAndPostcode())},
        {QStringLiteral("Mante"), QStringLiteral("IdProyecto"), mante},
    };
}

QList<UpgradeBlock> blocksCrearTablaMante2()
{
    // The key and ProvesPreve1 to ProvesPreve50 make 51 columns, so with the CREATE TABLE the
    // block has 52 statements.
    QList<ColumnDef> columns{{"IdProyecto", kKeyLong}};
    columns += numberedColumns(QStringLiteral("ProvesPreve"), 1, 50, kText50);
    QStringList statements{QStringLiteral("CREATE TABLE Mante2")};
    statements += addColumnStatements(QStringLiteral("Mante2"), columns);
    return {{QStringLiteral("Mante2"), QStringLiteral("IdProyecto"), statements}};
}

QList<UpgradeBlock> blocksCrearTablaMante3()
{
    QStringList statements{QStringLiteral("CREATE TABLE Mante3")};
    statements += addColumnStatements(QStringLiteral("Mante3"), mante3Columns());
    return {{QStringLiteral("Mante3"), QStringLiteral("IdProyecto"), statements}};
}

QList<UpgradeBlock> blocksActualizarBD_Calefaccion()
{
    // The block has 15 + 5 + 15 = 35 statements. Altura1, the probe, comes from the first one, but
    // the shared transaction keeps it from being saved when a storage failure stops a later
    // statement.
    QStringList statements = addColumnStatements(QStringLiteral("Calefaccion"),
                                                 numberedColumns(QStringLiteral("Altura"), 1, 15, kLogical));
    // A type change that the database refuses is undone alone: that column keeps its old type, and
    // the Potencia columns are still added.
    for (const char* column : {"NombreIndividuals", "NombreCentrals", "Carrega", "Calor", "Fred"})
        statements.append(
            QStringLiteral("ALTER TABLE Rite ALTER COLUMN %1 DOUBLE").arg(QLatin1String(column)));
    statements += addColumnStatements(QStringLiteral("Calefaccion"),
                                      numberedColumns(QStringLiteral("Potencia"), 1, 15, kDouble));
    return {{QStringLiteral("Calefaccion"), QStringLiteral("Altura1"), statements}};
}

QList<UpgradeBlock> blocksCrearTablaPetroleos()
{
    QStringList statements{QStringLiteral("CREATE TABLE Petroleos")};
    statements += addColumnStatements(QStringLiteral("Petroleos"), petroleosColumns());
    // Dropping a column deletes its values in every row. A column that is already gone makes its
    // statement fail, which is passed over. A storage failure undoes the drops together with the
    // new table.
    for (const char* column : {"Acollit1", "Acollit2", "EscalfadorI", "EscalfadorA", "TermoElectric"})
        statements.append(QStringLiteral("ALTER TABLE Rite DROP COLUMN %1").arg(QLatin1String(column)));
    return {{QStringLiteral("Petroleos"), QStringLiteral("IdProyecto"), statements}};
}

// The statement lists are built before anything is probed. When all four probe columns exist, they
// are discarded and no transaction is opened.
void ActualizarBD_Mante(db::Connection& cn)
{
    runUpgradeStep(cn, blocksActualizarBD_Mante());
}

void CrearTablaMante2(db::Connection& cn)
{
    runUpgradeStep(cn, blocksCrearTablaMante2());
}

void CrearTablaMante3(db::Connection& cn)
{
    runUpgradeStep(cn, blocksCrearTablaMante3());
}

// This step changes Calefaccion and Rite but creates neither, so both must exist beforehand for
// its statements to take effect.
void ActualizarBD_Calefaccion(db::Connection& cn)
{
    runUpgradeStep(cn, blocksActualizarBD_Calefaccion());
}

// The caller is not told whether the step was done, skipped or undone. An undone step shows in the
// file by its missing probe column, which makes it run at the next start.
void CrearTablaPetroleos(db::Connection& cn)
{
    runUpgradeStep(cn, blocksCrearTablaPetroleos());
}

} // namespace vorlu
