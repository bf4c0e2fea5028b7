/*
 * Cuts a command line into arguments by moving the front of one string view forward. The other
 * readers build on Word, except Rest, which takes the text as it stands. The views returned point
 * into the caller's line, which must outlive them.
 */
#include "drive/arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace cog {

std::string_view Arguments::Word() {
    if (AtEnd())
        throw std::invalid_argument("an argument is missing");
    rest.remove_prefix(rest.find_first_not_of(blanks));
    const std::string_view word = rest.substr(0, rest.find_first_of(blanks));
    rest.remove_prefix(word.size());
    return word;
}

double Arguments::Number(double min, double max) {
    const std::string_view word = Word();
    const char* const wordEnd = word.data() + word.size();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), wordEnd, number);
    // Comparing the ends rejects 12abc, and the negated range test rejects NaN too.
    if (error != std::errc() || end != wordEnd || !(number >= min && number <= max))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    return number;
}

Vector2 Arguments::Point() {
    constexpr double farthest = 1e6;
    const double x = Number(-farthest, farthest);
    return {x, Number(-farthest, farthest)};
}

std::string_view Arguments::Rest() {
    if (rest.size() < 2)
        throw std::invalid_argument("an argument is missing");
    // Only the separator goes: two blanks before hi leave one blank and hi.
    return std::exchange(rest, {}).substr(1);
}

std::string_view Arguments::TrimmedRest() {
    const char* const begin = Word().data();
    // With no second word, find_last_not_of gives npos, and adding 1 wraps it to 0, so the end
    // falls right after the first word.
    const char* const end = rest.data() + (rest.find_last_not_of(blanks) + 1);
    rest = {};
    return {begin, end};
}

void Arguments::End() {
    if (!AtEnd())
        throw std::invalid_argument(fmt::format("\"{}\" is one argument too many", Word()));
}

} // namespace cog
