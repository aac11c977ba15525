/*
 * Starts the game's database on temporary folders and checks how the save file is created,
 * repaired, read and written, including damaged files, failed copies and locks held by another
 * connection. A test prepares a folder, calls startOn() and loadData(), and then compares the
 * records, the console lines or the bytes of the file. Comparing bytes shows whether the file was
 * written at all, which the records cannot tell.
 */
#include "scripts/database.h"

#include "engine/failure.h"
#include "support/documents.h"
#include "support/rig.h"

namespace fs = std::filesystem;
using scripts::Database;
using scripts::sql::Connection;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class SaveFile : public Rig {
protected:
    /// A player who has three stars in each of the first 25 levels, and has switched the sound off.
    static void giveProgress(const Documents& folder) {
        // SQLite comparisons give 1 or 0, so this sets 3 stars up to level 25 and 0 after it.
        folder.edit("UPDATE levels SET stars = 3 * (id <= 25), block = id <= 26");
        folder.edit("UPDATE global SET sounds = 0");
    }

    static void endAt(const Documents& folder, int lastId) {
        folder.edit("DELETE FROM levels WHERE id > " + std::to_string(lastId));
        // The ids are left to SQLite, which numbers on from the highest one. For a lastId of 50 or
        // less the loop does not run.
        for (int id = 51; id <= lastId; ++id) folder.edit("INSERT INTO levels (stars, block) VALUES (0, 0)");
    }

    static void expectProgress(const scripts::Records& records) {
        for (int id = 1; id <= 50; ++id) {
            EXPECT_EQ(records.level(id).stars, id <= 25 ? 3 : 0) << id;
            EXPECT_EQ(records.level(id).block, id <= 26) << id;
        }
        EXPECT_FALSE(records.sounds);
    }

    // Reads resources at the time of the call, so a test can point it to another folder first.
    Database startOn(const fs::path& folder) { return {engine, {resources, folder}}; }

    // Matches a failure whose message contains both the file's path and the reason.
    static auto failsNaming(const fs::path& file, const std::string& reason) {
        return ThrowsMessage<engine::Failure>(AllOf(HasSubstr(file.string()), HasSubstr(reason)));
    }

    fs::path resources = platform::resourceDirectory();
    Documents documents;
};

TEST_F(SaveFile, TheFirstRunCopiesTheShippedFileAndLaterRunsKeepTheirCopy) {
    std::ofstream(documents.path() / "database.db.tmp") << "left by a copy that was interrupted";
    Database first = startOn(documents.path());
    const scripts::Records& records = first.loadData();
    EXPECT_THAT(takeLines(console),
                ElementsAre(documents.saveFile(), "File found: database.db", "File does not exist: database.db"));
    EXPECT_EQ(bytesOf(documents.saveFile()), bytesOf(resources / "database.db"));
    // A single entry means that the leftover temporary file is gone as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(documents.path()), {}), 1);
    EXPECT_TRUE(records.sounds && records.level(1).block);
    // The one is the block of level 1. No other level has a block or stars.
    EXPECT_EQ(documents.ask("sum(block) + sum(stars) FROM levels"), 1);

    first.setStarsValue(7, 3);
    first.setBlockValue(8);
    first.setSoundsValue(false);
    // The records are a live view: the setters change them without another loadData().
    EXPECT_TRUE(records.level(7).stars == 3 && records.level(8).block && !records.sounds);
    engine.raiseApplicationExit();
    // The second exit must not close the database again: "FIN" is expected once.
    engine.raiseApplicationExit();
    EXPECT_THAT(takeLines(console), ElementsAre("0", "FIN"));

    Database second = startOn(documents.path());
    const scripts::Records& again = second.loadData();
    EXPECT_THAT(takeLines(console),
                ElementsAre(documents.saveFile(), "File found: database.db", "File found: database.db"));
    EXPECT_TRUE(again.level(7).stars == 3 && again.level(8).block && !again.sounds);
}

TEST_F(SaveFile, AShortFileIsToppedUpToFiftyOnceAndALongOneIsLeftAlone) {
    // Even 30 keeps the rows that hold progress, which end at level 26, so the same expectation
    // serves for every length.
    for (const int lastId : {30, 40, 45, 50, 60}) {
        SCOPED_TRACE(lastId);
        const Documents folder;
        giveProgress(folder);
        endAt(folder, lastId);
        const std::string before = bytesOf(folder.saveFile());

        expectProgress(startOn(folder.path()).loadData());
        EXPECT_EQ(folder.ask("count(*) FROM levels"), std::max(lastId, 50));
        const std::string after = bytesOf(folder.saveFile());
        EXPECT_EQ(after == before, lastId >= 50);

        startOn(folder.path()).loadData();
        // A second start finds fifty rows and writes nothing.
        EXPECT_EQ(bytesOf(folder.saveFile()), after);
    }
}

