#pragma once

#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace vorlu::test {

// One step a user takes in the load calculation.
struct Pas
{
    enum Tipus
    {
        Escriu,  // types the text into the field
        Tria,    // chooses the list item of that text
        Marca,   // sets a check box's state ("1" or "0")
        Opcio,   // selects an option
        Recalcula, // runs the full recalculation
    } tipus;
    const char* camp = "";
    int index = -1;
    QString valor;
};
// The steps that type the text into the field and choose its list's item of
// that text (index: the element of a control array).
Pas escriu(const char* camp, const QString& valor, int index = -1);
Pas tria(const char* camp, const QString& valor, int index = -1);

// A field's expected text.
struct Esperat
{
    const char* camp;
    int index;
    QString text;
};

// A location "Girona" (Id 1): summer 30 ºC at 40 %, daily range 10, zone "B3".
QStringList llocGirona();

// An upgraded database seeded with the rows a case needs, and the model on it,
// with its lists and defaults loaded as the window's load sets them.
class GeneradorsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    // A fresh database and model, for the next case of a table.
    void reinicia();

    // Runs the statements (Jet SQL) on the database.
    void sembra(const QStringList& statements);
    db::Connection& connexio() { return m_db->connection(); }
    // The model, made and loaded on first use (seed before).
    calc::ModelGeneradors& model();

    int id(const char* camp, int index = -1);
    QString text(const char* camp, int index = -1);
    void fes(const Pas& pas);
    void fes(const std::vector<Pas>& passos);
    void comprova(const std::vector<Esperat>& esperats);

    ScriptedDialogs dialogs;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<calc::ConsultesGeneradorsSql> m_consultes;
    std::unique_ptr<calc::ModelGeneradors> m_model;
};

// Every field's text, items and state, to compare before and after.
struct Instantania
{
    std::vector<QString> texts;
    std::vector<QStringList> items;
    std::vector<int> estats;
    bool operator==(const Instantania&) const = default;
};
Instantania instantania(const calc::ModelGeneradors& model);
// The fields that differ, as "name(index): before -> after".
QStringList diferencies(const calc::ModelGeneradors& model, const Instantania& a, const Instantania& b);

} // namespace vorlu::test
