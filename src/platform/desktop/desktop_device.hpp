#pragma once

#include "platform/services/device.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

/// A Linux desktop. Links go to xdg-open, and sharing copies to the clipboard.
class DesktopDevice : public Device {
public:
    std::string model() const override;
    std::string operatingSystem() const override;
    std::string language() const override;
    std::string appVersion() const override;
    /// A desktop cannot tell without trying, and its stand-ins work offline.
    bool isNetworkReachable() const override { return true; }
    void openUrl(const std::string& url) override;
    void share(const std::string& text, const std::string& chooserTitle) override;
    void poll() override;

private:
    std::vector<int> openers;
};

Ticks localClock();
/// The game's folders under the XDG base directories.
std::string defaultDataFolder();
std::string defaultSettingsFile();
std::string defaultLogFolder();

} // namespace quorrin