TEST_F(SaveFile, ATableWithNoLevelRowsIsToppedUpToo) {
    endAt(documents, 0);
    // The first level is open even though no row was left to say so.
    EXPECT_TRUE(startOn(documents.path()).loadData().level(1).block);
    EXPECT_EQ(documents.ask("count(*) FROM levels WHERE id BETWEEN 1 AND 50 AND stars = 0"), 50);
}

TEST_F(SaveFile, AJournalLeftByAKillRestoresItsWorkingCopyButDoesNotOutliveIt) {
    giveProgress(documents);
    Connection interrupted(documents.saveFile());
    interrupted.execute("PRAGMA cache_size = 1"); // so that the change reaches the file before it is committed
    interrupted.execute("BEGIN");
    interrupted.execute("UPDATE levels SET stars = 1");
    // Far more data than a cache of one page can hold, so SQLite has to write changed pages to the
    // file before the commit, with the old ones in the journal.
    interrupted.execute("CREATE TABLE ballast AS SELECT zeroblob(100000)");

    const Documents kept;
    // A copy made in the middle of the transaction has the half-changed file and its journal, just
    // as a kill would leave them.
    fs::copy(documents.path(), kept.path());
    expectProgress(startOn(kept.path()).loadData());

    const Documents deleted;
    fs::copy(documents.path(), deleted.path());
    // Now the journal stands alone. If it were still there when the shipped file is copied in,
    // SQLite could roll the old pages back into the new file.
    fs::remove(deleted.saveFile());
    EXPECT_EQ(startOn(deleted.path()).loadData().level(1).stars, 0);
    EXPECT_TRUE(bytesOf(deleted.saveFile()) == bytesOf(resources / "database.db"));
}

TEST_F(SaveFile, NumbersStoredAsTextAreReadAndWritten) {
    giveProgress(documents);
    // The columns stand in the same order as in levels, because the rows are copied with SELECT *.
    documents.edit("CREATE TABLE texts (id INTEGER PRIMARY KEY, stars TEXT, block TEXT)");
    documents.edit("INSERT INTO texts SELECT * FROM levels");
    documents.edit("DROP TABLE levels");
    documents.edit("ALTER TABLE texts RENAME TO levels");

    Database database = startOn(documents.path());
    expectProgress(database.loadData());
    database.setStarsValue(26, 2);
    EXPECT_EQ(database.loadData().level(26).stars, 2);
}

TEST_F(SaveFile, ValuesThatMakeNoSenseAreReadAsTheNearestThatDo) {
    // The largest 64-bit integer must be limited before it is narrowed, since cut to 32 bits it
    // would be -1 and read as 0 stars. 1e999 is infinity in SQLite.
    const std::pair<std::string, int> cases[] = {{"NULL", 0}, {"'many'", 0}, {"x'ff'", 0}, {"-5", 0},
                                                 {"99", 3},   {"1e999", 3},  {"2.5", 2},   {"9223372036854775807", 3}};
    for (const auto& [value, stars] : cases) {
        documents.edit("UPDATE levels SET stars = " + value + ", block = " + value);
        documents.edit("UPDATE global SET sounds = " + value + ", intro = " + value);
        // A copy and not a reference, because the database is a temporary that ends with this
        // line.
        const scripts::Records records = startOn(documents.path()).loadData();
        EXPECT_EQ(records.level(2).stars, stars) << value;
        // Even values that are not zero, such as 99, read as false here. Level 2 is used because
        // level 1 is open whatever its row says.
        EXPECT_FALSE(records.level(2).block || records.sounds) << value;
        EXPECT_TRUE(records.level(1).block) << value;
    }
}

TEST_F(SaveFile, AnUnusableFileIsRefusedAndLeftExactlyAsItIs) {
    using Damage = std::function<void(const Documents&)>;
    // The statement is captured by value, since the returned function outlives the parameter.
    const auto edit = [](std::string statement) -> Damage { return [=](auto& folder) { folder.edit(statement); }; };
    const std::pair<Damage, std::string> cases[] = {
        {[](auto& folder) { std::ofstream(folder.saveFile()) << std::string(5000, 'x'); }, "not a database"},
        {[](auto& folder) { fs::resize_file(folder.saveFile(), 5000); }, "malformed"},
        {[](auto& folder) { fs::resize_file(folder.saveFile(), 0); }, "no such table"},
        {edit("DROP TABLE global"), "no such table"},
        {edit("ALTER TABLE levels DROP COLUMN stars"), "no such column"},
        {edit("DELETE FROM levels WHERE id = 17"), "level rows are missing"},
        {edit("DELETE FROM global"), "global row is missing"},
    };
    for (const auto& [damage, reason] : cases) {
        const Documents folder;
        // A file of 40 levels would also be topped up, so this shows that it is checked before
        // anything is written to it.
        endAt(folder, 40);
        damage(folder);
        const std::string before = bytesOf(folder.saveFile());
        EXPECT_THAT([&] { startOn(folder.path()).loadData(); }, failsNaming(folder.saveFile(), reason));
        EXPECT_EQ(bytesOf(folder.saveFile()), before) << reason;
    }
}

