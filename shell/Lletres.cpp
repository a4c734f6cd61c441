/*
 * Chooses the mnemonic letter for an operation or certificate code and marks that letter in a menu
 * caption. The letters are picked apart from the captions, so a changed caption must still contain
 * its letter.
 */
#include "shell/Lletres.h"

#include "core/CertificateTypes.h"

namespace vorlu {

QString ambLletra(const QString& caption, QChar lletra)
{
    QString text = caption;
    // The search is case-sensitive: 'o' in "Copiar Projecte" matches the second letter and gives
    // "C&opiar Projecte".
    const qsizetype i = text.indexOf(lletra);
    if (i >= 0)
        text.insert(i, QLatin1Char('&'));
    return text;
}

QChar lletraOperacio(qint16 accioCode)
{
    switch (accioCode) {
    case accio::Crear:
        return QLatin1Char('C');
    case accio::Modificar:
        return QLatin1Char('M');
    case accio::Eliminar:
        return QLatin1Char('E');
    case accio::Visualitzar:
        return QLatin1Char('V');
    case accio::Imprimir:
        return QLatin1Char('I');
    default:
        return QLatin1Char('o'); // Copiar Projecte, beside Crear
    }
}

QChar lletraCertificat(qint16 tipusCode)
{
    switch (tipusCode) {
    case tipus::ITE:
        return QLatin1Char('I');
    case tipus::Manteniment:
        return QLatin1Char('M');
    case tipus::Petrolis:
        return QLatin1Char('P');
    case tipus::Siete:
        return QLatin1Char('7');
    default:
        return QLatin1Char('F'); // Frigorífica
    }
}

} // namespace vorlu
