// The thermal-load store: every column of the three tables saved and read back,
// the key of number and kind, unguarded Nulls, the reset before a load, the
// flag and a refused number.
#include "calc/thermal_store/Generadores.h"
#include "calc/thermal_store/TablasGeneradores.h"
#include "core/mVariables.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/calc/thermal_store/CalculsProva.h"
#include "tests/support/CertificateFixture.h"

namespace vorlu::test {
namespace {

// The two titles tell a failed load from a failed save when a message box is checked.
const QString kCargar = QStringLiteral("Funciones - CargarProyectoRite");
const QString kGrabar = QStringLiteral("Funciones - GrabarProyectoRite");
// The tests number the tables 1 to 3, so table t is found at t - 1.
const QString kTaules[] = {QStringLiteral("Generadores"), QStringLiteral("Generadores2"),
                           QStringLiteral("Generadores3")};

class GeneradoresStore : public CertificateTest
{
protected:
    // The record and its flag are globals and outlive a test, so each test has to start by
    // clearing them.
    void SetUp() override
    {
        CertificateTest::SetUp();
        gGeneradores = {};
        gCalculGeneradores = 0;
    }

    // Stops at the first saver that fails, leaving the later tables untouched.
    bool grabarTot(qint16 id, qint16 tipo)
    {
        return GrabarGeneradores(gConexion, id, tipo) && GrabarGeneradores2(gConexion, id, tipo) &&
               GrabarGeneradores3(gConexion, id, tipo);
    }

    // The names of a table's columns, in the base schema's order, keys left out.
    QStringList columnesTaula(const QString& taula)
    {
        ErrorScope scope;
        // The field names come with the query itself, so the table may be empty.
        db::Recordset rs = gConexion.openRecordset(QStringLiteral("SELECT * FROM %1").arg(taula));
        QStringList noms;
        for (int i = 0; i < rs.fieldCount(); ++i)
            if (rs.fieldName(i) != QLatin1String("IdProyecto") && rs.fieldName(i) != QLatin1String("TipoP"))
                noms << rs.fieldName(i);
        return noms;
    }

