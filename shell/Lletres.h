#pragma once

#include <QChar>
#include <QString>

// The mnemonic letters of the Projectes menu and of the certificate-type panel:
// one letter per operation and per certificate kind, distinct within a menu.
namespace vorlu {

// The caption with its first occurrence of the letter marked as its mnemonic;
// the caption as it is when the letter is not in it.
QString ambLletra(const QString& caption, QChar lletra);

// The letter of an operation (accio::) and of a certificate kind (tipus::).
QChar lletraOperacio(qint16 accioCode);
QChar lletraCertificat(qint16 tipusCode);

} // namespace vorlu
