#pragma once

#include <cmath>

namespace saga {

// World units: x to the right, y up; depth 0 for everything the game moves.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3() = default;
    Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: a 2D point is a 3D point at depth 0

    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Moves `from` toward `to` by at most `max_step`, never past `to`.
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);

// Components 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(Color, Color) = default;
};

// Unit quaternion; the rotation of a scene object.
struct Quat {
    float w = 1;
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(Quat, Quat) = default;  // exactly the same numbers
    static Quat from_euler(Vec3 degrees);  // applied z, then x, then y
    static Quat about_z(float degrees);    // from_euler({0, 0, degrees}), with one sine and cosine
    Vec3 to_euler() const;                 // degrees, each in [0, 360)
    // Inline: the engine composes and applies rotations for every moving object at every step.
    Vec3 rotate(Vec3 v) const {
        Quat p{0, v.x, v.y, v.z};
        Quat r = (*this) * p * inverse();
        return {r.x, r.y, r.z};
    }
    friend Quat operator*(Quat a, Quat b) {
        return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
                a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
    }
    Quat inverse() const { return {w, -x, -y, -z}; }
};

}  // namespace saga
