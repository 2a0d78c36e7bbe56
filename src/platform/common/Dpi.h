// Layout numbers are pixels at 96 dots per inch and fonts are sized in
// points; a backend whose window system does not scale them itself scales
// them with these.
#pragma once

namespace ui::detail {

inline constexpr int DesignDpi = 96;

// value * numerator / denominator, rounded half away from zero like the
// system's MulDiv.
constexpr int MultiplyDivide(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

// designed * dpi / 96.
constexpr int ScaleToDpi(int designed, int dpi) {
    return MultiplyDivide(designed, dpi, DesignDpi);
}

// A font's height in pixels from its size in points (1/72 inch) at the
// window's density: 8 points are 11 pixels at 96 DPI and 16 at 144.
constexpr int FontPixels(int points, int dpi) {
    return MultiplyDivide(points, dpi, 72);
}

} // namespace ui::detail
