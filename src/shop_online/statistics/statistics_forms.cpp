/*
 * Sends three kinds of report to the game server: rewarded videos, real-money purchases and the
 * origin of an install. The video report goes through the request routine of FormBase, while the
 * other two build their own JSON body and use post. Both of those wait for the answer and log the
 * outcome, and a failure is not retried here.
 */
#include "shop_online/statistics/statistics_forms.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/storage/json.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/white_space.hpp"
#include "shop_online/account/user_controller.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

/// By the value of ShopItemsForMoney.
constexpr const char* productNames[] = {
    "CHOCOLATE_PACKAGE",     "WELCOME_PACKAGE",    "BOOST_PACKAGE",        "REMOVE_ALL_ADS",  "DOUBLE_INCOME_FOREVER",
    "DOUBLE_OFFLINE_INCOME", "TRIPLE_CITY_INCOME", "REMOVE_ALL_BLOCKADES", "ONE_TIME_OFFER",  "BOX_OF_DIAMONDS",
    "BASKET_OF_DIAMONDS",    "BUCKET_OF_DIAMONDS", "SUNDAE_OF_DIAMONDS",   "CART_OF_DIAMONDS"};

// Returns the response object without waiting for it, so callers must await answerOf before they
// read its result or error.
std::shared_ptr<const HttpResponse> post(const std::string& path, const std::string& body) {
    return service<Http>().send(FormBase::createPostWebRequest(FormBase::serverUrl(), path, body, false));
}

} // namespace

// The fields are set before the routine starts, because getApiParameterString builds the path from
// them. The log line leaves the secret out.
void StatisticAdsForm::Request(const std::string& userId, const std::string& secret, const std::string& ads) {
    _userId = userId;
    _secret = secret;
    _ads = ads;
    OrvelLogger::Info("StatisticAdsForm.Request(" + userId + ", (secret), " + ads + ")");
    startRoutine(requestITso("statistic_ads"));
}

void InAppPurchaseForm::SendIAPEvent(ShopItemsForMoney iap, double price, const std::string& currency) {
    const std::string priceText = formatDecimals(price, 6);
    // The price goes in as a bare number, while dumping the currency as JSON adds its quotes and
    // escapes. A price text of 4.99 and EUR give {"price":4.99,"currency":"EUR"}.
    const std::string body = fmt::format(R"({{"price":{},"currency":{}}})", priceText, Json(currency).dump());
    OrvelLogger::Info(fmt::format("price old value = {0}, new string value = {0} jsonString = {1}", priceText, body));
    const std::string product = getInAppPurchaseColumnName(iap);
    startRoutine(
        upload(apiPath("statistic_iap", {UserController::GetUserId(), UserController::GetSecret(), product}), body));
}

std::string InAppPurchaseForm::getInAppPurchaseColumnName(ShopItemsForMoney iap) {
    // The cast to an unsigned type makes a negative value huge, so one comparison guards both
    // ends. With 14 names, 13 gives CART_OF_DIAMONDS, while 14 and -1 are logged and give "None".
    if (static_cast<std::size_t>(iap) < std::size(productNames)) return productNames[static_cast<std::size_t>(iap)];
    OrvelLogger::Error(fmt::format("Didn't found iap of type = {}", static_cast<int>(iap)));
    return "None";
}

// Path and body are taken by value so that the coroutine owns them; references to the caller's
// temporaries would dangle once SendIAPEvent returned.
Routine InAppPurchaseForm::upload(std::string path, std::string body) {
    const auto response = post(path, body);
    co_await answerOf(response);
    if (response->succeeded())
        OrvelLogger::Fine("SaveLoadManager: IAP upload complete!");
    else
        OrvelLogger::Warning("SaveLoadManager: IAP upload failed! " + response->error);
}

Routine AquisitionForm::uploadConversionDataToServer() {
    std::string data = Preferences::getString("conversionData");
    // An empty preference counts as an organic install, so a report is sent in that case too.
    if (data.empty()) data = "Organic user";
    OrvelLogger::Info("uploadConvesionDataToServer() = " + data);
    // The server expects this spelling, and the bare word when there is no data.
    const std::string body = withoutWhiteSpace(R"({"ConvesionData":)" + data + "}");
    const auto response =
        post(FormBase::apiPath("create_campaign_reference", {UserController::GetUserId(), UserController::GetSecret()}),
             body);
    co_await answerOf(response);
    OrvelLogger::Warning(response->succeeded() ? "AquisitionForm: Form upload complete!"
                                               : "AquisitionForm: Form upload failed! " + response->error);
}

} // namespace quorrin
