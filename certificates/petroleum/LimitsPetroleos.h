#pragma once

#include "widgets/hub/LimitsCaixes.h"

namespace vorlu {

// The petroleum-products pages' text boxes whose limit is not the one the page
// gives them.
LimitsCaixes limitsCaixesPetroleos();

} // namespace vorlu
