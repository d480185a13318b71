/*
 * Looks up "Scripts" in the first loaded scene, whichever scenes follow it.
 */
#include "core/scripts.hpp"

#include "platform/scene/scenes.hpp"

namespace quorrin {

Handle<Object> scriptsObject() {
    return Scenes::loaded().empty() ? nullptr : Scenes::loaded().front()->root().tryChild("Scripts");
}

} // namespace quorrin