TEST_F(SaveFile, AFailedCopyLeavesNothingBehindThatWouldBlockTheNextStart) {
    const Folder broken;
    fs::create_directory(broken.path() / "database.db"); // opens, but cannot be read
    const Folder empty;
    // In turn: the shipped file cannot be read, it does not exist, and the folder for the copy
    // does not exist.
    const std::tuple<fs::path, fs::path, std::string> cases[] = {
        {broken.path(), documents.path(), "read error!"},
        {empty.path(), documents.path(), "File does not exist: database.db"},
        {resources, documents.path() / "absent", "writeFileName open error!"},
    };
    for (const auto& [shipped, folder, line] : cases) {
        Database database(engine, {shipped, folder});
        // The failure names the working copy, while the cause of the failed copy is the last line
        // on the console.
        EXPECT_THAT([&] { database.loadData(); }, failsNaming(folder / "database.db", "unable to open"));
        EXPECT_EQ(takeLines(console).back(), line);
        // Neither a partial copy nor a temporary file may remain, as the next start could take it
        // for a save file.
        EXPECT_TRUE(fs::is_empty(documents.path())) << line;
    }
}

TEST_F(SaveFile, AGoodWorkingCopyIsEnoughWithoutTheShippedFile) {
    giveProgress(documents);
    // Short of levels too, so topping up has to work without the shipped file.
    endAt(documents, 40);
    const Folder empty;
    resources = empty.path();
    expectProgress(startOn(documents.path()).loadData());
}

TEST_F(SaveFile, ALockAtTheStartIsReportedAndCostsNoProgress) {
    giveProgress(documents);
    Connection other(documents.saveFile());
    // An exclusive lock keeps out readers as well, so the load cannot even begin.
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_THAT([&] { startOn(documents.path()).loadData(); }, failsNaming(documents.saveFile(), "locked"));
    other.execute("ROLLBACK");
    // The locked file was not taken for a missing or broken one and replaced.
    expectProgress(startOn(documents.path()).loadData());
}

TEST_F(SaveFile, ALockDuringPlayIsReportedAndPlayGoesOnWithTheNewValues) {
    giveProgress(documents);
    Database database = startOn(documents.path());
    const scripts::Records& records = database.loadData();
    takeLines(console);

    Connection other(documents.saveFile());
    other.execute("BEGIN EXCLUSIVE");
    database.setStarsValue(26, 2);
    database.setBlockValue(27);
    database.setSoundsValue(true);
    database.loadData();
    const auto locked = HasSubstr("database is locked");
    // One line each for the two level setters, the sound setter and the load. 5 is SQLite's code
    // for a busy database. Unlike at the start, a load that meets the lock now does not throw.
    EXPECT_THAT(takeLines(console), ElementsAre(locked, locked, "5", locked));
    EXPECT_TRUE(records.level(26).stars == 2 && records.level(27).block && records.sounds);

    other.execute("ROLLBACK");
    // The first load after the lock is gone writes the waiting values before it reads, or the old
    // ones would come back.
    database.loadData();
    EXPECT_TRUE(records.level(26).stars == 2 && records.level(27).block && records.sounds);

    // Changed behind the game's back: if the value 2 were still waiting to be written, it would
    // replace this 1.
    documents.edit("UPDATE levels SET stars = 1 WHERE id = 26");
    EXPECT_EQ(database.loadData().level(26).stars, 1) << "what is saved is not written again";
}

TEST_F(SaveFile, AWriteThatFailedIsMadeAtTheNextChance) {
    // A writer is in the way of a write's start, and a reader of its end. Both let the file be read.
    const std::pair<const char*, std::function<void(Database&)>> cases[] = {
        {"BEGIN IMMEDIATE", [](Database& database) { database.setSoundsValue(false); }},
        {"BEGIN", [](Database& database) { database.loadData(); }},
        {"BEGIN", [&](Database&) { engine.raiseApplicationExit(); }},
    };
    for (const auto& [lock, chance] : cases) {
        const Documents folder;
        Database database = startOn(folder.path());
        database.loadData();

        Connection other(folder.saveFile());
        other.execute(lock);
        // Inside a transaction the SELECT leaves a read lock in place. After a plain BEGIN,
        // another connection can then start a write but not commit it.
        other.execute("SELECT * FROM levels");
        database.setStarsValue(1, 2);
        // The file can be read and still says 0, so the waiting value has to win over what is
        // loaded.
        EXPECT_EQ(database.loadData().level(1).stars, 2);
        other.execute("ROLLBACK");
        // Releasing the lock writes nothing by itself. The waiting value reaches the file at the
        // next setter, load or exit, which the three cases try in turn.
        EXPECT_EQ(folder.starsOf(1), 0);

        chance(database);
        EXPECT_EQ(folder.starsOf(1), 2);
    }
}

} // namespace
