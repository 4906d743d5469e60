/*
 * Converts between Euler angles in degrees and quaternions, and steps one point toward another.
 * from_euler and about_z build on axis_angle; to_euler undoes from_euler and passes its angles
 * through wrap_degrees.
 */
#include "platform/math.h"

#include <numbers>

namespace saga {

namespace {
constexpr float deg = std::numbers::pi_v<float> / 180.0f;

float wrap_degrees(float a) {
    // fmod keeps the sign of its input: -90 stays -90, and the next line makes it 270.
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    // Snap values within rounding noise of a full turn back to 0 so two half turns read as none.
    if (r > 359.999f || r < 0.001f) r = 0;
    return r;
}

Quat axis_angle(float ax, float ay, float az, float degrees) {
    float h = degrees * deg * 0.5f;
    float s = std::sin(h);
    return {std::cos(h), ax * s, ay * s, az * s};
}
}  // namespace

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    Vec3 d = to - from;
    float len = d.length();
    if (len <= max_step || len == 0) return to;
    return from + d * (max_step / len);
}

Quat Quat::about_z(float degrees) { return axis_angle(0, 0, 1, degrees); }

Quat Quat::from_euler(Vec3 e) {
    return axis_angle(0, 1, 0, e.y) * axis_angle(1, 0, 0, e.x) * axis_angle(0, 0, 1, e.z);
}

Vec3 Quat::to_euler() const {
    // Inverse of from_euler (Y * X * Z order).
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would give NaN.
    sinx = std::fmax(-1.0f, std::fmin(1.0f, sinx));
    float ex = std::asin(sinx);
    float ey;
    float ez;
    if (std::fabs(sinx) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // With x near 90 or 270 the y and z turns share one axis, so y takes the whole turn: {90,
        // 30, 10} reads back as about {90, 20, 0}.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {wrap_degrees(ex / deg), wrap_degrees(ey / deg), wrap_degrees(ez / deg)};
}

}  // namespace saga
