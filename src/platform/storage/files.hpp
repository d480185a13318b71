#pragma once

#include "platform/services/service.hpp"
#include "platform/storage/fields.hpp"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorrin {

/// The JSON files of the game's private folder, by file name; reach it with `service<Files>()`.
///
/// A write is all or nothing and keeps the version before as ".bak", if that was read as sound by a check of its
/// kind. A file that cannot be read, or that lacks what every file of its kind holds, is set aside as ".corrupt" with
/// an error in the log, and its ".bak" takes its place; with neither it counts as missing. A record with values of
/// the wrong type, or with values that lack what they always hold, is read without them when its ".bak" lacks them
/// too, and a copy is kept as ".corrupt".
///
/// Only regular files of a bounded size are read, and never through a link: whatever else stands at one of the game's
/// names (a link, a folder, a pipe, a device) is moved aside as ".corrupt" with an error, at the start or when it is
/// met.
///
/// Writes and deletions made while a `Together` lives form one set: they reach the folder when the outermost ends,
/// and a kill leaves either all of them or none. A set that a kill has cut short is finished at the next start, unless
/// its list names a file that is not the game's own: a folder copied from elsewhere can reach no file outside itself.
///
/// A change that cannot reach the folder (the disk is full, the folder read-only) is held: reading gives what the game
/// last wrote, and the next write or set carries it along, so that once there is room again everything is on disk.
class Files : public Service {
public:
    /// What a check makes of a text.
    struct Reading {
        bool isSound = false;
        /// The places of its values of the wrong type or incomplete, as JSON pointers; a reading that mends leaves
        /// them out.
        std::vector<std::string> misfits;
    };
    using Check = std::function<Reading(const std::string& text, bool mends)>;
    /// The most that a file of the game's can hold. A late game's largest is some 25 KB, and a cloud restore writes
    /// each file as the server sent it, in an answer of at most 2 MB.
    static constexpr std::size_t largestFile = 8 << 20;

    /// What keeps the game's latest changes from the folder.
    enum class Trouble { None, NoRoom, ReadOnly, Other };

    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        Files& files;
    };

    /// Creates and locks the folder; throws with a message for the player if it cannot.
    explicit Files(std::string folder);
    ~Files() override;

    std::string pathOf(const std::string& name) const { return folder + "/" + name; }
    /// Whether there is a file that holds a JSON object. `load` may still find its fields unreadable.
    bool exists(const std::string& name);
    /// Any JSON object; only a reading with a check of the file's kind makes its text one that may become the version
    /// before.
    std::optional<std::string> read(const std::string& name);
    /// `check` tells whether the text holds what a file of its kind holds.
    std::optional<std::string> read(const std::string& name, const Check& check);
    /// A failure is logged and leaves the old file. Names are letters, digits and underscores, then ".json".
    bool write(const std::string& name, const std::string& text);
    /// As `write`, for a text that does not follow from the file's last, such as a game's restored from elsewhere: the
    /// file is left with no version before, which could bring back what the text replaced.
    bool writeAnew(const std::string& name, const std::string& text);
    bool remove(const std::string& name);

    /// None once every change has reached the folder; otherwise what stopped the last one that failed.
    Trouble trouble() const { return held.empty() ? Trouble::None : lastTrouble; }
    /// Rises each time a change fails after all had reached the folder, so that the player is told once a time.
    int troubleCount() const { return troubles; }
    /// Writes again what could not be written; true once everything is on disk.
    bool retry();

    /// Logs a warning for each value that reading put right, once for each text of the file.
    template <class T>
    std::optional<T> load(const std::string& name) {
        std::optional<T> record;
        Fields::Findings findings;
        const auto text = read(name, checkOf(record, findings));
        if (record) warnOfCorrections(name, *text, findings.corrections);
        return record;
    }
    /// The text of a file that holds a T as the game takes it: the file's own, the version before that takes its
    /// place, or, if reading leaves values out, the record written anew without them, since the file stays as it was
    /// until the game writes it. Empty for a file that is missing, or unreadable with no readable version before it.
    template <class T>
    std::optional<std::string> readAsTaken(const std::string& name) {
        std::optional<T> record;
        Fields::Findings findings;
        const auto text = read(name, checkOf(record, findings));
        if (!record) return std::nullopt;
        return findings.mendsMisfits ? toJson(*record) : *text;
    }
    /// Whether a text, parsed already, holds a T as a file's reading takes it as it stands: nothing of it would be
    /// left out, nor would the version before take its place.
    template <class T>
    static bool holdsSound(const Json& json) {
        Fields::Findings findings;
        return fromJsonTree<T>(json, &findings).has_value();
    }

