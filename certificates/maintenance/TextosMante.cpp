/*
 * Supplies the captions, positions and notes of the maintenance certificate's preventive and
 * energy-management pages as read-only data. The three lists are built on the first call and
 * shared by reference afterwards, while the notes and headings are returned as strings by value.
 * Rows are tied to the stored results by index: a caption's box or element number is the place of
 * its result in a gMante array, and hence the number of a database column. Positions and wording
 * can therefore change freely, but the index on a row decides which saved result appears beside
 * it.
 */
#include "certificates/maintenance/TextosMante.h"

namespace vorlu {

// The indexes of the boxes run from 0 to 49 in reading order, one for each element of
// gMante.ProvesPreve. They do not follow the printed numbers throughout: operations 1 to 31 use
// the index one below their number, the items under 32 take 31 to 43, and operations 33 to 38 take
// 44 to 49. Operation 33 is thus element 44, stored in column ProvesPreve45. Renumbering the boxes
// would show the results of saved certificates against other operations.
const QList<LiniaPreventiu>& liniesPreventiu()
{
    // Tops start again on each sub-page, and continuation lines fall 240 twips below the line
    // before them. The exception is item 32.2: its caption is at 5535 but its box at 5520, and the
    // continuation at 5760 is 240 below the box. Indented rows start at 240 and are 6735 wide, so
    // they end at 6975, like the full-width rows that start at 0. A caixa of -1 must be tested
    // before it is used as an index. Boldness comes from negreta and not from the kind of line:
    // heading 32.4 is a Titol but not bold.
    static const QList<LiniaPreventiu> linies{
    {1, 0, 0, 6975, LiniaPreventiu::Operacio, false, 0, 0, "  1. Neteja dels evaporadors"},
    {1, 360, 0, 6975, LiniaPreventiu::Operacio, false, 1, 360, "  2. Neteja dels condensadors"},
    {1, 720, 0, 6975, LiniaPreventiu::Operacio, false, 2, 720, "  3. Drenatge, neteja i tractament del circuit de torres de refrigeració"},
    {1, 1080, 0, 6975, LiniaPreventiu::Operacio, false, 3, 1080, "  4. Comprovació de l'estanquitat i nivells de refrigerant i oli en equips frigorífics"},
    {1, 1440, 0, 7095, LiniaPreventiu::Operacio, false, 4, 1440, "  5. Comprovació i neteja, si escau, del circuit de fums de calderes"},
    {1, 1800, 0, 6975, LiniaPreventiu::Operacio, false, 5, 1800, "  6. Comprovació i neteja, si escau, de conductes de fums i xemeneies"},
    {1, 2160, 0, 6975, LiniaPreventiu::Operacio, false, 6, 2160, "  7. Neteja del cremador de la caldera"},
    {1, 2520, 0, 6975, LiniaPreventiu::Operacio, false, 7, 2520, "  8. Revisió del vas d'expansió"},
    {1, 2880, 0, 6975, LiniaPreventiu::Operacio, false, 8, 2880, "  9. Revisió dels sistemes de tractament d'aigua"},
    {1, 3240, 0, 6975, LiniaPreventiu::Operacio, false, 9, 3240, "10. Comprovació de material refractari"},
    {1, 3600, 0, 6975, LiniaPreventiu::Operacio, false, 10, 3600, "11. Comprovació d'estanquitat de tancament entre cremador i caldera"},
    {1, 3960, 0, 6975, LiniaPreventiu::Operacio, false, 11, 3960, "12. Revisió general de calderes de gas"},
    {1, 4320, 0, 6975, LiniaPreventiu::Operacio, false, 12, 4320, "13. Revisió general de calderes de gasoli"},
    {1, 4680, 0, 6975, LiniaPreventiu::Operacio, false, 13, 4680, "14. Comprovació de nivells d'aigua en circuits"},
    {1, 5040, 0, 6975, LiniaPreventiu::Operacio, false, 14, 5040, "15. Comprovació d'estanquitat de circuits de canonades"},
    {1, 5400, 0, 6975, LiniaPreventiu::Operacio, false, 15, 5400, "16. Comprovació d'estanquitat de vàlvules d'interceptació"},
    {1, 5760, 0, 6975, LiniaPreventiu::Operacio, false, 16, 5760, "17. Comprovació de taratge d'elements de seguretat"},
    {1, 6120, 0, 6975, LiniaPreventiu::Operacio, false, 17, 6120, "18. Revisió i neteja de filtres d'aigua"},
    {1, 6480, 0, 6975, LiniaPreventiu::Operacio, false, 18, 6480, "19. Revisió i neteja de filtres d'aire"},
    {1, 6840, 0, 6975, LiniaPreventiu::Operacio, false, 19, 6840, "20. Revisió de bateries d'intercanvi tèrmic"},
    {2, 0, 0, 6975, LiniaPreventiu::Operacio, false, 20, 0, "21. Revisió d'aparells d'humectació i refredament evaporatiu"},
    {2, 360, 0, 6975, LiniaPreventiu::Operacio, false, 21, 360, "22. Revisió i neteja d'aparells de recuperació de calor"},
    {2, 720, 0, 6975, LiniaPreventiu::Operacio, false, 22, 720, "23. Revisió d'unitats terminals aigua-aire"},
    {2, 1080, 0, 6975, LiniaPreventiu::Operacio, false, 23, 1080, "24. Revisió d'unitats terminals de distribució d'aire"},
    {2, 1440, 0, 6975, LiniaPreventiu::Operacio, false, 24, 1440, "25. Revisió i neteja d'unitats d'impulsió i retorn d'aire"},
    {2, 1800, 0, 6975, LiniaPreventiu::Operacio, false, 25, 1800, "26. Revisió d'equips autònoms"},
    {2, 2160, 0, 6975, LiniaPreventiu::Operacio, false, 26, 2160, "27. Revisió de bombes i ventiladors"},
    {2, 2520, 0, 6975, LiniaPreventiu::Operacio, false, 27, 2520, "28. Revisió del sistema de preparació d'aigua calenta sanitària"},
    {2, 2880, 0, 6975, LiniaPreventiu::Operacio, false, 28, 2880, "29. Revisió de l'estat de l'aïllament tèrmic"},
    {2, 3240, 0, 6975, LiniaPreventiu::Operacio, false, 29, 3240, "30. Revisió del sistema de control automàtic"},
    {2, 3600, 0, 6975, LiniaPreventiu::Operacio, false, 30, 3600, "31. Revisió d'aparells exclusius per a la producció d'aigua calenta sanitària de potència"},
    {2, 3840, 0, 6975, LiniaPreventiu::Continuacio, false, -1, 3840, "     tèrmica nominal <= 24,4 kW"},
    {2, 4320, 0, 6975, LiniaPreventiu::Titol, true, -1, 4320, "32. Instal·lació d'energia solar tèrmica (2)"},
    {2, 4680, 240, 6735, LiniaPreventiu::Operacio, false, 31, 4680, "32.1 Sistema de captació:inspecció visual i neteja de captadors (cristalls, juntes,"},
    {2, 4920, 240, 6735, LiniaPreventiu::Continuacio, false, -1, 4920, "       absorbidors, conexions i estructura) i prova, en el seu cas, dels sistemes"},
    {2, 5160, 240, 6735, LiniaPreventiu::Continuacio, false, -1, 5160, "       contra sobreescalfament (tapat i destapat parcial, buidat i emplenat parcial)"},
    {2, 5535, 240, 6735, LiniaPreventiu::Operacio, false, 32, 5520, "32.2 Sistema d'acumulació: comprovació de presència de fangs al fons del dipòsit,"},
    {2, 5760, 240, 6735, LiniaPreventiu::Continuacio, false, -1, 5760, "       comprovació d'ànodes de sacrifici i de corrent imprès, i de l'aïllament"},
    {2, 6240, 240, 6735, LiniaPreventiu::Operacio, false, 33, 6240, "32.3 Sistema d'intercanvi: control de funcionament, eficiència, prestacions i "},
    {2, 6480, 240, 6735, LiniaPreventiu::Continuacio, false, -1, 6480, "       neteja d'intercanviadors de plaques i de serpentí"},
    {2, 6960, 0, 12375, LiniaPreventiu::Nota, false, -1, 6960, "Nota (2): les operacions englobades en aquest punt 32 s'han de realitzar amb les periodicitats establertes en les taules 4.1 a 4.7 del l'apartat 4 de la Secció HE4 del CTE"},
    {3, 0, 240, 6735, LiniaPreventiu::Titol, false, -1, 0, "32.4 Circuit hidràulic:"},
    {3, 240, 240, 6735, LiniaPreventiu::Operacio, false, 34, 240, "       Refrigerant: comprovació densitat i pH"},
    {3, 600, 240, 6735, LiniaPreventiu::Operacio, false, 35, 600, "       Estanquitat: realització de prova de pressió"},
    {3, 960, 240, 6735, LiniaPreventiu::Operacio, false, 36, 960, "       Aïllaments exterior i interior: inspecció visual (degradació, humitat)"},
    {3, 1320, 240, 6735, LiniaPreventiu::Operacio, false, 37, 1320, "       Purgadors automàtic i manual: control funcionament i neteja"},
    {3, 1680, 240, 6735, LiniaPreventiu::Operacio, false, 38, 1680, "       Bomba: comprovació estanquitat"},
    {3, 2040, 240, 6735, LiniaPreventiu::Operacio, false, 39, 2040, "       Vasos d'expansió tancat i obert: comprovació de pressió i de nivell, respectiv."},
    {3, 2400, 240, 6735, LiniaPreventiu::Operacio, false, 40, 2400, "       Sistema d'emplenat: control de funcionament"},
    {3, 2760, 240, 6735, LiniaPreventiu::Operacio, false, 41, 2760, "       Vàlvules de tall i de seguretat: control funcionament (obrir i tancar)"},
    {3, 3120, 240, 6735, LiniaPreventiu::Operacio, false, 42, 3120, "32.5 Sistema elèctric i de control: quadre elèctric ben tancat, sense pols, i control"},
    {3, 3360, 240, 6735, LiniaPreventiu::Continuacio, false, -1, 3360, "       de funcionament del control diferencial, del termòstat i del sistema de"},
    {3, 3600, 240, 6735, LiniaPreventiu::Continuacio, false, -1, 3600, "       mesurament"},
    {3, 3960, 240, 6735, LiniaPreventiu::Operacio, false, 43, 3960, "32.6 Sistema d'energia auxiliar: control de funcionament del sistema auxiliar"},
    {3, 4200, 240, 6735, LiniaPreventiu::Continuacio, false, -1, 4200, "       (aplicant els punts propis d'aquesta taula que li corresponguin) i de les"},
    {3, 4440, 240, 6735, LiniaPreventiu::Continuacio, false, -1, 4440, "       sondes de temperatura"},
    {3, 5280, 0, 6975, LiniaPreventiu::Titol, true, -1, 5280, "Instal·lacions de biocombustible sòlid:"},
    {3, 5640, 0, 6735, LiniaPreventiu::Operacio, false, 44, 5640, "33. Comprovació de l'estat d'emmagatzematge del biocombustible sòlid"},
    {3, 6000, 0, 6735, LiniaPreventiu::Operacio, false, 45, 6000, "34. Obertura i tancament del contenidor plegable de instal·lacions de"},
    {3, 6240, 0, 6735, LiniaPreventiu::Continuacio, false, -1, 6240, "      biocombustible sòlid"},
    {3, 6600, 0, 6735, LiniaPreventiu::Operacio, false, 46, 6600, "35. Neteja i retirada de cendres en instal·lacions de biocombustible sòlid"},
    {4, 120, 0, 6975, LiniaPreventiu::Titol, true, -1, 120, "Instal·lacions de calderes de biomassa:"},
    {4, 480, 0, 6735, LiniaPreventiu::Operacio, false, 47, 480, "36. Control visual de la caldera de biomassa"},
    {4, 840, 0, 6735, LiniaPreventiu::Operacio, false, 48, 840, "37. Comprovació i neteja, si escau, de circuit de fums de calderes i conductes de"},
    {4, 1080, 0, 6735, LiniaPreventiu::Continuacio, false, -1, 1080, "      fums i xemeneies en calderes de biomassa"},
    {4, 1440, 0, 6735, LiniaPreventiu::Operacio, false, 49, 1440, "38. Revisió dels elements de seguretat en instal·lacions de biomassa"},
    };
    return linies;
}

// This order is a contract with the stored data and with CarregarPagina4Mante, which reads row k
// for element k of Certifica. The list must not be shorter than that array of seven, as the loader
// indexes it with at(). Moving a row would give saved ticks to another certification: element 4 is
// e), kept in column Certifica5.
const QList<Certificacio>& certificacions()
{
    // The gaps between tops vary from 810 to 1050 twips, so a row's position cannot be worked out
    // from its index, and a longer text may need the rows below it moved. The marks (7), (8) and
    // (9) on a), e) and g) point to the paragraphs of notesCertificacions(). A row without a mark
    // holds an empty literal, not a null pointer.
    static const QList<Certificacio> llista{
    {615, "a)", "(7)", true,
     "Que la instal·lació referida ha estat mantinguda d'acord amb les indicacions del Manual d'ús i manteniment i que compleix amb els requisits exigit de la Instrucció tècnica IT 3 del Reglament d'instal·lacions tèrmiques en els edificis (RITE)."},
    {1425, "b)", "", true,
     "Que es disposa dels resultats de les operacions de manteniment de la instal·lació realitzades d'acord amb la ITE 3 amb la periodicitat allí establerta."},
    {2235, "c)", "", false,
     "Que es disposa dels resums dels consums anyals registrats de la instal·lació així com de les aportacions tèrmiques anyals segons s'indica als apartats d) i e) de l'article 28 del RITE per a instal·lacions de potència útil nominal > 70 kW."},
    {3105, "d)", "", true,
     "Que en la etiqueta adhesiva normalitzada de manteniment i inspecció col·locada en cada generador de calor o fred de la instal·lació, s'hi ha anotat les dades corresponents."},
    {3975, "e)", "(8)", false,
     "Que s'ha realitzat la avaluació periòdica del rendiment dels equips generadors de calor i fred d'acord amb el programa de gestió energètica de la IT 3.4 del RITE i la seva periodicitat i que es disposa dels valors de registre."},
    {4860, "f)", "", false,
     "Que s'ha realitzat la avaluació periòdica de instal·lacions d'energia solar tèrmica per a superfícies de captació > 20 m2 d'acord amb el que s'indica a la ITE 3.4.3 del RITE i el DB HE4 del CTE (Real Decret 314/2006) apartat 5 i que es disposa dels valors de registre."},
    {5910, "g)", "(9)", true,
     "Que s'ha efectuat al titular les recomanacions de millores, ús i funcionament de la instal·lació per augmentar la eficiència, aquesta informació es disposa per escrit."},
    };
    return llista;
}

QString notaCertificacions()
{
    // The letters named here have to agree with the perDefecte values above: a), b), d) and g) are
    // true, c), e) and f) are false. Changing a default means changing this sentence too.
    return QStringLiteral(
        "NOTA: cal marcar els apartats a), b), d) i g) en tots els casos. Els apartats c), e) i f) segons "
        "escaiguin.");
}

// Builds a new string on each call by joining the fixed lines. Since the last line also gets its
// line ending, splitting the result at the line endings gives an empty piece after the ninth line.
QString notesCertificacions()
{
    // Each element is one printed line, broken by hand and often in mid-sentence: note (7) takes
    // five lines, (8) and (9) two each. Neighbouring literals without a comma between them are
    // joined by the compiler, so a lost comma would merge two lines silently.
    static const char* const linies[] = {
        "(7) Quan no existeixi \"Manual d'ús i manteniment\" per a instal·lacions de potència útil nominal <= "
        "que 70 kW es mantindran ",
        "d'acord amb el criteri professional de l'empresa mantenidora. A la taula 3.2 de la IT 3.3 s'indiquen a "
        "títol orientatiu les operacions ",
        "de manteniment, les periodicitats correspondran a les indicades a la taula 3.1. En les instal·lacions de "
        "biomassa les operacions i ",
        "periodicitat del manteniment seran les de la taula 3.3 de la IT 3.3. ",
        "El manteniment de les instal·lacions d'energia solar tèrmica es realitzaran d'acord amb el DB HE4 del "
        "CTE (Real Decreto 314/2006)",
        "(8) Les mesures a realitzar i la seva periodicitat correspondran a les indicades a la IT 3.4: taula 3.2 "
        "per a generadors de calor i taula ",
        "3.3 per a generadors de fred.",
        "(9) Per a instal·lacions de potència útil nominal > 70 kW l'empresa mantenidora registrarà la evolució "
        "del consum d'energia i d'aigua ",
        "amb la finalitat d'adoptar, si s'escau, les mesures correctores.",
    };
    QString text;
    // The literals are bytes, so accented letters have to be decoded as UTF-8 here; the source
    // must stay compiled with that encoding.
    for (const char* l : linies)
        text += QString::fromUtf8(l) + QStringLiteral("\r\n");
    return text;
}

// Every row carries its own element number, and the rows are also listed in that order, 0 to 23.
// The number in the caption is no guide to it, because numbering restarts in each section: "1."
// appears at elements 0, 7 and 19. Element 7 is stored in column ProvesGestio8, so keep element
// numbers fixed when captions are reworded or moved.
const QList<ResultatGestio>& resultatsGestio()
{
    // A section may span sub-pages: the cooling results start on sub-page 1 with elements 7 to 11
    // and go on at the top of sub-page 2 with 12 to 18, so both fields are needed to place a row.
    // Short results are normally 360 twips apart, but 600 after a caption of two lines: element 4
    // is at 2640, its second line at 2880 and element 5 at 3240. Five rows are long boxes (6, 18,
    // 21, 22 and 23). Test linia2 for nullptr before using it, as most rows have one line.
    static const QList<ResultatGestio> llista{
    {0, 1, SeccioGestio::Calor, 1200, false, "  1. Temperatura o pressió del fluid portador en entrada i sortida del generador", nullptr},
    {1, 1, SeccioGestio::Calor, 1560, false, "  2. Temperatura ambient del local o sala de màquines", nullptr},
    {2, 1, SeccioGestio::Calor, 1920, false, "  3. Temperatura dels gasos de combustió", nullptr},
    {3, 1, SeccioGestio::Calor, 2280, false, "  4. Contingut de CO i CO² en els productes de combustió", nullptr},
    {4, 1, SeccioGestio::Calor, 2640, false, "  5. Index d'opacitat dels fums en combustibles sòlids o líquids i de contingut de", "      partícules sòlides en combustibles líquids"},
    {5, 1, SeccioGestio::Calor, 3240, false, "  6. Tiratge a la caixa de fums de la caldera", nullptr},
    {6, 1, SeccioGestio::Calor, 3600, true, "  Avaluació del rendiment", nullptr},
    {7, 1, SeccioGestio::Fred, 4680, false, "  1. Temperatura del fluid exterior en entrada i sortida de l'evaporador", nullptr},
    {8, 1, SeccioGestio::Fred, 5040, false, "  2. Temperatura del fluid exterior en entrada i sortida del condensador", nullptr},
    {9, 1, SeccioGestio::Fred, 5400, false, "  3. Pèrdua de pressió a l'evaporador en plantes refredades per aigua", nullptr},
    {10, 1, SeccioGestio::Fred, 5760, false, "  4. Pèrdua de pressió al condensador en plantes refredades per aigua", nullptr},
    {11, 1, SeccioGestio::Fred, 6120, false, "  5. Temperatura i pressió d'evaporació", nullptr},
    {12, 2, SeccioGestio::Fred, 600, false, "  6. Temperatura i pressió de condensació", nullptr},
    {13, 2, SeccioGestio::Fred, 960, false, "  7. Potència elèctrica absorbida", nullptr},
    {14, 2, SeccioGestio::Fred, 1320, false, "  8. Potència tèrmica instantània del generador, com a percentatge de la ", "      càrrega màxima"},
    {15, 2, SeccioGestio::Fred, 1920, false, "  9. CEE o COP instantani", nullptr},
    {16, 2, SeccioGestio::Fred, 2280, false, "10. Cabal d'aigua a l'evaporador", nullptr},
    {17, 2, SeccioGestio::Fred, 2640, false, "11. Cabal d'aigua al condensador", nullptr},
    {18, 2, SeccioGestio::Fred, 3000, true, "Avaluació del rendiment", nullptr},
    {19, 2, SeccioGestio::Solar, 5520, false, "  1. Consum d'aigua calenta sanitària del període", nullptr},
    {20, 2, SeccioGestio::Solar, 5880, false, "  2. Contribució solar del període", nullptr},
    {21, 3, SeccioGestio::Assessorament, 1200, true, "Millores o modificacions recomanades en la instal·lació tèrmica", nullptr},
    {22, 3, SeccioGestio::Assessorament, 2640, true, "Millores o modificacions recomanades en l'ús i funcionament de", "la instal·lació"},
    {23, 3, SeccioGestio::Assessorament, 4080, true, "Evolució del consum d'energia i d'aigua i mesures correctores, si", "escau (instal·lacions de potència tèrmica nominal > 70 kW)"},
    };
    return llista;
}

// The marks (1) and (2) in the headings refer to kNotesGestio1 and kNotesGestio2. The solar mark
// (3) is not in its heading but in the separate kLiniaSolar.
QString titolSeccioGestio(SeccioGestio seccio)
{
    switch (seccio) {
    case SeccioGestio::Calor:
        return QStringLiteral("Mesuraments de generadors de calor (1)");
    case SeccioGestio::Fred:
        return QStringLiteral("Mesuraments de generadors de fred (2)");
    // Shares the header's constant, so this heading and other uses of kTitolSolar keep the same
    // wording.
    case SeccioGestio::Solar:
        return kTitolSolar;
    case SeccioGestio::Assessorament:
        return QStringLiteral("ASSESSORAMENT ENERGÈTIC");
    }
    // Reached only by a value outside the four enumerators, and gives a null string. With no
    // default case above, a compiler that checks switches over enums can warn when a new section
    // is left out.
    return {};
}

} // namespace vorlu
