// Reading the NIST CAVP response files (.rsp) that the hash and cipher tests check against.
//
// A file is a run of "[SECTION]" headers and records; a record is a group of "NAME = value" lines
// ended by a blank line. Lines starting with '#' are comments.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::test {

struct RspRecord {
    std::string section;  // the text between the brackets of the last header, e.g. "ENCRYPT"
    int line = 0;         // line of the record's first field, for failure messages
    std::map<std::string, std::string> fields;

    bool Has(const std::string& name) const { return fields.count(name) != 0; }
    // The field's value, or an empty string when the record has no such field.
    const std::string& Get(const std::string& name) const;
};

// All records of the file, in order. Returns false when the file cannot be read.
bool ReadRspFile(const std::string& path, std::vector<RspRecord>& records);

// The path of a file below the vector directory, e.g. "hashes/SHA2/SHA256ShortMsg.rsp".
std::string VectorPath(std::string_view relative);

std::vector<uint8_t> FromHex(std::string_view hex);
std::string ToHex(const uint8_t* data, std::size_t size);
inline std::string ToHex(const std::vector<uint8_t>& bytes) {
    return ToHex(bytes.data(), bytes.size());
}

}  // namespace tessaro::test
