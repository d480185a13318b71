#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace quorrin {

class DisplayList;
class Engine;
class SdlPainter;

/// A screen with no window, composed in memory as the window is without a graphics card.
class Offscreen {
public:
    explicit Offscreen(int width = 540, int height = 960);
    ~Offscreen();

    /// Draws what is on the engine's screen now.
    void draw(Engine& engine);
    void draw(const DisplayList& screen);
    /// False while the last frame stretched rasters whose sharp ones come later.
    bool isSettled() const;
    /// Draws with every raster made for this very frame, and writes the picture.
    bool saveScreenshot(Engine& engine, const std::string& pngPath);
    SDL_Surface* pixels() const { return surface.get(); }
    SdlPainter& painting() const { return *painter; }

private:
    std::shared_ptr<SDL_Surface> surface;
    std::unique_ptr<SdlPainter> painter;
};

} // namespace quorrin
