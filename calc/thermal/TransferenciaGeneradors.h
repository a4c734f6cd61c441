#pragma once

#include "calc/thermal/ModelGeneradors.h"
#include "calc/thermal_store/CalculoGeneradores.h"

// The calculation between the window's fields (the model) and the shared record,
// and the window's load, without the window.
namespace vorlu::calc {

// Fills the fields from the record in sixteen steps, running the fields' own
// handling as a user's choice would (location, month, air class, solar hour,
// season, glass types, frames, densities, roof, construction types, activities).
// Numbers are written as plain text, 16-bit numbers as digits; a solar hour or
// density of 0 as an empty box. The stored air per person is written right after
// the class, so a rate typed over the class's comes back. Results are not
// written: the handlers work them out again. Failures end in one box titled
// "Funciones - LlenarGeneradores".
void LlenarGeneradores(ModelGeneradors& m, const CalculoGeneradores& g);

// Copies every field into its member, in the stored tables' order: numbers read
// with the decimal comma, 16-bit numbers rounded (halves to even), an empty solar
// hour or density 0, a selected option or ticked box -1 and otherwise 0. A text
// that does not read (a lone "-" or ",", a 16-bit number out of range) leaves its
// member and is reported into the caller's scope; the others are still copied.
void copiaGeneradores(const ModelGeneradors& m, CalculoGeneradores& g);

// How the window's load ended.
enum class CarregaGeneradors
{
    Feta,             // lists, defaults and the record's fill or reset done
    SenseUbicacions,  // the location table failed or is empty: nothing else done
};

// The window's load: the lists and defaults (month 1, winter, roof in the sun),
// then, for a create (1) or modify (2), the record into the fields when
// gCalculGeneradores is set, else the record reset. A failure ends in one box
// titled "Funciones - Generadors_Load", the location table's failure included
// (the load then stops there).
CarregaGeneradors carregaGeneradors(ModelGeneradors& m, qint16 tipoAccion);

} // namespace vorlu::calc
