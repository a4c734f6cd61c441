/*
 * Holds the open certificate's record and gives access to it by system number, so that callers can
 * loop over k instead of naming each member. k must be 0 to 2: the choices take any other value
 * for the third system, and the arrays are indexed unchecked.
 */
#include "certificates/refrigeration/Registros.h"

namespace vorlu {

ProyectoFrigo gFrigo;

namespace {

using Camps = std::array<QString, kSistemesFrigo> ProyectoFrigo::*;
// Element i points to the member numbered i + 1: with i = 4 and k = 1, (f.*kCamps[i])[k] is
// f.Camp5[1], the fifth pressure of SF2.
constexpr Camps kCamps[12] = {&ProyectoFrigo::Camp1,  &ProyectoFrigo::Camp2,  &ProyectoFrigo::Camp3,
                              &ProyectoFrigo::Camp4,  &ProyectoFrigo::Camp5,  &ProyectoFrigo::Camp6,
                              &ProyectoFrigo::Camp7,  &ProyectoFrigo::Camp8,  &ProyectoFrigo::Camp9,
                              &ProyectoFrigo::Camp10, &ProyectoFrigo::Camp11, &ProyectoFrigo::Camp12};

} // namespace

QString nomSistemaFrigo(int k)
{
    return QStringLiteral("SF%1").arg(k + 1);
}

SistemaFrigo sistemaFrigo(const ProyectoFrigo& f, int k)
{
    SistemaFrigo s;
    // Chosen here again because idSistemaFrigo needs a record it can change, and f is const.
    s.Id = k == 0 ? f.IdSF1 : k == 1 ? f.IdSF2 : f.IdSF3;
    for (int i = 0; i < 12; ++i)
        s.Camp[i] = (f.*kCamps[i])[k];
    return s;
}

void posarSistemaFrigo(ProyectoFrigo& f, int k, const SistemaFrigo& s)
{
    idSistemaFrigo(f, k) = s.Id;
    for (int i = 0; i < 12; ++i)
        (f.*kCamps[i])[k] = s.Camp[i];
}

qint32& idSistemaFrigo(ProyectoFrigo& f, int k)
{
    return k == 0 ? f.IdSF1 : k == 1 ? f.IdSF2 : f.IdSF3;
}

QString& nomSistemaFrigo(ProyectoFrigo& f, int k)
{
    return k == 0 ? f.Nom_SF1 : k == 1 ? f.Nom_SF2 : f.Nom_SF3;
}

qint16& ambDadesSistemaFrigo(ProyectoFrigo& f, int k)
{
    return k == 0 ? f.AmbDadesSF1 : k == 1 ? f.AmbDadesSF2 : f.AmbDadesSF3;
}

} // namespace vorlu
