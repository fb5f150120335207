#include "mark_contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "fingerprint.h"

namespace tessaro {
namespace {

// The extremes and the worked example of the contrast formula: black on white is 21, a colour on
// itself 1, and mid-grey #777777 on white 4.48 (just under the 4.5 asked of text).
TEST(MarkContrast, RatioOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({200, 10, 10}, {200, 10, 10}), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, 0.005);
}

// Every fingerprint colour is made readable on light, dark and middling backgrounds while keeping
// its hue (the name a user reads it by): the largest channel stays the largest.
TEST(MarkContrast, EverySymbolIsReadableAndKeepsItsHue) {
    const MarkColour backgrounds[] = {
        {255, 255, 255}, {0, 0, 0}, {0x2b, 0x2b, 0x2b}, {0xef, 0xef, 0xef}, {0x80, 0x80, 0x80}};
    for (const FingerprintSymbol& symbol : kFingerprintSymbols) {
        const MarkColour colour{symbol.red, symbol.green, symbol.blue};
        for (const MarkColour& background : backgrounds) {
            SCOPED_TRACE(std::string(symbol.glyph) + " on " + std::to_string(background.red));
            const MarkColour shown = ReadableOn(colour, background);
            EXPECT_GE(ContrastRatio(shown, background), kMinMarkContrast);
            const int spread = std::max({colour.red, colour.green, colour.blue}) -
                               std::min({colour.red, colour.green, colour.blue});
            if (spread > 60 && shown.red != shown.green) {
                const auto top = [](MarkColour c) {
                    return c.red >= c.green && c.red >= c.blue ? 0 : c.green >= c.blue ? 1 : 2;
                };
                EXPECT_EQ(top(shown), top(colour));
            }
        }
    }
    // A colour that is readable already is left exactly as it is.
    EXPECT_EQ(ReadableOn({0, 0, 0}, {255, 255, 255}), (MarkColour{0, 0, 0}));
    EXPECT_EQ(ReadableOn({0x12, 0x34, 0x90}, {255, 255, 255}), (MarkColour{0x12, 0x34, 0x90}));
}

}  // namespace
}  // namespace tessaro
