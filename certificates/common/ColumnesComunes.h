#pragma once

#include <initializer_list>
#include <vector>

#include "masterdata/Registros.h"
#include "platform/db/records/RecordTable.h"

// Runs of columns the certificates' tables share, for any record group that holds
// the records they bind; a table joins them with its own columns in its order.
namespace vorlu {

template <class Group> using Columnes = std::vector<db::records::Column<Group>>;

// The head of a certificate's row: its date, then the technician's card and the
// company's registry, which the save writes and the load never reads.
template <class Group> Columnes<Group> columnesCapcalera()
{
    using db::records::Use;
    using C = db::records::Column<Group>;
    return {
        VORLU_COLUMN(DatosProyecto, Fecha),
        C{"Carnet", &DatosTecnico::carnet, Use::SaveOnly},
        C{"Rite", &DatosEmpresa::registro, Use::SaveOnly},
    };
}

// The titular's identity number, address and contact as the client register
// holds them, from Dni to Fax; the columns the upgrade added are guarded (a row
// without them opens silently).
template <class Group> Columnes<Group> columnesAdrecaTitular()
{
    using enum db::records::Use;
    using T = DatosTitular;
    return {
        VORLU_COLUMN(T, Dni),
        VORLU_COLUMN(T, Via, Guarded),
        VORLU_COLUMN(T, IdPob, Guarded),
        VORLU_COLUMN(T, Direccion),
        VORLU_COLUMN(T, Num, Guarded),
        VORLU_COLUMN(T, Piso, Guarded),
        VORLU_COLUMN(T, Puerta, Guarded),
        VORLU_COLUMN(T, Poblacion),
        VORLU_COLUMN(T, CPostal, Guarded),
        VORLU_COLUMN(T, Provincia, Guarded),
        VORLU_COLUMN(T, Email),
        VORLU_COLUMN(T, Telefono),
        VORLU_COLUMN(T, Fax),
    };
}

// The runs one after the other.
template <class Group> Columnes<Group> unirColumnes(std::initializer_list<Columnes<Group>> runs)
{
    Columnes<Group> all;
    for (const Columnes<Group>& run : runs)
        all.insert(all.end(), run.begin(), run.end());
    return all;
}

} // namespace vorlu
