// inputs/<reader>/ holds what the fuzzer starts from (good_*) and whatever it has once tripped over (any other name).
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/readers/readers.h"

namespace {

class KeptInputs : public testing::TestWithParam<TFuzzedReader> {};

TEST_P(KeptInputs, DoNoHarmAndTheGoodOnesAreRead) {
    int goodCount = 0;
    for (const auto& file : std::filesystem::directory_iterator("tests/fuzz/inputs/" + std::string(GetParam().Name))) {
        SCOPED_TRACE(file.path());
        const bool isGood = file.path().filename().string().starts_with("good_");
        const bool wasRead = GetParam().Try(ReadFileBytes(file.path().wstring()));
        EXPECT_TRUE(wasRead || !isGood);
        goodCount += isGood;
    }
    EXPECT_GT(goodCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, KeptInputs, testing::ValuesIn(kFuzzedReaders),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
