#include "platform/desktop/window.hpp"

#include "platform/desktop/rasteriser.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "platform/desktop/sdl_painter.hpp"
#include "platform/engine.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/input.hpp"
#include "platform/services/log.hpp"

#include <SDL.h>
#include <chrono>
#include <csignal>
#include <fmt/core.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace quorrin {
namespace {

using Steady = std::chrono::steady_clock;
constexpr std::chrono::milliseconds pausedInterval(100);
constexpr std::int64_t mouseFinger = -1;

/// Set when the terminal that the game was started from closes. SDL turns SIGINT and SIGTERM into a quit event of its
/// own, but leaves SIGHUP to end the program on the spot, losing what was played since the last save.
volatile std::sig_atomic_t isHungUp = 0;

void noteHangUp(int) {
    isHungUp = 1;
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself SDL would fall back on a driver that shows nothing.
bool connectToDisplay() {
    if (isSet("SDL_VIDEODRIVER")) return SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

/// OpenGL that is itself emulated in software is far slower than SDL's own software renderer.
bool hasGraphicsCard() {
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0 || access("/dev/dxg", F_OK) == 0;
}

std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name)
        c = static_cast<char>(SDL_tolower(c));
    return name;
}

} // namespace

void showStartFailure(const std::string& reason) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
    // These draw nowhere, and SDL would still find the X display for the box, where nobody is there to close it.
    const std::string_view driver = isSet("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    if (driver == "dummy" || driver == "offscreen") return;
    std::string message = reason;
    if (!message.empty()) message[0] = static_cast<char>(SDL_toupper(message[0]));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorrin", (message + ".").c_str(), nullptr);
}

Window::Window(const std::string& title, const std::string& iconSprite) {
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction hangUp {};
    hangUp.sa_handler = noteHangUp;
    // Whatever the signal falls into, a save's write for one, goes on as if nothing had come.
    hangUp.sa_flags = SA_RESTART;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
    // The close button asks the game, which may keep the window to ask the player first; SIGINT and SIGTERM quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!connectToDisplay()) throw std::runtime_error("there is no display to open a window on");
    // Without a graphics card the frame is composed straight into the window's pixels, with no renderer between. A
    // renderer that the player names in SDL_RENDER_DRIVER is used as asked.
    const char* askedRenderer = std::getenv("SDL_RENDER_DRIVER");
    const bool isSoftware = isSet("SDL_RENDER_DRIVER")
                                ? std::string_view(askedRenderer) == "software"
                                : !hasGraphicsCard() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (isSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min(960, desktop.h * 15 / 16);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 SDL_DestroyWindow);
    if (window && !isSoftware) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer);
    if (!window || (!isSoftware && !renderer))
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    // SDL's own software renderer only stands between the frame and the window.
    if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE)
        renderer.reset();
    Log::info(renderer ? fmt::format("Window: drawing with SDL's {} renderer", info.name)
                       : std::string("Window: composing in software"));
    SDL_SetWindowMinimumSize(window.get(), 216, 384);
    setIcon(iconSprite);
    painter = std::make_unique<SdlPainter>(renderer ? makeTextureCompositor(renderer.get())
                                                    : makeSoftwareCompositor(window.get()));
}

Window::~Window() {
    painter.reset();
    renderer.reset();
    window.reset();
    SDL_Quit();
}

void Window::setIcon(const std::string& sprite) {
    constexpr int side = 128;
    Bitmap bitmap({{}, {side, side}}, side, side);
    rasterise(Picture{.sprite = sprite}, {side, side}, bitmap);
    const Owned<SDL_Surface, SDL_FreeSurface> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::run(Engine& engine, SdlAudio& audio) {
    auto lastStep = Steady::now();
    while (!closing && !isHungUp && !engine.isQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, engine);
        audio.setPaused(engine.isPaused());
        const auto now = Steady::now();
        if (engine.isPaused()) {
            lastStep = now;
            logDrawing(0);
            engine.pollServices();
            waitUntil(now + pausedInterval);
            continue;
        }
        // A game at rest wakes as seldom as it draws and takes the steps it slept through together; the pointer
        // passing over the window wakes the loop but steps nothing before its time.
        const auto wake = lastStep + pacing.wakeInterval();
        if (now < wake) {
            waitUntil(wake);
            continue;
        }
        const auto slept = now - std::exchange(lastStep, now);
        const std::chrono::duration<double> elapsed = slept;
        const int steps = DrawPacing::stepsIn(slept);
        for (int step = 0; step < steps && !engine.isPaused() && !engine.isQuitRequested(); ++step) {
            engine.frame(elapsed.count() / steps);
            pacing.noteBusy(engine.isBusy());
        }
        logDrawing(pacing.rate());
        drawIfWanted();
    }
    logDrawing(-1);
    SDL_HideWindow(window.get());
    engine.quit();
}

