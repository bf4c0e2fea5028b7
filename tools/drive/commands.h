#pragma once

#include "drive/arguments.h"

#include <nlohmann/json_fwd.hpp>

#include <span>

namespace cog {

class Session;

using Json = nlohmann::ordered_json;

/// One word of the driver's language.
struct Command {
    std::string_view name;
    /// For the help: the arguments, and what it does.
    std::string_view arguments;
    std::string_view summary;
    /// Reads all its arguments before it does anything, adds what it has to say to the answer, and throws to
    /// fail.
    void (*run)(Session&, Arguments&, Json& answer);
};

std::span<const Command> Commands();

} // namespace cog
