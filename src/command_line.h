#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config.h"

namespace game {

/// The program was asked for something that it does not understand.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value of each option that was given, by its name: "--screen" and so on.
using Options = std::map<std::string, std::string, std::less<>>;

/// The whole of `text` as a number. Throws `UsageError` if it is anything else.
template <class Number>
Number parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("not a fitting number: '" + std::string(text) + "'");
    }
    return number;
}

/// The device that `--screen` and `--model` describe.
Device deviceFrom(const Options& options);

struct Syntax {
    std::string_view usage;
    std::vector<std::string_view> options; ///< each takes one value
};

/// Runs a program with the options of its command line, and returns its exit status: 0, or 1 after a failure, or 2
/// after a `UsageError`. It explains the last two on standard error.
int runProgram(int argc, const char* const* argv, const Syntax& syntax,
               const std::function<void(const Options&)>& program);

} // namespace game
