#pragma once

#include "engine/core/math.h"

#include <string_view>

namespace cog {

/// What follows a command's name on its line, read from left to right. Whatever is missing or malformed
/// throws `std::invalid_argument` with a message for the script's author.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    bool AtEnd() const { return rest.find_first_not_of(blanks) == std::string_view::npos; }

    std::string_view Word();
    /// A finite number from `min` to `max`.
    double Number(double min, double max);
    /// Two numbers. The point may lie off the screen, as a finger that has slid over its edge does.
    Vector2 Point();
    /// All the rest of the line after one separating blank, other blanks included.
    std::string_view Rest();
    /// The same without the blanks at its ends.
    std::string_view TrimmedRest();
    /// Throws when anything is left.
    void End();

private:
    static constexpr std::string_view blanks = " \t";

    std::string_view rest;
};

} // namespace cog
