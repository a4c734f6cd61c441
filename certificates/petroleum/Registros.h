#pragma once

#include <QString>

// The open petroleum-products certificate's own record. Its titular, common
// project data, company and technician are the shared records (gTitular,
// gProyecto, gEmpresa, gTecnico). A member that mirrors a column bears its name.
// Flags are qint16 holding -1 or 0.
namespace vorlu {

struct ProyectoPetroleos
{
    // Page complete flags of the hub; not stored.
    qint16 Pagina1 = 0;
    qint16 Pagina2 = 0;
    qint16 Pagina3 = 0;
    qint16 Pagina4 = 0;
    qint16 Pagina5 = 0;
    qint16 Pagina6 = 0;
    // Destinations a) to f) of the installation.
    qint16 DestA = 0;
    qint16 DestB = 0;
    qint16 DestC = 0;
    qint16 DestD = 0;
    qint16 DestE = 0;
    qint16 DestF = 0;
    double LitresDiposit = 0; // one tank, litres
    double Diposits = 0;      // number of tanks
    double LitresTotal = 0;   // the installation, litres
    QString Material;
    QString UNE;
    QString Fabricant;
    qint16 ProduC = 0;
    qint16 ProduD = 0;
    qint16 DobleParet = 0;
    qint16 CertFabricant = 0;
    qint16 CertEIC = 0;
    qint16 Aeri = 0;
    qint16 SemiSoterrat = 0;
    qint16 Soterrat = 0;
    qint16 Fossa = 0;
    qint16 IntEdifici = 0;
    qint16 ExtEdifici = 0;
    qint16 MotorsFixos = 0;
    qint16 MotorsMobils = 0;
    qint16 Armari = 0;
    qint16 SalaInterior = 0;
    qint16 SalaExterior = 0;
    qint16 Proves = 0; // the tests the regulation asks for were passed
    qint16 CertiA = 0; // certification a)
    qint16 CertiB = 0; // certification b)
    QString Observs;

    bool operator==(const ProyectoPetroleos&) const = default;
};

extern ProyectoPetroleos gPetroleos;

} // namespace vorlu
