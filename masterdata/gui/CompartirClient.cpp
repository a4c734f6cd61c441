/*
 * Keeps one replaceable callback through which the client register shares the chosen client
 * without knowing who supplies it.
 */
#include "masterdata/gui/CompartirClient.h"

namespace vorlu {

namespace {

AccioCompartir& instalada()
{
    static AccioCompartir compartir;
    return compartir;
}

} // namespace

void setCompartirClient(AccioCompartir compartir)
{
    instalada() = std::move(compartir);
}

void CompartirClientElegit(QWidget* owner)
{
    if (instalada())
        instalada()(owner);
}

} // namespace vorlu
