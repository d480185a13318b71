#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/widgets/control.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"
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

/// A new player who has played the lessons up to this stage.
Place inTheFirstLesson(const char* name, int stage, std::function<void(GameTest&, NewPlayer&)> then = {}) {
    return {name, [stage, then = std::move(then)](GameTest& game) {
                game.kill();
                for (const auto& file : std::filesystem::directory_iterator(game.dataFolder()))
                    std::filesystem::remove_all(file.path());
                game.boot();
                NewPlayer player(game);
                player.passOpening();
                player.playToStage(stage);
                if (then) then(game, player);
            }};
}

void spendAllCash() {
    scripts<GameManager>()->setCashMoney(GameManager::getCurrentLocation(), 0);
}

/// The level panel of the first house with this many levels chosen, and too little cash for them.
Place levelPanelShortOfCash(const char* name, const char* amount) {
    return {name, [amount](GameTest& game) {
                startAt(game, Progress::TutorialDone); // No manager: no income comes in.
                game.tap("Floor0/LevelButton");
                game.tap(amount);
                spendAllCash();
                game.wait(.5);
            }};
}

/// Where the player stands before a tap, and how to get there again.
const Place places[] = {
    inTheFirstLesson("the early bar, whose buttons are still locked", 16),
    {"a camp after the lesson", [](GameTest& game) { startAt(game, Progress::TutorialDone); }},
    inTheFirstLesson("the first lesson, learning levels, short of cash", 4,
                     [](GameTest& game, NewPlayer& player) {
                         game.waitUntil([&] {
                             player.listenToGuide();
                             return game.canTap("Floor0/LevelButton");
                         });
                         game.tap("Floor0/LevelButton");
                         spendAllCash();
                         game.wait(.5);
                     }),
    inTheFirstLesson("the first lesson, told of the income", 8,
                     [](GameTest& game, NewPlayer& player) {
                         game.waitUntil([&] {
                             player.listenToGuide();
                             return game.canTap("IdleCashTextField");
                         });
                     }),
    levelPanelShortOfCash("the level panel at x1, short of cash", "Factor1"),
    levelPanelShortOfCash("the level panel at x10, short of cash", "Factor10"),
    levelPanelShortOfCash("the level panel at Max, short of cash", "FactorMax"),
    {"a new city, with empty plots",
     [](GameTest& game) {
         SavedGame save(game, Progress::TutorialDone, "Choclate_City");
         save.buildCity(Location::Location1, 1, 0, 1);
         save.start();
     }},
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

/// A tab, an amount or a skill that is chosen already stays chosen. A row of tabs shows the chosen one filled and the
/// others clear.
bool isChosen(const Harness& game, const std::string& button) {
    const std::string name = button.substr(button.rfind('/') + 1);
    const std::string parent = button.substr(0, button.rfind('/'));
    if (game.isShown(button + "/Chosen") || game.isShown(button + "/" + name + "Background") ||
        game.isShown(parent + "/selection"))
        return true;
    const Object& tab = game.object(button);
    const auto isClear = [](const Object& tab) { return tab.get<Image>() && tab.get<Image>()->color().a == 0; };
    return tab.parent() && !isClear(tab) &&
           std::ranges::any_of(tab.parent()->children(), [&](const Object* other) { return isClear(*other); });
}

/// What is drawn, by path: its text or picture and colour, whether it is grey, and where it is.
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
        // A tab shows that it is chosen by its colour alone.
        if (const auto image = drawn.get<Image>())
            sight.look += fmt::format("={} {}/{:.2f}", image->sprite(), image->color().html(), image->color().a);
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

bool isInAButton(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().get())
        if (above->get<Control>() && !above->get<ScrollView>()) return true;
    return false;
}

bool isWithin(const Object& object, const Object& ancestor) {
    for (const Object* above = &object; above; above = above->parent().get())
        if (above == &ancestor) return true;
    return false;
}

/// A padlock drawn on its own, outside any button, and the words beside it: the sign of a thing not yet open.
std::vector<std::string> padlockSigns() {
    std::vector<const Object*> locks, words;
    DisplayList().forEach([&](const Object& drawn, const Stamp& stamp) {
        if (stamp.tint.a < .05f || isInAButton(drawn)) return;
        const auto image = drawn.get<Image>();
        if (image && image->sprite() == "icons/lock") locks.push_back(&drawn);
        const auto label = drawn.get<Label>();
        if (label && !label->text().empty()) words.push_back(&drawn);
    });
    std::vector<std::string> signs;
    for (const Object* lock : locks) {
        signs.push_back(lock->path());
        for (const Object* word : words)
            if (isWithin(*word, *lock->parent())) signs.push_back(word->path());
    }
    return signs;
}

/// A tap on a button, or a finger on a sign.
struct Tap {
    std::string path;
    bool isSign;
};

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

    /// What a player would tap: the buttons, grey or not, and the padlocks' signs, which are no buttons themselves.
    std::vector<Tap> tapsToTry() {
        std::vector<Tap> taps;
        for (const Seen& thing : look()) {
            const bool isInOneBefore = !taps.empty() && thing.path.starts_with(taps.back().path + "/");
            if ((thing.tappable || thing.grey) && !isInOneBefore && canReach(thing.path))
                taps.push_back({thing.path, false});
        }
        for (const std::string& sign : padlockSigns())
            taps.push_back({sign, true});
        return taps;
    }

    void tryTap(const Tap& tap) {
        if (tap.isSign)
            touch(tap.path);
        else
            this->tap(tap.path);
    }
};

// A button that takes a tap answers it, and so does a grey one and a padlock's sign: a panel opens, a notice says
// why not, something on screen comes, goes, changes or moves. Each is tapped in the place as it was first reached.
TEST_F(EveryTap, AnswersSomething) {
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const std::set<std::string> changing = noise(place);
        place.reach(*this);
        const std::vector<Tap> taps = tapsToTry();
        EXPECT_GE(taps.size(), 2u) << "hardly anything to tap in " << fmt::format("{}", fmt::join(scenes(), ", "));
        std::vector<std::string> silent;
        for (const Tap& tap : taps) {
            place.reach(*this);
            if (isChosen(*this, tap.path)) continue;
            const std::vector<std::string> scenesBefore = scenes();
            const View before = whatIsSeen();
            const double tapped = Time::now();
            try {
                tryTap(tap);
            } catch (const PlayError&) {
                continue; // Something on its way has moved under something else since.
            }
            wait(.4);
            const View after = whatIsSeen();
            std::set<std::string> changed = changes(before, after);
            std::erase_if(changed, [&](const std::string& change) { return changing.contains(change); });
            // What moves of itself now and then is told from an answer by the sight at the same time in the place
            // untouched.
            if (scenes() == scenesBefore && !changed.empty() &&
                std::ranges::all_of(changed, [](const std::string& change) { return change.ends_with(" moved"); })) {
                const double took = Time::now() - tapped;
                place.reach(*this);
                wait(took);
                changed = changes(whatIsSeen(), after);
            }
            if (scenes() == scenesBefore && changed.empty() && !isQuietByRule(tap.path)) silent.push_back(tap.path);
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
