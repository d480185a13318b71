#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// Makes a dialog's frame "Panel" and renames its header, for controllers that find their parts by such paths.
inline Layout withNamedFrame(const Layout& dialog, std::string headerName) {
    return dialog.whenBuilt([headerName = std::move(headerName)](Object& panel) {
        const Handle<Object> header = panel.child("TitlePanel");
        header->setName(headerName);
        header->parent()->setName("Panel");
    });
}

} // namespace quorrin
