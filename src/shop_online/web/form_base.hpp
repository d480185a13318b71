#pragma once

#include "platform/scene/component.hpp"
#include "platform/services/http.hpp"

#include <optional>

namespace quorrin {

class Json;

/// One kind of request to the web API. A form serves one request at a time: callers start `requestITso` as a
/// routine, poll `answerAvailable()`, and then ask the derived form for its result.
class FormBase : public Component {
public:
    /// The web API's address, ending in "/api/V1/"; empty when none is set.
    static std::string serverUrl();
    /// Makes a text safe as one segment of a URL path.
    static std::string EscapeUriStringAndSlash(std::string_view text);
    /// The form key followed by the escaped parameters. It can hold the account secret: never log it.
    static std::string apiPath(std::string_view formKey, const std::vector<std::string>& parameters);
    static HttpRequest createGetWebRequest(std::string address, std::string path);
    static HttpRequest createPostWebRequest(std::string address, std::string path, std::string jsonString,
                                            bool tokenRequired);

    Routine requestITso(std::string formKey);
    /// The last exchange has ended, well or badly.
    bool answerAvailable() const { return answered; }
    HttpRequest getWebRequest(std::string_view formKey) const;

protected:
    /// Each value escaped, and preceded by "/".
    static std::string pathSegments(const std::vector<std::string>& values);
    /// What follows the form key in the path.
    virtual std::string getApiParameterString() const { return {}; }
    /// Reads a successful answer. False if it has not the expected shape; the result must then stay as it was.
    virtual bool parseResult(const Json& /*answer*/) { return true; }
    /// False for forms that only report, so that any text will do as their answer.
    virtual bool readsAnswer() const { return true; }
    /// Work on the answer that needs nothing but the answer, done where it is read before `parseResult`: on a thread
    /// of its own for a long answer. It must touch nothing of the game, not even this form, which may be gone by then.
    virtual std::function<void(const Json&)> workBesideReading() { return {}; }

private:
    bool answered = false;
};

/// Logs an error, or just a warning if the address is not set: playing without a server is no fault.
void logRequestFailure(const std::string& address, const std::string& text);
/// For `co_await`: the exchange has ended.
Wait answerOf(std::shared_ptr<const HttpResponse> response);
/// For `co_await`: reads the text of an answer as JSON into `answer`, which stays empty if it is none, and does
/// `beside` with it. A short text is read at once; a long one on a thread of its own while the frames go on, since the
/// largest answer would take several frames' time.
Routine readAnswer(std::shared_ptr<const HttpResponse> response, std::optional<Json>* answer,
                   std::function<void(const Json&)> beside = {});

} // namespace quorrin
