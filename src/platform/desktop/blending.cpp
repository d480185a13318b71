/*
 * Blends premultiplied ARGB rows eight pixels at a time with AVX2 on x86-64. In other builds over
 * does nothing and isQuick is false, so callers must ask isQuick first. Both forms of over walk
 * the rows and hand stretches of them to overEight, which fades the source if asked and mixes it
 * into the target through laidOver. The spans from rowSpans tell the second form which columns it
 * can skip.
 */
#include "platform/desktop/blending.hpp"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
// The attribute enables AVX2 function by function, so a marked function may run only on a
// processor that has it.
#define QUORRIN_EIGHT_AT_ONCE __attribute__((target("avx2")))
#endif

namespace quorrin::blending {

#ifdef QUORRIN_EIGHT_AT_ONCE
namespace {

// Eight pixels go in one register; each half is widened to sixteen bits a channel, multiplied, and narrowed again.
// x * y / 255 is rounded as pixman rounds it: (x * y + 128) * 257 >> 16.

QUORRIN_EIGHT_AT_ONCE inline __m256i multiplied(__m256i channels, __m256i factors) {
    // The largest sum, 255 * 255 + 128 = 65153, still fits in sixteen unsigned bits. For 128 * 128
    // it is 16512, and the high half of 16512 * 257 is 64.
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(channels, factors), _mm256_set1_epi16(0x80));
    return _mm256_mulhi_epu16(product, _mm256_set1_epi16(0x101));
}

QUORRIN_EIGHT_AT_ONCE inline __m256i faded(__m256i pixels, __m256i fade) {
    const __m256i zero = _mm256_setzero_si256();
    // Unpacking and packing both work within each 128-bit half, so the pixels come out in their
    // old order.
    return _mm256_packus_epi16(multiplied(_mm256_unpacklo_epi8(pixels, zero), fade),
                               multiplied(_mm256_unpackhi_epi8(pixels, zero), fade));
}

QUORRIN_EIGHT_AT_ONCE inline __m256i laidOver(__m256i source, __m256i target) {
    const __m256i zero = _mm256_setzero_si256();
    // Each pixel's alpha into all four of its channels, then 255 less it.
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                            7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i full = _mm256_set1_epi16(0xff);
    const __m256i low = _mm256_unpacklo_epi8(source, zero), high = _mm256_unpackhi_epi8(source, zero);
    // For a value from 0 to 255, flipping the low eight bits is the same as taking it from 255:
    // 200 becomes 55.
    const __m256i lowLeft = _mm256_xor_si256(_mm256_shuffle_epi8(low, alphas), full);
    const __m256i highLeft = _mm256_xor_si256(_mm256_shuffle_epi8(high, alphas), full);
    const __m256i under = _mm256_packus_epi16(multiplied(_mm256_unpacklo_epi8(target, zero), lowLeft),
                                              multiplied(_mm256_unpackhi_epi8(target, zero), highLeft));
    // The source is premultiplied, so it is added as it is. Saturation stops a channel at 255
    // where it would otherwise wrap round to dark.
    return _mm256_adds_epu8(source, under);
}

QUORRIN_EIGHT_AT_ONCE void overEight(const std::uint32_t* source, std::uint32_t* target, int count, unsigned fade,
                                     bool isOpaque) {
    const __m256i fades = _mm256_set1_epi16(static_cast<short>(fade));
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    // The alpha byte of an opaque source may hold anything, so it is set to 255 before any test or
    // blend looks at it.
    const __m256i forced = isOpaque ? alphaBits : _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        __m256i pixels = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x)), forced);
        auto* const into = reinterpret_cast<__m256i*>(target + x);
        // The shortcuts below hold only at full strength; a faded pixel must be mixed even if its
        // own alpha is 255.
        if (fade < 255) {
            _mm256_storeu_si256(into, laidOver(faded(pixels, fades), _mm256_loadu_si256(into)));
        } else if (_mm256_testz_si256(pixels, pixels)) {
            // Wholly transparent: nothing changes.
        } else if (_mm256_testc_si256(pixels, alphaBits)) {
            // All eight alphas are 255, so blending would give the source itself and the target
            // need not be read.
            _mm256_storeu_si256(into, pixels);
        } else {
            _mm256_storeu_si256(into, laidOver(pixels, _mm256_loadu_si256(into)));
        }
    }
    if (x == count) return;
    // Marks the lanes that still hold pixels: with 3 left, lanes 0, 1 and 2. The masked loads and
    // store leave memory past the end of the row alone.
    const __m256i rest = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    __m256i pixels = _mm256_or_si256(_mm256_maskload_epi32(reinterpret_cast<const int*>(source + x), rest), forced);
    if (fade < 255) pixels = faded(pixels, fades);
    const __m256i under = _mm256_maskload_epi32(reinterpret_cast<const int*>(target + x), rest);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(target + x), rest, laidOver(pixels, under));
}

} // namespace

bool isQuick() {
    static const bool isQuick = __builtin_cpu_supports("avx2");
    return isQuick;
}

void over(const std::uint32_t* source, int sourceStride, std::uint32_t* target, int targetStride, int width, int height,
          unsigned fade, bool isOpaque) {
    if (width <= 0 || fade == 0) return;
    for (int row = 0; row < height; ++row, source += sourceStride, target += targetStride) {
        if (isOpaque && fade >= 255)
            std::copy_n(source, width, target);
        else
            overEight(source, target, width, std::min(fade, 255u), isOpaque);
    }
}

QUORRIN_EIGHT_AT_ONCE void over(const std::uint32_t* source, int sourceStride, const RowSpan* spans, int left,
                                std::uint32_t* target, int targetStride, int width, int height, unsigned fade) {
    if (width <= 0 || fade == 0) return;
    fade = std::min(fade, 255u);
    const int right = left + width;
    for (int row = 0; row < height; ++row, source += sourceStride, target += targetStride) {
        // Spans count from the raster's own left edge, and source points at column 0, not at left.
        // With left = 10, width = 20 and a span of 5 to 18, columns 10 to 17 go to target[0] to
        // target[7].
        const int first = std::max<int>(spans[row].first, left), end = std::min<int>(spans[row].end, right);
        // Column x of the source lands on target[x - left].
        if (first < end) overEight(source + first, target + (first - left), end - first, fade, false);
    }
}

#else

bool isQuick() {
    return false;
}

void over(const std::uint32_t*, int, std::uint32_t*, int, int, int, unsigned, bool) {}
void over(const std::uint32_t*, int, const RowSpan*, int, std::uint32_t*, int, int, int, unsigned) {}

#endif

std::vector<RowSpan> rowSpans(const std::uint32_t* pixels, int width, int height, int stride) {
    std::vector<RowSpan> spans(static_cast<std::size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* const row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        int first = 0, end = width;
        while (first < end && row[first] == 0)
            ++first;
        while (end > first && row[end - 1] == 0)
            --end;
        // A wholly transparent row ends with first and end both at width, which over skips as
        // empty. Columns are kept in sixteen bits, so a raster can be at most 65535 pixels wide.
        spans[y] = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(end)};
    }
    return spans;
}

} // namespace quorrin::blending
