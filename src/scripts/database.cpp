/*
 * Keeps the player's progress in an SQLite file and a copy of it in memory. The first load puts
 * the shipped file in place if there is no save, adds missing level rows to an existing one, and
 * reads it all. Setters change the memory first and then queue an SQL statement; the queue is
 * written in one transaction, at once or at the end of a group. A failed write stays queued for
 * the next attempt. The connection is closed when the application exits.
 */
#include "scripts/database.h"

#include <algorithm>
#include <fstream>

#include "engine/failure.h"
#include "scripts/durable_copy.h"

namespace scripts {
namespace {

namespace fs = std::filesystem;

constexpr auto fileName = "database.db";

/// What a save file holds. One from an older version of the game ends before the last level.
struct Contents {
    Records records;
    // The highest id in the table, even one beyond levelCount; 0 if there are no rows.
    int lastId = 0;
};

/// Values that make no sense are read as the nearest that do, and rows beyond the last level are passed over.
Contents read(sql::Connection& file) {
    Records records;
    int lastId = 0;
    file.forEachRow("SELECT * FROM levels", [&](const sql::Row& row) {
        const int id = row.number("id");
        lastId = std::max(lastId, id);
        if (id < 1 || id > levelCount) return;
        const bool unlocked = row.number("block") == 1 || id == 1; // or there would be no way into the game
        records.level(id) = {id, unlocked, std::clamp(row.number("stars"), 0, starCount)};
    });
    // Only gaps are refused here: ids 1, 2 and 4 fail at 3. A table that merely ends early passes,
    // so that topUp can extend it.
    for (int id = 1; id <= std::min(lastId, levelCount); ++id) {
        if (records.level(id).id != id) throw sql::Error::unusable("level rows are missing");
    }

    bool hasGlobalRow = false;
    file.forEachRow("SELECT * FROM global LIMIT 1", [&](const sql::Row& row) {
        records.intro = row.number("intro");
        records.totalstars = row.number("totalstars");
        records.sounds = row.number("sounds") == 1;
        hasGlobalRow = true;
    });
    if (!hasGlobalRow) throw sql::Error::unusable("the global row is missing");
    return {records, lastId};
}

Records readWhole(sql::Connection& file) {
    const Contents contents = read(file);
    // A short table is an error by now, since open has had an existing save topped up before this.
    if (contents.lastId < levelCount) throw sql::Error::unusable("level rows are missing");
    return contents.records;
}

/// Adds locked, starless rows up to the last level, all or none.
void topUp(const fs::path& path) {
    sql::Connection file(path);
    // Reading first means that a damaged file throws before anything is added to it.
    const int lastId = read(file).lastId;
    if (lastId >= levelCount) return;

    file.transact([&] {
        for (int id = lastId + 1; id <= levelCount; ++id) {
            file.execute("INSERT INTO levels (id, stars, block) VALUES (?, 0, 0)", {id});
        }
    });
}

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    // The link itself is examined, not its target, so a dangling link counts as present.
    return fs::exists(fs::symlink_status(path, ignored));
}

/// SQLite would roll the journal of a save file that has been deleted into the next file of that name.
void removeOrphanedJournal(const fs::path& path) {
    std::error_code ignored;
    if (!isPresent(path)) fs::remove(path.string() + "-journal", ignored);
}

std::string adviceOn(const sql::Error& error, const fs::path& path) {
    // A lock is tested first, as it says nothing against the file itself.
    if (error.isLocked()) return "Close the program that is using it, and start the game again.";
    if (!isPresent(path)) return "Check that its folder can be written to and that the game is installed whole.";
    return "Put back a good copy, or move the file away to start afresh.";
}

} // namespace

bool doesFileExist(engine::Console& console, const std::string& name, const fs::path& directory) {
    // Tests whether the file can be read, so one without read permission is reported as missing
    // too. Where that matters, copyFile asks isPresent as well.
    const bool opens = std::ifstream(directory / name).is_open();
    console.print(opens ? "File found: " : "File does not exist: ", name);
    return opens;
}

