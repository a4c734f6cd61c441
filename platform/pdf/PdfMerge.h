#pragma once

#include <QString>
#include <QStringList>

// Joining the pages of several PDF files into one.
namespace vorlu::pdf {

// Writes `output` with every page of `inputs`, in order, each at its own size,
// taking each page's content without its annotations (stamps, signature boxes
// and other fields stay behind). The file is written beside its name and moved
// in only when complete, so a failure (reported: an input that cannot be read,
// an output that cannot be written) writes nothing under `output`. The inputs
// never change.
bool mergePdfs(const QStringList& inputs, const QString& output);

} // namespace vorlu::pdf
