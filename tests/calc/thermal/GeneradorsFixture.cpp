/*
 * Drives the load calculation as a user would: steps go in through fes, the model recalculates,
 * and text or comprova read the fields back. SetUp copies a database and empties the tables a test
 * seeds; the model is built at the first call that needs it, so rows that the lists read must be
 * seeded before that call. Fields are looked up by name and index, and a wrong name fails the test
 * instead of passing unnoticed. instantania and diferencies work on a model alone and compare two
 * states of it.
 */
#include "tests/calc/thermal/GeneradorsFixture.h"

#include "platform/error/ErrorScope.h"
#include "platform/db/Recordset.h"
#include "platform/error/MostrarError.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

Pas escriu(const char* camp, const QString& valor, int index)
{
    return {Pas::Escriu, camp, index, valor};
}

Pas tria(const char* camp, const QString& valor, int index)
{
    return {Pas::Tria, camp, index, valor};
}

QStringList llocGirona()
{
    return {"INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (1, 'Girona')",
            "INSERT INTO Temperaturas (IdUbicacion, ExtVerano, ETDiaria, ZonaClimatica, HRExtVerano) "
            "VALUES (1, 30, 10, 'B3', 40)"};
}

void GeneradorsFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(copyUpgradedDatabase(m_dir.filePath(QStringLiteral("vorlu.mdb"))));
    m_db = std::make_unique<TempDatabase>(m_dir.path());
    // The base database comes with the shipped reference rows; every test seeds
    // the few rows it reasons about instead.
    ASSERT_TRUE(m_db->run({"DELETE FROM Ubicaciones", "DELETE FROM Temperaturas", "DELETE FROM Transmitancias",
                           "DELETE FROM CalorEmitido", "DELETE FROM RSolarVidrio", "DELETE FROM DTEMuros",
                           "DELETE FROM DTETechos", "DELETE FROM CorreccionDTE", "DELETE FROM CorreccionTE",
                           "DELETE FROM Ganancias"}));
}

// Frees from the top down: the model refers to the queries and the queries to the connection.
// m_dir stays, so SetUp copies the database to the same path, which the old connection must have
// left by then.
void GeneradorsFixture::reinicia()
{
    m_model.reset();
    m_consultes.reset();
    m_db.reset();
    dialogs.clear();
    SetUp();
}

void GeneradorsFixture::sembra(const QStringList& statements)
{
    // One transaction: hundreds of rows are seeded in a moment.
    ASSERT_TRUE(m_db->connection().BeginTrans());
    // The result is held until after the commit, because a failed ASSERT returns at once and would
    // leave the transaction open.
    const bool ok = m_db->run(statements);
    m_db->connection().CommitTrans();
    ASSERT_TRUE(ok);
}

calc::ModelGeneradors& GeneradorsFixture::model()
{
    if (!m_model) {
        // The lists need one location at least.
        ErrorScope probe;
        if (m_db->connection().openRecordset(QStringLiteral("SELECT Id FROM Ubicaciones")).RecordCount() == 0)
            sembra({"INSERT INTO Ubicaciones (Id, Ubicacion) VALUES (99, 'Zona sense dades')"});
        m_consultes = std::make_unique<calc::ConsultesGeneradorsSql>(m_db->connection());
        m_model = std::make_unique<calc::ModelGeneradors>(*m_consultes);
        // As the window's load runs it: in its own scope, with its own box.
        ErrorScope scope;
        EXPECT_TRUE(m_model->carregaLlistes());
        MostrarError(Wording::Catalan, QStringLiteral("Funciones - Generadors_Load"));
        // A box during the load fails the test here; clearing afterwards lets a test count just
        // the boxes of its own steps.
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        dialogs.clear();
    }
    return *m_model;
}

int GeneradorsFixture::id(const char* camp, int index)
{
    const int k = model().id(QString::fromUtf8(camp), index);
    EXPECT_GE(k, 0) << camp << "(" << index << ")";
    return k;
}

QString GeneradorsFixture::text(const char* camp, int index)
{
    const int k = id(camp, index);
    return k >= 0 ? model().text(k) : QString();
}

void GeneradorsFixture::fes(const Pas& pas)
{
    calc::ModelGeneradors& m = model();
    // This step names no field, so it has to leave before the lookup by name, which would fail on
    // the empty camp.
    if (pas.tipus == Pas::Recalcula) {
        m.Recalcular_Valors();
        return;
    }
    const int k = id(pas.camp, pas.index);
    if (k < 0)
        return;
    switch (pas.tipus) {
    case Pas::Escriu:
        m.setText(k, pas.valor);
        break;
    case Pas::Tria: {
        const int item = int(m.items(k).indexOf(pas.valor));
        // A failed ASSERT returns from this one step; the overload that takes a list still runs
        // the steps after it.
        ASSERT_GE(item, 0) << pas.camp << " has no item " << pas.valor.toStdString();
        m.triaItem(k, item);
        break;
    }
    case Pas::Marca:
        m.setEstat(k, pas.valor.toInt());
        break;
    case Pas::Opcio:
        m.selecciona(k);
        break;
    case Pas::Recalcula:
        break;
    }
}

void GeneradorsFixture::fes(const std::vector<Pas>& passos)
{
    for (const Pas& p : passos)
        fes(p);
}

void GeneradorsFixture::comprova(const std::vector<Esperat>& esperats)
{
    for (const Esperat& e : esperats)
        EXPECT_EQ(text(e.camp, e.index), e.text) << e.camp << "(" << e.index << ")";
}


Instantania instantania(const calc::ModelGeneradors& model)
{
    Instantania s;
    // The position in the three vectors is the field's id, which diferencies relies on when it
    // indexes both snapshots without a bounds check.
    for (int k = 0; k < model.campCount(); ++k) {
        s.texts.push_back(model.text(k));
        s.items.push_back(model.items(k));
        s.estats.push_back(model.estat(k));
    }
    return s;
}

QStringList diferencies(const calc::ModelGeneradors& model, const Instantania& a, const Instantania& b)
{
    QStringList d;
    for (int k = 0; k < model.campCount(); ++k) {
        const calc::Camp& c = model.camp(k);
        // Index -1 marks a field outside a control array, which is named without brackets; element
        // 2 of txtTRSup gives "txtTRSup(2)".
        const QString nom = c.nom + (c.index >= 0 ? QStringLiteral("(%1)").arg(c.index) : QString());
        if (a.texts[size_t(k)] != b.texts[size_t(k)])
            d << nom + ": " + a.texts[size_t(k)] + " -> " + b.texts[size_t(k)];
        if (a.items[size_t(k)] != b.items[size_t(k)])
            d << nom + ": items";
        if (a.estats[size_t(k)] != b.estats[size_t(k)])
            d << nom + ": state";
    }
    return d;
}

} // namespace vorlu::test
