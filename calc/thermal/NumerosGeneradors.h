#pragma once

#include <vector>
#include <QList>
#include <QString>

#include "platform/vb/VbNumber.h"

// The typed-number inputs of the air-conditioning load calculation: the values
// each takes, the name a refusal gives it, and the computed fields that show
// nothing while it is refused.
namespace vorlu::calc {

class ModelGeneradors;

struct EntradaNumero
{
    int id;
    vb::Rang rang;
    bool potQuedarBuida; // an empty text is no value, not a refusal
    QString nom;         // its label's text, with its row where it has one
    int resultat;        // the computed field of its row; -1 for a general datum
    QList<double> valors = {}; // when not empty, the only values taken (its list's entries)
    vb::Tecles tecles = vb::Tecles::Decimals; // what its key filter lets the user type
};

// Every typed-number input, one per element of a control array.
const std::vector<EntradaNumero>& entradesNumero();
// The input of a field; nullptr for a field that is none.
const EntradaNumero* entradaNumero(int id);

// True when the text cannot be the input's value: refused by the typed-number
// reader, out of range, a fraction where whole numbers are typed (empty only
// where it may not stay empty).
bool textRefusat(const EntradaNumero& e, const QString& text);

// Per field id: true for a computed field to show empty, because an input it
// depends on is refused. A refused general datum empties every computed field;
// a refused row input empties its row's result and the totals.
std::vector<bool> resultatsAmagats(const ModelGeneradors& model);

} // namespace vorlu::calc
