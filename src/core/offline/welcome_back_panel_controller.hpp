#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

class Label;
class Layout;

/// "WelcomeBackScene": offers what was earned away once, multiplied for a video, or five-fold for diamonds. It only
/// leaves the answer in the preferences; whoever opened it pays when it has closed.
class WelcomeBackPanelController : public PanelControllerAndroidBackButtonHandler {
public:
    static constexpr int diamondPrice = 50;

    void OnExitButtonClicked() override { OnButtonX1Clicked(); }
    void OnButtonX1Clicked();
    void OnButtonX2Clicked();
    void OnButtonX5Clicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);

protected:
    void onCreate() override;
    void onStart() override;
    void onGui() override;

private:
    void showCurrency();
    void answer(int factor);

    bool isCityScene = false;
    bool isWatchingVideo = false;
    std::string EarningsX2String;
    Handle<Label> videoAmount;
    Handle<Button> videoButton;
};

Layout welcomeBackScene();

} // namespace quorrin
