#pragma once

namespace quorrin {

/// The parts of the super candy machine, in the order of its panel. Outfits may also boost all of them at once.
enum class scmElementsForOutfits { FACTORY, CHIMNEY, PUMP, ASSEMBLY_LINE, ALL_ELEMENTS };
inline constexpr int scmElementCount = 4;

} // namespace quorrin
