#pragma once

#include "core/bars/gui_handler.hpp"

namespace quorrin {

/// Answers the top bar's chest button, and marks it while chests wait to be opened.
class TopNavBarController : public GUIHandler {
public:
    void OnChestButtonClicked();

protected:
    void onStart() override;
    void onFrame() override;

private:
    Handle<Object> chestButtonInfoGO;
};

} // namespace quorrin
