#include "punycode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "vector_file.h"

namespace tessaro {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST(Punycode, EncodesTheSamplesOfItsStandard) {
    const std::vector<test::VectorRecord> vectors = test::ReadVectorFile(TESSARO_PUNYCODE_VECTORS);
    ASSERT_EQ(vectors.size(), 19u);
    for (const test::VectorRecord& v : vectors) {
        SCOPED_TRACE(v.section);
        std::u32string label;
        std::istringstream points(v.fields.at("In"));
        for (std::string hex; points >> hex;)
            label.push_back(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
        const std::optional<std::string> encoded = PunycodeEncode(label);
        ASSERT_TRUE(encoded.has_value());
        // The basic code points keep their case; the digits are written in lower case.
        EXPECT_EQ(Lower(*encoded), Lower(v.fields.at("Out")));
        const std::string& out = v.fields.at("Out");
        const std::size_t basic = out.rfind('-') == std::string::npos ? 0 : out.rfind('-');
        EXPECT_EQ(encoded->substr(0, basic), out.substr(0, basic));
    }
    EXPECT_EQ(PunycodeEncode(U""), "");
    EXPECT_EQ(PunycodeEncode(U"abc"), "abc-");
    EXPECT_FALSE(PunycodeEncode(std::u32string(1, char32_t{0xD800})).has_value());
    EXPECT_FALSE(PunycodeEncode(std::u32string(1, char32_t{0x110000})).has_value());
}

// What a site name outside the code page can be typed as: its xn-- form, only for what looks like
// a domain name with a character outside ASCII.
TEST(Punycode, AsciiDomainFormOfSiteNames) {
    const struct {
        std::u16string text;
        std::optional<std::string> form;
    } cases[] = {
        {u"\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444", "xn--e1afmkfd.xn--p1ai"},
        // Capitals are lowered first, as browsers show such names.
        {u"\u041f\u0420\u0418\u041c\u0415\u0420.\u0420\u0424", "xn--e1afmkfd.xn--p1ai"},
        {u"B\u00fccher.example", "xn--bcher-kva.example"},
        {u"www.\u4f8b\u3048.jp", "www.xn--r8jz45g.jp"},
        {u"kalend\u0101rs.lv", "xn--kalendrs-m7a.lv"},
        {u"example.org", std::nullopt},                                     // nothing to change
        {u"\u043f\u0440\u0438\u043c\u0435\u0440", std::nullopt},            // one label: no domain
        {u"\u043c\u043e\u0439 \u0441\u0430\u0439\u0442.ru", std::nullopt},  // a space
        {u"a..\u0440\u0444", std::nullopt},                                 // an empty label
        {u"\u0440\u0444.", std::nullopt},
        {std::u16string(u"x.") + char16_t{0xD800}, std::nullopt},  // a lone surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AsciiDomainForm(c.text), c.form);
    }
}

}  // namespace
}  // namespace tessaro
