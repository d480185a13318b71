/*
 * Drives the engine frame by frame without a window, and plays it through the fingers and keys
 * that a player would use. An action finds its object by path, checks against a fresh display list
 * what a finger there would hit, feeds the input and then runs frames so that the game can
 * respond. frame() is where play moves on: it moves the clock, runs the engine, draws if due and
 * calls `afterFrame`. Any frame may end the run or destroy objects, so what was looked up before
 * one may be gone after it.
 */
#include "support/harness.hpp"

#include "app/game.hpp"
#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/offscreen.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "platform/desktop/version.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/input.hpp"
#include "platform/scene/scheduler.hpp"
#include "platform/services/log.hpp"
#include "platform/storage/json_reading.hpp"
#include "platform/storage/settings.hpp"
#include "platform/text/markup.hpp"
#include "platform/widgets/input_field.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <set>
#include <thread>

namespace quorrin {
namespace {

constexpr int framesPerSecond = 60;
constexpr std::int64_t finger = 1;
constexpr Rect canvas{{}, canvasSize};

/// The roots from the topmost down.
std::vector<Object*> roots() {
    // The order matters to tryObject(), which takes the first shown match: the overlay, then the
    // scenes from the last loaded to the first.
    std::vector<Object*> result{&Scenes::overlay()};
    for (auto scene = Scenes::loaded().rbegin(); scene != Scenes::loaded().rend(); ++scene)
        result.push_back(&(*scene)->root());
    return result;
}

void gatherMatches(Object& object, std::string_view path, std::vector<Object*>& matches) {
    if (object.isBeingDestroyed()) return;
    // The name is a quick test before the whole path is compared. The added slashes make only
    // whole names match: "Panel/Ok" finds "Menu/Panel/Ok" but not "SubPanel/Ok".
    if (!object.name().empty() && path.ends_with(object.name()) &&
        ("/" + object.path()).ends_with("/" + std::string(path)))
        matches.push_back(&object);
    for (Object* child : object.children())
        gatherMatches(*child, path, matches);
}

bool isWithin(const Object* object, const Object& ancestor) {
    // An object counts as within itself.
    while (object && object != &ancestor)
        object = object->parent();
    return object != nullptr;
}

Vec2 centreOf(const Object& object) {
    return object.drawnRect().centre();
}

/// Why a tap on the object's centre would miss it; empty if it would not.
std::string obstacleTo(const Object& object, const DisplayList& screen) {
    if (!object.isActiveInHierarchy()) return "is hidden";
    const Vec2 centre = centreOf(object);
    if (!canvas.contains(centre)) return "is off screen";
    for (const Object* above = object.parent(); above; above = above->parent())
        if (above->clipsChildren && !above->screenRect().contains(centre)) return "is off screen";
    const Object* hit = screen.hit(centre);
    if (!hit) return "takes no taps";
    const auto control = hit->get<Control>();
    // A label inside a button is tapped through the button, which is the object hit. A scroll view
    // is left out, because hitting it behind its contents means that the contents take no taps.
    const bool isItsControl = control && !hit->get<ScrollView>() && isWithin(&object, *hit);
    if (isWithin(hit, object) || isItsControl) return {};
    // Here the hit is either an ancestor that would not pass for the object's own control, or
    // something unrelated that lies on top.
    return isWithin(&object, *hit) ? "takes no taps" : "is covered by " + hit->path();
}

const Label* firstShownLabel(const Object& object) {
    if (const auto own = object.get<Label>()) return own;
    for (const Object* child : object.children())
        if (const Label* label = child->isActive() ? firstShownLabel(*child) : nullptr) return label;
    return nullptr;
}

/// Without its tags, and only as far as it has been typed.
std::string shownText(const Label& label) {
    const std::string text = parseMarkup(label.text()).text;
    // A negative count means that the whole text is shown.
    return label.visibleCharacters() < 0 ? text : std::string(firstCharacters(text, label.visibleCharacters()));
}

/// The objects that this display list draws grey.
std::set<const Object*> drawnGrey(const DisplayList& screen) {
    std::set<const Object*> grey;
    screen.forEach([&](const Object& object, const Stamp& stamp) {
        if (stamp.grey) grey.insert(&object);
    });
    return grey;
}

void gatherSeen(const Object& object, const std::set<const Object*>& grey, std::vector<Harness::Seen>& seen) {
    if (!object.isActive() || object.isBeingDestroyed()) return;
    // A scroll view is not listed as a control, but its children are still visited below.
    const auto control = object.get<ScrollView>() ? nullptr : object.get<Control>();
    if (control || object.get<Label>()) {
        const Label* label = firstShownLabel(object);
        seen.push_back(
            {object.path(), label ? shownText(*label) : "", control && control->isTappable(), grey.contains(&object)});
    }
    for (const Object* child : object.children())
        gatherSeen(*child, grey, seen);
}

/// A point where a finger would take hold of this scroll view.
std::optional<Vec2> gripOn(const ScrollView& view, Vec2 way) {
    const DisplayList screen;
    const Rect area = view.object().screenRect().intersection(canvas);
    // The middle is tried first, then points farther out, since a control in the middle may want
    // the drag for itself.
    for (const float y : {.5f, .35f, .65f, .2f, .8f}) {
        for (const float x : {.5f, .3f, .7f, .1f, .9f}) {
            const Vec2 point = area.origin + area.size * Vec2{x, y};
            // Goes up from what the finger would hit to the first control that wants a drag this
            // way. If that is another one, such as an inner list, this point is no use and the
            // next is tried.
            for (const Object* hit = screen.hit(point); hit; hit = hit->parent()) {
                const auto control = hit->get<Control>();
                if (control && hit == &view.object() && view.wantsDrag(way)) return point;
                if (control && control->wantsDrag(way)) break;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string RecordingDevice::appVersion() const {
    return programVersion;
}

void RecordingDevice::openUrl(const std::string& url) {
    if (!url.empty()) openedUrls.push_back(url);
}

TemporaryFolder::TemporaryFolder() {
    // Syncing is free in memory, and tests save a great deal.
    path_ = (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path()) /
            "quorrin-XXXXXX";
    // mkdtemp replaces the six X in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make the temporary folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code the removal reports a failure instead of throwing, which a destructor
    // must not do.
    std::filesystem::remove_all(path_, ignored);
}

// Defined here and not in the header, where Offscreen is only declared: destroying the unique_ptr
// to it needs the whole type.
Harness::Harness() = default;
Harness::~Harness() = default;

const std::string& Harness::dataFolder() const {
    // The temporary folder lives as long as the harness, so a second boot finds the files that the
    // first one left.
    return options.dataFolder.empty() ? temporary.path() : options.dataFolder;
}

void Harness::boot() {
    kill();
    engine_ = std::make_unique<Engine>([this] { return options.clock; });
    runState<Scheduler>().ignoresRests = options.ignoresRests;
    Log::setSink([this](Log::Level level, const std::string& line) {
        // When the log is full its older half goes: the 20,001st line leaves 10,001. `errors` is
        // not trimmed, and `lineCount` goes on counting.
        constexpr size_t mostLines = 20'000;
        if (options.echoLog) std::fprintf(stderr, "%s\n", line.c_str());
        if (level == Log::Level::Error) errors.push_back(line);
        if (lines.size() == mostLines) lines.erase(lines.begin(), lines.begin() + mostLines / 2);
        lines.push_back(line);
        ++lineCount;
    });
    device_ = &provide<Device, RecordingDevice>();
    device_->systemLanguage = options.systemLanguage;
    provide<Audio, SdlAudio>(false);
    // Each boot gets the next seed, 1, 2, 3 and so on by default, so runs differ from one another
    // while the whole sequence can be repeated.
    setUpGame({dataFolder(), options.settingsFile, options.seed + boots++});
    for (const auto& [name, value] : options.settings)
        Settings::set(name, value);
    // These marks belong to the run before. With a fingerprint of 0 the first due picture is drawn
    // even if it equals the last one.
    lastTap = 0;
    drawnFingerprint = 0;
}

void Harness::launch() {
    boot();
    startGame();
    settle();
}

void Harness::quit() {
    if (engine_) engine_->quit();
    kill();
}

void Harness::kill() {
    engine_.reset();
}

Engine& Harness::engine() {
    if (!engine_) throw PlayError("the game is not running");
    return *engine_;
}

void Harness::frame() {
    Engine& running = engine();
    // Game time runs far faster than a server answers, so a request gets some real time, but a dead one not for ever.
    // The same goes for a long answer being read beside the frames.
    constexpr double slice = .005, patience = 1;
    auto& http = static_cast<CurlHttp&>(service<Http>());
    const bool isBusy = http.isBusy() || JsonReading::underway() > 0;
    // An idle frame refills the patience to one second and a busy one takes .005 from it, so after
    // about 200 busy frames in a row the frames stop waiting.
    networkPatience = isBusy ? networkPatience - slice : patience;
    if (isBusy && networkPatience > 0) {
        if (http.isBusy())
            http.waitForAnswers(slice);
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(slice));
    }

    const auto clockAt = [](std::uint64_t frames) {
        return static_cast<Ticks>(frames) * ticksPerSecond / framesPerSecond;
    };
    // The step is a difference of two totals, so what rounding drops in one frame comes back in a
    // later one, and 60 frames make exactly one second. It is added before the frame runs, which
    // thus sees the new time.
    options.clock += clockAt(Time::frameCount() + 1) - clockAt(Time::frameCount());
    running.frame(1.0 / framesPerSecond);
    // quit() destroys the engine, so `running` must not be used after this, and neither drawing
    // nor `afterFrame` follows.
    if (running.isQuitRequested()) return quit();
    drawIfDue();
    if (afterFrame) afterFrame();
}

void Harness::drawIfDue() {
    // At 10 pictures a second every sixth frame is due.
    const int drawEvery = options.drawsPerSecond > 0 ? framesPerSecond / options.drawsPerSecond : 0;
    if (drawEvery == 0 || !isRunning() || Time::frameCount() % drawEvery != 0) return;
    const DisplayList shown;
    if (const std::uint64_t fingerprint = shown.fingerprint(); fingerprint != drawnFingerprint) {
        screen().draw(shown);
        ++framesDrawn_;
        // While the screen has not settled, 0 is kept, so that the same picture is drawn again
        // when next due.
        drawnFingerprint = screen().isSettled() ? fingerprint : 0;
    }
}

void Harness::wait(double seconds) {
    // Rounded to whole frames, so .3 s is 18. A negative time runs none, which
    // waitOutDoubleTapGuard() relies on.
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0 && isRunning(); --frames)
        frame();
}

void Harness::waitUntil(const std::function<bool()>& condition, double mostSeconds, const std::string& what) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time. If the game ends meanwhile, frame() throws.
    for (long frames = std::lround(mostSeconds * framesPerSecond); !condition(); --frames) {
        if (frames == 0)
            throw PlayError(
                fmt::format("waited {} s for {} in vain; scenes: {}", mostSeconds, what, fmt::join(scenes(), ", ")));
        frame();
    }
}

void Harness::waitForScene(const std::string& name, double mostSeconds) {
    waitUntil([&] { return Scenes::isLoaded(name); }, mostSeconds, name);
    settle();
}

void Harness::settle() {
    wait(6.0 / framesPerSecond);
}

void Harness::away(double seconds) {
    engine().pause();
    // Requests under way get at most one real second, however long the absence. No frame runs in
    // between, so the game meets the whole gap at once in resume().
    static_cast<CurlHttp&>(service<Http>()).waitForAnswers(std::min(seconds, 1.0));
    options.clock = addSeconds(options.clock, seconds);
    engine().resume();
}

void Harness::waitOutDoubleTapGuard() {
    constexpr double guard = .55;
    // After a tap at 10.0 s, a call at 10.2 s waits .35 s, or 21 frames. Once the guard has passed
    // the time is negative and nothing is waited.
    wait(lastTap + guard - Time::now());
}

void Harness::tap(std::string_view path) {
    waitOutDoubleTapGuard();
    tapNow(path);
}

void Harness::hold(double seconds, std::string_view path) {
    const Object& target = object(path);
    if (const std::string obstacle = obstacleTo(target, DisplayList()); !obstacle.empty())
        throw PlayError(target.path() + " " + obstacle);
    // The point is fixed before the frames run: the finger lifts where it went down, though the
    // object may have moved or been destroyed by then.
    const Vec2 point = centreOf(target);
    engine().input().fingerDown(finger, point);
    wait(seconds);
    engine().input().fingerUp(finger, point);
    lastTap = Time::now();
    settle();
}

void Harness::touch(std::string_view path) {
    waitOutDoubleTapGuard();
    const Object& target = object(path);
    if (!target.isActiveInHierarchy()) throw PlayError(target.path() + " is hidden");
    // Unlike hold(), this does not ask what a finger would hit there, so the press goes to
    // whatever is on top.
    const Vec2 point = centreOf(target);
    if (!canvas.contains(point)) throw PlayError(target.path() + " is off screen");
    engine().input().fingerDown(finger, point);
    engine().input().fingerUp(finger, point);
    lastTap = Time::now();
    settle();
}

void Harness::drag(Vec2 from, Vec2 to) {
    constexpr int steps = 4;
    engine().input().fingerDown(finger, from);
    for (int step = 1; step <= steps; ++step) {
        // Four equal moves with a frame after each: a drag from 0 to 100 passes 25, 50 and 75.
        engine().input().fingerMoved(finger, lerp(from, to, static_cast<float>(step) / steps));
        frame();
    }
    wait(.3); // A finger that rests before it lifts flings nothing.
    engine().input().fingerUp(finger, to);
    frame();
}

void Harness::reveal(std::string_view path) {
    constexpr float shortestDrag = 30;
    constexpr int mostDrags = 10; // Enough to outlast a glide that pulls the other way.
    // A handle, because the frames that a drag runs may destroy the object; the loops below test
    // it again before each use.
    const Handle<Object> target = &object(path);
    if (!target->isActiveInHierarchy()) throw PlayError(target->path() + " is hidden");
    for (int attempt = 0; attempt < mostDrags && target && !obstacleTo(*target, DisplayList()).empty(); ++attempt) {
        // Scroll views may be nested, so each one around the object is moved in turn, from the
        // innermost out.
        for (Handle<Object> above = target->parent(); above && target; above = above ? above->parent() : nullptr) {
            const auto view = above->get<ScrollView>();
            if (!view) continue;
            // The contents follow the finger, so it moves against the offset: from offset 0 to a
            // wanted 300 the way is -300. The second factor cancels an axis that the view does not
            // scroll.
            Vec2 way = (view->offset() - view->offsetToCentre(*target)) * Vec2{view->horizontal, view->vertical};
            if (way.length() < 1) continue;
            // A short way is stretched to 30, so 10 becomes three times as long. The next attempt
            // measures again and makes up for the overshoot.
            way = way * std::max(1.0f, shortestDrag / way.length());
            if (const auto grip = gripOn(*view, way)) drag(*grip, *grip + way);
        }
    }
    const std::string obstacle = obstacleTo(object(path), DisplayList());
    // Other obstacles, such as a cover, are left for the tap that follows to report.
    if (obstacle == "is off screen") throw PlayError(object(path).path() + " cannot be scrolled onto the screen");
}

void Harness::backNow() {
    engine().input().back();
    lastTap = Time::now();
    settle();
}

void Harness::back() {
    waitOutDoubleTapGuard();
    backNow();
}

void Harness::key(const std::string& name) {
    std::string lowered = name;
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Escape is the back button, pressed without waiting out the guard.
    if (lowered == "escape") return backNow();
    engine().input().key(lowered);
    // A name of one character is also typed, in its own case: "A" presses "a" and types "A".
    // "space" types a blank, and longer names such as "enter" are only pressed.
    if (countCharacters(name) == 1 || lowered == "space") engine().input().type(lowered == "space" ? " " : name);
    settle();
}

std::vector<std::string> Harness::scenes() const {
    return isRunning() ? Scenes::names() : std::vector<std::string>();
}

Handle<Object> Harness::tryObject(std::string_view path) const {
    if (!isRunning()) return {};
    std::vector<Object*> matches;
    for (Object* root : roots())
        gatherMatches(*root, path, matches);
    const auto shown = std::ranges::find_if(matches, &Object::isActiveInHierarchy);
    // With no shown match the first hidden one is returned, so that callers can say "is hidden"
    // rather than that it does not exist.
    return shown != matches.end() ? *shown : matches.empty() ? nullptr : matches.front();
}

Object& Harness::object(std::string_view path) const {
    if (const auto found = tryObject(path)) return *found;
    throw PlayError(fmt::format("there is no {}; scenes: {}", path, fmt::join(scenes(), ", ")));
}

bool Harness::isShown(std::string_view path) const {
    const auto found = tryObject(path);
    return found && found->isActiveInHierarchy();
}

bool Harness::canTap(std::string_view path) const {
    const auto found = tryObject(path);
    if (!found || !found->isActiveInHierarchy() || !obstacleTo(*found, DisplayList()).empty()) return false;
    const auto control = found->get<Control>();
    // An object without a control of its own, such as a button's label, passes once a tap can
    // reach it.
    return !control || control->isTappable();
}

bool Harness::canReach(std::string_view path) const {
    const auto found = tryObject(path);
    return found && obstacleTo(*found, DisplayList()).empty();
}

std::string Harness::text(std::string_view path) const {
    const DisplayList presented; // As for look(): what is on screen is brought up to date when it is drawn.
    const Label* label = firstShownLabel(object(path));
    if (!label) throw PlayError(object(path).path() + " shows no text");
    return shownText(*label);
}

std::vector<Harness::Seen> Harness::look() const {
    std::vector<Seen> seen;
    if (!isRunning()) return seen;
    const DisplayList presented; // Some labels are filled in only when they are about to be drawn.
    const std::set<const Object*> grey = drawnGrey(presented);
    const auto fromTop = roots();
    // Turned round, so that the list runs from the first loaded scene up to the overlay, in the
    // order in which they lie on each other.
    for (auto root = fromTop.rbegin(); root != fromTop.rend(); ++root)
        gatherSeen(**root, grey, seen);
    return seen;
}

bool Harness::looksGrey(std::string_view path) const {
    const Object& found = object(path);
    if (!found.isActiveInHierarchy()) throw PlayError(found.path() + " is hidden");
    // Stays empty if the display list never reaches the object, which tells "not drawn" from
    // "drawn in colour".
    std::optional<bool> grey;
    DisplayList().forEach([&](const Object& drawn, const Stamp& stamp) {
        if (&drawn == &found) grey = stamp.grey;
    });
    if (!grey) throw PlayError(found.path() + " is not drawn");
    return *grey;
}

Offscreen& Harness::screen() {
    // Made at first use with the size that the options have then. It outlives a boot, so changing
    // the size later has no effect.
    if (!screen_) screen_ = std::make_unique<Offscreen>(options.screenWidth, options.screenHeight);
    return *screen_;
}

void Harness::draw() {
    screen().draw(engine());
}

void Harness::shot(const std::string& pngPath) {
    if (!screen().saveScreenshot(engine(), pngPath)) throw PlayError("cannot write " + pngPath);
}

} // namespace quorrin
