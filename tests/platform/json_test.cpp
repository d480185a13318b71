#include "platform/storage/fields.hpp"

#include <gmock/gmock.h>
#include <time.h>

namespace quorrin {
namespace {

/// The processor time of this thread, which a busy machine does not stretch as it stretches the clock.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The least processor time of three readings: what the reading costs with the least interference.
double secondsToRead(const std::string& text) {
    double least = 1e9;
    for (int run = 0; run < 3; ++run) {
        const double start = threadSeconds();
        const bool isRead = Json::parse(text).has_value();
        least = std::min(least, threadSeconds() - start);
        EXPECT_TRUE(isRead);
    }
    return least;
}

std::string key(int index) {
    return "key" + std::to_string(index * 7919 % 1'000'003);
}

/// `count` times the piece that `piece` makes of an index, joined and enclosed.
template <class Piece>
std::string joined(char open, int count, Piece piece, char close) {
    std::string text(1, open);
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + piece(i);
    return text + close;
}

// Each shape is read against a floor of nearly the same bytes and values that has nothing to look up or to sweep:
// a text read in time in step with its length costs about as much as its floor, and one read in the square of its
// members costs hundreds of times as much at these sizes.
TEST(Json, ReadingCostsTimeInStepWithTheLengthWhateverTheTextHolds) {
    constexpr int count = 58'000;
    const auto quoted = [](int i) { return '"' + key(i) + '"'; };
    const struct {
        const char* shape;
        std::string text, floor;
    } cases[] = {
        {"an object of many keys",
         joined(
             '{', count, [&](int i) { return quoted(i) + ":" + std::to_string(i); }, '}'),
         joined(
             '[', count, [&](int i) { return quoted(i) + "," + std::to_string(i); }, ']')},
        {"an array of many objects",
         joined(
             '[', count, [](int) { return std::string("{}"); }, ']'),
         joined(
             '[', count, [](int) { return std::string("[]"); }, ']')},
        {"an object of many objects",
         joined(
             '{', count, [&](int i) { return quoted(i) + ":{}"; }, '}'),
         joined(
             '[', count, [&](int i) { return quoted(i) + ",[]"; }, ']')},
        {"one key many times",
         joined(
             '{', count, [](int i) { return "\"same\":" + std::to_string(i); }, '}'),
         joined(
             '[', count, [](int i) { return "\"same\"," + std::to_string(i); }, ']')},
    };
    for (const auto& [shape, text, floor] : cases) {
        const double seconds = secondsToRead(text), floorSeconds = secondsToRead(floor);
        EXPECT_LT(seconds, 4 * floorSeconds)
            << shape << ": " << seconds * 1000 << " ms against " << floorSeconds * 1000 << " ms";
    }
}

TEST(Json, AnObjectKeepsItsOrderAndEveryKeyIsFoundAfterChanges) {
    // Past the size from which an object keeps an index, and with a key written twice: the last value counts, in the
    // place of the first, as it always has.
    const std::string text = joined(
                                 '{', 40, [](int i) { return '"' + key(i) + "\":" + std::to_string(i); }, '}')
                                 .insert(1, "\"z\":0,");
    std::optional<Json> json = Json::parse(text.substr(0, text.size() - 1) + ",\"z\":7}");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->dump(), text.substr(0, 5) + "7" + text.substr(6));
    EXPECT_EQ(json->size(), 41);

    json->erase(key(3));
    json->erase("z");
    json->set(key(39), Json("last"));
    json->set("new", Json(true));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(json->has(key(i)), i != 3) << key(i);
    EXPECT_EQ((*json)[key(38)].asInt64(), 38);
    EXPECT_EQ((*json)[key(39)].asString(), "last");
    EXPECT_FALSE(json->has("z"));
    const std::vector<std::string> keys = json->keys();
    ASSERT_EQ(keys.size(), 40u);
    EXPECT_EQ(keys[2], key(2));
    EXPECT_EQ(keys[3], key(4));
    EXPECT_EQ(keys.back(), "new");

    const Json copy = Json::parse(json->dump()).value();
    EXPECT_EQ(copy.dump(JsonStyle::Pretty), json->dump(JsonStyle::Pretty));
    EXPECT_TRUE(copy.has(key(20)));
}

TEST(Json, ATextNestedDeeperThanAHundredIsRefused) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(100)));
    EXPECT_FALSE(Json::parse(nested(101)));
    EXPECT_FALSE(Json::parse(std::string(2 << 20, '{')));
    EXPECT_FALSE(Json::parse(R"({"a":1} {"b":2})"));
    EXPECT_FALSE(Json::parse(R"({"a":1e999})"));
}

} // namespace
} // namespace quorrin
