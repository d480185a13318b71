#pragma once

#include "core/state/location.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

/// The world map: it opens either continent's map, and sells the ice-cream continent for chocolate cash.
class WorldMapController : public Component {
public:
    void openChoclateIsland();
    /// The ice-cream continent's map or, while it is locked, its unlock dialog.
    void loadIcecreamCity();
    void closeDialogPanel();
    void unlockIceContinent();
    /// Travels to B2, despite its name, and whether or not it is paid for: no button may be bound to it.
    void loadSceneA2();

protected:
    void onStart() override;
    /// Income goes on while the unlock dialog is open, and its button opens as soon as the cash covers the price.
    void onGui() override;
    bool onBackKey() override;

private:
    void openUnlockDialogPanel();
    void initializeDialog();
    void openMapOf(Location location);

    Handle<Object> dialogPanel;
};

} // namespace quorrin
