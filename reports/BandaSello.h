#pragma once

// The bottom band of every sheet that the signature stamp takes: no template
// content enters it. Points from the sheet's bottom edge; the stamp is drawn
// inside it, from the sheet's bottom left corner.
namespace vorlu {

inline constexpr double kAltoBandaSelloPt = 88.0;

} // namespace vorlu
