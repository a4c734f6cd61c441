#pragma once

#include <QList>
#include <QString>

#include "tests/support/CertificatsProva.h"

class QTreeWidgetItem;

namespace vorlu {
class frmSelecCertificado;
}

// What the certificate chooser's tests share.
namespace vorlu::test {

// The chooser's row of that certificate; nullptr when it is not listed.
QTreeWidgetItem* filaDe(const frmSelecCertificado& w, const QString& nickname);

// Makes the process's certificate database with those users (and password,
// when not empty) in a folder that lasts as long as the process, and names it
// by VORLU_NSSDB; the error, empty when made. For a program of its own: NSS
// opens one database per process.
QString baseDelProces(const QList<CertificatProva>& usuaris, const QString& contrasenya = QString());

// Opens gConexion on a copy of the upgraded database in the folder; false when
// it cannot.
bool obrirBaseDades(const QString& carpeta);

} // namespace vorlu::test
