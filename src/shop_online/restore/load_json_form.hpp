#pragma once

#include "core/save/file_type.hpp"
#include "shop_online/web/form_base.hpp"

#include <map>

namespace quorrin {

/// Downloads the save files that the server keeps for an account, and puts them in place of this device's.
class LoadJSONForm : public FormBase {
public:
    void Request(std::string userId, std::string secret);
    bool hasResult() const { return has_result; }
    /// Where the downloaded game was left; empty unless it is a game that can be started.
    const std::string& GetNewSceneId() const { return _newSceneId; }
    /// False, with no file touched, if no such game has come. After true nothing is saved until it has been loaded.
    bool ProcessDownloadedFiles();

protected:
    std::string getApiParameterString() const override { return pathSegments(account); }
    bool parseResult(const Json& answer) override;
    std::function<void(const Json&)> workBesideReading() override;

private:
    /// `written` is the content as it will be saved, if it has been written already.
    void keepFile(const std::string& typeName, const Json& content, const std::string* written);

    std::vector<std::string> account;
    std::map<FileType, std::string> fileType2JSonDictionary;
    /// The files of the answer being read, each as it will be saved, by their place in the answer: written beside the
    /// reading, since two megabytes take longer to write than a frame has.
    std::shared_ptr<std::vector<std::string>> texts;
    std::string _newSceneId;
    /// A file of the answer would not read as it stands, so none of it may be written.
    bool isUnusable = false;
    bool has_result = false;
};

} // namespace quorrin
