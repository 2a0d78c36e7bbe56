// Layout numbers are pixels at 96 dots per inch; a backend whose window
// system does not scale them itself scales them with this.
#pragma once

namespace ui::detail {

inline constexpr int DesignDpi = 96;

// designed * dpi / 96, rounded half away from zero like the system's MulDiv.
constexpr int ScaleToDpi(int designed, int dpi) {
    const long long product = static_cast<long long>(designed) * dpi;
    const long long half = DesignDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / DesignDpi
                                         : (product - half) / DesignDpi);
}

} // namespace ui::detail
