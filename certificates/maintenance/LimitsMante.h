#pragma once

#include "widgets/hub/LimitsCaixes.h"

namespace vorlu {

// The maintenance pages' text boxes whose limit is not the one the page gives
// them.
LimitsCaixes limitsCaixesMante();

} // namespace vorlu
