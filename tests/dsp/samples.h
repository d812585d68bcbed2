// Small samples and signals for the tests of this folder.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "base/progress.h"
#include "dsp/sample/wav_sample.h"
#include "support/scratch_folder.h"
#include "support/signals.h"

using TSamplePtr = std::unique_ptr<TWAVSample>;

inline constexpr TFrameLayout kMonoFloat{1, TSampleFormat::Float32};
inline constexpr TFrameLayout kStereoFloat{2, TSampleFormat::Float32};
inline constexpr TFrameLayout kMono16{1, TSampleFormat::Int16};
inline constexpr TFrameLayout kStereo16{2, TSampleFormat::Int16};
inline constexpr TFrameLayout kEveryLayout[] = {
    kMono16, kStereo16, kMonoFloat, kStereoFloat, {1, TSampleFormat::Float64}, {2, TSampleFormat::Float64}};

/// From interleaved values.
inline TSamplePtr MakeSample(TFrameLayout layout, const TSignal& values) {
    auto sample = std::make_unique<TWAVSample>(layout.Channels, layout.Format, values.size() / layout.Channels);
    for (int i = 0; i < std::ssize(values); ++i) sample->SetValue(i / layout.Channels, i % layout.Channels, values[i]);
    return sample;
}

inline TSignal ValuesOf(const TWAVSample& sample) {
    TSignal values(sample.Length() * sample.Channels());
    for (int i = 0; i < std::ssize(values); ++i)
        values[i] = sample.GetValue(i / sample.Channels(), i % sample.Channels());
    return values;
}

inline double Sine(double turns) { return std::sin(2 * std::numbers::pi * turns); }

/// Irregular values in -0.5..0.5 that every format holds exactly.
inline TSignal Noise(int count) {
    return SignalOf(count, [](uint32_t i) { return ((i * i * 2654435761u + i * 40503u) >> 17) / 32768.0 - 0.5; });
}

/// The largest difference, leaving out `margin` values at both ends.
inline double Deviation(const TSignal& a, const TSignal& b, int margin = 0) {
    if (a.size() != b.size()) return INFINITY;
    double largest = 0;
    for (int i = margin; i < std::ssize(a) - margin; ++i) {
        if (const double difference = std::abs(a[i] - b[i]); !(difference <= largest))
            largest = std::isnan(difference) ? INFINITY : difference;
    }
    return largest;
}

/// A file-backed twin of a sample, which claims `missingFrames` more than its file holds.
class TMappedCopy : public TWAVSample {
public:
    explicit TMappedCopy(const TWAVSample& original, int64_t missingFrames = 0,
                         std::unique_ptr<TWAVStreamReader> reader = nullptr) {
        constexpr int kHeaderSize = 44;
        TMemoryStream file;
        file.WriteBytes(TBytes(kHeaderSize, 0x7F));
        original.WriteDataToStream(file, 0, original.Length() - 1);
        const std::wstring path = FFolder.Write(L"frames", file.Bytes());
        SetFormat(original.Channels(), original.Format());
        EXPECT_TRUE(AttachMappedFile(path, kHeaderSize, original.Length() + missingFrames, std::move(reader)));
    }

    ~TMappedCopy() override { FreeData(); }

private:
    TScratchFolder FFolder;
};

/// Notes this thread's progress reports for as long as it lives.
struct TProgressLog {
    TProgressLog() { SetProgressHandler(Bind<&TProgressLog::Note>(this)); }
    ~TProgressLog() { SetProgressHandler({}); }

    void Note(TObject*, int position, int total) {
        if (Captions.empty() || Captions.back() != ProgressCaption()) Captions.push_back(ProgressCaption());
        Last = {position, total};
    }

    std::vector<std::wstring> Captions;
    std::pair<int, int> Last;
};
