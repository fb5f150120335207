/*
 * Turns test vector text into records and converts between hex and bytes. The reader gathers
 * fields into one pending record, which a blank line, a section header or the end of the file
 * closes. Values stay as text until a caller decodes them, and decoding throws on malformed hex.
 */
#include "rsp_file.h"

#include <fstream>
#include <stdexcept>

namespace tessaro::test {
namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(std::string("not a hex digit: ") + c);
}

}  // namespace

const std::string& RspRecord::Get(const std::string& name) const {
    // Static, so the returned reference outlives the call. A missing field and one with an empty
    // value look alike here.
    static const std::string kEmpty;
    const auto it = fields.find(name);
    return it == fields.end() ? kEmpty : it->second;
}

bool ReadRspFile(const std::string& path, std::vector<RspRecord>& records) {
    std::ifstream in(path);
    if (!in) return false;
    records.clear();
    std::string section;
    RspRecord current;
    // A record without fields is dropped, so repeated blank lines add nothing. The reset gives the
    // moved-from record a known state.
    auto flush = [&] {
        if (!current.fields.empty()) records.push_back(std::move(current));
        current = RspRecord{};
    };
    std::string raw;
    for (int lineNumber = 1; std::getline(in, raw); ++lineNumber) {
        const std::string_view line = Trim(raw);
        if (line.empty()) {
            flush();
        } else if (line.front() == '#') {
            continue;
        } else if (line.front() == '[' && line.back() == ']') {
            // Headers are matched before fields because one like "[L = 32]" also holds an '='.
            flush();
            section = std::string(Trim(line.substr(1, line.size() - 2)));
        } else if (const auto eq = line.find('='); eq != std::string_view::npos) {
            if (current.fields.empty()) {
                current.section = section;
                current.line = lineNumber;
            }
            current.fields[std::string(Trim(line.substr(0, eq)))] =
                std::string(Trim(line.substr(eq + 1)));
        }
    }
    flush();
    // Reaching the end of the file sets eofbit and failbit but not badbit, so bad() singles out a
    // read error.
    return !in.bad();
}

std::string VectorPath(std::string_view relative) {
    return std::string(TESSARO_VECTOR_DIR) + "/" + std::string(relative);
}

std::vector<uint8_t> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
    std::vector<uint8_t> bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The first digit is the high half: "3f" gives 3 << 4 | 15 = 63.
        bytes[i] = uint8_t(HexValue(hex[2 * i]) << 4 | HexValue(hex[2 * i + 1]));
    }
    return bytes;
}

std::string ToHex(const uint8_t* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * size);
    for (std::size_t i = 0; i < size; ++i) {
        hex.push_back(kDigits[data[i] >> 4]);
        hex.push_back(kDigits[data[i] & 15]);
    }
    return hex;
}

}  // namespace tessaro::test
