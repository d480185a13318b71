#pragma once

#include "platform/services/service.hpp"

#include <string>

namespace quorrin {

/// What the game knows about the machine, and the few things it asks of it directly.
class Device : public Service {
public:
    virtual std::string model() const = 0;
    virtual std::string operatingSystem() const = 0;
    /// The system's language by its English name: "English", "German".
    virtual std::string language() const = 0;
    virtual std::string appVersion() const = 0;
    virtual bool isNetworkReachable() const = 0;
    /// An empty link opens nothing.
    virtual void openUrl(const std::string& url) = 0;
    virtual void share(const std::string& text, const std::string& chooserTitle) = 0;
};

/// Asks for an orderly quit at the end of the frame.
void requestQuit();

} // namespace quorrin
