#pragma once

#include "platform/animation/motions.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {

/// The gently floating picture at the head of a dialog: a sprite of the sheet "dialogs".
inline Layout vignette(std::string name, const std::string& picture, float width = 560) {
    return image(std::move(name), "dialogs/" + picture).width(width).moving(motion::bob({0, 6}, 2.4f));
}

} // namespace quorrin
