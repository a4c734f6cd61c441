#pragma once

#include "widgets/hub/LimitsCaixes.h"

namespace vorlu {

// The ITE pages' text boxes whose limit is not the one the page gives them, for
// every kind of the certificate (their columns have the same width in both
// stores).
LimitsCaixes limitsCaixesITE();

} // namespace vorlu
