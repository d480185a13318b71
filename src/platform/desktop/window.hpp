#pragma once

#include "platform/graphics/draw_pacing.hpp"
#include "platform/graphics/geometry.hpp"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace quorrin {

class Engine;
class SdlAudio;
class SdlPainter;

/// Tells a player who may have started the game from the desktop's menu, with no terminal to read, why it cannot go
/// on, in a message box of its own; it returns once the player has closed that. With no display to show it on, or a
/// video driver that shows nothing (dummy or offscreen, as the tests use), it returns at once.
void showStartFailure(const std::string& reason);

/// The resizable portrait window and the main loop.
class Window {
public:
    /// Throws with a message for the player if there is no display.
    Window(const std::string& title, const std::string& iconSprite);
    ~Window();

    /// Runs frames until the game, the window's close button, SIGINT, SIGTERM or SIGHUP (the terminal closing) asks to
    /// quit, then quits in order.
    void run(Engine& engine, SdlAudio& audio);

private:
    void setIcon(const std::string& sprite);
    void handle(const SDL_Event& event, Engine& engine);
    void handleWindowEvent(const SDL_Event& event, Engine& engine);
    /// Draws and presents a frame if the pacing wants one and the picture changed.
    void drawIfWanted();
    /// Logs how many frames were drawn since the pacing last changed its rate, or the game paused or resumed, and how
    /// long that lasted. A game at rest writes nothing until it is touched again.
    void logDrawing(int rate);
    /// Sleeps until then, or until an event comes.
    void waitUntil(std::chrono::steady_clock::time_point wake);
    Vec2 size() const;
    Vec2 toCanvas(Vec2 windowPoint) const;

    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<SDL_Renderer> renderer;
    std::unique_ptr<SdlPainter> painter;
    DrawPacing pacing{std::chrono::steady_clock::now};
    /// The rate that frames were drawn at most since `rateSince`, 0 while paused, and how many were.
    int loggedRate = -1, framesAtRate = 0;
    std::chrono::steady_clock::time_point rateSince;
    bool closing = false;
};

} // namespace quorrin
