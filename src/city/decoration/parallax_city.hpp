#pragma once

#include "platform/widgets/scroll_view.hpp"

namespace quorrin {

/// Moves a layer of the town along with the view. Below 1, the factor makes the layer seem far away.
class parallax_city : public Component {
public:
    Handle<ScrollView> cam;
    Handle<Object> fg;
    float fg_fac = 1.03f;

protected:
    void onGui() override { fg->setPosition(cam->offset() / cam->content->scale().x * fg_fac); }
};

} // namespace quorrin
