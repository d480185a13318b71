#include "core/texts/script_texts.hpp"
#include "platform/text/localisation.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/sentences.hpp"
#include "platform/text/strings.hpp"
#include "support/game_test.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

TEST(Numbers, RoundOnTheirDecimalDigits) {
    const std::tuple<double, int, const char*> cases[] = {
        {1.15, 1, "1.2"}, {999.99, 1, "1000"}, {0.005, 2, "0.01"},
        {-0.004, 2, "0"}, {-2.5, 0, "-3"},     {100, 2, "100"},
        {1e-9, 2, "0"},   {0, 1, "0"},         {1e16, 0, "10000000000000000"}};
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(formatDecimals(value, decimals), expected);
    EXPECT_EQ(roundHalfToEven(12.5), 12);
    EXPECT_EQ(roundHalfToEven(13.5), 14);
}

TEST(Calendar, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime{1970}.ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::parse("2031-03-14T09:00:00")->dayOfWeek(), 5);
    EXPECT_FALSE(DateTime::parse("2031-02-30T09:00:00"));
}

TEST(Sentences, TakeTheFormOfEachLanguageForTheirCount) {
    const std::tuple<const char*, double, int> cases[] = {
        {"Russian", 1, 0},    {"Russian", 21, 0}, {"Russian", 2, 1},  {"Russian", 34, 1},   {"Russian", 1.5, 1},
        {"Russian", 5, 2},    {"Russian", 11, 2}, {"Russian", 12, 2}, {"Russian", 111, 2},  {"Russian", 0, 2},
        {"Russian", 2e20, 2}, {"French", 0, 0},   {"French", 1.5, 0}, {"French", 2, 1},     {"Portuguese", 1, 0},
        {"German", 1, 0},     {"German", 0, 1},   {"German", 1.5, 1}, {"English", 1e20, 1}, {"Chinese", 1, 0},
        {"Chinese", 7, 0}};
    for (const auto& [language, count, form] : cases)
        EXPECT_EQ(pluralIndex(language, count), form) << language << " " << count;

    const auto fill = [](const char* sentence, const char* language, std::initializer_list<Figure> figures) {
        return fillSentence(sentence, language, figures);
    };
    const char* russian = "Купи {0} {0:цех|цеха|цехов}";
    EXPECT_EQ(fill(russian, "Russian", {{"1", 1}}), "Купи 1\u00a0цех");
    EXPECT_EQ(fill(russian, "Russian", {{"3", 3}}), "Купи 3\u00a0цеха");
    EXPECT_EQ(fill(russian, "Russian", {{"25", 25}}), "Купи 25\u00a0цехов");
    EXPECT_EQ(fill(russian, "Russian", {{"1.23K", 1234}}), "Купи 1.23K\u00a0цехов");
    // The figure keeps its place in the sentence, whatever order the language gives it.
    EXPECT_EQ(fill("将糖果屋{1}升到等级{0}", "Chinese", {{"50", 50}, {"3", 0}}),
              "将糖果屋\u20603\u2060升到等级\u206050");
    EXPECT_EQ(fill("Open {0} {0:chest|chests}.", "English", {{"1.5K", 1500}}), "Open 1.5K\u00a0chests.");
    // A figure's unit goes with it, and the two keep to the word after them.
    EXPECT_EQ(fill("{0} verdient {1}% mehr.", "German", {{"Ole", 0}, {"40.00", 40}}),
              "Ole\u00a0verdient 40.00%\u00a0mehr.");
    EXPECT_EQ(fill("Gagne {0} % de plus, {1}x plus vite", "French", {{"40", 40}, {"5", 5}}),
              "Gagne 40\u00a0%\u00a0de plus, 5x\u00a0plus vite");
    EXPECT_EQ(fill("收入提高{0}%的", "Chinese", {{"40", 40}}), "收入提高\u206040%\u2060的");
    // Forms missing in a text fall back to the last one given; marks with no figure stay as they are.
    EXPECT_EQ(fill("{0} {0:Mal}", "Russian", {{"5", 5}}), "5\u00a0Mal");
    EXPECT_EQ(fill("{1} {x} {0", "English", {{"5", 5}}), "{1} {x} {0");
}