void Window::logDrawing(int rate) {
    if (rate == loggedRate) return;
    const auto now = Steady::now();
    if (loggedRate >= 0) {
        const std::chrono::duration<double> lasted = now - rateSince;
        Log::info(fmt::format("Window: {} frame{} drawn in {:.1f} s {}", framesAtRate, framesAtRate == 1 ? "" : "s",
                              lasted.count(),
                              loggedRate ? fmt::format("at up to {} a second", loggedRate) : "while paused"));
    }
    loggedRate = rate;
    framesAtRate = 0;
    rateSince = now;
}

void Window::drawIfWanted() {
    if (!pacing.isDue()) return;
    const DisplayList screen;
    const std::uint64_t fingerprint = screen.fingerprint();
    if (!pacing.isWanted(fingerprint)) return;
    painter->drawFrame(screen);
    painter->present();
    ++framesAtRate;
    pacing.drew(fingerprint, painter->isSettled());
}

void Window::waitUntil(std::chrono::steady_clock::time_point wake) {
    // Sleeps on the display's connection, so that a touch is seen the moment it comes.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(wake - Steady::now()).count();
    if (left >= 1 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) == 1) return;
    std::this_thread::sleep_until(wake);
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {width, height};
}

Vec2 Window::toCanvas(Vec2 windowPoint) const {
    return letterbox(size()).inverse()(windowPoint);
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) closing = true;
    if (event.type == SDL_RENDER_DEVICE_RESET) painter->dropTextures();
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) pacing.invalidate();
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event, engine);
    if (engine.isPaused()) return;
    const bool isInput = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                         (event.type == SDL_MOUSEMOTION && event.motion.state != 0) || event.type == SDL_MOUSEWHEEL ||
                         event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP ||
                         event.type == SDL_TEXTINPUT || event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (isInput) pacing.noteInput();

    Input& input = engine.input();
    const auto clickPoint = [&] { return toCanvas({event.button.x, event.button.y}); };
    const auto fingerPoint = [&] { return toCanvas(Vec2{event.tfinger.x, event.tfinger.y} * size()); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.fingerDown(mouseFinger, clickPoint());
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.fingerUp(mouseFinger, clickPoint());
        break;
    case SDL_MOUSEMOTION: input.fingerMoved(mouseFinger, toCanvas({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEWHEEL:
        input.wheel(toCanvas({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY - event.wheel.preciseX);
        break;
    case SDL_FINGERDOWN: input.fingerDown(event.tfinger.fingerId, fingerPoint()); break;
    case SDL_FINGERMOTION: input.fingerMoved(event.tfinger.fingerId, fingerPoint()); break;
    case SDL_FINGERUP: input.fingerUp(event.tfinger.fingerId, fingerPoint()); break;
    case SDL_TEXTINPUT: input.type(event.text.text); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            if (!event.key.repeat) input.back();
        } else if (!event.key.repeat || Input::focusedField()) {
            input.key(keyName(event.key.keysym.sym));
        }
        break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: engine.pause(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: engine.resume(); break;
    case SDL_WINDOWEVENT_CLOSE:
        if (engine.mayClose()) closing = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        engine.setFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        pacing.setFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    }
    // What the window showed may be gone, or sit at another size.
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        pacing.invalidate();
        painter->showAllNextTime();
        break;
    }
}

} // namespace quorrin
