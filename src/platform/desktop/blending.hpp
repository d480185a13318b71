#pragma once

#include <cstdint>

namespace quorrin::blending {

/// Whether this processor can lay eight pixels at once; where it cannot, pixman does the work.
bool isQuick();

/// Lays a block of premultiplied ARGB pixels over another, faded to `fade` of 255, with pixman's own rounding to the
/// last bit: the picture is the same whichever way it was drawn. An opaque source has no alpha of its own to read.
/// Strides are in pixels. Only where `isQuick()`.
void over(const std::uint32_t* source, int sourceStride, std::uint32_t* target, int targetStride, int width, int height,
          unsigned fade, bool isOpaque);

} // namespace quorrin::blending
