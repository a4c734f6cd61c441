#include "reports/gui/ImpresoraQt.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace vorlu {

namespace {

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
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    if (predeterminada.isNull()) {
        if (error)
            *error = QStringLiteral("no hi ha cap impressora predeterminada");
        return false;
    }
    QPrinter printer(predeterminada, QPrinter::HighResolution);
    printer.setDocName(titulo);
    printer.setFullPage(true);
    printer.setCopyCount(copias);
    printer.setCollateCopies(intercaladas);
    return documento.pintar(printer, error);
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
