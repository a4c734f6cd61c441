// The earlier format's Rite as its description lists it: every column once,
// its kind, and whether a load copies it always, only unless Null, or never.
#include "ite/legacy/TablasRite.h"

#include <gtest/gtest.h>
#include <QHash>

namespace vorlu::test {
namespace {

using db::records::Kind;

// The three outcomes that loadOf draws from a column's loads() and guarded(), put in one value so
// that the expected table can name each column's behaviour in a single word.
enum class Load
{
    // A Null is copied too and replaces what the member held.
    Always,
    // A Null leaves the member as it was before the load.
    UnlessNull,
    // The column is written by a save but never read back into a member.
    SaveOnly,
};

// One expected column, written by hand and independent of the description under test. The test
// matches entries by name, so their order in the table does not matter. A column added to the
// description, dropped from it or changed in kind or guard needs the same change here.
struct RiteColumn
{
    // Must match the description's name letter for letter, as it is the key of the lookup.
    const char* name;
    Kind kind;
    Load load;
};

// clang-format off
const RiteColumn kRite[] = {
    {"Fecha", Kind::Text, Load::Always},
    // Unless Null as well: rows the upgrade could not link to a client open silently.
    {"IdCliente", Kind::Integer, Load::UnlessNull},
    {"Cliente", Kind::Text, Load::Always},
    {"Dni", Kind::Text, Load::Always},
    {"Via", Kind::Text, Load::UnlessNull},
    {"IdPob", Kind::Text, Load::UnlessNull},
    {"Direccion", Kind::Text, Load::Always},
    {"Num", Kind::Text, Load::UnlessNull},
    {"Piso", Kind::Text, Load::UnlessNull},
    {"Puerta", Kind::Text, Load::UnlessNull},
    {"CPostal", Kind::Text, Load::UnlessNull},
    {"Provincia", Kind::Text, Load::UnlessNull},
    {"Poblacion", Kind::Text, Load::Always},
    {"Email", Kind::Text, Load::Always},
    {"Telefono", Kind::Text, Load::Always},
    {"Fax", Kind::Text, Load::Always},
    {"Subclase1", Kind::Flag, Load::Always},
    {"Subclase2", Kind::Flag, Load::Always},
    {"Sub11", Kind::Flag, Load::Always},
    {"Sub12", Kind::Flag, Load::Always},
    {"ObjCalefaccion", Kind::Flag, Load::Always},
    {"ObjAcs", Kind::Flag, Load::Always},
    {"ObjClimatizacion", Kind::Flag, Load::Always},
    {"UtilHabitatge", Kind::Flag, Load::Always},
    {"UtilAltres", Kind::Flag, Load::Always},
    {"Nova", Kind::Flag, Load::Always},
    {"TipusIndividual", Kind::Flag, Load::Always},
    {"TipusCentralizada", Kind::Flag, Load::Always},
    {"TipusAltres", Kind::Flag, Load::Always},
    {"TipusSpi", Kind::Flag, Load::Always},
    {"NombreIndividuals", Kind::Double, Load::Always},
    {"EdificiInclos", Kind::Flag, Load::Always},
    {"EdificiExclos", Kind::Flag, Load::Always},
    {"Eco", Kind::Flag, Load::Always},
    {"NombreCentrals", Kind::Double, Load::Always},
    {"Identificacio", Kind::Text, Load::Always},
    {"Caldera", Kind::Flag, Load::Always},
    {"UniAutoCompactada", Kind::Flag, Load::Always},
    {"BombaCalor", Kind::Flag, Load::Always},
    {"CalderaMixta", Kind::Flag, Load::Always},
    {"UniAutoPartida", Kind::Flag, Load::Always},
    {"Altres", Kind::Flag, Load::Always},
    {"NumIdentificacio", Kind::Text, Load::Always},
    {"Carrega", Kind::Double, Load::Always},
    {"Calor", Kind::Double, Load::Always},
    {"Fred", Kind::Double, Load::Always},
    {"FontElec", Kind::Flag, Load::Always},
    {"FontGas", Kind::Flag, Load::Always},
    {"FontCombustible", Kind::Flag, Load::Always},
    {"FontAltres", Kind::Flag, Load::Always},
    {"NomEmpresa", Kind::Text, Load::Always},
    {"DniEmpresa", Kind::Text, Load::Always},
    {"DireccionEmpresa", Kind::Text, Load::Always},
    {"PoblacionEmpresa", Kind::Text, Load::UnlessNull},
    {"CPostalEmpresa", Kind::Text, Load::UnlessNull},
    {"IdPobEmpresa", Kind::Text, Load::UnlessNull},
    {"NumRegistre", Kind::Text, Load::Always},
    {"Especialitat", Kind::Text, Load::Always},
    {"NomEmpresa2", Kind::Text, Load::Always},
    {"DireccionEmpresa2", Kind::Text, Load::Always},
    {"Proves1", Kind::Text, Load::Always},
    {"Proves2", Kind::Text, Load::Always},
    {"Proves3", Kind::Text, Load::Always},
    {"Proves4", Kind::Text, Load::Always},
    {"Proves5", Kind::Text, Load::Always},
    {"Proves6", Kind::Text, Load::Always},
    {"Proves7", Kind::Text, Load::Always},
    {"Proves8", Kind::Text, Load::UnlessNull},
    {"Proves9", Kind::Text, Load::UnlessNull},
    {"Proves10", Kind::Text, Load::UnlessNull},
    {"ObservacionsProves", Kind::Text, Load::Always},
    {"ObservacionsRite", Kind::Text, Load::Always},
    {"Campo1", Kind::Text, Load::Always},
    {"Campo2", Kind::Text, Load::UnlessNull},
    {"ObjRefrigeracion", Kind::Flag, Load::UnlessNull},
    {"TxtUtilsAltres", Kind::Text, Load::UnlessNull},
    {"CanviUs", Kind::Flag, Load::UnlessNull},
    {"Rehabilitacio", Kind::Flag, Load::UnlessNull},
    {"TxtTipusAltres", Kind::Text, Load::UnlessNull},
    {"TipusPlanol", Kind::Flag, Load::UnlessNull},
    {"TipusRefCanvi", Kind::Flag, Load::UnlessNull},
    {"TipusRefIncorpora", Kind::Flag, Load::UnlessNull},
    {"TipusRefAltres", Kind::Flag, Load::UnlessNull},
    {"TxtRefAltres", Kind::Text, Load::UnlessNull},
    {"ComplimentItRite", Kind::Flag, Load::UnlessNull},
    {"SolAlternativa", Kind::Flag, Load::UnlessNull},
    {"Procediment", Kind::Text, Load::UnlessNull},
    {"TxtCentralsAltres", Kind::Text, Load::UnlessNull},
    {"TxtFontsAltres", Kind::Text, Load::UnlessNull},
    {"NifEmpresa2", Kind::Text, Load::UnlessNull},
    {"CarnetITE", Kind::Flag, Load::UnlessNull},
    {"CarnetIMCA", Kind::Flag, Load::UnlessNull},
    {"CarnetIMCL", Kind::Flag, Load::UnlessNull},
    {"RutaCroquis", Kind::Text, Load::UnlessNull},
    {"RutaEmplaza", Kind::Text, Load::UnlessNull},
    {"Carnet", Kind::Text, Load::SaveOnly},
    {"Rite", Kind::Text, Load::SaveOnly},
};
// clang-format on

Load loadOf(const db::records::ColumnDef& c)
{
    // Asked first, because a guard says nothing about a column that is not loaded: Carnet gives
    // SaveOnly whatever guarded() answers.
    if (!c.loads())
        return Load::SaveOnly;
    // For example, Via is guarded and gives UnlessNull, while Fecha is not and gives Always.
    return c.guarded() ? Load::UnlessNull : Load::Always;
}

// Compares in both directions. The first loop gathers the description's columns by name and
// catches repeats, the size check catches columns the expected table lacks, and the second loop
// catches those the description lacks, along with a wrong kind or load.
TEST(EarlierFormatRite, HoldsEachColumnOnceWithItsKindAndItsLoad)
{
    // Holds pointers to the definitions, not copies, so the description's columns must stay in
    // place until the last loop has finished.
    QHash<QString, const db::records::ColumnDef*> columns;
    for (const db::records::ColumnDef& c : tablaRite().columns()) {
        // Asked before the insert, because inserting a name already present would replace the
        // earlier entry and hide the repeat.
        EXPECT_FALSE(columns.contains(c.name)) << "twice: " << c.name.toStdString();
        // Holds for the SaveOnly columns as well: no column of this table may be left out of a
        // save.
        EXPECT_TRUE(c.saves()) << c.name.toStdString();
        columns.insert(c.name, &c);
    }
    // Without this, an additional column would go unnoticed, since the loop below looks up only
    // the names it expects. With every expected name present and one more in the description, the
    // size is one too high. The cast gives both sides the signed type that size() returns.
    EXPECT_EQ(columns.size(), qsizetype(std::size(kRite)));
    for (const RiteColumn& expected : kRite) {
        // Gives a null pointer for a name that is not in the hash, which is how a missing column
        // is recognised.
        const db::records::ColumnDef* c = columns.value(QString::fromUtf8(expected.name));
        if (!c) {
            ADD_FAILURE() << "missing: " << expected.name;
            // Goes on to the next name, so one run lists all the missing columns and the null
            // pointer is not followed below.
            continue;
        }
        // Kind and load are checked separately and without stopping, so a column wrong in both
        // shows both, each with its name.
        EXPECT_EQ(c->kind, expected.kind) << expected.name;
        EXPECT_EQ(loadOf(*c), expected.load) << expected.name;
    }
}

} // namespace
} // namespace vorlu::test