private:
    /// The check of every reading of a file that holds a T; `record` and `findings` are what it made of the text that
    /// it read last.
    template <class T>
    static Check checkOf(std::optional<T>& record, Fields::Findings& findings) {
        return [&record, &findings](const std::string& text, bool mends) {
            findings = {.mendsMisfits = mends};
            record = fromJson<T>(text, &findings);
            return Reading{record.has_value(), findings.misfits};
        };
    }
    /// A check that `knowsKind` tells whether the text holds what a file of its kind holds, not only whether it is
    /// JSON.
    std::optional<std::string> read(const std::string& name, const Check& check, bool knowsKind);
    void warnOfCorrections(const std::string& name, const std::string& text, const Fields::Corrections& corrections);
    /// Whether this text of the file has been told of in the log already.
    bool isToldOf(const std::string& name, const std::string& text) const;
    /// Letters, digits and underscores, then ".json"; logs an error for any other name.
    static bool isOwnName(const std::string& name);
    bool replace(const std::string& name, const std::string& text, bool keepBackup);
    /// Sets one file's new text in its place, if it is not there already, keeping the old as ".bak" unless the file
    /// begins anew.
    bool place(const std::string& name, bool beginsAnew);
    bool removeNow(const std::string& name);
    /// Makes the changes of a set, each "+name", "=name" for a file that begins anew, or "-name"; the errno of the
    /// first that failed, or 0.
    int carryOut(const std::vector<std::string>& changes);
    /// Writes what was gathered, with whatever is still held from before; false if it could not.
    bool commit();
    /// Keeps the changes of a set that failed with `error` (an errno) for the next write.
    void hold(std::map<std::string, std::optional<std::string>> set, int error);
    /// Ends a set that was cut short after it had been promised in full, and clears away what was never promised.
    void finishPromisedSet();
    /// Moves aside whatever is not a regular file but stands where the game keeps a version before, a new text or the
    /// journal.
    void clearWays();

    std::string folder;
    int folderDescriptor = -1;
    /// The writes and deletions (empty) held back for the set being gathered.
    std::map<std::string, std::optional<std::string>> gathered;
    int togetherDepth = 0;
    /// The files among the gathered or held changes that begin anew.
    std::set<std::string> anew;
    /// The changes that have not reached the folder yet, as gathered.
    std::map<std::string, std::optional<std::string>> held;
    Trouble lastTrouble = Trouble::None;
    int troubles = 0;
    /// The last text of each file that was found to be a JSON object, so that it need not be parsed again.
    std::map<std::string, std::string> soundTexts;
    /// Of each file that a check of its kind has read in this run, whether its text in the folder was sound; a text
    /// that the game wrote is. Only a sound one becomes a version before: a file that was mended on reading stays out
    /// until the game writes it anew.
    std::map<std::string, bool> readAsSound;
    /// Of each file, a digest of the last text whose corrections are in the log.
    std::map<std::string, std::size_t> toldTexts;
};

/// The text of a regular file of at most `most`, through links. Anything else gives nothing at once: a pipe or a device
/// could block or never end.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t most = SIZE_MAX);

} // namespace quorrin
