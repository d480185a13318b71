#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// Names a dialog's frame "Panel", for controllers that find their parts by paths that begin so.
inline Layout withNamedFrame(const Layout& dialog) {
    return dialog.whenBuilt([](Object& panel) { panel.childAt(1)->setName("Panel"); });
}

} // namespace quorrin
