#pragma once

#include "platform/desktop/compositor.hpp"
#include "platform/graphics/painter.hpp"

#include <functional>
#include <memory>
#include <unordered_map>

namespace quorrin {

class Bitmap;
class DisplayList;
struct BackgroundRegion;
struct PixelRegion;

/// Draws the canvas with SDL. Everything is rasterised once, at the size at which it rests on screen, so that most
/// drawing is plain copying, which is quick even without a graphics card.
class SdlPainter : public Painter {
public:
    /// Rasters, with the poses the compositor keeps of them, are kept up to this many bytes in all, whatever the size
    /// of the window; beyond it, those that have not been seen for a few frames go.
    static constexpr std::size_t defaultCacheBytes = 40 << 20;

    explicit SdlPainter(std::unique_ptr<Compositor> compositor, std::size_t cacheBytes = defaultCacheBytes);
    ~SdlPainter() override;

    /// Draws what is on screen letterboxed in the compositor's output.
    void drawFrame(const DisplayList& screen);
    /// False while a zoom or a resize settles: the frame stretched rasters whose sharp ones come in a later frame.
    bool isSettled() const { return !stretched; }
    /// Shows the frame that was drawn last.
    void present();
    /// Shows the whole of the next frame, as when the window's pixels on screen were lost.
    void showAllNextTime() { isLastFrameShown = false; }
    /// What the rasters at hand take, with what the compositor keeps of them.
    std::size_t cachedBytes() const { return cachedBytes_ + compositor->keptBytes(); }
    /// Forgets every texture, as is needed when the graphics device was reset.
    void dropTextures();

    void draw(const Picture& picture, std::size_t key, const Stamp& stamp) override;
    void draw(const BoxStyle& box, std::size_t key, const Stamp& stamp) override;
    void draw(const TextBlock& text, std::size_t key, const Stamp& stamp) override;

private:
    struct Raster {
        /// Empty if nothing shows.
        Compositor::Texture texture;
        /// The part of the thing's rectangle that the texture covers; transparent borders are cut off.
        Rect area;
        int width = 0, height = 0;
        /// What its pixels take: those of the bitmap it was drawn in, when it keeps them.
        std::size_t pixelBytes = 0;
        float scale = 0;
        /// The frames that last drew it, and that last showed it: what lies under opaque things is drawn, not seen.
        std::uint64_t lastUsed = 0, lastSeen = 0;
        /// The painting of the list that last drew it; a frame may paint its list twice.
        std::uint64_t lastPainted = 0;
        bool isOpaque = false;
    };
    struct Entry {
        std::vector<Raster> rasters;
        float wantedScale = 0;
        std::uint64_t wantedSince = 0;
    };
    /// One copy or fill of a frame, as it is laid over the others in the end.
    struct Operation {
        /// Empty for a fill in the colour of `tint`.
        Compositor::Texture texture;
        Rect target;
        float degrees;
        Color tint;
        PixelRect clip;
        /// What it may touch.
        PixelRect seen;
        /// What it hides wholly under opaque pixels; empty if it lets anything show through.
        PixelRect covered;
        std::size_t hash;
        /// Where the raster laid is kept, in the frame that lays it.
        Entry* entry = nullptr;
        std::uint32_t rasterIndex = 0;
        /// What the raster may touch, uncropped: where it counts as seen.
        PixelRect reach{};
        /// Stretched from a raster at another scale: until one at its own is made, or for good when it is too large
        /// to be drawn at its size.
        bool isPassing = false;

        bool operator==(const Operation& o) const;
    };

    /// A picture that this frame needs and the cache lacks, drawn with the others on several cores at once.
    struct PendingPicture {
        std::size_t key;
        float scale;
        Picture picture;
        /// The sprite's SVG, made where the picture is drawn.
        std::string document;
        Vec2 size;
        Rect area;
        int width, height;
        bool mirrored;
        std::unique_ptr<Bitmap> bitmap{};
        /// Under opaque things wherever it is drawn in this frame: it is not drawn.
        bool isHidden = false;
    };
    /// Where the first painting put off a picture: at which operation, and what it may touch there.
    struct PutOffDraw {
        std::size_t job, position;
        PixelRect reach;
    };

