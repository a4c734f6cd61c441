#pragma once

#include "reports/Informe.h"

// The printer ImprimirReport sends its documents to.
namespace vorlu {

// The system's default printer through QPrinter, without a dialog.
class ImpresoraQt final : public ImpresoraInformes
{
public:
    bool imprimir(const DocumentoInforme& documento, const QString& titulo, qint16 copias, bool intercaladas,
                  QString* error) override;
    // False while the system has no default printer.
    bool disponible(QString* motiu) const override;
};

// The installed printer: the default printer unless one was installed.
ImpresoraInformes& impresoraInformes();
// Installs a printer (tests); nullptr brings the default printer back. The
// caller keeps ownership.
void setImpresoraInformes(ImpresoraInformes* impresora);

} // namespace vorlu
