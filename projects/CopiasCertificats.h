#pragma once

#include "projects/CopiasProyecto.h"

// The copy of each kind of certificate, over the kind's own store.
namespace vorlu {

// Earlier-format ITE (Rite, Rite2) with its calculations under kind 1.
bool CrearCopiasRite(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres);
// Current-format ITE (RiteES to RiteES3) with its calculations under `tipus`, the
// list's kind (2 or -2).
bool CrearCopiasRiteES(db::Connection& cn, qint16 tipus, qint16 origen, qint16 copias,
                       const ProgresoCopia& progres);
// Maintenance (Mante, Mante2, Mante3).
bool CrearCopiasMante(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres);
// Petroleum products (Petroleos).
bool CrearCopiasPetro(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres);
// ITE-7 (Siete).
bool CrearCopiasSiete(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres);
// Refrigeration (Frigo and its systems in FrigoProves, under new system ids).
bool CrearCopiasFrigo(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres);

// The list's copy of project `numero` of kind `tipo`, `copias` times, on the
// program's connection; true when every copy was written.
bool CrearCopias(qint16 tipo, qint16 numero, qint16 copias, const ProgresoCopia& progres);

} // namespace vorlu
