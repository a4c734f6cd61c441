/*
 * Prepares the maintenance tests: it empties the records a test starts from and fills a whole
 * certificate with recognisable values. The fill writes straight into the global records, so a
 * test can save them, load them and compare. One counter runs through all the assignments, which
 * makes each value depend on its place in the sequence.
 */
#include "tests/certificates/maintenance/ManteFixture.h"

#include "certificates/maintenance/Registros.h"
#include "ite/store/Registros.h"

namespace vorlu::test {

void ManteTest::SetUp()
{
    gMante = {};
    gEquipos = {};
    CertificateTest::SetUp();
}

// Overwrites the records in place and saves nothing. Adding or moving a member shifts the number
// of every later text and can flip later flags, so tests should compare with a copy, not with
// literal values.
void omplirCertificat(int seed)
{
    // With seed 1 the first text is data-1001, and with seed 2 data-2001. The ranges stay apart
    // while one fill takes fewer than a thousand numbers.
    int n = seed * 1000;
    auto text = [&n](const char* stem) {
        return QStringLiteral("%1-%2").arg(QString::fromUtf8(stem)).arg(++n);
    };
    // With seed 1, ObjClimatizacion draws 1004, and 1005 is odd, so it is -1; ObjCalefaccion draws
    // 1005 and is 0. Seed 2 gives the opposite.
    auto flag = [&n, seed]() -> qint16 { return ((++n + seed) % 2) ? -1 : 0; };

    gProyecto.Fecha = text("data");
    gProyecto.RutaCroquis = text("croquis");
    gProyecto.RutaEmplaza = text("emplaza");
    gProyecto.ObjClimatizacion = flag();
    gProyecto.ObjCalefaccion = flag();
    gProyecto.ObjRefrigeracion = flag();
    gProyecto.ObjAcs = flag();
    gProyecto.NomEmpresa = text("empresa");
    gProyecto.DniEmpresa = text("nif");
    gProyecto.DireccionEmpresa = text("adreca");
    gProyecto.PoblacionEmpresa = text("poble");
    gProyecto.CPostalEmpresa = text("cp");
    gProyecto.IdPobEmpresa = text("idpob");
    gProyecto.TelfEmpresa = text("tel");
    gProyecto.FaxEmpresa = text("fax");
    gProyecto.EmailEmpresa = text("mail");
    gProyecto.NumRegistre = text("reg");
    gProyecto.Especialitat = text("esp");
    gProyecto.CarnetITE = flag();
    gProyecto.CarnetIMCA = flag();
    gProyecto.CarnetIMCL = flag();
    gProyecto.EsInstalador = flag();
    gProyecto.ObservacionsRite = text("obs");

    // Numeric, so it takes nothing from the counter: seed 1 gives 4. The sum must fit in a qint16.
    gTitular.IdCliente = qint16(seed + 3);
    gTitular.Cliente = text("client");
    gTitular.Dni = text("dni");
    gTitular.Via = text("via");
    gTitular.Direccion = text("dir");
    gTitular.Num = text("num");
    gTitular.Piso = text("pis");
    gTitular.Puerta = text("porta");
    gTitular.Poblacion = text("pob");
    gTitular.CPostal = text("cpt");
    gTitular.Provincia = text("prov");
    gTitular.Telefono = text("telt");
    gTitular.Fax = text("faxt");
    gTitular.Email = text("mailt");
    gTitular.IdPob = text("idpobt");

    gEquipos.Calor = text("calor");
    gEquipos.Fred = text("fred");
    gEquipos.Solar = text("solar");
    gEquipos.AnyInstalacio = QString::number(2000 + seed);
    gEquipos.SupCaptacio = text("sup");
    gEquipos.NumCaptadors = text("ncap");
    // Each row takes seven numbers, so with seed 1 Unitats[0] is u-1043 and Unitats[1] is u-1050.
    for (int i = 0; i < 7; ++i) {
        gEquipos.Unitats[i] = text("u");
        gEquipos.Tipus[i] = text("t");
        gEquipos.MarcaModel[i] = text("mm");
        gEquipos.PotCalor[i] = text("pc");
        gEquipos.PotFred[i] = text("pf");
        gEquipos.FontEnergia[i] = text("fe");
        gEquipos.Refrigerant[i] = text("r");
    }

    for (QString& p : gMante.ProvesPreve)
        p = text("pp");
    for (QString& p : gMante.ProvesGestio)
        p = text("pg");
    gMante.EsTecnic = flag();
    gMante.EsEmpreInstal = flag();
    gMante.EsEmpreTitul = flag();
    gMante.NumRegRite = text("rite");
    for (qint16& c : gMante.Certifica)
        c = flag();
}

} // namespace vorlu::test
