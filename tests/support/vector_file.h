// Test vectors kept in data files: "[section]" lines, records of "Key = value" lines separated
// by blank lines, and "#" comments (the source of each group).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tessaro::test {

// One record of a vector file, with the section it sits in.
struct VectorRecord {
    std::string section;
    std::map<std::string, std::string> fields;
};

inline std::vector<VectorRecord> ReadVectorFile(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "missing " << path;
    std::vector<VectorRecord> records;
    std::string section, line;
    bool open = false;
    while (std::getline(in, line)) {
        if (line.empty()) {
            open = false;
        } else if (line[0] == '#') {
            continue;
        } else if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
        } else {
            const std::size_t eq = line.find(" = ");
            if (eq == std::string::npos) continue;
            if (!open) records.push_back({section, {}});
            open = true;
            records.back().fields[line.substr(0, eq)] = line.substr(eq + 3);
        }
    }
    return records;
}

}  // namespace tessaro::test
