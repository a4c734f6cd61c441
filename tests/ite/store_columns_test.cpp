// The earlier format's Rite as its description lists it: every column once,
// its kind, and which columns a load copies always, only unless Null, or never.
#include "ite/legacy/TablasRite.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace vorlu::test {
namespace {

using db::records::Kind;

// IdCliente is copied unless Null as well: rows the upgrade could not link to a
// client open silently.
const QStringList kUnlessNull = {
    "IdCliente",
    "Via",
    "IdPob",
    "Num",
    "Piso",
    "Puerta",
    "CPostal",
    "Provincia",
    "PoblacionEmpresa",
    "CPostalEmpresa",
    "IdPobEmpresa",
    "Proves8",
    "Proves9",
    "Proves10",
    "Campo2",
    "ObjRefrigeracion",
    "TxtUtilsAltres",
    "CanviUs",
    "Rehabilitacio",
    "TxtTipusAltres",
    "TipusPlanol",
    "TipusRefCanvi",
    "TipusRefIncorpora",
    "TipusRefAltres",
    "TxtRefAltres",
    "ComplimentItRite",
    "SolAlternativa",
    "Procediment",
    "TxtCentralsAltres",
    "TxtFontsAltres",
    "NifEmpresa2",
    "CarnetITE",
    "CarnetIMCA",
    "CarnetIMCL",
    "RutaCroquis",
    "RutaEmplaza",
};

const QStringList kAlways = {
    "Fecha",
    "Cliente",
    "Dni",
    "Direccion",
    "Poblacion",
    "Email",
    "Telefono",
    "Fax",
    "Subclase1",
    "Subclase2",
    "Sub11",
    "Sub12",
    "ObjCalefaccion",
    "ObjAcs",
    "ObjClimatizacion",
    "UtilHabitatge",
    "UtilAltres",
    "Nova",
    "TipusIndividual",
    "TipusCentralizada",
    "TipusAltres",
    "TipusSpi",
    "NombreIndividuals",
    "EdificiInclos",
    "EdificiExclos",
    "Eco",
    "NombreCentrals",
    "Identificacio",
    "Caldera",
    "UniAutoCompactada",
    "BombaCalor",
    "CalderaMixta",
    "UniAutoPartida",
    "Altres",
    "NumIdentificacio",
    "Carrega",
    "Calor",
    "Fred",
    "FontElec",
    "FontGas",
    "FontCombustible",
    "FontAltres",
    "NomEmpresa",
    "DniEmpresa",
    "DireccionEmpresa",
    "NumRegistre",
    "Especialitat",
    "NomEmpresa2",
    "DireccionEmpresa2",
    "Proves1",
    "Proves2",
    "Proves3",
    "Proves4",
    "Proves5",
    "Proves6",
    "Proves7",
    "ObservacionsProves",
    "ObservacionsRite",
    "Campo1",
};

const QStringList kSaveOnly = {"Carnet", "Rite"};

const QStringList kFlags = {
    "Subclase1",
    "Subclase2",
    "Sub11",
    "Sub12",
    "ObjCalefaccion",
    "ObjAcs",
    "ObjClimatizacion",
    "UtilHabitatge",
    "UtilAltres",
    "Nova",
    "TipusIndividual",
    "TipusCentralizada",
    "TipusAltres",
    "TipusSpi",
    "EdificiInclos",
    "EdificiExclos",
    "Eco",
    "Caldera",
    "UniAutoCompactada",
    "BombaCalor",
    "CalderaMixta",
    "UniAutoPartida",
    "Altres",
    "FontElec",
    "FontGas",
    "FontCombustible",
    "FontAltres",
    "ObjRefrigeracion",
    "CanviUs",
    "Rehabilitacio",
    "TipusPlanol",
    "TipusRefCanvi",
    "TipusRefIncorpora",
    "TipusRefAltres",
    "ComplimentItRite",
    "SolAlternativa",
    "CarnetITE",
    "CarnetIMCA",
    "CarnetIMCL",
};

const QStringList kDoubles = {"NombreIndividuals", "NombreCentrals", "Carrega", "Calor", "Fred"};

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

TEST(EarlierFormatRite, HoldsEachColumnOnceWithItsKindAndItsLoad)
{
    QStringList names, always, unlessNull, saveOnly, flags, doubles, integers;
    for (const db::records::ColumnDef& c : tablaRite().columns()) {
        names << c.name;
        if (!c.loads())
            saveOnly << c.name;
        else if (c.guarded())
            unlessNull << c.name;
        else
            always << c.name;
        EXPECT_TRUE(c.saves()) << c.name.toStdString();
        if (c.kind == Kind::Flag)
            flags << c.name;
        else if (c.kind == Kind::Double)
            doubles << c.name;
        else if (c.kind == Kind::Integer)
            integers << c.name;
        else
            EXPECT_EQ(c.kind, Kind::Text) << c.name.toStdString();
    }
    EXPECT_EQ(names.size(), 97);
    EXPECT_EQ(sorted(names), sorted(kAlways + kUnlessNull + kSaveOnly));
    EXPECT_EQ(sorted(always), sorted(kAlways));
    EXPECT_EQ(sorted(unlessNull), sorted(kUnlessNull));
    EXPECT_EQ(sorted(saveOnly), sorted(kSaveOnly));
    EXPECT_EQ(sorted(flags), sorted(kFlags));
    EXPECT_EQ(sorted(doubles), sorted(kDoubles));
    EXPECT_EQ(integers, QStringList{"IdCliente"});
}

} // namespace
} // namespace vorlu::test
