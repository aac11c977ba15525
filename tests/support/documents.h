#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/paths.h"
#include "scripts/sqlite.h"
#include "windowless/folder.h"

using tools::Folder;

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A documents folder, and a look into its save file from outside the game.
class Documents : public Folder {
public:
    std::filesystem::path saveFile() const { return path() / "database.db"; }

    /// Changes the save file, which starts as the shipped one.
    void edit(const std::string& statement) const {
        if (!exists(saveFile())) copy_file(platform::resourceDirectory() / "database.db", saveFile());
        scripts::sql::Connection(saveFile()).execute(statement.c_str());
    }

    /// The answer to a query such as "sum(stars) FROM levels".
    int ask(const std::string& query) const {
        int answer = -1;
        scripts::sql::Connection(saveFile())
            .forEachRow(("SELECT (SELECT " + query + ") AS answer").c_str(),
                        [&](const scripts::sql::Row& row) { answer = row.number("answer"); });
        return answer;
    }

    int starsOf(int level) const { return ask("stars FROM levels WHERE id = " + std::to_string(level)); }
    bool isUnlocked(int level) const { return ask("block FROM levels WHERE id = " + std::to_string(level)) == 1; }
    int soundSetting() const { return ask("sounds FROM global"); }
};
