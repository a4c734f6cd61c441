#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/ProyectoITE.h"
#include "masterdata/Registros.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/ite/wizard/WizardFixture.h"

namespace vorlu::test {
namespace {

// A calculation with a real table set, whose save writes one marker row under
// the kind it is given, and whose load finds that row.
struct TestCalculDesat
{
    qint16 flag = 0;
    bool fail = false;
    int saves = 0;

    CalculITE calcul()
    {
        CalculITE c;
        c.presente = &flag;
        c.taules = {QStringLiteral("Generadores"), QStringLiteral("Generadores2"),
                    QStringLiteral("Generadores3")};
        c.iniciar = [this] { flag = 0; };
        c.carregar = [this](db::Connection& cn, qint16 id, qint16 tipo) {
            db::Recordset rs = cn.openRecordset(
                QStringLiteral("SELECT * FROM Generadores WHERE IdProyecto = ? AND TipoP = ?"), {id, tipo});
            if (rs.isOpen() && rs.RecordCount() == 1)
                flag = -1;
        };
        c.grabar = [this](db::Connection& cn, qint16 id, qint16 tipo) {
            ++saves;
            if (fail) {
                raiseError(3022, QStringLiteral("clau duplicada"));
                return false;
            }
            return cn.execute(QStringLiteral("INSERT INTO Generadores (IdProyecto, TipoP, CargaEfecTotal) "
                                             "VALUES (?, ?, 99)"),
                              {id, tipo});
        };
        return c;
    }
};

class IteSave : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        gTitular.Cliente = QStringLiteral("Anna Puig");
        // Project 5's thermal loads stored under kind 2, another project's and an
        // earlier-format project 5's beside them.
        exec(QStringLiteral("INSERT INTO Generadores (IdProyecto, TipoP, CargaEfecTotal) VALUES (5, 2, 1)"));
        exec(QStringLiteral("INSERT INTO Generadores2 (IdProyecto, TipoP) VALUES (5, 2)"));
        exec(QStringLiteral("INSERT INTO Generadores (IdProyecto, TipoP, CargaEfecTotal) VALUES (6, 2, 1)"));
        exec(QStringLiteral("INSERT INTO Generadores (IdProyecto, TipoP, CargaEfecTotal) VALUES (5, 1, 1)"));
    }
    int generadores(int id, int tipo, const QString& table = QStringLiteral("Generadores"))
    {
        return count(table, QStringLiteral("IdProyecto = %1 AND TipoP = %2").arg(id).arg(tipo));
    }
    TestCalculDesat calc;
};

// Page 2 turned a solar certificate into one without: its calculation is saved
// under -2 and its kind-2 rows go in the same transaction; nothing else moves.
TEST_F(IteSave, KindChangeMovesTheCalculation)
{
    calc.flag = -1;
    EXPECT_TRUE(GrabarProyectoITE(gConexion, 5, tipus::ITESenseSolar, {calc.calcul()}));
    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 5")), 1);
    EXPECT_EQ(count(QStringLiteral("RiteES3"), QStringLiteral("IdProyecto = 5")), 1);
    EXPECT_EQ(generadores(5, -2), 1);
    EXPECT_EQ(generadores(5, 2), 0);
    EXPECT_EQ(generadores(5, 2, QStringLiteral("Generadores2")), 0);
    EXPECT_EQ(generadores(5, 1), 1);
    EXPECT_EQ(generadores(6, 2), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(IteSave, CalculationTheProjectDoesNotCarryIsLeftAlone)
{
    EXPECT_TRUE(GrabarProyectoITE(gConexion, 5, tipus::ITESenseSolar, {calc.calcul()}));
    EXPECT_EQ(calc.saves, 0);
    EXPECT_EQ(generadores(5, 2), 1);
    EXPECT_EQ(generadores(5, -2), 0);
}

// A failure anywhere leaves the database as it was and shows one box.
TEST_F(IteSave, FailedCalculationWritesNothing)
{
    calc.flag = -1;
    calc.fail = true;
    EXPECT_FALSE(GrabarProyectoITE(gConexion, 5, tipus::ITESenseSolar, {calc.calcul()}));
    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 5")), 0);
    EXPECT_EQ(count(QStringLiteral("RiteES2"), QStringLiteral("IdProyecto = 5")), 0);
    EXPECT_EQ(generadores(5, 2), 1);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - GrabarProyectoRite"));
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("3022")));
}

