/*
 * Keeps the one installed menu in a function-local static; a later installation replaces the
 * earlier one.
 */
#include "calc/thermal/MenuCalcul.h"

namespace vorlu {

namespace {

ObrirMenuCalcul& instalat()
{
    static ObrirMenuCalcul menu;
    return menu;
}

} // namespace

void setMenuCalcul(ObrirMenuCalcul obrir)
{
    instalat() = std::move(obrir);
}

const ObrirMenuCalcul& menuCalcul()
{
    return instalat();
}

} // namespace vorlu
