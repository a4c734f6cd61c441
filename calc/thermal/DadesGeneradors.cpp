/*
 * Supplies the fixed choices and design values of the load calculation. The functions returning a
 * reference build their list on the first call and hand out that same list afterwards; those
 * returning a QStringList by value make a new one. The order of entries carries meaning, because
 * posicio turns a text into its 1-based place and numeroMes uses that for months. Inserting or
 * moving an entry therefore changes the numbers of others.
 */
#include "calc/thermal/DadesGeneradors.h"

namespace vorlu::calc::dades {

namespace {
// Both ends are included: range(12, 16) gives the five texts "12" to "16". With from above to, the
// list is empty.
QStringList range(int from, int to)
{
    QStringList l;
    for (int v = from; v <= to; ++v)
        l << QString::number(v);
    return l;
}
} // namespace

const std::array<QString, kOrientacions>& orientacions()
{
    static const std::array<QString, kOrientacions> o{"N", "S", "E", "O", "NO", "SO", "NE"};
    return o;
}

const QStringList& mesos()
{
    static const QStringList m{"Gener", "Febrer", "Març",     "Abril",   "Maig",     "Juny",
                               "Juliol", "Agost", "Setembre", "Octubre", "Novembre", "Desembre"};
    return m;
}

// numeroMes("Març") is 3; the comparison is exact, so "març" gives 0.
int numeroMes(const QString& nom)
{
    return posicio(mesos(), nom);
}

bool mesEstiu(int mes)
{
    // An unrecognised month, 0 from numeroMes, falls outside the range and counts as not summer.
    return mes >= 5 && mes <= 9;
}

const std::array<ClasseIDA, 4>& classesIDA()
{
    static const std::array<ClasseIDA, 4> c{{
        {"IDA 1", "(aire d'òptima qualitat): hospitals, clíniques, laboratoris i guarderies", "72"},
        {"IDA 2",
         QStringLiteral("(aire de bona qualitat): oficines, residencies (locals comuns d'hotels i similars, "
                        "residencies d'avis ") +
             QStringLiteral("y d'estudiants), sales de lectura, museus, sales de tribunals, aules "
                            "d'ensenyament i assimilables y piscines"),
         "45"},
        {"IDA 3",
         QStringLiteral("(aire de qualitat mitja): edificis comercials, cines, teatres, salons d'actes, "
                        "habitacions d'hotels i similars, ") +
             QStringLiteral("restaurants, cafeteries, bars, sales de festa, gimnassos, locals per a l'esport "
                            "(excepte piscines) i sales d'ordinadors"),
         "28,8"},
        {"IDA 4", "(aire de qualitat baixa)", "18"},
    }};
    return c;
}

QStringList nomsIDA()
{
    QStringList l;
    for (const ClasseIDA& c : classesIDA())
        l << c.nom;
    return l;
}

const QStringList& horesSolars()
{
    static const QStringList h = range(12, 16);
    return h;
}

const QStringList& temperaturesExteriors()
{
    // The "0" stands apart from the run of degrees: "23" is at index 1 and "40" at index 18, so
    // the index is not the temperature minus 23.
    static const QStringList t = QStringList{"0"} + range(23, 40);
    return t;
}

const QStringList& hrInteriorsInicials()
{
    static const QStringList h{"0", "40", "45", "50", "55", "60"};
    return h;
}

const QStringList& temperaturesInteriors(bool estiu)
{
    static const QStringList summer{"0", "23", "24", "25"};
    static const QStringList winter{"0", "21", "22", "23"};
    return estiu ? summer : winter;
}

QStringList hrInteriors(int temperatura, bool estiu)
{
    // Outside 23 to 25 the season makes no difference: winter's 21 and 22, and the 0 entry, get
    // the full list. At 23, summer drops "40" while winter drops "55" and "60".
    if (temperatura > 25 || temperatura < 23)
        return {"0", "40", "45", "50", "55", "60"};
    if (estiu)
        return {"0", "45", "50", "55", "60"};
    return {"0", "40", "45", "50"};
}

const std::array<TipusVidre, 14>& tipusVidre()
{
    // The length is fixed at 14: taking an entry out without changing the size would leave a blank
    // glass type at the end.
    static const std::array<TipusVidre, 14> t{{
        {"Vidre ordinari simple", "1"},
        {"Vidre de 6mm", "0,94"},
        {"Vidre absorbent 40-48%", "0,80"},
        {"Vidre absorbent 48-56%", "0,73"},
        {"Vidre absorbent 56-70%", "0,62"},
        {"Vidre doble ordinari", "0,90"},
        {"Vidre triple", "0,83"},
        {"Vidre color àmbar", "0,70"},
        {"Vidre color vermell fosc", "0,56"},
        {"Vidre color blau fosc", "0,60"},
        {"Vidre color verd fosc", "0,32"},
        {"Vidre color verd gris", "0,46"},
        {"Vidre color opalescent clar", "0,43"},
        {"Vidre color opalescent fosc", "0,37"},
    }};
    return t;
}

QStringList nomsVidre()
{
    QStringList l;
    for (const TipusVidre& t : tipusVidre())
        l << t.nom;
    return l;
}

const QStringList& densitatsParet()
{
    static const QStringList d{"100", "300", "500", "700"};
    return d;
}

const QStringList& densitatsSostre(bool sol)
{
    // Only 100, 200 and 300 are in both lists, so a density of 50 or 400 picked for sun has no
    // entry under shade.
    static const QStringList sun{"50", "100", "200", "300", "400"};
    static const QStringList shade{"100", "200", "300"};
    return sol ? sun : shade;
}

const std::array<FilaTransmissio, kFilesTransmissio>& filesTransmissio()
{
    // The number before the enclosure code is the kind for ganancia, the code itself is for
    // transmitancia, and the two differ: PARET is kind 2 but enclosure 1, TERRA kind 5 but
    // enclosure 2. A type's place in its list is its material number, so putting a new one in the
    // middle would shift the later ones to other Ganancias rows.
    static const std::array<FilaTransmissio, kFilesTransmissio> f{{
        {"VIDRE",
         {"Vidres simples (sombra)", "Vidres dobles (sombra) amb càmara d'aire",
          "Vidre horitzontal (simple - sombra)", "Vidre horitzontal (doble - sombra)"},
         1,
         cerramiento::PortaVidre},
        {"PARET",
         {"Paret de mamposteria e=0,45 exterior", "Paret de mamposteria e=0,30 exterior",
          "Paret de mamposteria e=0,15 exterior", "Paret de mamposteria e=0,30 interior",
          "Paret de mamposteria e=0,15 exterior o espessor menor"},
         2,
         cerramiento::Paret},
        {"TABIC",
         {"Tabic divisori armat,doble espessor,cares de fusta i espai aire", "Totxo de vidre (sombra)"},
         3,
         cerramiento::Tabic},
        {"FORJAT",
         {"Sostre de llosa comú",
          "Sostre de llosa comú amb celobert aplicat",
          "Sostre de llosa comú amb celobert suspès",
          "Sostre de llosa comú amb celobert suspès aïllat 25mm",
          "Sostre de llosa comú amb contrapis i rajoles",
          "Sostre de llosa amb contrapis, rajoles i celobert aplicat",
          "Sostre de llosa amb contrapis, rajoles i celobert aplicat aïllat 25mm",
          "Sostre de llosa amb contrapis, rajoles i celobert suspès",
          "Sostre de llosa amb contrapis, rajoles i celobert suspès aïllat 25mm",
          "Sostre de teules sobre fusta o formigó i celobert suspès",
          "Sostre de teules sobre fusta o formigó i celobert suspès aïllat 25mm",
          "Sostre de xapa amb celobert suspès",
          "Sostre de xapa amb celobert suspès aïllat 25mm",
          "Sostre de xapa amb celobert suspès aïllat 50mm"},
         4,
         cerramiento::Sostre},
        {"TERRA",
         {"Terra o sostre a local no acondicionat amb celobert aplicat",
          "Terra o sostre a local no acondicionat amb celobert suspès", "Terra sobre terra"},
         5,
         cerramiento::Terra},
    }};
    return f;
}

const QStringList& activitats()
{
    // The place in this list is the activity number: "Persona de peu" is 4.
    static const QStringList a{"Sentat en repòs",
                               "Sentat treball lleuger",
                               "Oficinista amb activitat moderada",
                               "Persona de peu",
                               "Persona que passeja",
                               "Treball sedentari",
                               "Treball lleuger taller",
                               "Persona que camina",
                               "Persona que balla",
                               "Persona en treball penós"};
    return a;
}

int posicio(const QStringList& items, const QString& text)
{
    // The first match wins if a text appears twice. Since 0 means not found, test for it before
    // using the result minus 1 as an index.
    for (int i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return i + 1;
    return 0;
}

} // namespace vorlu::calc::dades
