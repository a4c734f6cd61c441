/*
 * Lists the two text boxes whose limit follows the width of their Petroleos column, in a table
 * that outlives the call.
 */
#include "certificates/petroleum/LimitsPetroleos.h"

namespace vorlu {

LimitsCaixes limitsCaixesPetroleos()
{
    static constexpr LimitCaixa kLimits[] = {
        {"frmPetro1", "txtProvincia", 20},    // Petroleos.Provincia TEXT(20)
        {"frmPetro2", "txtEspecialitat", 50}, // Petroleos.Especialitat TEXT(50)
    };
    return kLimits;
}

} // namespace vorlu
