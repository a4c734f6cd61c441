#pragma once

#include <functional>
#include <QString>
#include <QtGlobal>

namespace vorlu {
struct EntornoInforme;
struct VentanaInforme;
} // namespace vorlu

// The start-up the document tools share: a GUI application for the fonts, the
// output folder from the command line, a copy of the upgraded database in a
// temporary folder opened as the program's connection, and templates read from
// the source tree.
namespace vorlu::test {

// Runs `cuerpo` with the output folder (made) and the reports' environment;
// its result is the tool's exit code. 2 without a folder argument, 1 when the
// database cannot be copied.
int ejecutarHerramienta(
    int argc, char** argv,
    const std::function<int(const QString& carpeta, const EntornoInforme& entorno)>& cuerpo);

// Loads a window's document and writes it as PDF at `ruta`; prints its sheets,
// the smallest value and text sizes and the smallest scale, or the failure on
// standard error. False on a failure.
bool escribirDocumento(const VentanaInforme& v, qint16 numero, qint16 tipo, const EntornoInforme& entorno,
                       const QString& ruta);

} // namespace vorlu::test
