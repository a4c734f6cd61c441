#pragma once

#include <QString>

namespace vorlu {

// True when a connection to the host (and port) of url can be opened: a direct
// TCP connection, as a forced connection check makes it, without a proxy and
// without sending a request. Blocks for at most connectTimeoutSeconds. Every
// failure, a malformed address included, gives false; nothing is reported.
bool canConnect(const QString& url, int connectTimeoutSeconds = 5);

} // namespace vorlu
