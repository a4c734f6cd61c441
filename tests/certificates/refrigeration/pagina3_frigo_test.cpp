/*
 * Drives the page 3 model without a window: texts go in by field and system, and the enabled state
 * of the three columns is read back as a string such as "yyn". One group of tests edits by hand,
 * another loads a stored project, and the last two write the model back to a project and check
 * flags, names and arrays. Field and system indices start at 0, while stored names such as Camp1
 * and SF1 start at 1.
 */
#include <gtest/gtest.h>

#include "certificates/refrigeration/Pagina3Frigo.h"

using namespace vorlu;

namespace {

// "ynn": SF1 enabled, SF2 and SF3 disabled.
std::string estats(const ModelPagina3Frigo& m)
{
    std::string out;
    for (int k = 0; k < 3; ++k)
        out += m.habilitat(k) ? 'y' : 'n';
    return out;
}

// Returns a model after Form_Load, the state in which only SF1 is enabled and from which each test
// starts.
ModelPagina3Frigo obert()
{
    ModelPagina3Frigo m;
    m.Form_Load();
    return m;
}

TEST(Pagina3Frigo, EditsCascadeOverTheColumns)
{
    struct Pas
    {
        int camp, sistema;
        const char* text;
        const char* despres;
    };
    // Steps in a case build on one another. In the retyping case, clearing SF1 gives "ynn" but SF2
    // keeps its "2", so typing "9" in SF1 goes straight to "yyy". In the last case SF1 is still
    // empty, so typing in SF2 leaves "ynn".
    const struct
    {
        const char* nom;
        std::vector<Pas> passos;
    } casos[] = {
        {"a character in SF1 enables SF2", {{4, 0, "1", "yyn"}}},
        {"clearing SF1 disables SF2 and SF3", {{0, 0, "1", "yyn"}, {0, 1, "2", "yyy"}, {0, 0, "", "ynn"}}},
        {"blanks count as data", {{11, 0, "  ", "yyn"}, {11, 1, " ", "yyy"}}},
        {"retyping SF1 turns SF2 and SF3 back on",
         {{0, 0, "1", "yyn"}, {0, 1, "2", "yyy"}, {0, 0, "", "ynn"}, {3, 0, "9", "yyy"}}},
        {"a change in a disabled column disables the ones after it",
         {{0, 0, "1", "yyn"}, {0, 1, "2", "yyy"}, {0, 0, "", "ynn"}, {5, 1, "7", "ynn"}}},
    };
    for (const auto& c : casos) {
        ModelPagina3Frigo m = obert();
        EXPECT_EQ(estats(m), "ynn") << c.nom;
        for (const Pas& p : c.passos) {
            m.posarText(p.camp, p.sistema, QString::fromLatin1(p.text));
            EXPECT_EQ(estats(m), p.despres) << c.nom << ": " << p.camp << "," << p.sistema;
        }
    }
    // Disabling keeps the texts.
    ModelPagina3Frigo m = obert();
    m.posarText(0, 0, QStringLiteral("1"));
    m.posarText(2, 1, QStringLiteral("18,5"));
    m.posarText(0, 0, QString());
    EXPECT_EQ(m.text(2, 1), QStringLiteral("18,5"));
}

// Fills every field of the given systems with distinct values, so a swapped row or column shows
// up: system 1, field 0 holds "2.1".
ProyectoFrigo ambSistemes(std::initializer_list<int> sistemes)
{
    ProyectoFrigo f;
    for (int k : sistemes) {
        SistemaFrigo s = sistemaFrigo(f, k);
        for (int c = 0; c < kCampsFrigo; ++c)
            s.Camp[c] = QStringLiteral("%1.%2").arg(k + 1).arg(c + 1);
        posarSistemaFrigo(f, k, s);
    }
    return f;
}

TEST(Pagina3Frigo, FillingFollowsTheStoredSystems)
{
    const struct
    {
        std::initializer_list<int> sistemes;
        const char* estats;
        const char* omplerts; // which columns show values
    } casos[] = {
        {{}, "ynn", "---"},
        {{0}, "yyn", "x--"},
        {{0, 1}, "yyy", "xx-"},
        {{0, 1, 2}, "yyy", "xxx"},
        // An SF2 row without SF1: its values in a disabled column.
        {{1}, "ynn", "-x-"},
    };
    for (const auto& c : casos) {
        ModelPagina3Frigo m = obert();
        m.CarregarDades(ambSistemes(c.sistemes));
        EXPECT_EQ(estats(m), c.estats);
        std::string omplerts;
        // Field 11 alone can stand for the column, because ambSistemes fills all the fields of a
        // system or none.
        for (int k = 0; k < 3; ++k)
            omplerts += m.text(11, k).isEmpty() ? '-' : 'x';
        EXPECT_EQ(omplerts, c.omplerts);
        for (int k : c.sistemes)
            EXPECT_EQ(m.text(0, k), QStringLiteral("%1.1").arg(k + 1));
    }
}

TEST(Pagina3Frigo, AcceptarFlagsTheSystemsWithDataAndTakesEveryColumn)
{
    ModelPagina3Frigo m = obert();
    // SF3 ends up enabled because SF2 has data, but stays empty, which separates being enabled
    // from being flagged.
    for (int c = 0; c < kCampsFrigo; ++c) {
        m.posarText(c, 0, QStringLiteral("1-%1").arg(c));
        m.posarText(c, 1, QStringLiteral("2-%1").arg(c));
    }
    ASSERT_EQ(estats(m), "yyy");
    // The project starts with old values in all three systems, so the empty third entries checked
    // below prove that SF3's "3.1" and "3.12" were overwritten.
    ProyectoFrigo f = ambSistemes({0, 1, 2});
    f.SistemesLlegits = false;

    EscriurePagina3Frigo(m, {true, false, true, false}, f);

    EXPECT_EQ(f.AmbDadesSF1, -1);
    EXPECT_EQ(f.AmbDadesSF2, -1);
    EXPECT_EQ(f.AmbDadesSF3, 0);
    EXPECT_EQ(f.Nom_SF1, QStringLiteral("SF1"));
    EXPECT_EQ(f.Nom_SF2, QStringLiteral("SF2"));
    EXPECT_EQ(f.Camp1, (std::array<QString, 3>{QStringLiteral("1-0"), QStringLiteral("2-0"), QString()}));
    EXPECT_EQ(f.Camp12, (std::array<QString, 3>{QStringLiteral("1-11"), QStringLiteral("2-11"), QString()}));
    EXPECT_EQ(f.Prova1, -1);
    EXPECT_EQ(f.Prova2, 0);
    EXPECT_EQ(f.Prova3, -1);
    EXPECT_EQ(f.Prova4, 0);
    EXPECT_EQ(f.Pagina3, -1);
    EXPECT_TRUE(f.SistemesLlegits);
}

TEST(Pagina3Frigo, AnEmptiedPageFlagsNothingAndEmptiesTheArrays)
{
    ModelPagina3Frigo m = obert();
    ProyectoFrigo f = ambSistemes({0, 1});
    m.CarregarDades(f);
    // Loading filled every SF1 field, so all of them are emptied before the state is expected to
    // fall back to "ynn".
    for (int c = 0; c < kCampsFrigo; ++c)
        m.posarText(c, 0, QString());
    ASSERT_EQ(estats(m), "ynn");

    EscriurePagina3Frigo(m, {true, false, false, false}, f);

    EXPECT_EQ(f.AmbDadesSF1, 0);
    EXPECT_EQ(f.AmbDadesSF2, 0);
    EXPECT_EQ(f.Camp1[0], QString());
    // The disabled column's texts are copied, not flagged.
    EXPECT_EQ(f.Camp1[1], QStringLiteral("2.1"));
    // The page itself is marked even though no system is flagged.
    EXPECT_EQ(f.Pagina3, -1);
}

} // namespace
