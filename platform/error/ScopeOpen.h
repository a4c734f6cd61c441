#pragma once

namespace vorlu {

// True while a procedure of this thread has an ErrorScope open; false at the top
// of an event, before any procedure declared one (a user's own action).
bool anyErrorScopeOpen();

} // namespace vorlu
