#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/schedule.h"
#include "scripts/records.h"
#include "scripts/sqlite.h"

namespace scripts {

struct Directories {
    std::filesystem::path resources; ///< what the game ships with; never written
    std::filesystem::path documents; ///< the player's own
};

/// Whether the file opens for reading; says which on the console.
bool doesFileExist(engine::Console& console, const std::string& name, const std::filesystem::path& directory);

enum class CopyResult { sourceMissing, failed, toppedUp, copied };

/// Makes the working copy of a save file. If there is one already and `overwrite` is false, that one is instead given
/// a row for each level that it lacks at its end; this throws `sql::Error` if it is not a save file.
CopyResult copyFile(engine::Console& console, const std::string& sourceName,
                    const std::filesystem::path& sourceDirectory, const std::string& destinationName,
                    const std::filesystem::path& destinationDirectory, bool overwrite);

/// The save file: a copy of the shipped database in the documents directory, made at the first run and open from its
/// first use until the application exits. Each setter changes the records and the file together. If the file cannot be
/// written, it says so and play goes on with the records; the change is then written with the next one, before the next
/// `loadData` or at the exit.
class Database {
public:
    Database(engine::Engine& engine, Directories directories);

    /// Reads the file into the records, which are the same object at every call. The first call opens the file, and
    /// throws `engine::Failure`, leaving it as it is, if it is not usable.
    const Records& loadData();

    void setSoundsValue(bool on);
    void setStarsValue(int level, int count);

    /// Unlocks the level.
    void setBlockValue(int level);

    /// The stars and unlocks that `changes` sets reach the file all together or not at all.
    void saveTogether(const engine::Callback& changes);

private:
    struct Write {
        const char* statement;
        std::vector<int> parameters;
    };

    void open();
    void close();
    void saveProgress();
    void writeUnsaved();

    engine::Console& console_;
    engine::Schedule schedule_;
    Directories directories_;
    std::filesystem::path path_;
    std::optional<sql::Connection> connection_;
    Records records_;
    std::vector<Write> unsaved_; ///< what the records hold and the file does not yet, oldest first
    bool gathering_ = false;     ///< true within `saveTogether`
};

} // namespace scripts
