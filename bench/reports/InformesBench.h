#pragma once

#include <functional>
#include <QString>
#include <vector>

namespace vorlu::db {
class Connection;
}

// Report documents of 100 saved projects exported to PDF through the report
// engine (template read, queries on a connection of their own, the window's
// extra values, filling, layout, PDF with embedded fonts), against the same text
// drawn line by line with a bare QPdfWriter in the same font faces. Each PDF is timed
// on its own (thread processor time), the two ways alternating document by
// document; the summary gives the median per document, the ratio engine / bare
// writer per document and for each group's documents of a project together.
namespace vorlu::bench {

struct DocumentoBench
{
    const char* ventana;
    qint16 tipo = 0; // the certificate kind the window is called with
};

// The documents of one certificate and how its projects are saved.
struct GrupoInformes
{
    const char* nombre; // in the summary
    std::vector<DocumentoBench> documentos;
    // Saves project n (1 to 100) on the connection, the shared records filled by itself.
    std::function<void(db::Connection& cn, int n)> guardar;
};

// Builds the upgraded database, saves every group's projects, runs the
// benchmark and prints the summary (goal: every group's ratio at most 3).
// 1 when a document failed to load or export.
int informesBenchMain(int argc, char** argv, std::vector<GrupoInformes> grupos);

} // namespace vorlu::bench
