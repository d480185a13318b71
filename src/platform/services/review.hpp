#pragma once

#include "platform/services/service.hpp"

#include <string>

namespace quorrin {

/// Filled in as the store answers; callers poll `isDone`.
struct ReviewStep {
    bool isDone = false;
    /// The error's name, or empty.
    std::string error;
    /// What a successful request yields and the launch needs.
    std::string reviewInfo;
};

/// The store's own sheet for rating the game without leaving it.
class Review : public Service {
public:
    virtual std::shared_ptr<const ReviewStep> requestFlow() = 0;
    virtual std::shared_ptr<const ReviewStep> launchFlow(const std::string& reviewInfo) = 0;
};

} // namespace quorrin
