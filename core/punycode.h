// Punycode, the Bootstring encoding of Unicode that internationalised domain names use in their
// ASCII ("xn--") form: what a site name outside the code page can be typed as instead, keeping
// every character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// The Punycode form of one label given as code points: its basic (ASCII) code points first, as
// they are, then a "-" when there were any, then the others as digits in lower case. Nothing for
// a code point above U+10FFFF or a surrogate, or a label too long to encode without overflow.
std::optional<std::string> PunycodeEncode(std::u32string_view label);

// The ASCII form of a domain name: each label that holds a character outside ASCII becomes "xn--"
// and its Punycode form, after the letters that have a plain lower case are lowered (as browsers
// show such names); the others stay as they are. Nothing unless `text` looks like a domain name
// (labels of letters, digits and hyphens, at least two of them, separated by dots) with at least
// one character outside ASCII.
std::optional<std::string> AsciiDomainForm(std::u16string_view text);

}  // namespace tessaro
