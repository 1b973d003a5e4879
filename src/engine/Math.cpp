/*
 * Builds, multiplies, applies and inverts affine transforms, and reads hex colours. Row r of
 * column c is m[c * 4 + r]: the first three columns hold the turned and scaled axes, and m[12] to
 * m[14] the translation. Points are column vectors on the right, so a product a * b applies b
 * first.
 */
#include "engine/Math.h"

#include <cstring>

namespace eng {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// The result is written only after every digit has been checked, so out keeps its value on
// failure. "#FF8000" gives the bytes 255, 128 and 0, with alpha left at its preset 255.
bool Color::parseHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    std::size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < len / 2; ++i) {
        int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    out = fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
    if (e.x == 0 && e.y == 0 && e.z == 0) {
        // Unturned, the common case: the same matrix without the six sines and cosines.
        Mat4 out;
        out.m[0] = s.x, out.m[5] = s.y, out.m[10] = s.z;
        out.m[12] = t.x, out.m[13] = t.y, out.m[14] = t.z;
        return out;
    }
    const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
    const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
    const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
    // R = Ry * Rx * Rz (rotate about z first, then x, then y).
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Mat4 out;
    float* m = out.m;
    // Scale multiplies whole columns, so it acts along the object's own axes before the turn. With
    // 90 degrees about z and s.x = 2, the x axis becomes about (0, 2, 0).
    m[0] = r00 * s.x, m[1] = r10 * s.x, m[2] = r20 * s.x, m[3] = 0;
    m[4] = r01 * s.y, m[5] = r11 * s.y, m[6] = r21 * s.y, m[7] = 0;
    m[8] = r02 * s.z, m[9] = r12 * s.z, m[10] = r22 * s.z, m[11] = 0;
    m[12] = t.x, m[13] = t.y, m[14] = t.z, m[15] = 1;
    return out;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float v = 0;
            for (int k = 0; k < 4; ++k)
                v += a.m[k * 4 + r] * b.m[c * 4 + k];
            out.m[c * 4 + r] = v;
        }
    return out;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
    // Inverse of an affine matrix: invert the 3x3 part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6],
                i = m[10];
    // These cofactors serve twice: for the determinant and, divided by it, as the first column of
    // the inverse.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 out;
    // The determinant of a uniform scale is its cube, so a scale of 1e-7 (about 1e-21) already
    // lands here.
    if (std::fabs(det) < 1e-20f) {
        // A zero scale cannot be undone; keep only the translation part.
        out.m[12] = -m[12], out.m[13] = -m[13], out.m[14] = -m[14];
        return out;
    }
    float inv = 1.0f / det;
    out.m[0] = A * inv, out.m[4] = -(b * i - c * h) * inv, out.m[8] = (b * f - c * e) * inv;
    out.m[1] = B * inv, out.m[5] = (a * i - c * g) * inv, out.m[9] = -(a * f - c * d) * inv;
    out.m[2] = C * inv, out.m[6] = -(a * h - b * g) * inv, out.m[10] = (a * e - b * d) * inv;
    // Undoing q = M * p + t gives p = M^-1 * q - M^-1 * t, so the 3x3 part of out must be complete
    // before this step. Scale 2 with translation 6 inverts to scale 0.5 and translation -3.
    Vec3 t{m[12], m[13], m[14]};
    Vec3 it = out.transformVector(t);
    out.m[12] = -it.x, out.m[13] = -it.y, out.m[14] = -it.z;
    return out;
}

}  // namespace eng
