// The entry points that libFuzzer calls. The environment's FUZZ_READER names the reader; scripts/fuzz sets it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "fuzz/readers/readers.h"

namespace {

const TFuzzedReader* reader = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_READER");
    reader = std::ranges::find(kFuzzedReaders, std::string_view(name ? name : ""), &TFuzzedReader::Name);
    if (reader == std::end(kFuzzedReaders)) {
        std::fputs("FUZZ_READER must name a folder of tests/fuzz/inputs\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader->Try({data, size});
    return 0;
}
