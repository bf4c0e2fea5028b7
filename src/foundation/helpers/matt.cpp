/*
 * Converts between angles and directions, compares within a tolerance, intersects segments with
 * axis lines and writes Roman numerals. The basic angle runs from +x towards +y; swapping x and y
 * turns it into one from +y towards +x. The same swap lets the horizontal crossing reuse the
 * vertical one.
 */
#include "foundation/helpers/matt.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace cog {
namespace {

// Must stay in descending order with the subtractive pairs included, because the conversion takes
// the largest value that fits: 1994 gives M, CM, XC, IV.
constexpr std::pair<int, std::string_view> romanNumerals[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

Vector2 Transposed(Vector2 v) {
    return {v.y, v.x};
}

} // namespace

bool Matt::Identical_vektor(Vector2 v1, Vector2 v2, float p) {
    return Identical_float(v1.x, v2.x, p) && Identical_float(v1.y, v2.y, p);
}

bool Matt::Identical_vektor(Vector3 v1, Vector3 v2, float p) {
    return Identical_vektor(Vector2(v1), Vector2(v2), p) && Identical_float(v1.z, v2.z, p);
}

bool Matt::Identical_color(Color c1, Color c2, float p) {
    return Identical_vektor(Vector3(c1.r, c1.g, c1.b), Vector3(c2.r, c2.g, c2.b), p);
}

Vector2 Matt::Get_posOnCirkl(float distance, float angle) {
    const float radians = glm::radians(angle);
    return Vector2(std::cos(radians), std::sin(radians)) * distance;
}

Vector3 Matt::Get_posOnCirkl_y0(float distance, float angle) {
    const Vector2 point = Get_posOnCirkl(distance, angle);
    return {point.x, 0, point.y};
}

float Matt::Get_cornerFromVektor_right0(Vector2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

Vector2 Matt::Get_vectorFromCorner_up0(float angle) {
    // Swapping (cos, sin) gives (sin, cos), so 0 degrees is +y and 90 is +x.
    return Transposed(Get_posOnCirkl(1, angle));
}

Vector2 Matt::Get_newVector(Vector2 oldVektor, float eulerAngles) {
    // The result has length 1 whatever the input's length: (0, 5) turned by 90 gives (1, 0).
    return Get_vectorFromCorner_up0(Get_cornerFromVektor_up0(oldVektor) + eulerAngles);
}

bool Matt::CrossVector2_XX(float XX, Vector2 p3, Vector2 p4, Vector2& pointX) {
    pointX = {0, 0};
    // Both comparisons are strict, so touching an end does not count, and the division below
    // cannot meet equal x values.
    const bool crosses = p3.x < XX && XX < p4.x;
    if (crosses) {
        const float slope = (p3.y - p4.y) / (p3.x - p4.x);
        // From (1, 1) to (3, 5) with XX = 2, the slope is 2 and the point is (2, 3).
        pointX = {XX, slope * XX + (p3.y - p3.x * slope)};
    }
    return crosses;
}

bool Matt::CrossVector2_YY(float YY, Vector2 p3, Vector2 p4, Vector2& pointX) {
    const bool crosses = CrossVector2_XX(YY, Transposed(p3), Transposed(p4), pointX);
    pointX = Transposed(pointX);
    return crosses;
}

std::string Matt::ConvertToRoman(int number) {
    if (number <= 0 || number >= 4000)
        throw std::out_of_range("number: Введите число от 1 до 3999.");
    std::string roman;
    for (const auto& [value, numeral] : romanNumerals)
        for (; number >= value; number -= value)
            roman += numeral;
    return roman;
}

} // namespace cog
