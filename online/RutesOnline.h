#pragma once

#include <array>
#include <QString>

#include "platform/files/FileCalls.h"
#include "platform/ini/PrivateProfile.h"

// The online settings: the remote database's and the update server's, two
// alternatives each, kept in vorlu.ini in the program's enciphered form.
namespace vorlu {

// The first and the second alternative of one setting; an alternative the stored
// value does not give is empty.
using DuesAlternatives = std::array<QString, 2>;

// Filled by CrearRutesOnline, only read afterwards.
extern DuesAlternatives gMysqlRuta;      // remote database server
extern DuesAlternatives gMysqlUsuario;   // remote database user
extern DuesAlternatives gMysqlPassword;  // remote database password
extern DuesAlternatives gMysqlBaseDatos; // remote database name
extern DuesAlternatives gMysqlConexion;  // ODBC connection string of each alternative
extern DuesAlternatives gFtpRuta;        // update server host
extern DuesAlternatives gFtpRutaClientes;
extern DuesAlternatives gFtpRutaDescargas;
extern DuesAlternatives gFtpUsuario;
extern DuesAlternatives gFtpPassword;

// The driver name the connection strings ask for; the driver installation
// registers it.
inline const QString kNomDriverODBC = QStringLiteral("ZEVURO ODBC 5.1 Driver");

// The installation's settings behind the protected values: section
// "CONFIGURACION" of vorlu.ini; an absent or empty key gives the default.
namespace config {
// The cipher key, a number of 8 decimal digits taken as its text.
inline const QString kClau = QStringLiteral("ClaveCifrado");
inline const QString kClauPerDefecte = QStringLiteral("58204719");
} // namespace config

// One protected value: where CrearRutesOnline writes it, the setting it comes
// from, its default (hexadecimal text of the enciphered "first;second") and the
// global it fills.
struct ValorProtegit
{
    QString seccio;
    QString clau;
    QString ajust;
    QString perDefecte;
    DuesAlternatives* global;
};

// The nine protected values in the order CrearRutesOnline prepares them: the four
// of section MYSQL, then the five of section FTP.
const std::array<ValorProtegit, 9>& valorsProtegits();

// The plain text as two alternatives: the text before the first ";" and the whole
// rest after it. Without a ";", reports invalid call (5) into the caller's scope;
// the first alternative stays empty and the second is the whole text.
DuesAlternatives SepararAlternatives(const QString& text);

// The ODBC connection string of one alternative, or the empty text when any of the
// four values is empty. A value holding ";", "{" or "}", or blanks at its ends,
// goes in braces so it cannot end its attribute early.
QString CadenaConnexio(const QString& servidor, const QString& usuari, const QString& password,
                       const QString& baseDades);

// The failure when neither remote database alternative is complete.
constexpr qint32 kErrorRutesOnline = 69;
inline const QString kTextErrorRutesOnline = QStringLiteral("Error al crear rutes online");
// The title of CrearRutesOnline's box.
inline const QString kTitolErrorRutes = QStringLiteral("Error al abrir el Camino");

// Writes the nine protected values into gRutaIni (replacing what the keys held),
// reads them back, deciphers them with the cipher key and splits them into the
// globals, then builds gMysqlConexion. Goes on past failures; when one is pending
// at the end it shows its box (warning icon) and gives false: the program must
// end. True leaves nothing pending. The settings file is read and written
// through calls; a value that cannot be written, where the file does not
// already hold it, stops the work there, and the box names why (a full disk, a
// read-only folder), not what reading it back then found. A read of the file
// that fails stops it too, before anything is written from it, naming the disk's
// error: the file is left as it was.
bool CrearRutesOnline(const FileCalls& calls = profileFileCalls());

} // namespace vorlu
