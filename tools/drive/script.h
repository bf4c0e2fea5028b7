#pragma once

#include <iosfwd>

namespace cog {

class Session;

/// Runs one command for each line of `script` and writes its answer as one line of JSON, flushed at once.
/// Blank lines and `#` lines get no answer. A command that fails does not end the script.
/// Returns whether every answer was ok.
bool RunScript(Session& session, std::istream& script, std::ostream& answers);

} // namespace cog
