/*
 * Keeps the pressures of page 3 and decides which system columns may be edited: a column opens
 * when the one before it holds data and closes when that one is emptied. Each text change goes
 * through posarText, which runs the cascade; Form_Load sets the starting state before
 * CarregarDades fills from a record, and EscriurePagina3Frigo copies the result back.
 */
#include "certificates/refrigeration/Pagina3Frigo.h"

namespace vorlu {

void ModelPagina3Frigo::posarText(int camp, int sistema, const QString& text)
{
    if (m_text[camp][sistema] == text)
        return;
    m_text[camp][sistema] = text;
    cascada(sistema);
}

bool ModelPagina3Frigo::SistemaAmbDades(int k) const
{
    if (k < 0 || k >= kSistemesFrigo || !m_habilitat[k])
        return false;
    for (int c = 0; c < kCampsFrigo; ++c)
        if (!m_text[c][k].isEmpty())
            return true;
    return false;
}

void ModelPagina3Frigo::ActivarSistema(bool habilitar, int k)
{
    for (; k >= 0 && k < kSistemesFrigo; k += habilitar ? -1 : 1)
        m_habilitat[k] = habilitar;
}

// A disabled column counts as without data even when it holds texts. Emptying SF1 therefore closes
// SF2 and SF3 but keeps their texts; typing in SF1 again runs on through k = 1 and reopens SF3 too
// if SF2 has a text.
void ModelPagina3Frigo::cascada(int k)
{
    for (; k < kSistemesFrigo; ++k) {
        if (!SistemaAmbDades(k)) {
            ActivarSistema(false, k + 1);
            return;
        }
        ActivarSistema(true, k + 1);
    }
}

void ModelPagina3Frigo::Form_Load()
{
    ActivarSistema(false, 1);
}

void ModelPagina3Frigo::CarregarDades(const ProyectoFrigo& f)
{
    for (int k = 0; k < kSistemesFrigo; ++k) {
        if (SistemaAmbDades(k))
            continue;
        const SistemaFrigo s = sistemaFrigo(f, k);
        for (int c = 0; c < kCampsFrigo; ++c)
            posarText(c, k, s.Camp[c]);
    }
}

void EscriurePagina3Frigo(const ModelPagina3Frigo& model, const std::array<bool, 4>& proves, ProyectoFrigo& f)
{
    f.Prova1 = proves[0] ? -1 : 0;
    f.Prova2 = proves[1] ? -1 : 0;
    f.Prova3 = proves[2] ? -1 : 0;
    f.Prova4 = proves[3] ? -1 : 0;
    for (int k = 0; k < kSistemesFrigo; ++k) {
        ambDadesSistemaFrigo(f, k) = model.SistemaAmbDades(k) ? -1 : 0;
        if (model.SistemaAmbDades(k))
            nomSistemaFrigo(f, k) = nomSistemaFrigo(k);
        // Read first so that the row id survives: the twelve texts are replaced and the id goes
        // back as it was.
        SistemaFrigo s = sistemaFrigo(f, k);
        for (int c = 0; c < kCampsFrigo; ++c)
            s.Camp[c] = model.text(c, k);
        posarSistemaFrigo(f, k, s);
    }
    f.SistemesLlegits = true;
    f.Pagina3 = -1;
}

} // namespace vorlu
