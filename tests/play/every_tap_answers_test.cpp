#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "support/game_test.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace quorrin {
namespace {

/// A camp in the middle of the game, and a tap on each of the buttons in turn.
Place tapping(const char* name, std::vector<std::string> buttons) {
    return {name, [buttons = std::move(buttons)](GameTest& game) {
                startAt(game, Progress::MidGame);
                for (const std::string& button : buttons)
                    game.tap(button);
            }};
}

/// Where the player stands before a tap, and how to get there again.
const Place places[] = {
    {"the early bar, whose buttons are still locked",
     [](GameTest& game) {
         game.kill();
         for (const auto& file : std::filesystem::directory_iterator(game.dataFolder()))
             std::filesystem::remove_all(file.path());
         game.boot();
         NewPlayer player(game);
         player.passOpening();
         player.playToStage(16);
     }},
    {"a camp after the lesson", [](GameTest& game) { startAt(game, Progress::TutorialDone); }},
    {"the settings",
     [](GameTest& game) {
         startAt(game, Progress::TutorialDone);
         game.tap("SettingsButton");
     }},
    tapping("the candy panel", {"CandyShopButton"}),
    tapping("the shop", {"BottomNavBar/Shop"}),
    tapping("the quests", {"BottomNavBar/QuestButton"}),
    tapping("the boosts", {"PowerUp"}),
    tapping("the chests", {"ChestButton"}),
    tapping("the overview", {"IdleOverviewButton"}),
    {"a manager's seat",
     [](GameTest& game) {
         startAt(game, Progress::MidGame);
         game.revealAndTap("Floor0/FloorManager");
         game.tap("ExplainPanel/GotItButton");
     }},
    tapping("the glory", {"BottomNavBar/PrestigeButton"}),
    {"the city", [](GameTest& game) { startAt(game, Progress::MidGame, "Choclate_City"); }},
    {"a late city", [](GameTest& game) { startAt(game, Progress::LateGame, "Icecream_City"); }},
    {"a city's bakery",
     [](GameTest& game) {
         startAt(game, Progress::MidGame, "Choclate_City");
         game.revealAndTap("Bakery");
     }},
    {"the super candy machine",
     [](GameTest& game) {
         startAt(game, Progress::MidGame, "Choclate_City");
         game.revealAndTap("SuperCandyMachine");
     }},
    {"the skill tree",
     [](GameTest& game) {
         SavedGame save(game, Progress::MidGame);
         save.preferences.set("ConstellationTutorial", 6);
         save.start();
         scripts<SceneChangeManager>()->LoadSceneAdditive("Constellations");
         game.waitForScene("Constellations");
     }},
    {"a late camp", [](GameTest& game) { startAt(game, Progress::LateGame, "A2"); }},
    tapping("the tailor", {"TailoringButton", "ExplainTailoring/Button"}),
    tapping("the continent map", {"MapButton"}),
    tapping("the world map", {"MapButton", "WorldMapButton"}),
};

/// The player's id counts taps towards a hidden gift, and keeps quiet until it is given. A worker, the train and the
/// ship are set going by a tap, and one that is on its way already goes on as before.
bool isQuietByRule(const std::string& button) {
    return button.ends_with("Settings/UserID") || button.ends_with("/clickarea") ||
           button.ends_with(" Variant/ClickArea");
}

/// What is drawn, by path: its text or picture, whether it is grey, and where it is.
struct Sight {
    std::string look;
    Vec2 place;
};
using View = std::map<std::string, Sight>;

View whatIsSeen() {
    View seen;
    DisplayList().forEach([&](const Object& drawn, const Stamp& stamp) {
        Sight& sight = seen[drawn.path()];
        if (const auto label = drawn.get<Label>()) sight.look += "=" + label->text();
        if (const auto image = drawn.get<Image>()) sight.look += "=" + image->sprite();
        if (stamp.grey) sight.look += " (grey)";
        sight.place = stamp.transform(stamp.rect.origin);
    });
    return seen;
}

/// What came, went, changed its look or moved between two views.
std::set<std::string> changes(const View& before, const View& after) {
    std::set<std::string> changed;
    for (const auto& [path, sight] : before) {
        const auto now = after.find(path);
        if (now == after.end())
            changed.insert(path + " went");
        else if (now->second.look != sight.look)
            changed.insert(path + " changed");
        else if (distance(now->second.place, sight.place) > 4)
            changed.insert(path + " moved");
    }
    for (const auto& [path, sight] : after)
        if (!before.contains(path)) changed.insert(path + " came");
    return changed;
}

class EveryTap : public GameTest {
protected:
    /// What changes on screen in the time that a tap is given, with no tap: counters, timers, passing things.
    std::set<std::string> noise(const Place& place) {
        place.reach(*this);
        std::set<std::string> changing;
        for (int round = 0; round < 4; ++round) {
            const View before = whatIsSeen();
            wait(1);
            changing.merge(changes(before, whatIsSeen()));
        }
        return changing;
    }