using Labels = GameTest;

TEST_F(Labels, CountCharactersWithoutTagsAndPageLongTexts) {
    show(label("Page", "<color=red>Grüße</color>\n2\n3\n4\n5", theme::body.wrapped()).size(400, 110));
    EXPECT_EQ(find<Label>("Page")->characterCount(), 13);
    EXPECT_EQ(find<Label>("Page")->pageCount(), 3);
}

// At whatever width such a text wraps, its last line is never one short word or the short end of a hyphened word.
TEST_F(Labels, KeepAShortLastWordOrHyphenPieceWithTheWordBefore) {
    const std::pair<const char*, const char*> cases[] = {
        {"Bring the harbour to level 5", "5"},
        {"Ein Geschenk vom Laden: Tippe auf + und hol dir Gratis-Geld!", "Geld!"},
        {"Construa o bar de milk-shakes", "shakes"},
        {"购买18座糖果屋", "果屋"},
    };
    for (const auto& [text, dropped] : cases) {
        Layouts widths;
        for (int width = 120; width <= 700; width += 8)
            widths.push_back(label("W" + std::to_string(width), text, theme::body.wrapped()).size(width, 600));
        show(group("Widths", std::move(widths)));
        int wrapped = 0;
        for (int width = 120; width <= 700; width += 8) {
            const TextSetting setting = find<Label>("W" + std::to_string(width))->setting();
            if (setting.lines.size() < 2) continue;
            ++wrapped;
            EXPECT_NE(trim(setting.lines.back()), dropped) << text << " at " << width;
        }
        EXPECT_GT(wrapped, 10) << text;
    }
    // A long piece of a hyphened word may stand on its own line.
    show(label("Long", "Tippe auf Zezo für Gratis-Superbonbons!", theme::body.wrapped()).size(330, 600));
    EXPECT_EQ(trim(find<Label>("Long")->setting().lines.back()), "Superbonbons!");
}

// Chinese may break between any two characters, but never between a numeral and its measure word ("五 / 座").
TEST_F(Labels, KeepAChineseNumeralWithItsMeasureWord) {
    const char* const texts[] = {"驶向冰淇淋大陆，那里有五座岛和一座城市。",
                                 "雇一支施工队，打通前往另外五座糖果屋的路。",
                                 "花费100颗钻石，收入提高40%的两百万颗糖果", "第二座糖果屋"};
    for (const char* text : texts) {
        Layouts widths;
        for (int width = 60; width <= 700; width += 6)
            widths.push_back(label("W" + std::to_string(width), text, theme::body.wrapped()).size(width, 900));
        show(group("Widths", std::move(widths)));
        for (int width = 60; width <= 700; width += 6) {
            const std::vector<std::string> lines = find<Label>("W" + std::to_string(width))->setting().lines;
            for (std::size_t line = 0; line + 1 < lines.size(); ++line)
                for (const char* numeral : {"一", "二", "两", "五", "百", "第", "0", "%"})
                    EXPECT_FALSE(lines[line].ends_with(numeral)) << lines[line] << " / " << lines[line + 1];
        }
    }
}

// A caption and its value are joined as the language writes them: no space after a full-width colon.
TEST_F(Labels, JoinACaptionToItsValueAsTheLanguageWritesIt) {
    EXPECT_EQ(ScriptTexts::Captioned("TimeLeft", "3h"), "Time left: 3h");
    Localisation::setLanguage("Chinese");
    EXPECT_EQ(ScriptTexts::Captioned("TimeLeft", "3h"), "剩余时间：3h");
    EXPECT_EQ(ScriptTexts::Captioned("Level", "5"), "等级 5");
}

TEST_F(Labels, AndImagesReportWhatIsMissing) {
    show(group({label("Word", Text{"NoSuchKey"}, theme::body), image("icons/noSuchIcon")}));
    expectError("NoSuchKey");
    expectError("noSuchIcon");
}

} // namespace
} // namespace quorrin
