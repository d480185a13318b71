#pragma once

#include "core/bars/gui_handler.hpp"

namespace quorrin {

/// Answers the bottom bar's quest, tailor and candy buttons, and shows the last two once the story has reached them.
/// A city's bar has only the quest button.
class BottomNavBarHandler : public GUIHandler {
public:
    void OnQuestButtonCLicked();
    void OnTailoringButtonCLicked();
    void OnCandyShopButtonClicked();
    /// Hides the whole bar during the first stages of the tutorial, and shows it afterwards.
    void handleActiavtionStateForBottomNavbar();

protected:
    void onStart() override;
    void onFrame() override;

private:
    Handle<Object> tailoringButtonGO;
    Handle<Object> candyShopButtonGO;
};

} // namespace quorrin
