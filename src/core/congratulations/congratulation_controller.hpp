#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

/// "Congratulations": a picture and a sentence for what CongratulationsManager holds.
class CongratulationController : public PanelControllerBase {
public:
    /// "Camp Choc" for "Scene_A1"; empty for what is no production scene.
    static std::string getSceneNames(std::string_view sceneName);

protected:
    void onStart() override;
    Handle<Button> getExitButton() override;
};

/// "CongratulationZezoCard": the material card that Zezo has given.
class CongratulationZezoController : public PanelControllerBase {
protected:
    void onStart() override;
    Handle<Button> getExitButton() override;
};

} // namespace quorrin
