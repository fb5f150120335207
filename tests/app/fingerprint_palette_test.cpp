// The fingerprint's colours as shown (made readable on the field's light or dark background) stay
// apart for normal eyes and under a simulation of deuteranopia and protanopia, the colour
// blindnesses that merge reds, oranges, yellows, greens and browns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "fingerprint.h"
#include "mark_contrast.h"

namespace tessaro {
namespace {

// The least CIELAB distance (CIE76) between two colours of the palette as any of these eyes sees
// them: about where two colours side by side stop looking alike at a glance.
constexpr double kMinColourDistance = 10.0;

using Matrix = std::array<std::array<double, 3>, 3>;

// Dichromacy at full severity, on linear sRGB. Source: Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency", IEEE TVCG 15(6), 2009,
// the matrices for severity 1.0.
constexpr Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB (D65) of a colour as an eye with `vision` sees it.
std::array<double, 3> Lab(MarkColour colour, const Matrix& vision) {
    const double in[3] = {Linear(colour.red), Linear(colour.green), Linear(colour.blue)};
    double rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2], 0.0,
                            1.0);
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST(FingerprintPalette, ColoursStayApartForColourBlindEyes) {
    // Each colour once (two shapes share each).
    std::set<std::tuple<int, int, int>> distinct;
    for (const FingerprintSymbol& s : kFingerprintSymbols)
        distinct.insert({s.red, s.green, s.blue});
    ASSERT_EQ(distinct.size(), 8u);

    const struct {
        const char* what;
        MarkColour background;
    } fields[] = {{"light field", {255, 255, 255}}, {"dark field", {0x2b, 0x2b, 0x2b}}};
    const struct {
        const char* what;
        const Matrix& vision;
    } eyes[] = {
        {"normal vision", kNormal}, {"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}};
    for (const auto& field : fields) {
        std::vector<MarkColour> shown;
        for (const auto& [r, g, b] : distinct)
            shown.push_back(ReadableOn({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                        static_cast<std::uint8_t>(b)},
                                       field.background));
        for (const auto& eye : eyes) {
            SCOPED_TRACE(std::string(field.what) + ", " + eye.what);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    const auto a = Lab(shown[i], eye.vision), b = Lab(shown[j], eye.vision);
                    const double distance = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
                    EXPECT_GE(distance, kMinColourDistance) << "colours " << i << " and " << j;
                }
            }
        }
    }
}

// The simulation itself: white and black stay as they are for every eye, and pure red and green,
// far apart for normal eyes, come close under deuteranopia.
TEST(FingerprintPalette, SimulationKeepsGreysAndMergesRedAndGreen) {
    for (const Matrix* vision : {&kNormal, &kDeuteranopia, &kProtanopia}) {
        EXPECT_NEAR(Lab({255, 255, 255}, *vision)[0], 100.0, 0.5);
        EXPECT_NEAR(Lab({0, 0, 0}, *vision)[0], 0.0, 1e-9);
    }
    const auto distance = [](const Matrix& vision) {
        const auto a = Lab({200, 60, 40}, vision), b = Lab({110, 130, 40}, vision);
        return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    };
    EXPECT_GT(distance(kNormal), 40.0);
    EXPECT_LT(distance(kDeuteranopia), 10.0);
}

}  // namespace
}  // namespace tessaro
