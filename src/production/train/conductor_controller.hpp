#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// The Rodive in the engine's cab, who wears the train's outfit and shows the city's mood.
class ConductorController : public Component {
public:
    void dressVovuvWithOutfit();
    void setVovuvMood();
    void setWorkerSpriteResolver();

protected:
    void onCreate() override { setWorkerSpriteResolver(); }
    void onStart() override;

private:
    Handle<Object> rori;
};

} // namespace quorrin
