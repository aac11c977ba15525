/*
 * Wraps a SQLite connection so that failures arrive as exceptions and handles are released on
 * every path. Statements go through run(), which prepares, binds, steps and finalizes them; only
 * the ROLLBACK bypasses it, since its result is ignored. check() turns result codes into Error.
 */
#include "scripts/sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace scripts::sql {
namespace {

/// How long to wait for another program's lock. The game stands still meanwhile.
constexpr std::chrono::milliseconds patience{250};

} // namespace

// The code is not SQLITE_BUSY, so isLocked() is false for these errors.
Error Error::unusable(const std::string& reason) {
    return {SQLITE_ERROR, reason};
}

bool Error::isLocked() const {
    return code == SQLITE_BUSY;
}

int Row::number(const char* column) const {
    for (int i = 0; i < sqlite3_column_count(&statement_); ++i) {
        if (sqlite3_stricmp(column, sqlite3_column_name(&statement_, i)) != 0) continue;
        using Limits = std::numeric_limits<int>;
        // Clamped before the cast, which is undefined for a double outside the range of int:
        // 3000000000 becomes 2147483647. A fraction is cut off.
        return static_cast<int>(
            std::clamp<double>(sqlite3_column_double(&statement_, i), Limits::min(), Limits::max()));
    }
    throw Error::unusable("no such column: " + std::string(column));
}

Connection::Connection(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    // An absolute path cannot be mistaken for a URI.
    const int result = sqlite3_open_v2(absolute(file).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Comes before the check, because a failed open can also leave a handle, which holds the
    // message and has to be closed.
    database_.reset(opened);
    check(result);
    sqlite3_busy_timeout(database_.get(), static_cast<int>(patience.count()));
    execute("PRAGMA synchronous = EXTRA");
}

void Connection::execute(const char* statement, const std::vector<int>& parameters) {
    run(statement, parameters, [](const Row&) {});
}

void Connection::transact(const std::function<void()>& statements) {
    // Takes the write lock at once, so another writer's lock shows before any of the statements
    // has run.
    execute("BEGIN IMMEDIATE");
    try {
        statements();
        execute("COMMIT");
    } catch (...) {
        // Some errors have rolled back already; this then fails, and does no harm.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Connection::forEachRow(const char* query, const std::function<void(const Row&)>& visit) {
    run(query, {}, visit);
}

void Connection::run(const char* text, const std::vector<int>& parameters,
                     const std::function<void(const Row&)>& visit) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database_.get(), text, -1, &prepared, nullptr));
    // Finalizes the statement even if a binding or `visit` throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const int parameter : parameters) check(sqlite3_bind_int(statement.get(), ++position, parameter));

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) visit(Row(*statement));
    // A finished statement reports SQLITE_DONE, which check() would take for a failure.
    if (result != SQLITE_DONE) check(result);
}

void Connection::check(int resultCode) const {
    if (resultCode != SQLITE_OK) throw Error(resultCode, sqlite3_errmsg(database_.get()));
}

} // namespace scripts::sql
