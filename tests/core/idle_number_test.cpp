#include "core/amounts/idle_number.hpp"

#include "platform/storage/fields.hpp"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

TEST(IdleNumber, ShowsAShortText) {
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
    EXPECT_EQ(IdleNumber(0.009).getValue(), 0);
    EXPECT_FALSE(IdleNumber(IdleNumber(IdleNumber::NaN) + 1).isValid());
}

TEST(IdleNumber, KeepsTheTextOfAFileUntilItChanges) {
    EXPECT_EQ(toJson(IdleNumber(1234.5), JsonStyle::Compact), R"({"stringRepresentation":"1.2K","value":1234.5})");
    IdleNumber amount = fromJson<IdleNumber>(R"({"stringRepresentation":"plenty","value":7})").value();
    EXPECT_EQ(amount.ToString(), "plenty");
    amount += 1;
    EXPECT_EQ(amount.ToString(), "8");
}

} // namespace
} // namespace quorrin
