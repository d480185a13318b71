#pragma once

namespace quorrin {

/// The parts of a super candy machine, as the secondary colours of outfits boost them.
enum class scmElementsForOutfits { FACTORY, CHIMNEY, PUMP, ASSEMBLY_LINE, ALL_ELEMENTS };

} // namespace quorrin
