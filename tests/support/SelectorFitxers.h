#pragma once

#include <gtest/gtest.h>

// The file chooser's list as a user reads it.
namespace vorlu::test {

// The program's file chooser opened on a folder of a plain text file, a PDF and
// a folder (types "document de text pla", "document PDF", "Carpeta"): whether,
// once it has read them and sized its columns, its Tipus column is as wide as
// each type's text, rounded up, with the item's margin on either side.
::testing::AssertionResult selectorAmbTipusSencers();

} // namespace vorlu::test