    // IdProyecto and TipoP together name one row: the same project number can hold a calculation
    // for each kind.
    QString clau(qint16 id, qint16 tipo)
    {
        return QStringLiteral("IdProyecto = %1 AND TipoP = %2").arg(id).arg(tipo);
    }
};

// Keeps only the values, so that two lists can be compared with EXPECT_EQ through QVariant's own
// equality.
QVariantList valors(const QList<ColumnaEsperada>& columnes)
{
    QVariantList v;
    for (const ColumnaEsperada& c : columnes)
        v << c.valor;
    return v;
}

// Takes the same 1, 2 and 3 as columnesEsperades(), with anything else again meaning the third
// table.
const TaulaGeneradores& descriptor(int taula)
{
    return taula == 1 ? tablaGeneradores() : taula == 2 ? tablaGeneradores2() : tablaGeneradores3();
}

// Three lists have to agree in names and order: the store's descriptors, the database's own
// columns and the hand-written columnesEsperades(). A column added to only one of them fails here.
TEST_F(GeneradoresStore, DescriptorsFollowTheBaseSchemaColumnByColumn)
{
    // Data columns without the two keys: 16 + 7 x 5 + 3 = 54, then 7 x 4 + 7 x 3 + 5 + 5 x 4 = 74,
    // then 4 x 3 + 9 + 4 x 3 + 5 = 38.
    const int mides[] = {54, 74, 38};
    for (int t = 1; t <= 3; ++t) {
        QStringList descrites;
        for (const auto& c : descriptor(t).columns())
            descrites << c.name;
        const QStringList esquema = columnesTaula(kTaules[t - 1]);
        EXPECT_EQ(esquema.size(), mides[t - 1]) << t;
        EXPECT_EQ(descrites, esquema) << t;
        QStringList esperades;
        for (const ColumnaEsperada& c : columnesEsperades(t, {}))
            esperades << c.nom;
        EXPECT_EQ(esperades, esquema) << t;
        EXPECT_EQ(descriptor(t).keys(), (QStringList{QStringLiteral("IdProyecto"), QStringLiteral("TipoP")}));
    }
}

// Save, reset, load, compare; and every column read back by name.
TEST_F(GeneradoresStore, EveryColumnRoundTrips)
{
    const CalculoGeneradores calcul = calculDistint(3);
    gGeneradores = calcul;
    ASSERT_TRUE(grabarTot(7, 2));
    for (int t = 1; t <= 3; ++t)
        for (const ColumnaEsperada& c : columnesEsperades(t, calcul)) {
            // Reading by column name catches what a round trip alone can't: two columns swapped in
            // both saving and loading would still give back an equal record.
            const QVariant v = stored(kTaules[t - 1], c.nom, clau(7, 2));
            // Numbers are compared as doubles whatever numeric type the database returns, and
            // exactly, since the test values are whole or end in .125.
            if (c.valor.typeId() == QMetaType::QString)
                EXPECT_EQ(v.toString(), c.valor.toString()) << c.nom.toStdString();
            else
                EXPECT_EQ(v.toDouble(), c.valor.toDouble()) << c.nom.toStdString();
        }
    EXPECT_EQ(stored(kTaules[0], QStringLiteral("IdProyecto"), clau(7, 2)).toInt(), 7);

    // Clears the record, so that the load has to supply the values compared below.
    IniciarCalculoGeneradores();
    EXPECT_EQ(gGeneradores, CalculoGeneradores{});
    CargarCalculoGeneradores(gConexion, 7, 2);
    EXPECT_EQ(gCalculGeneradores, -1);
    EXPECT_EQ(gGeneradores, calcul);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Seeds 1 and 3 go to the same key and seed 2 to another kind. The count of 1 shows that the
// second save replaced the row, and loading both kinds shows that neither save touched the other's
// values.
TEST_F(GeneradoresStore, SavingTwiceKeepsOneRowAndKindsStayApart)
{
    gGeneradores = calculDistint(1);
    ASSERT_TRUE(grabarTot(4, 2));
    const CalculoGeneradores sense = calculDistint(2);
    gGeneradores = sense;
    ASSERT_TRUE(grabarTot(4, -2));
    const CalculoGeneradores amb = calculDistint(3);
    gGeneradores = amb;
    ASSERT_TRUE(grabarTot(4, 2));
    for (const QString& t : kTaules) {
        EXPECT_EQ(count(t, clau(4, 2)), 1) << t.toStdString();
        EXPECT_EQ(count(t, clau(4, -2)), 1) << t.toStdString();
    }

    CargarCalculoGeneradores(gConexion, 4, -2);
    EXPECT_EQ(gGeneradores, sense);
    CargarCalculoGeneradores(gConexion, 4, 2);
    EXPECT_EQ(gGeneradores, amb);
}

// Only the first table's row makes the calculation present; no row leaves the
// flag as it was.
TEST_F(GeneradoresStore, OnlyTheFirstTableSetsTheFlag)
{
    gGeneradores = calculDistint(1);
    // Only the third row exists: its members are loaded, yet the flag stays 0.
    ASSERT_TRUE(GrabarGeneradores3(gConexion, 2, 2));
    gGeneradores = {};
    CargarCalculoGeneradores(gConexion, 2, 2);
    EXPECT_EQ(gCalculGeneradores, 0);
    EXPECT_EQ(gGeneradores.CIActividad, calculDistint(1).CIActividad);

    // The opposite start, to show that a load without rows doesn't clear the flag either.
    gCalculGeneradores = -1;
    CargarCalculoGeneradores(gConexion, 9, 2);
    EXPECT_EQ(gCalculGeneradores, -1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A loaded full calculation, then a project stored without its second and third
// rows: those groups are the reset state, not the first project's.
TEST_F(GeneradoresStore, LoadResetsTheGroupsOfMissingRows)
{
    gGeneradores = calculDistint(1);
    ASSERT_TRUE(grabarTot(1, 2));
    const CalculoGeneradores segon = calculDistint(2);
    gGeneradores = segon;
    ASSERT_TRUE(GrabarGeneradores(gConexion, 2, 2));

    CargarCalculoGeneradores(gConexion, 1, 2);
    ASSERT_EQ(gGeneradores, calculDistint(1));
    // The first load set the flag, so it is cleared by hand; the -1 below must come from loading
    // project 2.
    gCalculGeneradores = 0;
    CargarCalculoGeneradores(gConexion, 2, 2);
    EXPECT_EQ(gCalculGeneradores, -1);
    // The groups are compared apart: the first must hold project 2's values, the other two those
    // of an empty record.
    EXPECT_EQ(valors(columnesEsperades(1, gGeneradores)), valors(columnesEsperades(1, segon)));
    EXPECT_EQ(valors(columnesEsperades(2, gGeneradores)), valors(columnesEsperades(2, {})));
    EXPECT_EQ(valors(columnesEsperades(3, gGeneradores)), valors(columnesEsperades(3, {})));

    // Saved again, the missing rows are added with the reset values.
    ASSERT_TRUE(grabarTot(2, 2));
    EXPECT_EQ(count(kTaules[1], clau(2, 2)), 1);
    EXPECT_EQ(stored(kTaules[1], QStringLiteral("TTVidrio"), clau(2, 2)).toString(), QString());
    EXPECT_EQ(stored(kTaules[2], QStringLiteral("CICantidad1"), clau(2, 2)).toInt(), 0);
}

// One Null column per table: that member keeps what it held, every other
// column is read, one box.
TEST_F(GeneradoresStore, NullColumnKeepsItsMemberWithOneBox)
{
    struct Cas
    {
        int taula;
        const char* columna;
    };
    // Numbered columns start at 1 and members at 0: RSTVidrio3 is RSTVidrio[2] and CICantidad3 is
    // CICantidad[2], while TTForjado is TT[3].
    const Cas casos[] = {{1, "RSTVidrio3"}, {2, "TTForjado"}, {3, "CICantidad3"}};
    const CalculoGeneradores desat = calculDistint(1);
    gGeneradores = desat;
    ASSERT_TRUE(grabarTot(3, -2));
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.columna);
        exec(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE IdProyecto = 3 AND TipoP = -2")
                 .arg(kTaules[cas.taula - 1], QString::fromUtf8(cas.columna)));
        // Seed 5 is what the record holds before the load. None of it may survive, not even in the
        // member of the Null, because the load's reset empties that first.
        gGeneradores = calculDistint(5);
        dialogs.clear();
        CargarCalculoGeneradores(gConexion, 3, -2);
        CalculoGeneradores esperat = desat;
        if (cas.taula == 1)
            esperat.RSTVidrio[2] = QString(); // the load's reset
        else if (cas.taula == 2)
            esperat.TT[3] = QString(); // the load's reset, kept through the Null
        else
            esperat.CICantidad[2] = 0;
        EXPECT_EQ(gGeneradores, esperat);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().title, kCargar);
        EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("S´ha produït el següent error:\r\n")));
        // Puts the saved value back, so that the next round has a single Null and a single box.
        exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IdProyecto = 3 AND TipoP = -2")
                 .arg(kTaules[cas.taula - 1], QString::fromUtf8(cas.columna)),
             {cas.taula == 3 ? QVariant(desat.CICantidad[2])
                             : QVariant(cas.taula == 1 ? desat.RSTVidrio[2] : desat.TT[3])});
    }
}

