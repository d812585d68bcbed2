// The chorus as a Linux host finds it: a shared object beside the test programs, entered by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "abi/vst2.h"
#include "support/signals.h"

namespace {

TEST(ChorusSharedObject, LoadsAndAnswersToBothNames) {
    const auto path =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Plugins/VelvetSwirl/engine_x64.so";
    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(library) << dlerror();
    const auto entry = reinterpret_cast<TVstEntry>(dlsym(library, "VSTPluginMain"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(reinterpret_cast<void*>(entry), dlsym(library, "main"));

    AEffect* effect = entry([](AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) -> intptr_t {
        return opcode == audioMasterVersion ? kVstVersion : 0;
    });
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->dispatcher(effect, effGetVstVersion, 0, 0, nullptr, 0), kVstVersion);
    const TSignal input = WhiteNoise(22050);
    TSignal left = input, right = input;
    float* channels[] = {left.data(), right.data()};
    effect->processReplacing(effect, channels, channels, int(input.size()));
    // Half wet at equal power, and the two sides' delays move apart.
    EXPECT_NEAR(Decibels(RmsOf(SecondHalf(left)) / RmsOf(input)), -2, 1);
    EXPECT_GT(ErrorDecibels(left, right), -10);
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
    dlclose(library);
}

}  // namespace
