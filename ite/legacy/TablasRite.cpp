#include "ite/legacy/TablasRite.h"

#include <algorithm>
#include <initializer_list>

namespace vorlu {

using db::records::Use;
using C = db::records::Column<IteRecords>;
using P = DatosProyecto;
using T = DatosTitular;
using I = ProyectoITE;

namespace {

// The columns guarded, found by name; a name no column bears ends the program
// (a fault of the list below).
IteColumns ambGuarda(IteColumns columns, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [name](const C& c) { return c.name == QLatin1String(name); });
        if (found == columns.end())
            qFatal("Rite: no column %s to guard", name);
        found->use = found->use | Use::Guarded;
    }
    return columns;
}

} // namespace

// The current format's columns, with Sub11 and Sub12 of the earlier class and
// without the company town's second reading. The columns the upgrade added
// after the table's first rows are guarded, and so are IdCliente (a row the
// upgrade could not link to a client opens silently) and a few the first rows
// may leave Null.
const IteTable& tablaRite()
{
    using enum Use;
    static const IteTable table{QStringLiteral("Rite"),
                                {QStringLiteral("IdProyecto")},
                                ambGuarda(unirColumnes<IteRecords>({
                                              columnesCapcalera<IteRecords>(),
                                              {
                                                  VORLU_COLUMN(T, IdCliente, Guarded),
                                                  VORLU_COLUMN(T, Cliente),
                                              },
                                              columnesAdrecaTitular<IteRecords>(),
                                              columnesClasseITE(),
                                              {
                                                  VORLU_COLUMN(I, Sub11, Flag),
                                                  VORLU_COLUMN(I, Sub12, Flag),
                                              },
                                              columnesInstallacioITE(),
                                              columnesEmpresaITE(),
                                          }),
                                          {"ObjRefrigeracion",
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
                                           "Proves8",
                                           "Proves9",
                                           "Proves10",
                                           "Campo2"})};
    return table;
}

// RiteES3's columns but the solar ones, and the company's telephone.
const IteTable& tablaRite2()
{
    using enum Use;
    static const IteTable table{QStringLiteral("Rite2"),
                                {QStringLiteral("IdProyecto")},
                                unirColumnes<IteRecords>({
                                    columnesEquipsITE(),
                                    columnesFontsUsosITE(),
                                    columnesPersonesITE(),
                                    {
                                        C{"TelefonoEmpresa", &P::TelfEmpresa, Guarded},
                                        // The earlier format has no solar page: always empty.
                                        C::constant("PotEquivalent", QString()),
                                        C::constant("PotEquivalent2", QString()),
                                        C::constant("PotEquivalent3", QString()),
                                        C::constant("NumCaptadors", QString()),
                                        C::constant("NumCaptadors2", QString()),
                                        C::constant("NumCaptadors3", QString()),
                                    },
                                })};
    return table;
}

} // namespace vorlu