    /// Lays the display list's draws into this frame's operations.
    void paint(const DisplayList& screen);
    /// Marks the put-off pictures that lie wholly under opaque things; true if all of them do.
    bool findHiddenPending();
    /// Lets go of rasters and poses that this frame does not show, as far as the put-off pictures need the room.
    void makeRoomForPending();
    /// Draws the pictures that the first painting put off, side by side.
    void rasterisePending();
    /// A wide box, from the raster of a narrow one; false if it is not wide, or turned.
    bool drawInPieces(const BoxStyle& box, std::size_t key, const Stamp& stamp);
    /// `picture` is given for a raster that may be put off while pictures are gathered.
    template <class Rasterise>
    void drawCached(std::size_t key, Stamp stamp, float overhang, const Rasterise& rasterise,
                    const Picture* picture = nullptr);
    template <class Make>
    Raster& rasterFor(std::size_t key, float scale, const Make& make);
    template <class Make>
    Raster& rasterIn(Entry& entry, float scale, const Make& make);
    Raster upload(const Bitmap& bitmap, bool grey);
    /// What a raster of `area` may touch, drawn with `stamp`, in whole pixels.
    PixelRect reachOf(const Rect& area, const Stamp& stamp) const;
    /// Which raster of the cache a copy lays, and what it may touch.
    struct Use {
        Entry* entry;
        std::uint32_t rasterIndex;
        PixelRect reach;
    };
    void copy(const Raster& raster, const Stamp& stamp, const Use& use, bool isPassing);
    void clipTo(const Rect& canvasRect);
    /// Before something is drawn over `area`: an opaque thing leaves less background to fill, anything else needs
    /// the background below it first.
    void coverBackground(const PixelRect& area, bool isOpaque);
    void fillBackground();
    void fill(const PixelRect& area, Color color);
    void copyRaster(const Compositor::Texture& texture, const Rect& target, float degrees, Color tint, bool isOpaque,
                    const Use& use, bool isPassing);
    /// Leaves out what lies wholly under opaque things drawn after it.
    void dropHidden();
    /// Lays this frame's operations over each other where the picture differs from the last frame's.
    void compose(int width, int height);
    /// Redraws the runs of columns, in bands of rows, that changed.
    void redraw(std::vector<std::vector<std::pair<int, int>>>& runs, int width, int height);
    void draw(const Operation& operation, const PixelRect& clip);
    void evict();

    std::unique_ptr<Compositor> compositor;
    std::size_t cacheBytes;
    Transform toDevice;
    /// The window's size and pixels, which bound those that a picture is drawn with.
    Vec2 windowSize;
    float windowPixels = 0;
    PixelRect currentClip{}, canvasArea{}, composedClip{};
    /// The part of the canvas that nothing opaque has covered yet in this frame, while nothing else has been drawn.
    std::unique_ptr<BackgroundRegion> background;
    /// What opaque things cover, gathered while hidden ones are left out.
    std::unique_ptr<PixelRegion> hidden;
    std::vector<Operation> operations, lastOperations;
    std::vector<PixelRect> changedAreas;
    bool isLastFrameShown = false;
    std::unordered_map<std::size_t, Entry> cache;
    /// What each cached draw of the last frame found, in the order of drawing. It holds while no entry has gone
    /// from the cache and, for the raster, while no raster has come or gone.
    struct RecentDraw {
        std::size_t key = 0;
        Entry* entry = nullptr;
        Raster* raster = nullptr;
        std::uint64_t entries = 0, rasters = 0;
    };
    std::vector<RecentDraw> recentDraws;
    std::size_t cachedDraws = 0;
    std::uint64_t entryChanges = 1, rasterChanges = 1;
    std::size_t cachedBytes_ = 0;
    /// Rasters made and dropped since memory was last handed back to the system.
    std::size_t churnedBytes = 0;
    std::uint64_t frame = 0;
    /// Paintings of the list so far, and the one that finished the last frame.
    std::uint64_t paintings = 0, lastFramesPainting = 0;
    bool stretched = false;
    /// While the frame is first painted, pictures that are not at hand are gathered instead of drawn.
    bool isGathering = false;
    std::vector<PendingPicture> pending;
    std::vector<PutOffDraw> putOffDraws;
    /// What a put-off picture shows in the painting that gathers it: nothing.
    Raster putOff;
};

/// From the canvas to an area of this size, letterboxed.
Transform letterbox(Vec2 size);

} // namespace quorrin