TEST_F(IteSave, FailedCertificateTableWritesNothing)
{
    calc.flag = -1;
    exec(QStringLiteral("DROP TABLE RiteES3"));
    EXPECT_FALSE(GrabarProyectoITE(gConexion, 5, tipus::ITE, {calc.calcul()}));
    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 5")), 0);
    EXPECT_EQ(calc.saves, 0);
    EXPECT_EQ(dialogs.messages().size(), 1);
}

// An earlier-format certificate goes back into Rite and Rite2, its calculations
// under kind 1; the current format's rows of the same number are another project's.
TEST_F(IteSave, EarlierFormatKeepsItsTables)
{
    calc.flag = -1;
    exec(QStringLiteral("DELETE FROM Generadores WHERE TipoP = 1"));
    EXPECT_TRUE(GrabarProyectoITE(gConexion, 5, tipus::ITEAntic, {calc.calcul()}));
    EXPECT_EQ(count(QStringLiteral("Rite"), QStringLiteral("IdProyecto = 5")), 1);
    EXPECT_EQ(count(QStringLiteral("Rite2"), QStringLiteral("IdProyecto = 5")), 1);
    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("IdProyecto = 5")), 0);
    EXPECT_EQ(generadores(5, 1), 1);
    EXPECT_EQ(generadores(5, 2), 1);
}

TEST_F(IteSave, NoProjectIsSavedUnderNumberZero)
{
    calc.flag = -1;
    EXPECT_FALSE(GrabarProyectoITE(gConexion, 0, tipus::ITE, {calc.calcul()}));
    EXPECT_EQ(count(QStringLiteral("RiteES"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(calc.saves, 0);
    EXPECT_EQ(dialogs.messages().size(), 1);
}

// The next number is the largest of the kind's table + 1; gaps are not reused.
TEST_F(IteSave, NextNumberOfTheKindsTable)
{
    EXPECT_EQ(SiguienteNumeroITE(gConexion, tipus::ITE), 1);
    for (int n : {1, 2, 7})
        exec(QStringLiteral("INSERT INTO RiteES (IdProyecto) VALUES (?)"), {n});
    exec(QStringLiteral("INSERT INTO Rite (IdProyecto) VALUES (3)"));
    EXPECT_EQ(SiguienteNumeroITE(gConexion, tipus::ITE), 8);
    EXPECT_EQ(SiguienteNumeroITE(gConexion, tipus::ITEAntic), 4);
}

// A new certificate starts from the resets; a stored one loads with the
// calculations of its kind only.
TEST_F(IteSave, CreateResetsAndLoadReadsTheKindsCalculation)
{
    gITE.Pagina4 = -1;
    gITE.Sub11 = -1;
    gProyecto.RutaCroquis = QStringLiteral("x.jpg");
    calc.flag = -1;
    const QList<CalculITE> calculs = {calc.calcul()};
    IniciarProyectoITE(calculs);
    EXPECT_EQ(gITE.Pagina4, 0);
    EXPECT_EQ(gITE.Sub11, 0);
    EXPECT_TRUE(gProyecto.RutaCroquis.isEmpty());
    EXPECT_TRUE(gITE.CliePersonaFisica);
    EXPECT_EQ(calc.flag, 0);

    gTitular.Cliente = QStringLiteral("Anna Puig");
    gProyecto.Fecha = QStringLiteral("05/03/2024");
    ASSERT_TRUE(GrabarProyectoITE(gConexion, 5, tipus::ITE, calculs));
    gProyecto = {};
    EXPECT_EQ(CargarProyectoITE(gConexion, 5, tipus::ITE, calculs), QStringLiteral("05/03/2024"));
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Anna Puig"));
    EXPECT_EQ(gITE.Pagina1, -1);
    EXPECT_EQ(calc.flag, -1);
    calc.flag = 0;
    CargarProyectoITE(gConexion, 5, tipus::ITESenseSolar, calculs);
    EXPECT_EQ(calc.flag, 0);
}

} // namespace
} // namespace vorlu::test