// The second and third loaders read over what the record holds: a Null there
// keeps the member's earlier value.
TEST_F(GeneradoresStore, LaterLoadersKeepTheMemberOfANull)
{
    gGeneradores = calculDistint(1);
    ASSERT_TRUE(GrabarGeneradores2(gConexion, 6, 2));
    exec(QStringLiteral("UPDATE Generadores2 SET TTForjado = NULL"));
    // Set after the save, so this text was never in the table and can only have stayed in memory.
    gGeneradores.TT[3] = QStringLiteral("abans");
    // Called directly, without the reset that CargarCalculoGeneradores() makes first.
    CargarGeneradores2(gConexion, 6, 2);
    EXPECT_EQ(gGeneradores.TT[3], QStringLiteral("abans"));
    // TTSuelo comes after TTForjado in the table, so this shows that reading goes on past the
    // Null.
    EXPECT_EQ(gGeneradores.TT[4], calculDistint(1).TT[4]);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, kCargar);
}

// Two ways for a save to fail, a project number of 0 and a missing table. Both return false and
// show one box with the saver's title, so a caller has to look at the result.
TEST_F(GeneradoresStore, NumberZeroIsRefusedWithTheSaversBox)
{
    gGeneradores = calculDistint(1);
    EXPECT_FALSE(GrabarGeneradores(gConexion, 0, 2));
    EXPECT_EQ(count(kTaules[0], QStringLiteral("1 = 1")), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, kGrabar);

    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("DROP TABLE Generadores3")));
    dialogs.clear();
    EXPECT_FALSE(GrabarGeneradores3(gConexion, 1, 2));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, kGrabar);
}

// The reset gives empty rows when saved: empty texts, zeros, false flags.
TEST_F(GeneradoresStore, ResetSavesEmptyRows)
{
    // Record and flag are filled first, so that the reset has something to clear.
    gGeneradores = calculDistint(1);
    gCalculGeneradores = -1;
    IniciarCalculoGeneradores();
    EXPECT_EQ(gCalculGeneradores, 0);
    ASSERT_TRUE(grabarTot(8, 1));
    // The columns checked cover a text, a flag and a number, and include the last of a series,
    // RSTVidrio7 and CLActividad4, which a reset stopping one short would leave filled.
    EXPECT_EQ(stored(kTaules[0], QStringLiteral("RSTVidrio7"), clau(8, 1)), QVariant(QString()));
    EXPECT_EQ(stored(kTaules[0], QStringLiteral("Verano"), clau(8, 1)).toInt(), 0);
    EXPECT_EQ(stored(kTaules[1], QStringLiteral("TUSuelo"), clau(8, 1)).toDouble(), 0.0);
    EXPECT_EQ(stored(kTaules[2], QStringLiteral("CLActividad4"), clau(8, 1)), QVariant(QString()));
}

} // namespace
} // namespace vorlu::test
