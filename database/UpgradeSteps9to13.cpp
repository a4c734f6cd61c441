// Upgrade steps 9 to 13: the second tables of the ITE certificates with their
// copied rows, the person flags, the client keys, the refrigeration tables and
// the refrigerant charges.

#include "database/modBDvorlu.h"
#include "database/UpgradeBlocks.h"
#include "database/UpgradeTypes.h"

#include "platform/db/Connection.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"

#include <QHash>

namespace vorlu {

using namespace upgrade_types;

namespace {

QList<ColumnDef> columnsOf(std::initializer_list<const char*> names, const QString& type)
{
    QList<ColumnDef> c;
    for (const char* name : names)
        c.append({QString::fromLatin1(name), type});
    return c;
}

// The plant rows 2 to 10 that Rite2 and RiteES3 share, after the key.
QList<ColumnDef> plantColumns()
{
    QList<ColumnDef> c{{"IdProyecto", kKeyLong}};
    c += numberedColumns(QStringLiteral("Identificacio"), 2, 10, kText50);
    c.append({QStringLiteral("Model"), kText50});
    c += numberedColumns(QStringLiteral("Model"), 2, 10, kText50);
    c += numberedColumns(QStringLiteral("Calor"), 2, 5, kDouble0);
    c += numberedColumns(QStringLiteral("Fred"), 2, 5, kDouble0);
    c += numberedColumns(QStringLiteral("NombreCentrals"), 2, 10, kDouble0);
    return c;
}

QList<ColumnDef> rite2Columns()
{
    QList<ColumnDef> c = plantColumns();
    c += QList<ColumnDef>{{"ColegiTec", kText50},
                          {"EsTitulat", kLogical},
                          {"TelefonoEmpresa", kText50},
                          {"NomRepre", kText50},
                          {"DniRepre", kText50}};
    return c;
}

QList<ColumnDef> riteES3Columns()
{
    QList<ColumnDef> c = plantColumns();
    c.append({QStringLiteral("SolRefrigera"), kLogical});
    c += numberedColumns(QStringLiteral("MarcaCaptador"), 2, 3, kText50);
    c.append({QStringLiteral("ModelCaptador"), kText50});
    for (const char* stem : {"ModelCaptador", "SuperfObertura", "PotEquivalent", "NumCaptadors"})
        c += numberedColumns(QString::fromLatin1(stem), 2, 3, kText50);
    c += QList<ColumnDef>{
        {"ColegiTec", kText50}, {"EsTitulat", kLogical}, {"NomRepre", kText50}, {"DniRepre", kText50}};
    return c;
}

// The address details added to both tables after their rows are copied.
QList<ColumnDef> addressDetailColumns()
{
    return {{"Bloque", kText20}, {"Escalera", kText5}, {"Poligono", kText100},  {"Nave", kText50},
            {"Pais", kText50},   {"Comarca", kText50}, {"Municipio", kText100}, {"DescVia", kText50}};
}

QStringList createTable(const QString& table, std::span<const ColumnDef> columns)
{
    QStringList s{QStringLiteral("CREATE TABLE ") + table};
    s += addColumnStatements(table, columns);
    return s;
}

// Gives each row of `source`, in ascending project number, a new row in
// `target` with its project number, EsTitulat false and the titular as the
// representative. A number the target holds already is not copied again.
void copyProjects(db::Connection& cn, const QString& source, const QString& target)
{
    cn.execute(QStringLiteral("INSERT INTO %2 (IdProyecto, EsTitulat, NomRepre, DniRepre) "
                              "SELECT IdProyecto, 0, Cliente, Dni FROM %1 "
                              "WHERE IdProyecto NOT IN (SELECT IdProyecto FROM %2) ORDER BY IdProyecto")
                   .arg(source, target));
}

void runRite2RiteES3(db::Connection& cn)
{
    UpgradeBlockRun run(cn, QStringLiteral("Rite2"), QStringLiteral("IdProyecto"));
    if (!run.runs())
        return;
    run.execute(createTable(QStringLiteral("Rite2"), rite2Columns()));
    if (!run.stopped())
        copyProjects(cn, QStringLiteral("Rite"), QStringLiteral("Rite2"));
    run.execute(createTable(QStringLiteral("RiteES3"), riteES3Columns()));
    if (!run.stopped())
        copyProjects(cn, QStringLiteral("RiteES"), QStringLiteral("RiteES3"));
    run.addColumns(QStringLiteral("Rite2"), addressDetailColumns());
    run.addColumns(QStringLiteral("RiteES3"), addressDetailColumns());

    QList<ColumnDef> calefaccion2{{"IdProyecto", kLong0}, {"TipoP", kShort0}};
    calefaccion2 += numberedColumns(QStringLiteral("Necesidad"), 1, 15, kDouble0);
    run.execute(createTable(QStringLiteral("Calefaccion2"), calefaccion2));
    run.execute({QStringLiteral("CREATE INDEX IdProyecto ON Calefaccion2 (IdProyecto)"),
                 QStringLiteral("CREATE INDEX TipoP ON Calefaccion2 (TipoP)"),
                 QStringLiteral("ALTER TABLE Calefaccion2 ADD PRIMARY KEY (IdProyecto,TipoP)")});
}

// The eight flags of step 10, in the order it adds them.
QList<ColumnDef> personaFisicaColumns()
{
    return columnsOf({"FontBiomassa", "Legionelosi", "UtilPublica", "GeneradorPlanta", "GeneradorCaptador",
                      "GeneradorEscalfador", "CliePersonaFisica", "EmprePersonaFisica"},
                     kLogical);
}

const ColumnValues& personaFisicaValues()
{
    static const ColumnValues v{{QStringLiteral("CliePersonaFisica"), true},
                                {QStringLiteral("EmprePersonaFisica"), false}};
    return v;
}

// Empty texts (not Null) for every column given.
ColumnValues emptyTexts(std::span<const ColumnDef> columns)
{
    ColumnValues v;
    for (const ColumnDef& c : columns)
        v.append({c.name, QString(QLatin1String(""))});
    return v;
}

// Each row pass below writes only the columns added in this start: a start that
// runs the block again (its probe column could not be added the first time)
// leaves alone the values saved since the first.
void runPersonaFisica(db::Connection& cn)
{
    UpgradeBlockRun run(cn, QStringLiteral("RiteES3"), QStringLiteral("FontBiomassa"));
    if (!run.runs())
        return;
    const QList<ColumnDef> flags = personaFisicaColumns();
    QStringList added = run.addColumns(QStringLiteral("RiteES3"), flags);
    setInEveryRow(cn, QStringLiteral("RiteES3"), personaFisicaValues(), added);

    added = run.addColumns(QStringLiteral("Rite2"), flags);
    setInEveryRow(cn, QStringLiteral("Rite2"), personaFisicaValues(), added);

    for (const char* stem : {"PotEquivalent", "NumCaptadors"}) {
        QList<ColumnDef> columns{{QString::fromLatin1(stem), kText50}};
        columns += numberedColumns(QString::fromLatin1(stem), 2, 3, kText50);
        added = run.addColumns(QStringLiteral("Rite2"), columns);
        setInEveryRow(cn, QStringLiteral("Rite2"), emptyTexts(columns), added);
    }

    QList<ColumnDef> mante3{{"NumRegRite", kText50}};
    mante3 += numberedColumns(QStringLiteral("Certifica"), 1, 7, kLogical);
    added = run.addColumns(QStringLiteral("Mante3"), mante3);
    // Certifications a), b), d) and g) apply to every installation; c), e) and f) as the case may be.
    ColumnValues certifications{{QStringLiteral("NumRegRite"), QString(QLatin1String(""))}};
    const bool ticked[7] = {true, true, false, true, false, false, true};
    for (int i = 0; i < 7; ++i)
        certifications.append({QStringLiteral("Certifica%1").arg(i + 1), ticked[i]});
    setInEveryRow(cn, QStringLiteral("Mante3"), certifications, added);

    db::Recordset collector;
    const bool known =
        collector.open(cn, QStringLiteral("SELECT * FROM Captadores WHERE Modelo = 'GHCLASS20V'")) &&
        collector.RecordCount() > 0;
    if (!known)
        run.execute(QStringLiteral("INSERT INTO Captadores (Modelo, Marca, ganancia, optico, superficie) "
                                   "VALUES ('GHCLASS20V', 'GreenHeiss', 0.78, 4.53, 2.21)"));
}

// The key of the first client of each name, in the order the unsorted query
// gives the clients. Names are kept as read: letter case and blanks count, and
// a client without a name is left out (Null matches nothing). Empty when the
// clients cannot be read.
QHash<QString, QVariant> readClients(db::Connection& cn)
{
    QHash<QString, QVariant> first;
    db::Recordset rs;
    if (!rs.open(cn, QStringLiteral("SELECT * FROM Clientes")))
        return first;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QVariant titular = rs.value("titular");
        if (!db::isNullValue(titular) && !first.contains(titular.toString()))
            first.insert(titular.toString(), rs.value("IdCliente"));
    }
    return first;
}

// Gives every project of a table whose Cliente names a client exactly the key
// of that client; the other projects keep their key empty.
void linkClients(db::Connection& cn, const QString& table, const QHash<QString, QVariant>& clients)
{
    db::Recordset projects;
    if (!projects.open(cn, QStringLiteral("SELECT IdProyecto, Cliente FROM ") + table))
        return;
    const QString update = QStringLiteral("UPDATE %1 SET IdCliente = ? WHERE IdProyecto = ?").arg(table);
    for (; !projects.IsEOF(); projects.MoveNext()) {
        const QVariant cliente = projects.value("Cliente");
        if (db::isNullValue(cliente))
            continue;
        const auto client = clients.find(cliente.toString());
        if (client != clients.end())
            cn.execute(update, {*client, projects.value("IdProyecto")});
    }
}

void runIdCliente(db::Connection& cn)
{
    UpgradeBlockRun run(cn, QStringLiteral("Rite"), QStringLiteral("IdCliente"));
    if (!run.runs())
        return;
    const QList<ColumnDef> idCliente{{"IdCliente", kSmallint}};
    std::optional<QHash<QString, QVariant>> clients;
    for (const char* name : {"Rite", "RiteES", "Mante", "Petroleos", "Siete"}) {
        const QString table = QString::fromLatin1(name);
        // A table is linked only in the start that adds its key, so a later
        // start never overwrites a client chosen since.
        if (run.addColumns(table, idCliente).isEmpty() || run.stopped())
            continue;
        if (!clients)
            clients = readClients(cn);
        linkClients(cn, table, *clients);
    }
}

} // namespace

