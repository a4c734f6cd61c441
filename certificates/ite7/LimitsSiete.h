#pragma once

#include "widgets/hub/LimitsCaixes.h"

namespace vorlu {

// The ITE-7 pages' text boxes whose limit is not the one the page gives them.
LimitsCaixes limitsCaixesSiete();

} // namespace vorlu
