// What the CLI's tests share: running the CLI in this process on given input, and a fixture with
// a keyfile and the tables it gives.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "derivation.h"
#include "keyfile.h"
#include "secret_input.h"
#include "temp_dir.h"

namespace tessaro {

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the command in this process. `stdinText` is what the secrets are read from, so the default
// "" is input that ends before any secret line. `errIsTerminal` changes only what RunCli is told
// about standard error; the text is captured either way.
inline CliResult RunTool(const std::vector<std::string>& args, const std::string& stdinText = "",
                         bool errIsTerminal = false) {
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    StreamSecretSource secrets(in);
    const int status = RunCli(args, {out, err, secrets, errIsTerminal});
    return {status, out.str(), err.str()};
}

inline std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        keyfile_ = dir_.Write("key.bin", test::PatternBytes(80'000, 42)).string();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so tests use
        // `pool_` without checking it.
        ASSERT_EQ(LoadKeyfile(keyfile_, pool_), KeyfileStatus::Loaded);
    }
    std::string Expected(std::u16string_view site, std::u16string_view master,
                         std::u16string_view user, int length = 15, bool symbols = true) {
        // The result is dereferenced unchecked, so callers pass only inputs the engine accepts.
        // The "\n" is the one `derive` prints.
        return *GeneratePassword(pool_, {site, master, user, length, symbols}) + "\n";
    }

    test::TempDir dir_;
    std::string keyfile_;
    Pool pool_;
};

}  // namespace tessaro
