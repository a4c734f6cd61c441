/*
 * Builds one maintenance certificate in the shared global records and saves it through the store.
 * omplirProyectoMante writes the globals and guardarMante passes on only a connection and a
 * number, so the filling has to come first. The two result functions make the text of each test
 * result; the filling calls them for every element, so a test that calls them with the same index
 * gets the text that was put in the record.
 */
#include "tests/reports/ProyectoMante.h"

#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/Registros.h"
#include "masterdata/Registros.h"

namespace vorlu::test {

// Numbers the result from 1 in two digits padded with a zero: element 0 gives "Correcte R01" and
// element 49 "Correcte R50". Each element's text differs, so a result stored or printed in
// another's place shows up.
QString resultatPreventiu(int element)
{
    return QStringLiteral("Correcte R%1").arg(element + 1, 2, 10, QLatin1Char('0'));
}

// Five elements have sentences of their own and the rest a numbered text: element 0 gives "Mesura
// G01", but element 6 the combustion lines and not "Mesura G07". Elements 6, 18 and 21 hold a line
// break inside the value.
QString resultatGestio(int element)
{
    switch (element) {
    case 6:
        return QStringLiteral("Rendiment de combustió 92,4 %\nDins dels valors del fabricant");
    case 18:
        return QStringLiteral("EER mesurat 3,1\nCal revisar el condensador de la planta");
    case 21:
        return QStringLiteral("Substituir la bomba del primari per una de velocitat variable.\n"
                              "Aïllar les canonades de la sala de calderes.");
    case 22:
        return QStringLiteral("Ajustar els horaris de funcionament a l'ocupació real de l'edifici.");
    case 23:
        return QStringLiteral(
            "Consum de gas un 8 % inferior al de l'any anterior; cal seguir registrant-lo.");
    default:
        return QStringLiteral("Mesura G%1").arg(element + 1, 2, 10, QLatin1Char('0'));
    }
}

void omplirProyectoMante(qint16 idCliente)
{
    // Clearing these four records keeps an earlier filling out of the members not set below, such
    // as equipment rows 4 to 6. gEmpresa and gTecnico are not cleared; only the members assigned
    // at the end change.
    gTitular = {};
    gProyecto = {};
    gMante = {};
    gEquipos = {};
    DatosTitular& t = gTitular;
    t.IdCliente = idCliente;
    t.Cliente = QStringLiteral("Comunitat de Propietaris Rambla Nova 40");
    t.Dni = QStringLiteral("H43123456");
    t.Via = QStringLiteral("RBLA");
    t.Direccion = QStringLiteral("Nova");
    t.Num = QStringLiteral("40");
    t.Piso = QStringLiteral("Baixos");
    t.Puerta = QStringLiteral("1a");
    t.Poblacion = QStringLiteral("Tarragona");
    t.CPostal = QStringLiteral("43004");
    t.Provincia = QStringLiteral("Tarragona");
    t.Telefono = QStringLiteral("977231234");
    t.Fax = QStringLiteral("977231235");
    t.Email = QStringLiteral("administracio@ramblanova40.cat");
    t.IdPob = QStringLiteral("431481");

    DatosProyecto& p = gProyecto;
    p.Fecha = QStringLiteral("14/03/2024");
    p.RutaCroquis = QStringLiteral("/home/installador/croquis/rambla40.jpg");
    p.RutaEmplaza = QStringLiteral("/home/installador/croquis/rambla40-emplacament.jpg");
    // Flags are numbers here, -1 for set and 0 for not set.
    p.ObjClimatizacion = -1;
    p.ObjCalefaccion = -1;
    p.ObjRefrigeracion = 0;
    p.ObjAcs = -1;
    p.NomEmpresa = QStringLiteral("Manteniments Tèrmics del Camp, SL");
    p.DniEmpresa = QStringLiteral("B43987654");
    p.DireccionEmpresa = QStringLiteral("Polígon Francolí, parcel·la 12");
    p.PoblacionEmpresa = QStringLiteral("Reus");
    p.CPostalEmpresa = QStringLiteral("43206");
    p.IdPobEmpresa = QStringLiteral("431233");
    p.TelfEmpresa = QStringLiteral("977754321");
    p.FaxEmpresa = QStringLiteral("977754322");
    p.EmailEmpresa = QStringLiteral("tecnic@mtcamp.cat");
    p.NumRegistre = QStringLiteral("000067890");
    p.Especialitat = QStringLiteral("Calefacció, climatització i ACS");
    p.CarnetITE = -1;
    p.CarnetIMCA = 0;
    p.CarnetIMCL = -1;
    p.EsInstalador = -1;
    p.ObservacionsRite =
        QStringLiteral("Es recomana substituir el vas d'expansió del circuit solar a la propera revisió.\n"
                       "El titular disposa del Manual d'ús i manteniment.");

    EquiposInstalacion& e = gEquipos;
    // The totals are the sums of the rows' figures, not multiplied by Unitats: 44,6 + 82,3 + 11,2
    // = 138,1 for heating and 76,9 + 160,0 + 10,0 = 246,9 for cooling. Changing a row's power
    // means changing its total.
    e.Calor = QStringLiteral("138,1");
    e.Fred = QStringLiteral("246,9");
    e.Solar = QStringLiteral("35,0");
    e.AnyInstalacio = QStringLiteral("2011");
    e.SupCaptacio = QStringLiteral("50,4");
    e.NumCaptadors = QStringLiteral("24");
    // The columns stand in the order in which the loop below assigns them, and the loop's bound of
    // 3 is the number of rows. An empty cell is a figure the machine lacks, such as the boiler's
    // cooling power.
    const char* const files[][7] = {
        {"2", "Caldera", "Vaillant ecoTEC plus VU 466/4-5", "44,6", "", "Gas natural", ""},
        {"1", "Bomba de calor", "Daikin EWYT-B 085", "82,3", "76,9", "Electricitat", "R-32 / 12,6 kg"},
        {"1", "Planta refredadora", "Carrier 30RB-0602R", "", "160,0", "Electricitat", "R-410A / 18,5 kg"},
    };
    for (size_t r = 0; r < 3; ++r) {
        e.Unitats[r] = QString::fromUtf8(files[r][0]);
        e.Tipus[r] = QString::fromUtf8(files[r][1]);
        e.MarcaModel[r] = QString::fromUtf8(files[r][2]);
        e.PotCalor[r] = QString::fromUtf8(files[r][3]);
        e.PotFred[r] = QString::fromUtf8(files[r][4]);
        e.FontEnergia[r] = QString::fromUtf8(files[r][5]);
        e.Refrigerant[r] = QString::fromUtf8(files[r][6]);
    }
    // Index 6 is the seventh row; indexes 3 to 5 stay as the reset left them, which puts a gap
    // between filled rows.
    e.Unitats[6] = QStringLiteral("3");
    e.Tipus[6] = QStringLiteral("Unitat autònoma partida");
    e.MarcaModel[6] = QStringLiteral("Mitsubishi PUZ-ZM100");
    e.PotCalor[6] = QStringLiteral("11,2");
    e.PotFred[6] = QStringLiteral("10,0");
    e.FontEnergia[6] = QStringLiteral("Electricitat");
    e.Refrigerant[6] = QStringLiteral("R-32 / 2,8 kg");

    ProyectoMante& m = gMante;
    for (int i = 0; i < 50; ++i)
        m.ProvesPreve[size_t(i)] = resultatPreventiu(i);
    for (int i = 0; i < 24; ++i)
        m.ProvesGestio[size_t(i)] = resultatGestio(i);
    m.EsTecnic = 0;
    m.EsEmpreInstal = -1;
    m.EsEmpreTitul = 0;
    m.NumRegRite = QStringLiteral("RITE-43/0815");
    m.Certifica = {-1, -1, 0, -1, -1, 0, -1};

    // The same number as NumRegistre in gProyecto; the two records have to agree.
    gEmpresa.registro = QStringLiteral("000067890");
    gTecnico.NombreCompleto = QStringLiteral("Marta Ferré Rovira");
    gTecnico.dni = QStringLiteral("39876543T");
    gTecnico.carnet = QStringLiteral("IMCL-43/1234");
}

bool guardarMante(db::Connection& cn, qint16 numero)
{
    return GrabarCertificadoMante(cn, numero);
}

} // namespace vorlu::test
