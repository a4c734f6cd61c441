#pragma once

namespace vorlu::test {

// Deletes every top-level window a test left open, and what their deletion posts.
void tancarFinestres();

} // namespace vorlu::test
