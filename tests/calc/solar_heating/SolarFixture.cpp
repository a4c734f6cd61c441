/*
 * Gives a solar test its own copy of the upgraded database and the SQL to seed it. SetUp copies
 * the file into the temporary folder first and only then builds the TempDatabase on that folder;
 * sembra works through that object, so it has to come after SetUp.
 */
#include "tests/calc/solar_heating/SolarFixture.h"

#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

void SolarFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(copyUpgradedDatabase(m_dir.filePath(QStringLiteral("vorlu.mdb"))));
    m_db = std::make_unique<TempDatabase>(m_dir.path());
}

void SolarFixture::sembra(const QStringList& statements)
{
    ASSERT_TRUE(m_db->run(statements));
}

void SolarFixture::sembraProva()
{
    // The annual columns are the means of the months: TM (9 × 10 + 3 × 25) / 12 = 13.75, AF (9 × 8
    // + 3 × 20) / 12 = 11, radiation (9 × 10.8 + 3 × 28.8) / 12 = 15.3.
    sembra({
        "INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (900, 'Prova')",
        "INSERT INTO Temperaturas (IdUbicacion, TM_Enero, TM_Febrero, TM_Marzo, TM_Abril, TM_Mayo, TM_Junio, "
        "TM_Julio, TM_Agosto, TM_Septiembre, TM_Octubre, TM_Noviembre, TM_Diciembre, TM_Anual, "
        "AF_Enero, AF_Febrero, AF_Marzo, AF_Abril, AF_Mayo, AF_Junio, AF_Julio, AF_Agosto, AF_Septiembre, "
        "AF_Octubre, AF_Noviembre, AF_Diciembre, AF_Anual) VALUES (900, 10, 10, 10, 10, 10, 10, 25, 25, 25, "
        "10, 10, 10, 13.75, 8, 8, 8, 8, 8, 8, 20, 20, 20, 8, 8, 8, 11)",
        "INSERT INTO RadiacionSolar (IdUbicacion, Orientacion, Inclinacion, Enero, Febrero, Marzo, Abril, Mayo, "
        "Junio, Julio, Agosto, Septiembre, Octubre, Noviembre, Diciembre, Anual) VALUES (900, 0, 45, 10.8, "
        "10.8, 10.8, 10.8, 10.8, 10.8, 28.8, 28.8, 28.8, 10.8, 10.8, 10.8, 15.3)",
    });
}

} // namespace vorlu::test
