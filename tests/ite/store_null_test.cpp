// A Null in one stored column: a guarded column loads silently and its member
// keeps the value the reset (or the master data) gave it; an unguarded one keeps
// the member too but ends the load with the error box. The other columns load
// all the same.
#include "ite/legacy/ProyectoRite.h"
#include "ite/legacy/TablasRite.h"
#include "ite/store/ProyectoRiteES.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "tests/ite/IteFixture.h"

#include <QHash>

namespace vorlu::test {
namespace {

// Chooses the save and load calls and the set of tables a case fills.
enum class Format
{
    Current,
    Earlier
};

struct NullCase
{
    Format format;
    const char* table;
    const char* column;
    // A function, so the global is read after the load; a value placed in the table would be fixed
    // when the table is initialised.
    QVariant (*member)();
    // The reset value for a certificate's own member, kBefore for a master data member.
    QVariant expected;
    // True for an unguarded column.
    bool box;
};

void PrintTo(const NullCase& c, std::ostream* os)
{
    *os << c.table << "." << c.column;
}

// Must stay above kNullCases: statics of one file are initialised in the order of their
// definitions, and the rows copy this string.
const QString kBefore = QStringLiteral("abans");

// clang-format off
const NullCase kNullCases[] = {
    {Format::Current, "RiteES", "Via", [] { return QVariant(gTitular.Via); }, QString(), false},
    {Format::Current, "RiteES", "RutaCroquis", [] { return QVariant(gProyecto.RutaCroquis); }, QString(), false},
    {Format::Current, "RiteES", "IdCliente", [] { return QVariant(gTitular.IdCliente); }, qint16(0), false},
    {Format::Current, "RiteES", "Dni", [] { return QVariant(gTitular.Dni); }, QString(), true},
    {Format::Current, "RiteES", "NombreIndividuals", [] { return QVariant(gITE.NombreIndividuals); }, 0.0, true},
    {Format::Current, "RiteES", "PoblacionEmpresa", [] { return QVariant(gEmpresa.poblacion); }, kBefore, true},
    {Format::Current, "RiteES", "PoblacionEmpresa", [] { return QVariant(gProyecto.PoblacionEmpresa); }, QString(), true},
    {Format::Current, "RiteES", "Campo1", [] { return QVariant(gTecnico.NombreCompleto); }, kBefore, true},
    {Format::Current, "RiteES", "Campo2", [] { return QVariant(gTecnico.dni); }, kBefore, true},
    {Format::Current, "RiteES2", "TelefonoEmpresa", [] { return QVariant(gProyecto.TelfEmpresa); }, QString(), false},
    {Format::Current, "RiteES2", "EmailEmpresa", [] { return QVariant(gProyecto.EmailEmpresa); }, QString(), false},
    {Format::Current, "RiteES2", "DemandaAnual", [] { return QVariant(gITE.DemandaAnual); }, QString(), true},
    {Format::Current, "RiteES3", "Refrigerant1", [] { return QVariant(gITE.Refrigerant1); }, 0.0, false},
    {Format::Current, "RiteES3", "TipusEnergiaFred", [] { return QVariant(gITE.TipusEnergiaFred); }, QString(), false},
    {Format::Current, "RiteES3", "NomRepre", [] { return QVariant(gITE.NomRepre); }, QString(), false},
    {Format::Earlier, "Rite", "IdCliente", [] { return QVariant(gTitular.IdCliente); }, qint16(0), false},
    {Format::Earlier, "Rite", "Campo2", [] { return QVariant(gTecnico.dni); }, kBefore, false},
    {Format::Earlier, "Rite", "Proves8", [] { return QVariant(gITE.Proves8); }, QString(), false},
    {Format::Earlier, "Rite", "Proves7", [] { return QVariant(gITE.Proves7); }, QString(), true},
    {Format::Earlier, "Rite", "Calor", [] { return QVariant(gITE.Calor); }, 0.0, true},
    {Format::Earlier, "Rite", "Campo1", [] { return QVariant(gTecnico.NombreCompleto); }, kBefore, true},
    {Format::Earlier, "Rite", "PoblacionEmpresa", [] { return QVariant(gEmpresa.poblacion); }, kBefore, false},
    {Format::Earlier, "Rite2", "TelefonoEmpresa", [] { return QVariant(gProyecto.TelfEmpresa); }, QString(), false},
    {Format::Earlier, "Rite2", "Refrigerant5", [] { return QVariant(gITE.Refrigerant5); }, 0.0, false},
};
// clang-format on

const IteTable& tableNamed(const QString& name)
{
    for (const IteTable* t : {&tablaRiteES(), &tablaRiteES2(), &tablaRiteES3(), &tablaRite(), &tablaRite2()})
        if (t->table() == name)
            return *t;
    // ADD_FAILURE() records the error without leaving the function, and a reference has to be
    // returned; the case has already failed by then.
    ADD_FAILURE() << "no table " << name.toStdString();
    return tablaRiteES();
}

class NullColumn : public IteStoreTest, public ::testing::WithParamInterface<NullCase>
{
};

// Saves a full certificate, turns one column into Null by SQL, loads it again and compares. A
// guard belongs to a table's column, not to a member: a Null Campo2 raises the box in RiteES and
// loads silently in Rite.
TEST_P(NullColumn, LoadsAsItsGuardSays)
{
    const NullCase& nc = GetParam();
    const bool current = nc.format == Format::Current;
    const IteTable& table = tableNamed(QString::fromUtf8(nc.table));
    // Refers to the global records, so the same object gives the values before the save and again
    // after the load.
    IteRecords records = registrosITE();
    const QList<const IteTable*> tables =
        current ? QList<const IteTable*>{&tablaRiteES(), &tablaRiteES2(), &tablaRiteES3()}
                : QList<const IteTable*>{&tablaRite(), &tablaRite2()};
    // Every table of the format is filled, not just the one under test, because the certificate is
    // saved and loaded whole.
    for (const IteTable* t : tables)
        fillDistinct(*t, records, 0);
    ASSERT_TRUE(current ? GrabarCertificadoRiteES(cn, 9) : GrabarCertificadoRite(cn, 9));
    QHash<QString, QVariant> saved;
    // Must be copied before resetSharedRecords() clears the members.
    for (const db::records::ColumnDef& c : table.columns())
        if (c.saves())
            saved.insert(c.name, table.value(c, records));
    // Neither a table nor a column name can be bound as a parameter, so both are put into the
    // text. The 9 is the project number saved above.
    exec(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE IdProyecto = 9").arg(nc.table, nc.column));

    resetSharedRecords();
    // The markers go in last, after the reset, so the load is the only step that could replace
    // them.
    gEmpresa.poblacion = kBefore;
    gTecnico.NombreCompleto = kBefore;
    gTecnico.dni = kBefore;
    current ? CargarCertificadoRiteES(cn, 9) : CargarCertificadoRite(cn, 9);

    EXPECT_EQ(nc.member(), nc.expected);
    // The other columns must hold what was saved, also in the cases with a box: the Null may not
    // stop the load halfway. Its own column is left out, since its member was judged above.
    for (const db::records::ColumnDef& c : table.columns()) {
        if (c.loads() && c.name != QLatin1String(nc.column)) {
            EXPECT_EQ(table.value(c, records), saved.value(c.name)) << c.name.toStdString();
        }
    }
    if (nc.box) {
        // One box for the whole load, and an ASSERT because the checks after it read boxes()[0].
        ASSERT_EQ(boxes().size(), 1);
        // The expected text is built by the program's own functions from the InvalidNull code, so
        // this checks which error is reported and leaves the wording to them.
        EXPECT_EQ(boxes()[0].text,
                  failureBoxText(Wording::Catalan, err::InvalidNull, runtimeErrorText(err::InvalidNull)));
        EXPECT_EQ(boxes()[0].title, kTituloCargarRite);
        EXPECT_EQ(boxes()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(boxes()[0].icon, MsgIcon::None);
    } else {
        EXPECT_TRUE(boxes().isEmpty()) << boxes()[0].text.toStdString();
    }
}

// Table and column alone are not unique: PoblacionEmpresa of RiteES has two rows, one for the
// company's member and one for the project's. The index keeps the names apart.
INSTANTIATE_TEST_SUITE_P(Columns, NullColumn, ::testing::ValuesIn(kNullCases), [](const auto& info) {
    return std::string(info.param.table) + "_" + info.param.column + "_" + std::to_string(info.index);
});

} // namespace
} // namespace vorlu::test
