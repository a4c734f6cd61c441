/*
 * Prints a document on the system's default printer and keeps the one pointer that can put another
 * printer in its place. A job with fewer than one copy, or without a default printer, ends before
 * a QPrinter is made.
 */
#include "reports/gui/ImpresoraQt.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace vorlu {

namespace {

// Returned by reference, so the same static pointer is both read and replaced through this
// function.
ImpresoraInformes*& instalada()
{
    static ImpresoraInformes* impresora = nullptr;
    return impresora;
}

} // namespace

bool ImpresoraQt::imprimir(const DocumentoInforme& documento, const QString& titulo, qint16 copias,
                           bool intercaladas, QString* error)
{
    if (copias < 1) {
        if (error)
            *error = QStringLiteral("nombre de còpies no vàlid (%1)").arg(copias);
        return false;
    }
    if (!disponible(error))
        return false;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(titulo);
    // Puts the origin at the paper's corner instead of the printable area's.
    printer.setFullPage(true);
    printer.setCopyCount(copias);
    printer.setCollateCopies(intercaladas);
    return documento.pintar(printer, error);
}

bool ImpresoraQt::disponible(QString* motiu) const
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        return true;
    if (motiu)
        *motiu = QStringLiteral("no hi ha cap impressora predeterminada");
    return false;
}

ImpresoraInformes& impresoraInformes()
{
    static ImpresoraQt predeterminada;
    return instalada() ? *instalada() : predeterminada;
}

void setImpresoraInformes(ImpresoraInformes* impresora)
{
    instalada() = impresora;
}

} // namespace vorlu
