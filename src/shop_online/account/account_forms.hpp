#pragma once

#include "shop_online/web/form_base.hpp"

namespace quorrin {

/// A request that the server answers with an account.
class AccountForm : public FormBase {
public:
    bool HasResult() const { return !id.empty(); }
    /// Both are empty without a result.
    const std::string& GetId() const { return id; }
    const std::string& GetSecret() const { return secret; }

protected:
    bool parseResult(const Json& answer) override;

private:
    std::string id, secret;
};

/// Asks for a new account. It sits on no object: the routine that uses it owns it.
class CreateUserForm : public AccountForm {
public:
    /// "Android", "iOS" or "NoInfo".
    static std::string getBasicOperatingSystem();
    Routine Request();

protected:
    std::string getApiParameterString() const override;
};

/// Asks which account a platform player is bound to.
class CheckPlatformSavedForm : public AccountForm {
public:
    void Request(std::string userId, std::string userSecret, std::string platformId, std::string platform);

protected:
    std::string getApiParameterString() const override { return pathSegments(parameters); }

private:
    std::vector<std::string> parameters;
};

/// Binds an account to a platform player.
class UserPlatformGameIdForm : public FormBase {
public:
    void Request(std::string userId, std::string secret, std::string platformId, std::string platform);
    bool HasResult() const { return statusString.has_value(); }
    /// The binding is in place.
    bool IsStatusOk() const;
    std::string StatusString() const { return statusString.value_or(""); }

protected:
    std::string getApiParameterString() const override { return pathSegments(parameters); }
    bool parseResult(const Json& answer) override;

private:
    std::vector<std::string> parameters;
    std::optional<std::string> statusString;
};

} // namespace quorrin
