#pragma once

#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// A report template of the rpt folder (format in rpt/README): pages of Qt
// rich-text HTML with {{Field|filter}} placeholders and {{#if}} sections, and one
// style sheet for every page. Parsed once; filling walks the parsed pages.
namespace vorlu {

// Where a filling reads its values.
class FuenteCampos
{
public:
    virtual ~FuenteCampos() = default;
    // The value of a field of a table (an empty table name: the report's first
    // table); Null as an invalid QVariant; nothing when there is no such field.
    virtual std::optional<QVariant> valor(const QString& tabla, const QString& campo) const = 0;
};

class PlantillaInforme
{
public:
    PlantillaInforme();
    ~PlantillaInforme();
    PlantillaInforme(PlantillaInforme&&) noexcept;
    PlantillaInforme& operator=(PlantillaInforme&&) noexcept;

    // Parses a template's text; nothing, with the reason in *error, when it is
    // not well formed (no page, an unknown filter, an unclosed section...).
    static std::optional<PlantillaInforme> analizar(const QString& texto, QString* error);
    // Reads and parses a template file (UTF-8). A file the disk would not give
    // is told in *error as one that cannot be read, with the system's words on
    // a "Detall: " line, its error number in *errorLectura (left as it was otherwise).
    static std::optional<PlantillaInforme> leer(const QString& ruta, QString* error, int* errorLectura = nullptr);

    int paginas() const;
    // The page's margin in millimetres (attribute margin of <page>, else 10).
    double margen(int pagina) const;
    // The style sheet shared by every page.
    const QString& estilo() const;
    // A page's HTML with every placeholder filled and every section resolved.
    // Values are escaped; line breaks in texts become <br/>. marcarCampos wraps
    // each value in the layout's field mark (DocumentoInforme::marcaCampo).
    QString rellenar(int pagina, const FuenteCampos& fuente, bool marcarCampos = false) const;
    // Every field the template names, as written ("Campo" or "Tabla:Campo").
    QStringList campos() const;

    struct Nodo;

private:
    struct Pagina;
    std::vector<Pagina> m_paginas;
    QString m_estilo;
};

// A value as a filter chain turns it into text: filters applied in order, then
// Null as "", numbers in the regional form (decimal comma), texts unchanged.
// filtros as written after the field name: "nozero|format:###,##0.00".
// Unknown filters give nothing.
std::optional<QString> aplicarFiltros(const QVariant& valor, const QString& filtros);

// A flag's truth as the templates read it: Null false, a number or a text that
// reads as one true when not 0, any other text true when not blank.
bool valorCierto(const QVariant& valor);

// "dd/mm/yyyy" as "12 de març de 2024"; any other text unchanged.
QString fechaLarga(const QString& fecha);

} // namespace vorlu
