#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Image;

/// The start screen: after a moment it leads to the privacy consent or, once that is given, to the saved scene.
class BeginAnimation : public Component {
public:
    /// Begins the wait anew.
    void OnStartButtonClicked();
    /// Moves the bar on by a tenth.
    void fillit();

protected:
    void onCreate() override;
    void onStart() override { startITso(); }

private:
    void startITso();
    void resolveSceneId();
    Routine load(std::string destination);

    std::string sceneId;
    Handle<Image> loadingBarForeground;
};

} // namespace quorrin
