/*
 * Pins down how an amount becomes short text, how it goes to and from JSON, and which side wins
 * when a stored text and its value disagree. Plain doubles go through ToString first, then stored
 * objects go through fromJson, where a Findings object collects the corrections. The value
 * decides: a stored text stays while it fits the value closely enough, and gives way to the
 * amount's own text otherwise.
 */
#include "core/amounts/idle_number.hpp"

#include "platform/storage/fields.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace quorrin {
namespace {

TEST(IdleNumber, ShowsAShortText) {
    // The unit is picked before rounding, so 999'990 is 999.99K and shows as 1000K, not 1M. After
    // T come letter pairs, one per factor of a thousand: aa is 1e15, az is 25 steps on at 1e90,
    // and ba follows at 1e93.
    const std::pair<double, const char*> cases[] = {{0, "0"},           {0.009, "0"},
                                                    {-0.009, "0"},      {0.01, "0.01"},
                                                    {0.125, "0.13"},    {-0.5, "-0.5"},
                                                    {250, "250"},       {999, "999"},
                                                    {1000, "1K"},       {1234, "1.2K"},
                                                    {1249.9, "1.2K"},   {1250, "1.3K"},
                                                    {999'990, "1000K"}, {1e6, "1M"},
                                                    {1e9, "1B"},        {1e12, "1T"},
                                                    {-2500, "-2.5K"},   {1e15, "1aa"},
                                                    {1.5e15, "1.5aa"},  {2.5e90, "2.5az"},
                                                    {2.5e93, "2.5ba"},  {IdleNumber::NaN, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(IdleNumber(value).ToString(), text) << value;
    // Below a hundredth the stored value itself becomes 0, not just its text.
    EXPECT_EQ(IdleNumber(0.009).getValue(), 0);
    EXPECT_FALSE(IdleNumber(IdleNumber(IdleNumber::NaN) + 1).isValid());
}

TEST(IdleNumber, KeepsTheTextOfAFileUntilItChanges) {
    EXPECT_EQ(toJson(IdleNumber(1234.5), JsonStyle::Compact), R"({"stringRepresentation":"1.2K","value":1234.5})");
    IdleNumber amount = fromJson<IdleNumber>(R"({"stringRepresentation":"1.25K","value":1250})").value();
    EXPECT_EQ(amount.ToString(), "1.25K");
    // The amount's own text for 1250 would be 1.3K, so 1.25K comes from the file. Changing the
    // value drops it, and 1251 shows as 1.3K.
    amount += 1;
    EXPECT_EQ(amount.ToString(), "1.3K");
}

TEST(IdleNumber, ATextThatShowsAnotherAmountGivesWayToTheValuesOwnOutLoud) {
    // A text may be off by one step of its last digit: 1.2K stays for 1100 but gives way for 1400,
    // two steps away. A text that does not parse gives way as well.
    const std::tuple<const char*, double, const char*> cases[] = {
        // Texts that show the value to as many digits as they have.
        {"", 0, ""},
        {"1.2K", 1100, "1.2K"},
        {"1000K", 999'990, "1000K"},
        {"0.13", 0.125, "0.13"},
        {"1.5aa", 1.5e15, "1.5aa"},
        {"2.5ba", 2.5e93, "2.5ba"},
        // And texts that do not.
        {"999.9K", 5, "5"},
        {"plenty", 7, "7"},
        {"", 7, "7"},
        {"1.2K", 1400, "1.4K"},
        {"-1K", 1000, "1K"},
        {"1.5ab", 1.5e15, "1.5aa"},
        {"1.5Q", 1.5, "1.5"},
        {"1..5", 1.5, "1.5"},
        {".5", 0.5, "0.5"},
        {"NaN", 0, "0"},
    };
    for (const auto& [text, value, shown] : cases) {
        const std::string json = fmt::format(R"({{"stringRepresentation":"{}","value":{}}})", text, value);
        Fields::Findings findings;
        EXPECT_EQ(fromJson<IdleNumber>(json, &findings).value().ToString(), shown) << json;
        const bool isKept = std::string_view(text) == shown;
        EXPECT_EQ(findings.corrections.size(), isKept ? 0u : 1u) << json;
        if (!isKept && !findings.corrections.empty()) {
            EXPECT_EQ(findings.corrections[0],
                      fmt::format(R"(stringRepresentation was "{}" and is read as "{}")", text, shown));
        }
    }
}

TEST(IdleNumber, OneWithoutItsValueIsNoAmount) {
    // A text alone is not turned back into a value, and an unknown key does not stand in for one.
    for (const char* json : {"{}", R"({"stringRepresentation": "5"})", R"({"amount": 5})"})
        EXPECT_FALSE(fromJson<IdleNumber>(json)) << json;
}

} // namespace
} // namespace quorrin
