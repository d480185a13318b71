#pragma once

#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"
#include "production_management/machine/scm_elements_for_outfits.hpp"

namespace quorrin {

class SCMElement;

/// "SuperCandyMachine": a continent's machine at work, 620 x 560 with its pivot at its foot, so `.at(x, y)` stands it
/// on the ground. SCMElementManager sets its stages; the city adds the click.
Layout superCandyMachine(Location location);

/// Dresses one element of such a machine for its stage, and lets it glow or not.
void showMachineElement(Object& machine, const SCMElement& element, bool highlighted);

/// The sprite of one element on its own, at a stage from 1 to 3.
std::string machineElementIcon(Location location, scmElementsForOutfits element, int stage);

} // namespace quorrin
