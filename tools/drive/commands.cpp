#include "drive/commands.h"

#include "drive/bench.h"
#include "drive/look.h"
#include "drive/session.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scene_object.h"
#include "foundation/store/data_main_manager.h"

#include <nlohmann/json.hpp>

namespace cog {
namespace {

constexpr double secondsPerYear = 365 * 24 * 3600;

Json RectJson(const Rect& rect) {
    const Vector2Int corner(glm::round(rect.min));
    const Vector2Int size = Vector2Int(glm::round(rect.max)) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

Json PointJson(Vector2 point) {
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

Json CellsJson(const std::vector<BattleLook::Cell>& cells) {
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

double OnlySeconds(Arguments& arguments, double most = secondsPerYear) {
    const double seconds = arguments.Number(0, most);
    arguments.End();
    return seconds;
}

void Wait(Session& session, Arguments& arguments, Json&) {
    session.Wait(OnlySeconds(arguments));
}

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

void AdvanceClock(Session& session, Arguments& arguments, Json&) {
    const double seconds = OnlySeconds(arguments, 1000 * secondsPerYear);
    constexpr double endOfCalendar = 9999 * secondsPerYear;
    if (session.platform.UtcTicks() / ticksPerSecond + seconds > endOfCalendar)
        throw std::invalid_argument("the calendar ends before that");
    session.platform.AdvanceUtc(seconds);
}

void SetNetwork(Session& session, Arguments& arguments, Json&) {
    const std::string_view state = arguments.Word();
    arguments.End();
    if (state != "on" && state != "off")
        throw std::invalid_argument("the network is either on or off");
    session.platform.reachability =
        state == "on" ? NetworkReachability::LocalNetwork : NetworkReachability::NotReachable;
}

void Shot(Session& session, Arguments& arguments, Json&) {
    session.Shot(arguments.TrimmedRest());
}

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
    for (const auto& [key, rule] : DataMain::dictionary())
        answer["store"][std::string(rule.name)] = ValueJson(store.GetDataMain(key));
}

void DescribeBattle(const BattleLook& battle, Json& answer) {
    answer["phase"] = battle.phase;
    answer["dial"] = PointJson(battle.dial);
    answer["cells"] = CellsJson(battle.cells);
    answer["enemy_cells"] = CellsJson(battle.enemyCells);
    answer["cards"] = Json::array();
    for (const BattleLook::Card& card : battle.cards)
        answer["cards"].push_back(
            {{"kind", EnumName(card.kind)}, {"affordable", card.affordable}, {"at", PointJson(card.at)}});
    for (const auto& [resource, count] : battle.res)
        answer["res"][EnumName(resource)] = count;
    answer["units"] = battle.units;
}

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
    {"look", "", "tells what is on the screen", Describe},
    {"bench", "S", "runs S seconds, drawing every frame, and tells what they cost", Measure},
};

} // namespace

std::span<const Command> Commands() {
    return commands;
}

} // namespace cog
