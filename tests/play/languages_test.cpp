#include "platform/text/localisation.hpp"
#include "platform/text/sentences.hpp"
#include "platform/text/strings.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

/// For each key, the marks that code relies on: page breaks, placeholders and colour tags.
std::map<std::string, std::string> marksOf(std::string_view language) {
    std::map<std::string, std::string> marks;
    for (const auto& [key, text] : Localisation::entriesOf(language)) {
        EXPECT_FALSE(marks.contains(key)) << language << " has " << key << " twice";
        EXPECT_FALSE(trim(text).empty()) << language << " has no text for " << key;
        std::string& found = marks[key];
        for (const std::string_view mark : {";", "{0}", "{1}", "<color=", "</color>"})
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
                found += mark;
    }
    return marks;
}

TEST(Translations, HaveEveryKeyWithTheSamePagesAndPlaceholders) {
    const auto english = marksOf("English");
    for (const char* language : {"German", "Spanish", "Chinese", "Portuguese", "Italian", "French", "Russian"}) {
        const auto translated = marksOf(language);
        EXPECT_EQ(translated.size(), english.size()) << language;
        for (const auto& [key, marks] : english)
            EXPECT_TRUE(translated.contains(key) && translated.at(key) == marks) << language << ": " << key;
    }
}

// A counted word has as many forms as its language tells counts apart: "{0:цех|цеха|цехов}" in Russian.
TEST(Translations, GiveEachCountedWordTheFormsOfItsLanguage) {
    for (const char* language :
         {"English", "German", "Spanish", "Chinese", "Portuguese", "Italian", "French", "Russian"}) {
        for (const auto& [key, text] : Localisation::entriesOf(language)) {
            for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
                const size_t close = text.find('}', at), colon = text.find(':', at);
                if (colon > close || close == std::string::npos) continue;
                const auto forms = split(text.substr(colon + 1, close - colon - 1), '|');
                EXPECT_EQ(std::ssize(forms), pluralFormCount(language)) << language << ": " << key;
            }
        }
    }
}

/// For finding a button's name inside a sentence, where it may begin in small letters: the Latin and Russian
/// capitals made small.
std::string folded(std::string text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto& byte = reinterpret_cast<unsigned char&>(text[at]);
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
        if (byte != 0xD0 || at + 1 == text.size()) continue;
        auto& next = reinterpret_cast<unsigned char&>(text[at + 1]);
        if (next >= 0x90 && next <= 0x9F)
            next += 0x20; // А..П to а..п
        else if (next >= 0xA0 && next <= 0xAF)
            byte = 0xD1, next -= 0x20; // Р..Я to р..я
    }
    return text;
}

/// A one-word name as a Russian sentence bends it («в лавке» for «Лавка»): without its last vowel.
std::string stem(std::string name) {
    static const std::string endings[] = {"а", "я", "ы", "и", "о", "е"};
    for (const std::string& ending : endings)
        if (name.find(' ') == std::string::npos && name.size() > 2 * ending.size() && name.ends_with(ending))
            return name.substr(0, name.size() - ending.size());
    return name;
}

// A hint or a notice that names a button names it as the button itself reads, in every language: the padlock on
// Glory, the goal for the ship, whose panel and buttons say Ship, and the + beside the cash, which leads to the shop.
TEST(Translations, NameTheButtonsThatTheirHintsPointAt) {
    const std::pair<const char*, const char*> hints[] = {
        {"MapHintOpenPrestige", "PrestigeTitle"},
        {"HintPrestige", "HudPrestige"},
        {"HintPowerUps", "HudPowerUps"},
        {"TutorialText91", "HudCandy"},
        {"SkillTutorial3", "Unlock"},
        {"TutorialText90", "HudQuests"},
        {"PrestigeInfoText", "HudPrestige"},
        {"LevelShip", "Ship"},
        {"LevelTrain", "Train"},
        {"HintShop", "HudShop"},
        // Each padlock of the bar names the button that it holds the place of.
        {"PowerUpInfoText", "HudPowerUps"},
        {"ShopInfoText", "HudShop"},
        {"TailoringInfoText", "HudTailor"},
        {"MapInfoText", "Map"},
        {"QuestInfoText", "HudQuests"},
        {"CandyShopInfoText", "HudCandy"},
    };
    const char* const namesThePlus[] = {"ShopInfoText", "HintFreeCash"};
    // The income figure's notice shows in the bubble over the bar, far from the figure, so it says where that stands.
    const std::map<std::string, std::string> topLeft = {
        {"English", "top left"},
        {"German", "oben links"},
        {"Spanish", "arriba a la izquierda"},
        {"Chinese", "左上角"},
        {"Portuguese", "canto superior esquerdo"},
        {"Italian", "in alto a sinistra"},
        {"French", "en haut à gauche"},
        {"Russian", "вверху слева"},
    };
    for (const char* language :
         {"English", "German", "Spanish", "Chinese", "Portuguese", "Italian", "French", "Russian"}) {
        std::map<std::string, std::string> texts;
        for (auto& [key, text] : Localisation::entriesOf(language))
            texts[key] = text;
        for (const auto& [hint, button] : hints)
            EXPECT_TRUE(contains(folded(texts[hint]), std::string_view(language) == "Russian"
                                                          ? stem(folded(texts[button]))
                                                          : folded(texts[button])))
                << language << ": " << hint << " names no " << texts[button];
        for (const char* notice : namesThePlus)
            EXPECT_TRUE(contains(texts[notice], "+")) << language << ": " << notice << " names no +";
        for (const char* notice : {"IdleCashInfoText", "IdleOverviewIncomeInfoText"})
            EXPECT_TRUE(contains(texts[notice], topLeft.at(language)))
                << language << ": " << notice << " does not say where the income figure stands";
    }
}

class LanguageChange : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// The shown texts without their figures, which run on by themselves.
    std::map<std::string, std::string> words() const {
        std::map<std::string, std::string> result;
        for (auto [path, text, tappable, grey] : look()) {
            std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 'A'; });
            if (text.size() > 3) result[path] = text;
        }
        return result;
    }
};

TEST_P(LanguageChange, ReachesTheSceneUnderTheSettingsAtOnce) {
    SavedGame save(*this, Progress::TutorialDone, GetParam());
    save.preferences.set("Language", "German");
    save.start();
    const auto german = words();

    save.preferences.set("Language", "English");
    save.start();
    const auto english = words();
    ASSERT_NE(english, german);
    Localisation::setLanguage("German");
    frame();
    for (const auto& [path, text] : words())
        EXPECT_EQ(text, german.contains(path) ? german.at(path) : text) << path;

    Localisation::setLanguage("Icelandic");
    frame();
    EXPECT_EQ(words(), english);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageChange, testing::Values("A1", "Choclate_City"));

} // namespace
} // namespace quorrin
