/*
 * Packs the save files into one JSON array and posts it to the server. uploadJsonToServer builds
 * the body with createAllJSonsString, waits for the answer and logs the outcome; a failed upload
 * is not repeated here.
 */
#include "core/save/save_upload.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/file_kinds.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/files.hpp"
#include "platform/text/white_space.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/web/form_base.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

constexpr const char* formatVersion = "1.0";
constexpr const char* overwriteFlag = "0";

std::string uploadPath() {
    const Device& device = service<Device>();
    return FormBase::apiPath("saveJSON",
                             {UserController::GetUserId(), UserController::GetSecret(), formatVersion,
                              device.appVersion(), device.model(), device.operatingSystem(), overwriteFlag});
}

} // namespace

std::string createAllJSonsString() {
    std::string entries;
    for (const FileType type : filesTypesToSaveToServer) {
        // Never a damaged text, which would come back from a restore as another game, or not at all.
        const std::optional<std::string> text = textAsTaken(type);
        if (!text) continue;
        if (!entries.empty()) entries += ',';
        // Doubled braces stand for single ones, and the text goes in unquoted as JSON. Files A and
        // B with texts {} and [1] give [{"A":{}},{"B":[1]}]; with no usable text the result is [].
        entries += fmt::format(R"({{"{}":{}}})", nameOf(type), *text);
    }
    return jsonWithoutWhiteSpace("[" + entries + "]");
}

Routine uploadJsonToServer() {
    if (UserController::isFoundAccountAwaitingChoice()) {
        OrvelLogger::Info("uploadJsonToServer(): not while the player has still to choose whether to restore the "
                          "earlier game");
        co_return;
    }
    OrvelLogger::Info("uploadJsonToServer()");
    // The body is built once, before the wait, so a save made while the answer is pending is not
    // part of it.
    const auto response = service<Http>().send(
        FormBase::createPostWebRequest(FormBase::serverUrl(), uploadPath(), createAllJSonsString(), false));
    co_await answerOf(response);
    OrvelLogger::Warning(response->succeeded() ? "SaveLoadManager: Form upload complete!"
                                               : "SaveLoadManager: Form upload failed! " + response->error);
}

} // namespace quorrin
