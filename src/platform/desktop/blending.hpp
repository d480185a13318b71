#pragma once

#include <cstdint>
#include <vector>

namespace quorrin::blending {

/// Whether this processor can lay eight pixels at once; where it cannot, pixman does the work.
bool isQuick();

/// Lays a block of premultiplied ARGB pixels over another, faded to `fade` of 255, with pixman's own rounding to the
/// last bit: the picture is the same whichever way it was drawn. An opaque source has no alpha of its own to read.
/// Strides are in pixels. Only where `isQuick()`.
void over(const std::uint32_t* source, int sourceStride, std::uint32_t* target, int targetStride, int width, int height,
          unsigned fade, bool isOpaque);

/// Where a row of a raster shows, in columns from its left edge: every pixel before `first` and from `end` on is wholly
/// transparent.
struct RowSpan {
    std::uint16_t first, end;

    bool operator==(const RowSpan&) const = default;
};

/// Each row's span, learned once when a raster is made, so that laying it never reads its transparent margins.
std::vector<RowSpan> rowSpans(const std::uint32_t* pixels, int width, int height, int stride);

/// The same as `over` for a translucent raster whose rows' spans are known, from column `left` of each row on: only
/// what lies within the spans is read and blended.
void over(const std::uint32_t* source, int sourceStride, const RowSpan* spans, int left, std::uint32_t* target,
          int targetStride, int width, int height, unsigned fade);

} // namespace quorrin::blending
