/*
 * Reads the sub-keys of one uninstall key, keeps the entries whose publisher equals kEditor, and
 * matches their display names against a fixed product table through pren. Each match appends one
 * item to the caller's list, which is not cleared first. The result tells whether this run took
 * anything, whatever the list held before.
 */
#include "online/ProgramesInstalats.h"

#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/registry/Registry.h"

namespace vorlu {

namespace {

const QString kEditor = QStringLiteral("Kemo Grup S.L.");
const QString kClau1 =
    QStringLiteral("SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
const QString kClau2 = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

// A product of the maker: the display names it takes, and the program title for
// which it leaves out both names or only the second one.
struct Producte
{
    const char* prefix;
    const char* nom1;
    const char* nom2;
    const char* titolExclos;
    bool excloNomesElSegon;
    int icona;
};

const Producte kProductes[] = {
    {"MirboCat", "MirboCat", "MirboPro", "MirboCat", false, 1},
    {"Orvo", "Orvo", "Orvo+", "Orvo", false, 3},
    {"Tundo", "Tundo", "Tundo+", "Tundo", true, 4},
    {"VorluCat", "VorluCat", "Vorlu", "Vorlu", true, 5},
};

// With the title "Vorlu", the name "VorluCat" is taken and "Vorlu" is not; with the title "Orvo",
// both "Orvo" and "Orvo+" are left out.
bool pren(const Producte& p, const QString& nom, const QString& titol)
{
    const bool exclos = titol == QLatin1String(p.titolExclos);
    if (nom == QLatin1String(p.nom1))
        return p.excloNomesElSegon || !exclos;
    return nom == QLatin1String(p.nom2) && !exclos;
}

} // namespace

qint16 CarregarProgramesInstalats(QList<ProgramaInstalat>& llista)
{
    ErrorScope scope;
    qint16 trobat = 0;
    QString clau = kClau1;
    QStringList subclaus = LlistarSubclaus(Hive::LocalMachine, kClau1);
    // The second key is read only when the first lists no sub-keys at all, not when it merely
    // lacks a match, so entries of the two are never mixed.
    if (subclaus.isEmpty()) {
        clau = kClau2;
        subclaus = LlistarSubclaus(Hive::LocalMachine, kClau2);
    }
    for (const QString& nom : subclaus) {
        const QString entrada = clau + nom;
        if (LlegirValorRegistre(Hive::LocalMachine, entrada, QStringLiteral("Publisher")) != kEditor)
            continue;
        const QString display =
            LlegirValorRegistre(Hive::LocalMachine, entrada, QStringLiteral("DisplayName"));
        for (const Producte& p : kProductes) {
            if (!pren(p, display, kProgramTitle))
                continue;
            const QString carpeta =
                LlegirValorRegistre(Hive::LocalMachine, entrada, QStringLiteral("InstallLocation"));
            // Filled in the struct's field order: the 1 is icona, and the table's icona goes to
            // iconaPetita.
            llista.append({nom, QLatin1String(p.prefix) + QLatin1Char('-') + carpeta, 1, p.icona});
            trobat = -1;
            break;
        }
    }
    if (trobat == 0)
        MsgBox(QStringLiteral("No hi han mes programes instalats"));
    MostrarError(Wording::CatalanPlain, QString());
    return trobat;
}

} // namespace vorlu
