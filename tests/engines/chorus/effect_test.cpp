/*
 * Checks what a host can see of the chorus apart from its sound: creation, the descriptor, names
 * and texts, stored parameter values and the processor's denormal mode. The tests go through
 * TChorusHost and compare exact values and strings. Texts are also read one index below and one
 * above the valid range, where the effect has to answer with an empty string.
 */
#include <gtest/gtest.h>

#include "engines/chorus/chorus_host.h"

namespace {

std::string AllTexts(TChorusHost& host, int opcode) {
    std::string texts;
    // Runs from -1 to kChorusParamCount, both out of range, so an expected string begins with an
    // empty entry and ends with another.
    for (int index = -1; index <= kChorusParamCount; ++index) texts += host.Text(opcode, index) + "|";
    return texts;
}

TEST(ChorusEffect, RefusesAHostWithoutAVersion) {
    EXPECT_EQ(ChorusEnginePlug::create([](AEffect*, int32_t, int32_t, intptr_t, void*, float) { return intptr_t(0); }),
              nullptr);
}

TEST(ChorusEffect, DescribesItself) {
    TChorusHost host;
    const AEffect& e = *host.Effect;
    EXPECT_EQ((std::array{e.magic, e.uniqueID, e.version, e.flags, e.numPrograms, e.numParams, e.numInputs,
                          e.numOutputs, e.initialDelay}),
              (std::array{0x56737450, 0x5357524C, 1, 0x10, 1, 17, 2, 2, 0}));
    EXPECT_EQ(host.Dispatch(effGetVstVersion), 2400);
    EXPECT_EQ(host.Text(effGetProgramName, 0), "none");
    // The one program keeps its name: neither the renaming nor selecting the program again may
    // change "none".
    host.Dispatch(effSetProgramName, 0, std::string("Mine").data());
    host.Dispatch(effSetProgram, 0);
    EXPECT_EQ(host.Text(effGetProgramName, 0), "none");
    EXPECT_EQ(AllTexts(host, effGetParamName),
              "|Mode|Link Chorus1&2|LFO Speed|LFO Wave|LFO L/R Phase|Delay Time 1|Delay Time 2|Wet/Dry Mix|Mono Input|"
              "Wet Polarity|Feedback|Wet HP Freq|Gain|Hiss|Noise Gate|LFO Sync|LFO Start Phase||");
    EXPECT_EQ(AllTexts(host, effGetParamLabel), "|||Hz||\xB0|ms|ms||||%|Hz|dB|dB|||\xB0||");
    EXPECT_EQ(
        AllTexts(host, effGetParamDisplay),
        "|Chorus 1|Off|2.50|Triangle|180.0|1.18|5.10|50% Dry/50% Wet|Off|Off|0.0|50.00|0.00|-65.00|Off|Off|0.0||");
}

TEST(ChorusEffect, StoresValuesAsTheyComeAndShowsThem) {
    const struct {
        int Index;
        float Value;
        const char* Text;
    } cases[] = {
        {cpMode, 0.34f, "Chorus 2"},   {cpMode, 1, "Custom"},    {cpMode, 1.5f, ""},          {cpLfoWave, 0.5f, "Sine"},
        {cpLfoSync, 1, "On"},          {cpLfoSpeed, 0, "128:0"}, {cpLfoSpeed, 0.5f, "10:19"}, {cpLfoSpeed, 1, "0:1"},
        {cpHiss, 0, "-inf"},           {cpHiss, -4.5f, "-inf"},  {cpFeedback, 1, "100.0"},    {cpGain, 2, "24.00"},
        {cpMix, 3, "-200% Dry/300% "},
    };
    TChorusHost host;
    // The rows share one host, so their order counts: once the row for cpLfoSync has run, the
    // speed shows as a pair such as 10:19 and no longer in hertz. Values outside 0 to 1 come back
    // unclamped, and the mix text of 3 loses its last word to the 15 characters that fit.
    for (const auto& [index, value, text] : cases) {
        host.Set(index, value);
        // A NaN has to be ignored, leaving the value set just before it.
        host.Set(index, std::nanf(""));
        EXPECT_EQ(host.Effect->getParameter(host.Effect, index), value);
        EXPECT_EQ(host.Text(effGetParamDisplay, index), text);
    }
    EXPECT_EQ(host.Effect->getParameter(host.Effect, kChorusParamCount), 0);
}

TEST(ChorusEffect, LeavesTheHostsDenormalModeAsItWas) {
    // These are the flush-to-zero and denormals-are-zero bits of the SSE control register. The
    // effect may change them while it works but has to put them back.
    constexpr unsigned kDenormalBits = 0x8040;
    const unsigned saved = _mm_getcsr();
    for (const unsigned bits : {0u, 0x8000u, kDenormalBits}) {
        _mm_setcsr((saved & ~kDenormalBits) | bits);
        TChorusHost().Run(TSignal(8), TSignal(8));
        EXPECT_EQ(_mm_getcsr() & kDenormalBits, bits);
    }
    // Later tests in this process run on the same thread and need the mode they would have had.
    _mm_setcsr(saved);
}

}  // namespace
