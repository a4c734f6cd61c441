#pragma once

#include <QString>
#include <QStringList>

// Joining the pages of several PDF files into one.
namespace vorlu::pdf {

// The number of pages of a PDF file that reads without a warning of the PDF
// library, its pages' contents included (a repaired or partly unreadable file
// is a damaged one, and so is one whose page tree's /Count at any node is not
// the number of pages under it) and is not encrypted (not even with an owner
// password only); -1 otherwise, reported with one sentence that names the file
// and the cause (missing, cannot be opened, needs a password, encrypted,
// damaged structure or cross-reference table, a page tree that loops, a page's
// damaged contents) and a line "Detall: " with the library's own text (for an
// encrypted file, what it shows of the encryption), when it has one.
int soundPageCount(const QString& path);

// Writes `output` with every page of `inputs`, in order, each at its own size,
// taking each page's content without its annotations (stamps, signature boxes
// and other fields stay behind) and without its article beads (the document's
// threads stay behind). An input that does not read soundly
// (soundPageCount) is refused with the same message. The file is written beside its name and moved in
// only when complete, so a failure (reported, naming the file: an input that
// cannot be read or is damaged, an output that cannot be written) writes
// nothing under `output`. The inputs never change.
bool mergePdfs(const QStringList& inputs, const QString& output);

} // namespace vorlu::pdf