QList<UpgradeBlock> blocksCrearTablasFrigo()
{
    QList<ColumnDef> frigo{{"IdProyecto", kKeyLong},     {"Fecha", kText50},
                           {"IdEmpresa", kSmallint},     {"NombreEmpresa", kPlainText50},
                           {"DniEmpresa", kPlainText50}, {"NombreTec", kPlainText50},
                           {"NifTec", kPlainText50},     {"IdCliente", kSmallint}};
    frigo += columnsOf({"NombreCliente", "DniCliente", "ViaCliente", "CalleCliente", "NumCliente",
                        "PobCliente", "MuniCliente", "PoligCliente", "CPCliente", "PaisCliente"},
                       kPlainText50);
    frigo += numberedColumns(QStringLiteral("Prova"), 1, 4, kLogical);
    frigo += numberedColumns(QStringLiteral("Doc"), 1, 2, kLogical);
    frigo.append({QStringLiteral("Obs"), kPlainText255});

    QList<ColumnDef> proves{{"Id", kKeyLong}, {"IdProyectoF", kLong}, {"Nom_SF", kPlainText7}};
    proves += numberedColumns(QStringLiteral("Camp"), 1, 12, kPlainText7);

    QStringList s = createTable(QStringLiteral("Frigo"), frigo);
    s += createTable(QStringLiteral("FrigoProves"), proves);
    return {{QStringLiteral("Frigo"), QStringLiteral("IdProyecto"), s}};
}

