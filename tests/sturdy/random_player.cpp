/*
 * Turns a stream of random numbers into input for the game, one weighted action at a time. After
 * each action a few frames run, then error lines and balances are checked, and at intervals the
 * player must find its way back to a playable scene. Controls are looked up afresh for each
 * choice, since an action may have changed the scene. Actions draw from the same generator, so an
 * added, dropped or reordered draw changes the rest of the play for a given seed.
 */
#include "sturdy/random_player.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/input.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <fmt/format.h>

namespace quorrin {
namespace {

constexpr std::int64_t finger = 1, thumb = 2;
constexpr double shortestFrame = 1.0 / 60, longestFrame = 1.0 / 3;
constexpr int actionsBetweenWaysOn = 150;

void gatherControls(Object& object, std::vector<Object*>& controls) {
    // An inactive or dying object hides its whole branch, so its children are not looked at.
    if (!object.isActive() || object.isBeingDestroyed()) return;
    // A scroll view is no target itself, but the controls within it are.
    if (const auto control = object.get<Control>(); control && control->isTappable() && !object.get<ScrollView>())
        controls.push_back(&object);
    for (Object* child : object.children())
        gatherControls(*child, controls);
}

/// The thirty floors' buttons, and the like, count as one.
std::string kindOf(const Object& control) {
    std::string path = control.path();
    // "Floor3/Buy" and "Floor12/Buy" both become "Floor/Buy". The unsigned char matters:
    // std::isdigit is undefined for negative values, which bytes of non-English names can be.
    std::erase_if(path, [](unsigned char c) { return std::isdigit(c); });
    return path;
}

bool isPanelOpen() {
    return Scenes::count() > 1 || std::ranges::any_of(Scenes::overlay().children(), &Object::isActive);
}

} // namespace

void RandomPlayer::play(int actions) {
    for (int done = 1; done <= actions; ++done) {
        // Up to three frames follow, and with none the next action meets the game before it has
        // moved on.
        act();
        // Often too short for a panel to open, or for the guard against double taps to end.
        runFrames(below(4));
        check();
        if (done % actionsBetweenWaysOn == 0) findWayOn();
    }
}

void RandomPlayer::act() {
    struct Action {
        int weight;
        void (RandomPlayer::*perform)();
    };
    // The weights add up to 1,000, so a control is tapped in about 60% of the actions and the game
    // restarted in one of 200.
    static constexpr Action actions[] = {
        {600, &RandomPlayer::tapControl}, {40, &RandomPlayer::tapTwice}, {50, &RandomPlayer::tapAnywhere},
        {15, &RandomPlayer::holdControl}, {90, &RandomPlayer::drag},     {8, &RandomPlayer::pinch},
        {20, &RandomPlayer::turnWheel},   {8, &RandomPlayer::type},      {70, &RandomPlayer::back},
        {60, &RandomPlayer::wait},        {14, &RandomPlayer::pause},    {12, &RandomPlayer::jumpClock},
        {5, &RandomPlayer::restart},      {8, &RandomPlayer::draw}};
    int total = 0;
    for (const Action& action : actions)
        total += action.weight;
    // A draw of 610 leaves 10 after the first weight and -30 after the second, which picks
    // tapTwice. The draw is below the total, so some action is always reached.
    int drawn = below(total);
    for (const Action& action : actions)
        if ((drawn -= action.weight) < 0) return (this->*action.perform)();
}

void RandomPlayer::rummage(int taps) {
    for (; taps > 0 && isPanelOpen(); --taps) {
        tapControl();
        idle(.6);
        check();
    }
}

void RandomPlayer::findWayOn() {
    constexpr int mostTries = 200, backKeysPerTap = 3;
    // With a panel open, three tries press back and the fourth taps, for panels that the back key
    // does not close. Each try idles for two long frames, so giving up takes about 133 seconds of
    // game time.
    for (int tries = 1; tries <= mostTries; ++tries) {
        // Having no scene loaded counts as the title, where waiting is all there is to do.
        const bool isAtTitle = Scenes::count() == 0 || Scenes::baseName() == "StartAnimation";
        const bool isInGame = !isAtTitle && scripts<GameManager>() && !Scenes::isChangingBaseScene();
        if (isInGame && !isPanelOpen() && !reachableControls().empty()) return;
        if (isPanelOpen() && tries % (backKeysPerTap + 1) != 0)
            back();
        else if (!isAtTitle || isPanelOpen()) // The title passes by itself, and a tap makes it begin again.
            tapControl();
        idle(.6);
        check();
    }
    throw PlayError(fmt::format("no way on from {}", fmt::join(game.scenes(), ", ")));
}

void RandomPlayer::check() {
    for (const std::string& line : game.takeErrors())
        if (!isExpected(line)) trial.fault("error line: " + line);

    const auto require = [&](const char* name, double balance) {
        // Written this way round, the test also catches NaN, which `balance < 0` would let
        // through.
        if (!(balance >= 0)) throw PlayError(fmt::format("the balance of {} is {}", name, balance));
    };
    require("diamonds", GameManager::getDiamonds());
    if (const auto manager = scripts<GameManager>()) {
        for (const Location location : {Location::Location1, Location::Location2}) {
            require("cash", manager->getCashMoney(location));
            require("super candies", manager->getSuperCandy(location));
        }
    }
}

// The actions

void RandomPlayer::tapControl() {
    const auto target = chooseControl();
    if (!target) return wait();
    // The path is read before the tap, which may destroy the object.
    trial.step("tap " + target->object->path());
    tapAt(target->point);
}

void RandomPlayer::tapTwice() {
    const auto target = chooseControl();
    if (!target) return wait();
    trial.step("tap twice " + target->object->path());
    tapAt(target->point);
    runFrames(below(3));
    // The first tap may have removed the control, so only the point is used again, and the second
    // tap lands on whatever is there now.
    tapAt(target->point);
}

void RandomPlayer::tapAnywhere() {
    const Vec2 point = somePoint();
    const Object* hit = DisplayList().hit(point);
    trial.step(fmt::format("tap at {:.0f},{:.0f} on {}", point.x, point.y, hit ? hit->path() : "nothing"));
    tapAt(point);
}

void RandomPlayer::holdControl() {
    const auto target = chooseControl();
    if (!target) return wait();
    trial.step("hold " + target->object->path());
    game.engine().input().fingerDown(finger, target->point);
    idle(between(.3, 3));
    game.engine().input().fingerUp(finger, target->point);
}

void RandomPlayer::drag() {
    const Vec2 from = somePoint(), to = somePoint();
    trial.step(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    game.engine().input().fingerDown(finger, from);
    // A frame after each move lets the game see the finger halfway and at the end, before it is
    // lifted.
    for (const float share : {.5f, 1.f}) {
        game.engine().input().fingerMoved(finger, lerp(from, to, share));
        runFrames(1);
    }
    game.engine().input().fingerUp(finger, to);
}

void RandomPlayer::pinch() {
    trial.step("pinch");
    const Vec2 anchor = somePoint();
    game.engine().input().fingerDown(finger, anchor);
    // One time in four both fingers start on the same point, a distance of zero by which no zoom
    // factor can be divided.
    game.engine().input().fingerDown(thumb, below(4) == 0 ? anchor : somePoint());
    for (int move = 0; move < 2; ++move) {
        runFrames(1);
        game.engine().input().fingerMoved(thumb, somePoint());
    }
    game.engine().input().fingerUp(finger, anchor);
    game.engine().input().fingerUp(thumb, somePoint());
}

void RandomPlayer::turnWheel() {
    // From -20 to 20, with zero among them.
    const int notches = below(41) - 20;
    trial.step(fmt::format("wheel {}", notches));
    game.engine().input().wheel(somePoint(), static_cast<float>(notches));
}

void RandomPlayer::type() {
    // The last text is a single byte that never occurs in valid UTF-8.
    constexpr const char* texts[] = {"a", "7", " ", "../", "{0};<b>", "糖果", "\xff"};
    constexpr const char* keys[] = {"a", "space", "backspace", "return"};
    trial.step("type");
    game.engine().input().type(texts[below(std::size(texts))]);
    game.engine().input().key(keys[below(std::size(keys))]);
}

void RandomPlayer::back() {
    trial.step("back");
    game.engine().input().back();
}

void RandomPlayer::wait() {
    const double seconds = below(10) == 0 ? between(5, 35) : between(.3, 2);
    trial.step(fmt::format("wait {:.1f}", seconds));
    idle(seconds);
}

void RandomPlayer::pause() {
    const double seconds = someAbsence();
    trial.step(fmt::format("away {:.0f}", seconds));
    game.away(seconds);
}

void RandomPlayer::jumpClock() {
    const double seconds = someAbsence();
    trial.step(fmt::format("clock jumps {:.0f}", seconds));
    // Only the clock moves and no frame runs, so the game finds the jump at its next look at the
    // time.
    game.options.clock = addSeconds(game.options.clock, seconds);
}

void RandomPlayer::restart() {
    const bool isOrderly = below(2) == 0;
    const double seconds = someAbsence();
    trial.step(fmt::format("{}, and start after {:.0f}", isOrderly ? "quit" : "kill", seconds));
    isOrderly ? game.quit() : game.kill();
    // The clock moves while the game is down, so that the launch finds the time already gone by,
    // or turned back.
    game.options.clock = addSeconds(game.options.clock, seconds);
    game.launch();
}

void RandomPlayer::draw() {
    trial.step("draw");
    game.draw();
}

// Their parts

std::vector<RandomPlayer::Target> RandomPlayer::reachableControls() const {
    const DisplayList screen;
    std::vector<Object*> controls;
    for (Scene* scene : Scenes::loaded())
        gatherControls(scene->root(), controls);
    gatherControls(Scenes::overlay(), controls);

    std::vector<Target> targets;
    for (Object* control : controls) {
        // A control partly off the screen is aimed at in the middle of what shows: one from -40 to
        // 60 across is tapped at 30.
        const Rect area = control->screenRect().intersection({{}, canvasSize});
        // Whatever lies on top takes the hit, so a control covered at that point is left out.
        if (area.size.x > 0 && area.size.y > 0 && screen.hit(area.centre()) == control)
            targets.push_back({control, area.centre()});
    }
    return targets;
}

std::optional<RandomPlayer::Target> RandomPlayer::chooseControl() {
    std::optional<Target> choice;
    double total = 0;
    for (const Target& target : reachableControls()) {
        // One pass draws by weight without knowing the total beforehand. The first target is
        // taken, and each later one replaces the choice with the chance of its weight in the total
        // so far. With kinds tapped 0 and 3 times the weights are 1 and 0.25, so the second wins
        // with 0.25 / 1.25, one time in five.
        const double weight = 1.0 / (1 + timesTapped[kindOf(*target.object)]);
        total += weight;
        if (between(0, total) <= weight) choice = target;
    }
    // Counted when chosen, so a hold or a double tap counts once, like a tap.
    if (choice) ++timesTapped[kindOf(*choice->object)];
    return choice;
}

void RandomPlayer::tapAt(Vec2 point) {
    game.engine().input().fingerDown(finger, point);
    game.engine().input().fingerUp(finger, point);
}

void RandomPlayer::idle(double seconds) {
    // Whole frames only, so the time is rounded up: 0.3 seconds take one frame of a third of a
    // second.
    for (; seconds > 0; seconds -= longestFrame)
        runFrame(longestFrame);
}

void RandomPlayer::runFrames(int count) {
    for (; count > 0; --count)
        runFrame(below(3) == 0 ? shortestFrame : between(shortestFrame, longestFrame));
}

void RandomPlayer::runFrame(double seconds) {
    // The clock keeps step with the frames, so that time measured by either agrees.
    game.options.clock = addSeconds(game.options.clock, seconds);
    game.engine().frame(seconds);
    // The game may ask to quit, as after a back key; it is then started again so that the play can
    // go on.
    if (!game.engine().isQuitRequested()) return game.drawIfDue();
    game.quit();
    game.launch();
}

/// From a second to about four months, and now and then backwards.
double RandomPlayer::someAbsence() {
    // The exponent is drawn evenly, so short and long absences are equally common: half last less
    // than about 53 minutes, though the longest is 10,000,000 seconds.
    return std::pow(10, between(0, 7)) * (below(4) == 0 ? -1 : 1);
}

Vec2 RandomPlayer::somePoint() {
    // Separate variables fix that x is drawn before y, whereas the order of two function arguments
    // is left to the compiler.
    const double x = between(0, canvasSize.x), y = between(0, canvasSize.y);
    return {x, y};
}

} // namespace quorrin
