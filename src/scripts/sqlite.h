#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// As much of SQLite as the save file needs.
namespace scripts::sql {

/// Carries SQLite's reason and its result code.
class Error : public std::runtime_error {
public:
    Error(int resultCode, const std::string& reason) : std::runtime_error(reason), code(resultCode) {}

    /// For a file that SQLite can read, but that does not hold what it should.
    static Error unusable(const std::string& reason);

    /// Whether another connection is in the way.
    bool isLocked() const;

    int code;
};

/// The row that a query has reached.
class Row {
public:
    explicit Row(sqlite3_stmt& statement) : statement_(statement) {}

    /// The value in that column as a whole number. Decimal text is its number, a huge number is the nearest that fits,
    /// and anything else is 0.
    int number(const char* column) const;

private:
    sqlite3_stmt& statement_;
};

/// An open database file. All its functions throw `Error`. Closing it rolls back a transaction that is still open.
class Connection {
public:
    /// Never creates the file.
    explicit Connection(const std::filesystem::path& file);

    /// Runs one statement with `parameters` bound in order. What it commits is on the disk when it returns.
    void execute(const char* statement, const std::vector<int>& parameters = {});

    /// Commits all that `statements` executes or, if any of it fails, none.
    void transact(const std::function<void()>& statements);

    void forEachRow(const char* query, const std::function<void(const Row&)>& visit);

private:
    void run(const char* text, const std::vector<int>& parameters, const std::function<void(const Row&)>& visit);
    void check(int resultCode) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace scripts::sql
