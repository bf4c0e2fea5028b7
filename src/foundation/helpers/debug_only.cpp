#include "foundation/helpers/debug_only.h"

#include <cmath>

namespace cog {
namespace {

/// At most two decimals and no zero that says nothing: 0.5 is ".5", and 0 is empty.
std::string Terse(float value) {
    // Rounded here, so that halves go away from zero.
    std::string digits = fmt::format("{:.2f}", std::round(std::abs(value) * 100) / 100);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.'))
        digits.pop_back();
    if (digits.starts_with('0'))
        digits.erase(0, 1);
    return value < 0 && !digits.empty() ? "-" + digits : digits;
}

template <class Vector>
void DumpVectors(const std::vector<Vector>& list) {
    std::vector<std::string> texts;
    for (const Vector& vector : list) {
        std::string text;
        for (int axis = 0; axis < Vector::length(); ++axis)
            text += (axis == 0 ? "(" : ", ") + Terse(vector[axis]);
        texts.push_back(text + ")");
    }
    DebugOnly::Array(texts);
}

} // namespace

void DebugOnly::Check(bool condition, std::string_view message) {
    if (!condition)
        Log::Error("Debug check failed: {}", message);
}

void DebugOnly::List_Vector2(const std::vector<Vector2>& list) {
    DumpVectors(list);
}

void DebugOnly::List_Vector3(const std::vector<Vector3>& list) {
    DumpVectors(list);
}

} // namespace cog
