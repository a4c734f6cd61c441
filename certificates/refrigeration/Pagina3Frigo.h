#pragma once

#include <array>
#include <QString>

#include "certificates/refrigeration/Registros.h"

// Page 3 of the refrigeration certificate without its window: the three systems'
// twelve pressures, which columns can be edited, and what Acceptar writes.
namespace vorlu {

// Pressures per system: Camp1 .. Camp12 in the page's order (design high side 1
// to 3, design low side 1 to 3, tests high side 1 to 3, tests low side 1 to 3).
constexpr int kCampsFrigo = 12;

class ModelPagina3Frigo
{
public:
    const QString& text(int camp, int sistema) const { return m_text[camp][sistema]; }
    bool habilitat(int sistema) const { return m_habilitat[sistema]; }

    // A box's text changed (by the user or by the filling): when it differs, the
    // columns after it follow.
    void posarText(int camp, int sistema, const QString& text);

    // Whether column k can be edited and holds a text in any box (blanks count).
    bool SistemaAmbDades(int k) const;
    // Enables column k and every column before it, or disables it and every
    // column after it; no text changes. Outside 0..2 nothing happens.
    void ActivarSistema(bool habilitar, int k);

    // The opening: SF2 and SF3 disabled.
    void Form_Load();
    // Fills each column still without data from the record, box by box in the
    // page's order, each change running the cascade.
    void CarregarDades(const ProyectoFrigo& f);

private:
    void cascada(int k);

    std::array<std::array<QString, kSistemesFrigo>, kCampsFrigo> m_text;
    std::array<bool, kSistemesFrigo> m_habilitat{true, true, true};
};

// Acceptar once the first test is ticked: the four tests, each system with data
// flagged and named, every column's texts into Camp1 .. Camp12 (also when no
// system has data, so an emptied page stays empty), the system rows counted as
// read, and the page complete.
void EscriurePagina3Frigo(const ModelPagina3Frigo& model, const std::array<bool, 4>& proves, ProyectoFrigo& f);

} // namespace vorlu
