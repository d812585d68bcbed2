// The numbers of pitch, level and sample formats that audio code shares.
#pragma once

#include <array>
#include <numbers>
#include <string_view>

inline constexpr double kLn2 = std::numbers::ln2;
inline constexpr double kInverseLn2 = std::numbers::log2e;
inline constexpr double kHalfLn2 = kLn2 / 2;

/// A frequency ratio is exp(semitones * kSemitoneLogStep).
inline constexpr double kSemitoneLogStep = kLn2 / 12;
inline constexpr double kCentLogStep = kLn2 / 1200;
inline constexpr double kSemitonesPerLogUnit = 12 / kLn2;
inline constexpr double kLog2Of440 = 8.78135971352466;

// For curves of the form (base^x - 1) / (base - 1).
inline constexpr float kLn3 = 1.09861229f;
inline constexpr float kInverseLn3 = 1 / kLn3;
inline constexpr float kLn7 = 1.94591015f;
inline constexpr float kInverseLn7 = 1 / kLn7;
inline constexpr float kLn11 = 2.39789527f;
inline constexpr float kInverseLn11 = 1 / kLn11;
inline constexpr float kLn51 = 3.93182563f;
inline constexpr float kLn601 = 6.39859493f;

/// A gain is exp(decibels * kDecibelLogStep).
inline constexpr float kDecibelLogStep = static_cast<float>(std::numbers::ln10 / 20);
inline constexpr float kCentrePanGain = std::numbers::sqrt2_v<float> / 2;
inline constexpr float kInverseCentrePanGain = std::numbers::sqrt2_v<float>;

/// From a 16-bit sample to -1..1.
inline constexpr float kInt16Scale = 0x1p-15f;
/// From a number to 32.32 fixed point.
inline constexpr float kFixedPointScale = 0x1p32f;

/// Filter states this small count as zero, so that they never decay into denormal numbers.
inline constexpr float kTinyThreshold = 0x1p-24f;

constexpr double ZeroIfTiny(double value) { return value >= -kTinyThreshold && value <= kTinyThreshold ? 0 : value; }

inline constexpr int kDefaultSampleRate = 44100;
inline constexpr std::array kStandardSampleRates{44100, 48000, 88200, 96000, 192000};

inline constexpr std::array<std::wstring_view, 4> kPitchUnitWords{L" octave", L" semitone", L" cent", L" Hz"};
