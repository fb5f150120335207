/*
 * Shifts a colour's lightness until it contrasts enough with a background, and blends a fainter
 * colour for marking spaces. ReadableOn measures with ContrastRatio, which compares luminances,
 * and only when that falls short goes through HSL and back to bytes. Results depend on the
 * arguments alone.
 */
#include "mark_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessaro {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(MarkColour c) {
    return 0.2126 * Linear(c.red / 255.0) + 0.7152 * Linear(c.green / 255.0) +
           0.0722 * Linear(c.blue / 255.0);
}

struct Hsl {
    double hue = 0, saturation = 0, lightness = 0;  // each 0 to 1
};

Hsl ToHsl(MarkColour c) {
    const double r = c.red / 255.0, g = c.green / 255.0, b = c.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    const double range = high - low;
    // Greys stop here, before a division by zero; their saturation of 0 sends FromHsl down its
    // grey branch.
    if (range <= 0) return hsl;
    hsl.saturation = hsl.lightness > 0.5 ? range / (2 - high - low) : range / (high + low);
    // With red highest the quotient can be negative, so 6 is added: (255, 0, 51) gives -0.2 + 6 =
    // 5.8, hue 0.967.
    double hue = high == r   ? (g - b) / range + (g < b ? 6 : 0)
                 : high == g ? (b - r) / range + 2
                             : (r - g) / range + 4;
    hsl.hue = hue / 6;
    return hsl;
}

double HueChannel(double p, double q, double t) {
    // FromHsl shifts the hue by a third at most, so one turn either way brings t back into range.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

std::uint8_t Byte(double channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

MarkColour FromHsl(const Hsl& hsl) {
    if (hsl.saturation <= 0) {
        const std::uint8_t grey = Byte(hsl.lightness);
        return {grey, grey, grey};
    }
    const double q = hsl.lightness < 0.5
                         ? hsl.lightness * (1 + hsl.saturation)
                         : hsl.lightness + hsl.saturation - hsl.lightness * hsl.saturation;
    const double p = 2 * hsl.lightness - q;
    return {Byte(HueChannel(p, q, hsl.hue + 1.0 / 3)), Byte(HueChannel(p, q, hsl.hue)),
            Byte(HueChannel(p, q, hsl.hue - 1.0 / 3))};
}

}  // namespace

double ContrastRatio(MarkColour a, MarkColour b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Lightness in steps of 1/100 keeps the hue, so a red star stays a red star that can be named.
// Each step is judged in the colour as it will be shown (whole bytes), so what is returned keeps
// the contrast.
MarkColour ReadableOn(MarkColour colour, MarkColour background) {
    // At luminance 0.18 black still gives 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57, so
    // either direction can reach 4.5.
    const bool darken = Luminance(background) > 0.18;
    Hsl hsl = ToHsl(colour);
    MarkColour shown = colour;
    for (int step = 0; step < 100 && ContrastRatio(shown, background) < kMinMarkContrast; ++step) {
        // The unrounded lightness carries over between steps, so byte rounding never builds up.
        hsl.lightness = std::clamp(hsl.lightness + (darken ? -0.01 : 0.01), 0.0, 1.0);
        shown = FromHsl(hsl);
    }
    return shown;
}

MarkColour SpaceMarkColour(MarkColour text, MarkColour background) {
    // 110 of 255 of the text's colour over the background.
    constexpr int kShare = 110;
    const auto blend = [](std::uint8_t fore, std::uint8_t back) {
        // Adding 127 rounds to nearest: 127 over 255 is 50945 / 255 = 199.78, stored as 200.
        return static_cast<std::uint8_t>((fore * kShare + back * (255 - kShare) + 127) / 255);
    };
    return {blend(text.red, background.red), blend(text.green, background.green),
            blend(text.blue, background.blue)};
}

}  // namespace tessaro
