#pragma once

#include <QByteArray>
#include <QString>

namespace filtro {

// The name of the picture format a file's first bytes show, among the formats phones and cameras
// write that the platform's readers may lack: "HEIC", "AVIF", "HEIF", "WebP" or "TIFF". Empty for
// any other content.
QString foreignFormat(const QByteArray& head);

// Whether the platform's image readers read the format so named.
bool formatIsRead(const QString& name);

} // namespace filtro
