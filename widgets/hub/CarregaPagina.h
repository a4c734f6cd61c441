#pragma once

#include <QtGlobal>

namespace vorlu {

// What a certificate page whose fields have defaults opens with.
enum class CarregaPagina
{
    Omplir,     // the values of the record
    PerDefecte, // a new certificate's defaults
    Res,        // nothing: the page as designed
};

// Creating, the page shows the record once it was accepted for this certificate
// (its flag set) and its defaults before; modifying, always the record; under any
// other operation nothing is filled.
CarregaPagina carregaPagina(qint16 tipoAccion, qint16 flagPagina);

// A box's tick as the records store it: -1 ticked, 0 not.
constexpr qint16 indicador(bool marcat)
{
    return marcat ? -1 : 0;
}

} // namespace vorlu
