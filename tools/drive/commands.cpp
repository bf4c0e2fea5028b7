/*
 * Carries out the driver's commands. Each handler reads its arguments, acts on the Session and
 * writes what it has to tell into the JSON answer; the table at the end ties it to its word and
 * help text. Handlers finish reading before they act, so a command with bad arguments fails before
 * it has changed the game. The JSON type keeps the order of insertion, so the order of assignments
 * is the order in which the answer reads.
 */
#include "drive/commands.h"

#include "drive/bench.h"
#include "drive/bots/bot.h"
#include "drive/bots/monkey.h"
#include "drive/bots/state_hash.h"
#include "drive/duel.h"
#include "drive/look.h"
#include "drive/saved_records.h"
#include "drive/session.h"
#include "engine/core/enum_names.h"
#include "engine/core/overloaded.h"
#include "engine/scene/scene_object.h"
#include "foundation/store/data_main_manager.h"

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <ranges>

namespace cog {
namespace {

// A year of 365 days, without leap days. It serves only to set upper limits.
constexpr double secondsPerYear = 365 * 24 * 3600;

// Rounds both corners and takes the size from them, so that rects which share an edge still share
// it. From 0.4 to 10.6 becomes 0 to 11, hence 11 wide, though the exact width of 10.2 would round
// to 10.
Json RectJson(const Rect& rect) {
    const Vector2Int corner(glm::round(rect.min));
    const Vector2Int size = Vector2Int(glm::round(rect.max)) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

Json PointJson(Vector2 point) {
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

Json CellsJson(const std::vector<BattleLook::Cell>& cells) {
    // Made an array at once, so that no cells are told as [] and not as null.
    Json list = Json::array();
    for (const BattleLook::Cell& cell : cells)
        list.push_back({{"x", cell.index.x},
                        {"y", cell.index.y},
                        {"kind", EnumName(cell.kind)},
                        {"units", cell.units},
                        {"at", PointJson(cell.at)}});
    return list;
}

Json SpreadJson(const BenchResult::Spread& spread) {
    return {{"median", spread.median}, {"p99", spread.p99}};
}

// For commands whose one argument is a time: reads a number from 0 to most, and accepts nothing
// after it.
double OnlySeconds(Arguments& arguments, double most = secondsPerYear) {
    const double seconds = arguments.Number(0, most);
    arguments.End();
    return seconds;
}

void Wait(Session& session, Arguments& arguments, Json&) {
    session.Wait(OnlySeconds(arguments));
}

// Serves the gestures that take one point. The method is a template argument, so each instance is
// a plain function that fits Command::run.
template <void (Session::*gesture)(Vector2)>
void Touch(Session& session, Arguments& arguments, Json&) {
    const Vector2 point = arguments.Point();
    arguments.End();
    (session.*gesture)(point);
}

void Release(Session& session, Arguments& arguments, Json&) {
    arguments.End();
    session.Release();
}

void Drag(Session& session, Arguments& arguments, Json&) {
    const Vector2 from = arguments.Point();
    const Vector2 to = arguments.Point();
    arguments.End();
    session.Drag(from, to);
}

// The name is the whole rest of the line, so it may contain spaces. Whether the button is enabled
// is not asked: tapping a disabled one is no error here.
void TapButton(Session& session, Arguments& arguments, Json&) {
    const std::string_view name = arguments.TrimmedRest();
    const Look look = LookAt(session);
    const Look::Button* button = look.FindButton(name);
    if (!button)
        throw std::invalid_argument(fmt::format("no button \"{}\" is within reach", name));
    session.Tap(button->rect.Centre());
}

void Type(Session& session, Arguments& arguments, Json&) {
    session.Type(arguments.Rest());
}

void Backspace(Session& session, Arguments& arguments, Json&) {
    arguments.End();
    session.Type("\b");
}

// One jump covers at most 1000 years, and the clock may not pass 9999 years of 365 days. At 9500
// such years, a jump of 499 is accepted and one of 500 is refused. The sum is made in doubles,
// before the clock is touched.
void AdvanceClock(Session& session, Arguments& arguments, Json&) {
    const double seconds = OnlySeconds(arguments, 1000 * secondsPerYear);
    constexpr double endOfCalendar = 9999 * secondsPerYear;
    if (static_cast<double>(session.platform.UtcTicks()) / ticksPerSecond + seconds > endOfCalendar)
        throw std::invalid_argument("the calendar ends before that");
    session.platform.AdvanceUtc(seconds);
}

void SetNetwork(Session& session, Arguments& arguments, Json&) {
    const std::string_view state = arguments.Word();
    arguments.End();
    // Checked before the assignment, so a wrong word leaves the network as it was.
    if (state != "on" && state != "off")
        throw std::invalid_argument("the network is either on or off");
    session.platform.reachability =
        state == "on" ? NetworkReachability::LocalNetwork : NetworkReachability::NotReachable;
}

void Shot(Session& session, Arguments& arguments, Json&) {
    session.Shot(arguments.TrimmedRest());
}

// An empty value becomes null. A float that is simply widened would read 0.10000000149011612; its
// shortest text, "0.1", parsed as a double reads 0.1 again.
Json ValueJson(const DataValue& value) {
    const auto convert = []<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>)
            return nullptr;
        else if constexpr (std::is_same_v<T, float>) // By way of text, so that 0.1 stays 0.1.
            return std::stod(fmt::to_string(held));
        else
            return held;
    };
    return std::visit(convert, value);
}

void ListStore(Session& session, Arguments& arguments, Json& answer) {
    arguments.End();
    const auto& store = session.Game().Root().Context().Resolve<IDataMainManager>();
    // Walks the dictionary of keys, so each of them is listed under its name, even when its value
    // is empty.
    for (const auto& [key, rule] : DataMain::dictionary())
        answer["store"][std::string(rule.name)] = ValueJson(store.GetDataMain(key));
}

void ListRecords(Session& session, Arguments& arguments, Json& answer) {
    arguments.End();
    // A field is either an EnumVariable, which is asked for its value, or a pointer into the
    // record, which is followed.
    const Overloaded value{[](const EnumVariable& variable) { return Json(variable.Get()); },
                           [](const auto* variable) { return Json(*variable); }};
    ForEachRecordList(session.Game().Root().Context(), [&](const char* name, auto& records) {
        for (auto& record : records) {
            // The entry is made only here, inside the loop, so a list without records does not
            // appear in the answer at all.
            Json& json = answer["records"][name].emplace_back();
            for (const Field& field : record.Fields())
                json[std::string(field.name)] = std::visit(value, field.variable);
        }
    });
}

void DescribeBattle(const BattleLook& battle, Json& answer) {
    answer["phase"] = battle.phase;
    answer["dial"] = PointJson(battle.dial);
    answer["cells"] = CellsJson(battle.cells);
    answer["enemy_cells"] = CellsJson(battle.enemyCells);
    // Set even when there are no cards, whereas "res" is left out when the battle lists no
    // resources.
    answer["cards"] = Json::array();
    for (const BattleLook::Card& card : battle.cards)
        answer["cards"].push_back(
            {{"kind", EnumName(card.kind)}, {"affordable", card.affordable}, {"at", PointJson(card.at)}});
    for (const auto& [resource, count] : battle.res)
        answer["res"][EnumName(resource)] = count;
    answer["units"] = battle.units;
}

// Everything comes from a single Look, so the parts of the answer belong to the same moment. The
// battle's keys stand beside the others at the top level, and only while there is a battle;
// "phase" therefore tells whether there is one.
void Describe(Session& session, Arguments& arguments, Json& answer) {
    arguments.End();
    const Look look = LookAt(session);
    answer["scene"] = look.scene;
    answer["loading"] = look.loading;
    answer["windows"] = look.windows;
    answer["texts"] = Json::array();
    for (const Look::Text& text : look.texts)
        answer["texts"].push_back({{"text", text.text}, {"rect", RectJson(text.rect)}});
    answer["buttons"] = Json::array();
    for (const Look::Button& button : look.buttons)
        answer["buttons"].push_back({{"name", button.name},
                                     {"text", button.text},
                                     {"rect", RectJson(button.rect)},
                                     {"enabled", button.enabled}});
    if (look.battle)
        DescribeBattle(*look.battle, answer);
}

void Measure(Session& session, Arguments& arguments, Json& answer) {
    const BenchResult result = Bench(session, OnlySeconds(arguments));
    answer["frames"] = result.frames;
    answer["update_ms"] = SpreadJson(result.updateMs);
    answer["draw_ms"] = SpreadJson(result.drawMs);
    answer["draw_calls"] = result.drawCalls;
    answer["allocations"] = result.allocations;
}

// Read as a double so that a fraction can be refused and not cut off: 3 passes, 2.5 throws. The
// range is checked first, so the cast cannot overflow.
int Count(Arguments& arguments, int most) {
    const double count = arguments.Number(0, most);
    if (count != std::floor(count))
        throw std::invalid_argument(fmt::format("{} is not a whole number", count));
    return static_cast<int>(count);
}

// The second argument is only for the message: an unknown name "x" with "bot" gives: there is no
// bot "x".
template <class Enum>
Enum Named(std::string_view name, std::string_view what) {
    const std::optional<Enum> value = EnumNamed<Enum>(name);
    if (!value)
        throw std::invalid_argument(fmt::format("there is no {} \"{}\"", what, name));
    return *value;
}

// Rounds to one decimal: 12.34 becomes 12.3.
double Tenths(double seconds) {
    return std::round(seconds * 10) / 10;
}

// Fights and cards start as an empty array and an empty object, so a match without any still has
// both keys. Each fight's soldiers are a pair, the player's first.
Json MatchJson(const MatchReport& match) {
    Json json{{"level", match.level},
              {"arena", match.arena},
              {"won", match.won},
              {"rounds", match.rounds},
              {"seconds", Tenths(match.seconds)},
              {"seconds_to_fight", Tenths(match.secondsToFight)},
              {"fights", Json::array()},
              {"cards", Json::object()}};
    for (const MatchReport::Fight& fight : match.fights)
        json["fights"].push_back(
            {{"soldiers", {fight.mine, fight.theirs}}, {"seconds", Tenths(fight.seconds)}});
    for (const auto& [card, count] : match.cards)
        json["cards"][EnumName(card)] = count;
    return json;
}

void Play(Session& session, Arguments& arguments, Json& answer) {
    const int count = Count(arguments, 1'000'000);
    // The bot's name may be left out, and then it plays casually.
    const Skill skill = arguments.AtEnd() ? Skill::casual : Named<Skill>(arguments.Word(), "bot");
    arguments.End();

    // What was played is told even when the bot gets stuck after it.
    Bot bot(session, skill);
    // The bot is declared outside the try block because this reads its matches after a throw too.
    // The hash is taken last and so describes the state in which play stopped.
    const auto tell = [&] {
        answer["matches"] = Json::array();
        for (const MatchReport& match : bot.matches)
            answer["matches"].push_back(MatchJson(match));
        answer["hash"] = StateHash(session);
    };
    try {
        bot.Play(count);
    } catch (const std::exception&) {
        tell();
        // Passed on after telling, so the command still counts as failed.
        throw;
    }
    tell();
}

// Goes in steps of 0.1 seconds with at most one act of the expert in each, and none outside the
// build phase. The time is tested between steps, so the last one may run over the end.
void Assist(Session& session, Arguments& arguments, Json&) {
    const double end = Time::RealNow() + OnlySeconds(arguments);
    MatchPlayer player(session, Skill::expert);
    while (Time::RealNow() < end) {
        session.Wait(0.1);
        if (const Look look = LookAt(session); look.battle && look.battle->phase == "Hod_Build")
            player.Act();
    }
}

void LetMonkeyPlay(Session& session, Arguments& arguments, Json& answer) {
    // The shift binds tighter than ^, so the frame is mixed into the shifted seed. Monkeys begun
    // at different frames of a session play differently, while a repeated run plays the same.
    Monkey monkey(session, session.platform.seed << 32 ^ Time::Frame());
    monkey.Play(OnlySeconds(arguments));
    answer["visits"] = monkey.visits;
    answer["hash"] = StateHash(session);
}

/// Objects and components in this subtree.
std::pair<std::int64_t, std::int64_t> Census(const SceneObject& object) {
    // Starts at 1 for the object itself: an object with two components and one bare child gives 2
    // objects and 2 components.
    std::pair<std::int64_t, std::int64_t> count{1, std::ssize(object.Components())};
    for (const SceneObject* child : object.Children()) {
        const auto [objects, components] = Census(*child);
        count.first += objects;
        count.second += components;
    }
    return count;
}

// The second number in statm is the resident size in pages; the first is read only to get past it.
// With pages of 4096 bytes, 1000 pages make 4000 KiB. The result is 0 if the file cannot be read.
std::int64_t ResidentKib() {
    std::int64_t pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

void TellMemory(Session& session, Arguments& arguments, Json& answer) {
    arguments.End();
    // Has to be read before the trim below, which may lower it.
    answer["resident_kib"] = ResidentKib();
#ifdef __GLIBC__
    // hblkhd counts the large blocks that were mapped on their own, which uordblks leaves out.
    const struct mallinfo2 heap = mallinfo2();
    answer["heap_kib"] = {{"in_use", (heap.uordblks + heap.hblkhd) / 1024}, {"free", heap.fordblks / 1024}};
    // The allocator keeps what was freed since the last scene load until the next one gives it back, as this
    // does now; the second reading counts only what is in use.
    malloc_trim(0);
    answer["trimmed_kib"] = ResidentKib();
#endif
    const auto [objects, components] = Census(session.Game().Root());
    answer["objects"] = objects;
    answer["components"] = components;
}

/// Unit types joined by commas, one for each unit.
std::vector<TypeUnit> Army(Arguments& arguments) {
    // A type may be repeated: Unit_Sword,Unit_Sword,Tower_1 makes an army of three, in that order.
    std::vector<TypeUnit> army;
    for (const auto name : std::views::split(arguments.Word(), ','))
        army.push_back(Named<TypeUnit>({name.begin(), name.end()}, "unit"));
    return army;
}

// Both lists are read and their names checked before the duel touches the battlefield.
// "health_left" is the winner's share, so 0.25 means a quarter.
void Fight(Session& session, Arguments& arguments, Json& answer) {
    const std::vector<TypeUnit> mine = Army(arguments);
    const std::vector<TypeUnit> theirs = Army(arguments);
    arguments.End();
    const DuelResult result = Duel(session, mine, theirs);
    answer["won"] = result.won;
    answer["seconds"] = Tenths(result.seconds);
    answer["health_left"] = result.healthLeft;
}

// A new command needs a handler above and a row here. Press, move and tap share the handler Touch.
constexpr Command commands[] = {
    {"wait", "S", "runs S seconds", Wait},
    {"press", "X Y", "puts the finger down; one frame", Touch<&Session::Press>},
    {"move", "X Y", "moves the finger; one frame", Touch<&Session::Move>},
    {"release", "", "lifts the finger; one frame", Release},
    {"tap", "X Y", "presses, then releases", Touch<&Session::Tap>},
    {"drag", "X Y X Y", "presses, moves for 0.2 seconds, then releases", Drag},
    {"button", "NAME", "taps the button of this name, or with this text", TapButton},
    {"type", "TEXT", "types into the focused input field; one frame", Type},
    {"backspace", "", "deletes its last letter; one frame", Backspace},
    {"clock", "S", "moves the UTC clock forward by S seconds", AdvanceClock},
    {"net", "on|off", "sets whether the network is reachable", SetNetwork},
    {"shot", "FILE", "draws the frame into a PNG", Shot},
    {"store", "", "tells every stored value", ListStore},
    {"records", "", "tells every saved record: arenas, cards, chest slots and so on", ListRecords},
    {"look", "", "tells what is on the screen", Describe},
    {"play", "N [BOT]", "lets a bot (idle, casual or expert) play N more matches", Play},
    {"assist", "S", "runs S seconds, in which the expert plays any build phase", Assist},
    {"monkey", "S", "touches and types at random for S seconds", LetMonkeyPlay},
    {"memory", "", "tells the resident size, before and after freed memory is given back", TellMemory},
    {"duel", "ARMY ARMY", "lets two armies (Unit_Sword,Tower_1,...) fight while the tutorial waits", Fight},
    {"bench", "S", "runs S seconds, drawing every frame, and tells what they cost", Measure},
};

} // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const Command> Commands() {
    return commands;
}

} // namespace cog
