/*
 * Turns lines of text into command runs and JSON answers. The first word of a line selects the
 * command, which reads the remaining arguments and adds its results to the answer. Exceptions
 * become failed answers, so the loop goes on.
 */
#include "drive/script.h"

#include "drive/commands.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace cog {
namespace {

// Throws for an unknown name, so it is called inside the try of Answer.
const Command& CommandNamed(std::string_view name) {
    const auto found = std::ranges::find(Commands(), name, &Command::name);
    if (found == Commands().end())
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
    return *found;
}

Json Answer(Session& session, std::string_view name, Arguments& arguments) {
    Json answer{{"ok", true}, {"errors", 0}};
    try {
        CommandNamed(name).run(session, arguments, answer);
    } catch (const std::exception& failure) {
        answer["ok"] = false;
        answer["error"] = failure.what();
    }
    // Read after the command, to include what it logged; it does not change "ok".
    answer["errors"] = Log::ErrorCount();
    return answer;
}

} // namespace

bool RunScript(Session& session, std::istream& script, std::ostream& answers) {
    bool isAllOk = true;
    for (std::string line; std::getline(script, line);) {
        // getline removes only the "\n" of a "\r\n" ending.
        if (line.ends_with('\r'))
            line.pop_back();
        Arguments arguments(line);
        if (arguments.AtEnd())
            continue;
        const std::string_view name = arguments.Word();
        if (name.starts_with('#'))
            continue;
        const Json answer = Answer(session, name, arguments);
        isAllOk = isAllOk && answer["ok"].get<bool>();
        // Invalid UTF-8 is replaced, since dump would otherwise throw outside the try.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return isAllOk;
}

} // namespace cog
