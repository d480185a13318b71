#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace quorrin {

class DisplayList;
class Engine;
class SdlPainter;

/// A screen with no window, drawn by SDL's software renderer.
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
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    std::shared_ptr<SDL_Surface> surface;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<SdlPainter> painter;
};

} // namespace quorrin