    std::vector<std::string> tappableButtons() {
        std::vector<std::string> buttons;
        for (const Seen& thing : look())
            if (thing.tappable && canTap(thing.path)) buttons.push_back(thing.path);
        return buttons;
    }
};

// A button that takes a tap answers it: a panel opens, a notice says why not, something on screen comes, goes,
// changes or moves. Each button is tapped in the place as it was first reached.
TEST_F(EveryTap, AnswersSomething) {
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const std::set<std::string> changing = noise(place);
        place.reach(*this);
        const std::vector<std::string> buttons = tappableButtons();
        EXPECT_GE(buttons.size(), 2u) << "hardly anything to tap: "
                                      << fmt::format("{} in {}", fmt::join(buttons, ", "), fmt::join(scenes(), ", "));
        std::vector<std::string> silent;
        for (const std::string& button : buttons) {
            place.reach(*this);
            const std::vector<std::string> scenesBefore = scenes();
            const View before = whatIsSeen();
            try {
                tap(button);
            } catch (const PlayError&) {
                continue; // Something on its way has moved under something else since.
            }
            wait(.4);
            std::set<std::string> changed = changes(before, whatIsSeen());
            std::erase_if(changed, [&](const std::string& change) { return changing.contains(change); });
            if (scenes() == scenesBefore && changed.empty() && !isQuietByRule(button)) silent.push_back(button);
        }
        EXPECT_THAT(silent, testing::IsEmpty()) << fmt::format("{}", fmt::join(silent, "\n"));
        takeErrors(); // A link that is not set up says so in the log too.
    }
}

/// Whether the notice of the locked bar is up and the topmost thing drawn where it stands, and what it says.
std::string noticeSeen(const Harness& game) {
    const auto notice = game.tryObject("FakeInfoPanel");
    if (!notice || !notice->isActiveInHierarchy()) return "no notice";
    const Vec2 centre = notice->screenRect().centre();
    const Object* topmost = nullptr;
    DisplayList().forEach([&](const Object& drawn, const Stamp& stamp) {
        if (stamp.tint.a > .05f && stamp.clip.contains(centre) &&
            stamp.rect.contains(stamp.transform.inverse()(centre)))
            topmost = &drawn;
    });
    for (const Object* above = topmost; above; above = above->parent().get())
        if (above == notice.get()) return game.text("FakeInfoText");
    return "the notice is covered by " + (topmost ? topmost->path() : std::string("nothing"));
}

// A player going along the locked bar, a tap a second, reads each padlock's notice for its whole time: the notice
// of one tap is not taken away by the time of the tap before, and a second tap on the same padlock answers anew.
TEST_F(EveryTap, EachPadlockSaysWhatUnlocksItForItsWholeTimeThoughTappedInQuickSuccession) {
    places[0].reach(*this);
    const std::pair<const char*, const char*> padlocks[] = {
        {"TailoringButtonFake", "Follow the story goals"},
        {"CandyShopButtonFake", "Finish the first stage of the story"},
        {"QuestButtonFake", "build a new house in the city"},
        {"PrestigeButtonFake", "a second place is unlocked on the map"},
        {"MapButtonFake", "every bed is taken"},
        {"MapButtonFake", "every bed is taken"},
    };
    constexpr double step = .1, between = 1, whole = 1.9;
    for (std::size_t index = 0; index < std::size(padlocks); ++index) {
        const auto& [padlock, says] = padlocks[index];
        SCOPED_TRACE(padlock);
        const double tapped = Time::now();
        tap(padlock);
        const bool isLast = index + 1 == std::size(padlocks);
        while (Time::now() - tapped < (isLast ? whole : between)) {
            ASSERT_THAT(noticeSeen(*this), HasSubstr(says))
                << fmt::format("{:.1f} s after the tap", Time::now() - tapped);
            wait(step);
        }
    }
    wait(.5);
    EXPECT_EQ(noticeSeen(*this), "no notice") << "a notice goes away in its time";
}

} // namespace
} // namespace quorrin
