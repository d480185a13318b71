#pragma once

#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

namespace quorrin {

/// A game whose web API, session upload and geolocation all point at one loopback server.
class OnlineTest : public GameTest {
protected:
    static constexpr const char* secret = "open-sesame";
    static constexpr const char* geolocationKey = "0123abcd";
    static constexpr const char* locationAnswer =
        R"({"ip":"10.0.0.7","type":"ipv4","continent_code":"EU","continent_name":"Europe","country_code":"AT",)"
        R"("country_name":"Austria","region_code":9,"region_name":"Wien","city":"Wien","zip":null,)"
        R"("latitude":48.25,"longitude":16.5})";

    void SetUp() override {
        options.settings = {{"serverUrl", server.url("/api/V1/")},
                            {"sessionUploadHost", server.url()},
                            {"cloudAccessToken", "token"},
                            {"geolocationUrl", server.url("/geo/")},
                            {"geolocationKey", geolocationKey}};
        server.on("/geo/", {.body = locationAnswer});
        GameTest::SetUp();
    }

    void TearDown() override {
        EXPECT_EQ(timesLogged(secret) + timesLogged(geolocationKey), 0) << "a secret is in the log";
        GameTest::TearDown();
    }

    /// Plays on until the server has had so many requests whose target contains `part`, and gives the last of them.
    LoopbackServer::Request awaitRequest(const std::string& part, std::size_t count = 1) {
        waitUntil([&] { return server.requests(part).size() >= count; }, 30, "a request to " + part);
        return server.requests(part)[count - 1];
    }

    int timesLogged(const std::string& part) const {
        int times = 0;
        for (const std::string& line : logLines())
            times += line.find(part) != std::string::npos;
        return times;
    }

    LoopbackServer server;
};

} // namespace quorrin
