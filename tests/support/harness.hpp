#pragma once

#include "platform/engine.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/services/device.hpp"

#include <functional>
#include <stdexcept>

namespace quorrin {

class Offscreen;

/// Something that a player could not have done.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A device that only remembers what it was asked for.
class RecordingDevice : public Device {
public:
    std::string model() const override { return "Quorrin driver"; }
    std::string operatingSystem() const override { return "Linux"; }
    std::string language() const override { return systemLanguage; }
    std::string appVersion() const override;
    bool isNetworkReachable() const override { return online; }
    void openUrl(const std::string& url) override;
    void share(const std::string& text, const std::string&) override { shared.push_back(text); }

    std::string systemLanguage;
    bool online = true;
    std::vector<std::string> openedUrls;
    std::vector<std::string> shared;
};

/// A folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// The real game with no window, on a clock that moves only with game time. Tests and tools play it by path: object
/// names joined by "/", of which any tail will do; a shown object beats a hidden one and the topmost scene wins.
/// Whatever cannot be done throws a PlayError.
class Harness {
public:
    struct Options {
        /// Empty for a temporary folder.
        std::string dataFolder;
        std::string settingsFile;
        std::map<std::string, std::string> settings;
        Ticks clock = DateTime{2031, 3, 14, 9}.ticks();
        std::uint64_t seed = 1;
        std::string systemLanguage = "English";
        bool echoLog = false;
        /// Of the pictures that `draw` and `shot` make, in device pixels.
        int screenWidth = 540, screenHeight = 960;
        /// Frames drawn a second while the game runs, as a window would, each only if the picture changed; 0 for none.
        int drawsPerSecond = 0;
        /// Steps every component in every frame, though it asked to rest.
        bool ignoresRests = false;
    };
    struct Seen {
        std::string path, text;
        bool tappable;
        /// Drawn grey: what it does cannot be done now.
        bool grey = false;
    };

    Harness();
    virtual ~Harness();

    /// Read at every boot; `options.clock` is the running clock.
    Options options;

    // The life of the process.
    /// Makes a run with services and catalogue, but loads no scene.
    void boot();
    /// Boots and shows the first scene, as the program does.
    void launch();
    void quit();
    /// Ends the run without any saving.
    void kill();
    bool isRunning() const { return engine_ != nullptr; }
    Engine& engine();
    RecordingDevice& device() { return *device_; }

    // Time.
    void frame();
    /// Called after every frame, for checks that must hold at each moment of play.
    std::function<void()> afterFrame;
    /// Draws as a window would at `options.drawsPerSecond`, if this frame is due and the picture changed.
    void drawIfDue();
    /// How many frames drawIfDue() has drawn.
    int framesDrawn() const { return framesDrawn_; }
    void wait(double seconds);
    void waitUntil(const std::function<bool()>& condition, double mostSeconds = 30, const std::string& what = "it");
    void waitForScene(const std::string& name, double mostSeconds = 30);
    /// Pauses, moves the clock and resumes.
    void away(double seconds);

    // Input. Each of these lets a few frames pass afterwards, enough for a panel to open or close.
    void tapNow(std::string_view path) { hold(0, path); }
    /// Like tapNow, after waiting out the game's half-second guard against double taps.
    void tap(std::string_view path);
    void hold(double seconds, std::string_view path);
    /// A press and release where the thing is drawn, for a sign or a picture that takes no taps itself: whatever
    /// lies under the finger there takes them, as it would from a player. It must be on screen and on top.
    void touch(std::string_view path);
    void drag(Vec2 from, Vec2 to);
    /// Drags the scroll views around the object until it can be reached.
    void reveal(std::string_view path);
    /// For what may lie scrolled out of sight.
    void revealAndTap(std::string_view path) {
        reveal(path);
        tap(path);
    }
    void backNow();
    void back();
    void key(const std::string& name);

    // What is there.
    std::vector<std::string> scenes() const;
    /// Empty if there is no such object.
    Handle<Object> tryObject(std::string_view path) const;
    Object& object(std::string_view path) const;
    bool isShown(std::string_view path) const;
    /// Whether a tap would reach it now, and find it interactable.
    bool canTap(std::string_view path) const;
    /// Whether a tap would reach it now, whether or not it does anything with it.
    bool canReach(std::string_view path) const;
    /// The text of its label, or of the first shown label below it, as it would be drawn now.
    std::string text(std::string_view path) const;
    std::vector<Seen> look() const;
    /// Whether it would be drawn grey now, as a button is while what it does cannot be done. It must be on screen.
    bool looksGrey(std::string_view path) const;
    void draw();
    void shot(const std::string& pngPath);
    Offscreen& screen();

    const std::string& dataFolder() const;
    /// The error lines since this was last called.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }
    /// The latest lines of the log, of all levels.
    const std::vector<std::string>& logLines() const { return lines; }
    /// How many lines the log has had, of all levels, since the harness was made.
    std::size_t logLineCount() const { return lineCount; }

private:
    void settle();
    void waitOutDoubleTapGuard();

    TemporaryFolder temporary;
    std::vector<std::string> errors, lines;
    std::size_t lineCount = 0;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Offscreen> screen_;
    std::uint64_t drawnFingerprint = 0;
    int framesDrawn_ = 0;
    RecordingDevice* device_ = nullptr;
    double lastTap = 0;
    double networkPatience = 0;
    int boots = 0;
};

} // namespace quorrin
