#pragma once

#include "core/rewards/spawn_objects.hpp"

namespace quorrin {

/// One icon of a reward: it is flung out, falls, homes in on its counter and pops there.
class ObjectFlyer : public Component {
public:
    void InitInstance(double amount, const SpawnObjects::ObjectTarget& destination);
    void InitInstance(int chestRarity, const SpawnObjects::ObjectTarget& destination);
    double amount() const { return amount_; }
    /// Called by the icon's animation when its pop has played.
    void DestroyCash() { object().destroy(); }

protected:
    void onLateFrame() override;
    /// When the panel that it flies over closes, a copy finishes the flight in the counter's scene.
    void onDestroy() override;

private:
    void launch(const std::string& sprite, const SpawnObjects::ObjectTarget& destination);

    SpawnObjects::ObjectTarget target;
    double amount_ = 1;
    Vec2 homingVelocity, fallingVelocity;
    float lifeTime = 0;
    bool hasPopped = false;
};

/// The object that an ObjectFlyer flies.
Layout flyerLayout();

} // namespace quorrin
