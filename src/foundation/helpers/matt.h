#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <concepts>
#include <string>

namespace cog {

/// Small geometry and number helpers. A "corner" is an angle, in degrees.
class Matt {
public:
    /// The line through (X1, Y1) and (X3, Y3) at X2, clamped to its ends.
    static float Get_Y2(float X1, float X2, float X3, float Y1, float Y3) {
        return Along(X1, X2, X3, Y1, Y3);
    }
    /// In double precision, which is chosen only when every argument has it.
    template <std::same_as<double> T>
    static double Get_Y2(T X1, T X2, T X3, T Y1, T Y3) {
        return Along(X1, X2, X3, Y1, Y3);
    }

    /// Whether the two lie strictly within `p` of each other, in every component but alpha.
    static bool Identical_float(float f1, float f2, float p) { return f2 - p < f1 && f1 < f2 + p; }
    static bool Identical_vektor(Vector2 v1, Vector2 v2, float p);
    static bool Identical_vektor(Vector3 v1, Vector3 v2, float p);
    static bool Identical_color(Color c1, Color c2, float p);

    static Vector2 Get_posOnCirkl(float distance, float angle);
    static Vector3 Get_posOnCirkl_y0(float distance, float angle);

    /// From +x towards +y.
    static float Get_cornerFromVektor_right0(Vector2 v);
    /// From +y towards +x.
    static float Get_cornerFromVektor_up0(Vector2 v) { return Get_cornerFromVektor_right0({v.y, v.x}); }
    static float Get_cornerFromVektor(Vector2 v) { return Get_cornerFromVektor_up0(v); }
    /// From -y towards -x.
    static float Get_cornerFromVektor_bottom0(Vector2 v) { return Get_cornerFromVektor_up0(-v); }
    static Vector2 Get_vectorFromCorner_up0(float angle);
    /// The direction of `oldVektor` turned clockwise.
    static Vector2 Get_newVector(Vector2 oldVektor, float eulerAngles);

    /// Where the segment crosses x = XX on its way to the right; otherwise false and (0, 0).
    static bool CrossVector2_XX(float XX, Vector2 p3, Vector2 p4, Vector2& pointX);
    static bool CrossVector2(float XX, Vector2 p3, Vector2 p4, Vector2& pointX) {
        return CrossVector2_XX(XX, p3, p4, pointX);
    }
    /// Where it crosses y = YY on its way up.
    static bool CrossVector2_YY(float YY, Vector2 p3, Vector2 p4, Vector2& pointX);

    static Vector3 Vector3_X(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 Vector3_Y(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 Vector3_Z(Vector3 v, float z) { return {v.x, v.y, z}; }
    static Vector2 Vector2_XZ(Vector3 v) { return {v.x, v.z}; }

    /// Marks the present moment under a key of the preferences.
    static void SetNow_MetkaTime(const std::string& nameMetkaTime);
    /// The seconds since that mark; the largest int when there is none. Throws when the key holds other text.
    static int GetSecond_MetkaTime(const std::string& nameMetkaTime);

    /// Throws `out_of_range` outside 1 to 3999.
    static std::string ConvertToRoman(int number);

private:
    template <class T>
    static T Along(T X1, T X2, T X3, T Y1, T Y3) {
        if (X2 <= X1)
            return Y1;
        if (X3 <= X2)
            return Y3;
        return Y1 + (X2 - X1) * (Y3 - Y1) / (X3 - X1);
    }
};

} // namespace cog
