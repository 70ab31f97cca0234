// Small value types shared by the engine and the game: positions, scales and colours.
#pragma once

namespace jc {

// Float value types with componentwise arithmetic and exact equality. There is no tolerance, so
// results that differ by one rounding step compare unequal.
struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    // Not explicit, and z defaults to 0, so a braced pair such as {x, y} becomes a point at depth
    // 0.
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

struct Color {
    // Opaque white unless set, so a default Color equals {1, 1, 1, 1}.
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color p, Color q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    }
};

}  // namespace jc
