/*
 * Reads the command line into `Options`, runs the program's body and turns each outcome into an
 * exit code. Every option has a parse function that returns a value or throws
 * `CLI::ValidationError`. That is a kind of `CLI::ParseError`, so a bad value is reported just
 * like an unknown option.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace cog {
namespace {

constexpr int shortestSide = 90;
constexpr int longestSide = 8192;

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    // Accepts the text only if all of it is one number that fits: "540" passes, while "540px",
    // "+5", an empty text and an overflowing number give nothing.
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

Vector2Int ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // A missing or unreadable side becomes 0, which the range check below rejects. So "540" gives
    // (540, 0) and fails, as does "540x960x2", whose second part is no number.
    const Vector2Int size(ParseInteger<int>(text.substr(0, cross)).value_or(0),
                          cross == text.npos ? 0 : ParseInteger<int>(text.substr(cross + 1)).value_or(0));
    if (size != glm::clamp(size, shortestSide, longestSide))
        throw CLI::ValidationError(fmt::format(
            "--size takes a width and a height from {} to {}, such as 540x960", shortestSide, longestSide));
    return size;
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseInteger<std::uint64_t>(text))
        return *seed;
    throw CLI::ValidationError("--seed takes a whole number, 0 or more");
}

std::filesystem::path ParseFolder(std::string_view text) {
    if (text.empty())
        throw CLI::ValidationError("--data-dir takes the name of a folder");
    return text;
}

template <class T>
CLI::Option* AddOption(CLI::App& app, const char* name, const char* valueName, std::optional<T>& target,
                       T (*parse)(std::string_view), const char* help) {
    // Keeps a reference to the target, which must therefore outlive the parsing. An option that is
    // not given leaves its target empty.
    const auto store = [&target, parse](const std::string& text) { target = parse(text); };
    return app.add_option_function<std::string>(name, store, help)->type_name(valueName);
}

} // namespace

int Program::Run(int argc, const char* const* argv, const std::function<bool(const Options&)>& body) const {
    Options options;
    CLI::App app(summary, name);
    app.footer(epilogue);
    AddOption(app, "--data-dir", "DIR", options.dataFolder, ParseFolder,
              "The folder in which progress is kept")
        ->required(isTool);
    AddOption(app, "--size", "WxH", options.size, ParseSize, "The screen's size, such as 540x960");
    // For the game the option does not exist, so giving it there is a bad command line.
    if (isTool)
        AddOption(app, "--seed", "N", options.seed, ParseSeed, "What the random generators start from");

    // The order of the handlers matters: `CLI::Success`, thrown for `--help`, is itself a
    // `ParseError`, and that in turn is a `std::exception`. The more general one first would turn
    // help into a mistake, or a mistake into a failure.
    try {
        app.parse(argc, argv);
        return body(options) ? 0 : 1;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << name << ": " << mistake.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << name << ": " << failure.what() << '\n';
        return 1;
    }
}

} // namespace cog
