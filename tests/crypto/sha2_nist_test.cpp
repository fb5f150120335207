// SHA-256, SHA-384 and SHA-512 against every NIST CAVP (SHAVS) vector: the short and long message
// files and the Monte Carlo chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>

#include "rsp_file.h"
#include "sha2.h"

namespace tessaro {
namespace {

using test::FromHex;
using test::ReadRspFile;
using test::RspRecord;
using test::ToHex;
using test::VectorPath;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

struct MessageFile {
    const char* name;
    int bits;
    int vectors;  // how many the file holds, so a reader that skips records cannot pass
};

void PrintTo(const MessageFile& file, std::ostream* os) {
    *os << file.name;
}

class Sha2MessageVectors : public testing::TestWithParam<MessageFile> {};

TEST_P(Sha2MessageVectors, DigestsMatch) {
    const MessageFile& file = GetParam();
    std::vector<RspRecord> records;
    ASSERT_TRUE(ReadRspFile(VectorPath(std::string("hashes/SHA2/") + file.name), records))
        << "cannot read " << file.name;

    int checked = 0;
    for (const RspRecord& r : records) {
        if (!r.Has("Msg")) continue;
        const int lengthBits = std::stoi(r.Get("Len"));
        ASSERT_EQ(lengthBits % 8, 0) << file.name << " line " << r.line;
        std::vector<uint8_t> msg = FromHex(r.Get("Msg"));
        // "Len = 0" comes with "Msg = 00": the message is empty, the 00 only fills the field.
        msg.resize(std::size_t(lengthBits / 8));
        const std::string text(msg.begin(), msg.end());
        EXPECT_EQ(Sha2HexDigest(text, file.bits), Lower(r.Get("MD")))
            << file.name << " line " << r.line;
        ++checked;
    }
    EXPECT_EQ(checked, file.vectors) << file.name;
}

INSTANTIATE_TEST_SUITE_P(Nist, Sha2MessageVectors,
                         testing::Values(MessageFile{"SHA256ShortMsg.rsp", 256, 65},
                                         MessageFile{"SHA256LongMsg.rsp", 256, 64},
                                         MessageFile{"SHA384ShortMsg.rsp", 384, 129},
                                         MessageFile{"SHA384LongMsg.rsp", 384, 128},
                                         MessageFile{"SHA512ShortMsg.rsp", 512, 129},
                                         MessageFile{"SHA512LongMsg.rsp", 512, 128}),
                         [](const testing::TestParamInfo<MessageFile>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

struct MonteFile {
    const char* name;
    uint32_t bits;
};

void PrintTo(const MonteFile& file, std::ostream* os) {
    *os << file.name;
}

class Sha2MonteVectors : public testing::TestWithParam<MonteFile> {};

// The SHAVS Monte Carlo test: each checkpoint starts with MD0 = MD1 = MD2 = Seed, then hashes
// MD(i-3) || MD(i-2) || MD(i-1) a thousand times; the last digest is the checkpoint and the next
// seed. This drives the incremental interface through messages of three digests each.
TEST_P(Sha2MonteVectors, ChainMatches) {
    const MonteFile& file = GetParam();
    std::vector<RspRecord> records;
    ASSERT_TRUE(ReadRspFile(VectorPath(std::string("hashes/SHA2/") + file.name), records))
        << "cannot read " << file.name;

    const auto seedRecord = std::find_if(records.begin(), records.end(),
                                         [](const RspRecord& r) { return r.Has("Seed"); });
    ASSERT_NE(seedRecord, records.end()) << file.name << " has no seed";
    std::vector<uint8_t> seed = FromHex(seedRecord->Get("Seed"));
    const std::size_t n = file.bits / 8;
    ASSERT_EQ(seed.size(), n);

    int checkpoints = 0;
    std::vector<uint8_t> md[3];
    std::vector<uint8_t> next(n);
    for (const RspRecord& r : records) {
        if (!r.Has("COUNT") || !r.Has("MD")) continue;
        md[0] = md[1] = md[2] = seed;
        for (int i = 3; i < 1003; ++i) {
            Sha2Context ctx;
            ASSERT_EQ(Sha2Start(file.bits, ctx), 0);
            for (const auto& part : md) Sha2Update(ctx, part);
            Sha2Finish(ctx, next.data());
            md[0].swap(md[1]);
            md[1].swap(md[2]);
            md[2].swap(next);
        }
        seed = md[2];
        ASSERT_EQ(ToHex(seed), Lower(r.Get("MD"))) << file.name << " COUNT = " << r.Get("COUNT");
        ++checkpoints;
    }
    EXPECT_EQ(checkpoints, 100) << file.name;
}

INSTANTIATE_TEST_SUITE_P(Nist, Sha2MonteVectors,
                         testing::Values(MonteFile{"SHA256Monte.rsp", 256},
                                         MonteFile{"SHA384Monte.rsp", 384},
                                         MonteFile{"SHA512Monte.rsp", 512}),
                         [](const testing::TestParamInfo<MonteFile>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace tessaro
