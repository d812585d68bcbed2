// What a sample knows besides its frames: the things that samplers keep in WAVE files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Also the index of the colour in which a scope draws the region.
enum class TRegionKind : uint8_t { Loop, Region, Beat, Downbeat, Track, Index, WavetableCycle, None };

/// The end of a region that reaches up to the next one, or to the last frame.
inline constexpr int64_t kOpenRegionEnd = INT64_MAX;

/// A marker, slice or labelled range, in frames.
struct TWAVRegion {
    int64_t Start = -1;            ///< Negative while unset.
    int64_t End = kOpenRegionEnd;  ///< Inclusive.
    std::string Name;              ///< Both texts are in the system code page.
    std::string Comment;
    int TriggerNote = -1;  ///< The MIDI note that plays it; negative for none.
    TRegionKind Kind = TRegionKind::Beat;
    /// Given while a WAVE file is written: the id of the region's cue point, negative for none. Afterwards only the
    /// regions that the file gives a trigger keep theirs.
    int32_t CueId = INT32_MAX;

    // Free for the sample's user.
    double UserValue = -1;
    int UserTag = INT32_MAX;

    bool IsSet() const { return Start >= 0; }
    bool IsOpen() const { return End == kOpenRegionEnd; }
};

using TWAVRegions = std::vector<TWAVRegion>;

inline void InitRegion(TWAVRegion& region) { region = {}; }

struct TWAVMetadata {
    std::wstring Title;
    std::wstring Comment;

    TWAVRegions Regions;                         ///< Sorted by Start, once validated.
    TWAVRegion Loop{.Kind = TRegionKind::Loop};  ///< A scope shows it as the selection.
    bool LoopWhileConverting = true;             ///< Rate conversion reads on into a loop that ends on the last frame.
    bool FixedRegions = true;                    ///< Regions stay where they are when frames are inserted or deleted.

    double FineTune = 0;  ///< Cents.
    int RootNote = 60;    ///< The MIDI note at which the sample plays unshifted.
    int KeyLow = 0, KeyHigh = 127;
    int VelocityLow = 0, VelocityHigh = 127;

    double Tempo = 0;  ///< Beats per minute; not positive while unknown.
    bool NoTempo = false;
    bool Looped = false;  ///< False for a one-shot.

    float LengthScale = 1;                         ///< The product of the ratios of all rate conversions.
    std::array<bool, 2> ChannelFlags{true, true};  ///< Free for the sample's user.
};