CopyResult copyFile(engine::Console& console, const std::string& sourceName, const fs::path& sourceDirectory,
                    const std::string& destinationName, const fs::path& destinationDirectory, bool overwrite) {
    // Returns before the destination is looked at, so open has to top up an existing save itself
    // in this case.
    if (!doesFileExist(console, sourceName, sourceDirectory)) return CopyResult::sourceMissing;

    const fs::path destination = destinationDirectory / destinationName;
    if (!overwrite && doesFileExist(console, destinationName, destinationDirectory)) {
        topUp(destination);
        return CopyResult::toppedUp;
    }

    // A working copy that merely cannot be read just now still holds the player's progress.
    const bool mustBeKept = !overwrite && isPresent(destination);
    // Only the chosen side is evaluated: for a file that must be kept, copyDurably does not run.
    switch (mustBeKept ? CopyOutcome::cannotOpenDestination : copyDurably(sourceDirectory / sourceName, destination)) {
    case CopyOutcome::done: return CopyResult::copied;
    case CopyOutcome::cannotOpenDestination: console.print("writeFileName open error!"); break;
    case CopyOutcome::cannotRead: console.print("read error!"); break;
    case CopyOutcome::cannotWrite: console.print("write error!"); break;
    }
    return CopyResult::failed;
}

// Touches no file; the first loadData opens the save.
Database::Database(engine::Engine& engine, Directories directories)
    : console_(engine.console),
      schedule_(engine),
      directories_(std::move(directories)),
      path_(fs::absolute(directories_.documents / fileName)) {}

// The first call opens the file and throws engine::Failure if it cannot be used. Later calls read
// it again, and a failure then is only printed, with the records in memory left as they were.
const Records& Database::loadData() {
    if (!connection_) {
        open();
        return records_;
    }
    try {
        writeUnsaved(); // or reading would take it from the records
        records_ = readWhole(*connection_);
    } catch (const sql::Error& error) {
        console_.print("Cannot read ", path_.string(), " again: ", error.what());
    }
    return records_;
}

void Database::setSoundsValue(bool on) {
    records_.sounds = on;
    // Written at once even while changes are being gathered, along with whatever is already
    // queued. The console gets 0 on success, or else the error's code.
    unsaved_.push_back({"UPDATE global SET sounds = ?", {on}});
    int resultCode = 0;
    try {
        writeUnsaved();
    } catch (const sql::Error& error) {
        resultCode = error.code;
    }
    console_.print(resultCode);
}

void Database::setStarsValue(int level, int count) {
    records_.level(level).stars = count;
    unsaved_.push_back({"UPDATE levels SET stars = ? WHERE id = ?", {count, level}});
    if (!gathering_) saveProgress();
}

void Database::setBlockValue(int level) {
    // A set block means that the level is open: read takes 1 as unlocked, and topUp adds locked
    // rows with 0.
    records_.level(level).block = true;
    unsaved_.push_back({"UPDATE levels SET block = 1 WHERE id = ?", {level}});
    if (!gathering_) saveProgress();
}

void Database::saveTogether(const engine::Callback& changes) {
    // While this is set, the setters for stars and blocks only queue, so that one transaction
    // holds the whole group.
    gathering_ = true;
    changes();
    gathering_ = false;
    saveProgress();
}

void Database::open() {
    console_.print(path_.string());
    // Must come before the copy: once a new file has the name, the old journal would no longer
    // look orphaned.
    removeOrphanedJournal(path_);
    try {
        const CopyResult result =
            copyFile(console_, fileName, directories_.resources, fileName, directories_.documents, false);
        if (result == CopyResult::sourceMissing) topUp(path_);

        sql::Connection connection(path_);
        records_ = readWhole(connection);
        // Kept only after a complete read, so a failed opening leaves no connection behind.
        connection_ = std::move(connection);
    } catch (const sql::Error& error) {
        throw engine::Failure("Cannot use the save file " + path_.string() + ": " + error.what() + ". " +
                              adviceOn(error, path_));
    }
    schedule_.onApplicationExit([this] { close(); });
}

void Database::close() {
    if (!connection_) return;
    saveProgress();
    console_.print("FIN");
    connection_.reset();
}

// Lets no SQL error out, so play goes on; the queue survives for the next save.
void Database::saveProgress() {
    try {
        writeUnsaved();
    } catch (const sql::Error& error) {
        console_.print("Cannot save to ", path_.string(), ": ", error.what());
    }
}

void Database::writeUnsaved() {
    if (unsaved_.empty()) return;
    // The setters need loadData to have opened the file first, as value() throws on an empty
    // connection.
    sql::Connection& file = connection_.value();
    file.transact([&] {
        for (const Write& write : unsaved_) file.execute(write.statement, write.parameters);
    });
    // Reached only if the transaction went through. Otherwise the same statements run again later,
    // in order, which does no harm because each sets a fixed value and adds nothing to an old one.
    unsaved_.clear();
}

} // namespace scripts