QList<UpgradeBlock> blocksActualizarBD_Refrigerant()
{
    QList<ColumnDef> columns = numberedColumns(QStringLiteral("Refrigerant"), 1, 5, kDouble0);
    columns += columnsOf({"TipusEnergiaCalor", "TipusEnergiaFred"}, kText50);
    QStringList s = addColumnStatements(QStringLiteral("RiteES3"), columns);
    s += addColumnStatements(QStringLiteral("Rite2"), columns);
    return {{QStringLiteral("RiteES3"), QStringLiteral("TipusEnergiaCalor"), s}};
}

void CrearTablasRite2RiteES3(db::Connection& cn)
{
    ErrorScope scope;
    runRite2RiteES3(cn);
    scope.clear();
}

void ActualizarBD_PersonaFisica(db::Connection& cn)
{
    ErrorScope scope;
    runPersonaFisica(cn);
    scope.clear();
}

void ActualizarBD_IdCliente(db::Connection& cn)
{
    ErrorScope scope;
    runIdCliente(cn);
    scope.clear();
}

void CrearTablasFrigo(db::Connection& cn)
{
    runUpgradeStep(cn, blocksCrearTablasFrigo());
}

void ActualizarBD_Refrigerant(db::Connection& cn)
{
    runUpgradeStep(cn, blocksActualizarBD_Refrigerant());
}

} // namespace vorlu
