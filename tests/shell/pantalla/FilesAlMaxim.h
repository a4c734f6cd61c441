#pragma once

#include <QString>

// The screen test's database with a row at its largest in each list that shows
// numbers, so that the lists' cells are read at the widest a user reaches.
namespace vorlu::test {

// Writes into the database at path, a new installation's after its first start:
// the last project of each certificate kind numbered 32766, so that its list
// shows five digits and its hub the next number, 32767, the largest a project
// takes; and a client numbered 32767, the largest a client takes. Their street numbers, floors and doors hold five
// digits, as many as their boxes take; the client's telephone the longest an
// international number is, "+" and fifteen digits. false with error set when a
// step fails.
bool omplirAlMaxim(const QString& path, QString* error);

} // namespace vorlu::test
