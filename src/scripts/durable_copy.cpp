#include "scripts/durable_copy.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace scripts {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const fs::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

CopyOutcome writeCopy(const fs::path& source, std::FILE& copy) {
    const File original = open(source, "rb");
    if (!original) return CopyOutcome::cannotRead;

    std::array<char, BUFSIZ> buffer{};
    while (const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), original.get())) {
        if (std::fwrite(buffer.data(), 1, size, &copy) != size) return CopyOutcome::cannotWrite;
    }
    if (std::ferror(original.get())) return CopyOutcome::cannotRead;
    return std::fflush(&copy) == 0 && fsync(fileno(&copy)) == 0 ? CopyOutcome::done : CopyOutcome::cannotWrite;
}

/// A rename is on the disk only once its folder is. Not every file system can flush one, and the copy is whole anyway.
void flushFolderOf(const fs::path& file) {
    if (const File folder = open(file.parent_path(), "r")) fsync(fileno(folder.get()));
}

} // namespace

CopyOutcome copyDurably(const fs::path& source, const fs::path& destination) {
    // Always the same name, so that what an interrupted copy leaves is used up by the next.
    const fs::path temporary = destination.string() + ".tmp";
    const File copy = open(temporary, "wb");
    if (!copy) return CopyOutcome::cannotOpenDestination;

    CopyOutcome outcome = writeCopy(source, *copy);
    if (outcome == CopyOutcome::done && std::rename(temporary.c_str(), destination.c_str()) != 0) {
        outcome = CopyOutcome::cannotWrite;
    }

    if (outcome == CopyOutcome::done) {
        flushFolderOf(destination);
    } else {
        std::remove(temporary.c_str());
    }
    return outcome;
}

} // namespace scripts
