#pragma once

#include "core/Startup.h"

namespace vorlu {

// The online work of the start-up: an update's journal finished or undone, the
// remote database's driver installation, the online settings and the start-up
// notice with the version check.
OnlineStartup onlineStartup();

} // namespace vorlu
