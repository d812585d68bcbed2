// The speed slider as a scale of note lengths. Under tempo sync it spans seven octaves of them, counted in ticks: 48 to
// the sixteenth note, from 6144 at the bottom to 1 at the top.
#pragma once

#include <array>

/// `position` is 0..1 along the slider.
int LFOSpeedToStep(float position);
float StepToLFOSpeed(int ticks);

/// The slider's value after a notch of the mouse wheel: the next whole number of sixteenths, or else the end.
int SpeedAfterWheelNotch(int value, bool faster);

/// One sixteenth.
inline constexpr int kSyncedSpeedDefault = 210924;
/// 64, 32, 16, 8, 4, 2 and 1 sixteenths.
inline constexpr std::array kSyncedSpeedPauses{34720, 69040, 102640, 134876, 164636, 190608, kSyncedSpeedDefault};

struct TNoteLength {
    const wchar_t* Name;  ///< of its menu item
    const wchar_t* Caption;
    int Speed;  ///< the slider's value
};

inline constexpr TNoteLength kNoteLengths[] = {
    {L"N1641", L"1/64", 235381},
    {L"N1321", L"1/32", 226057},
    {L"N1161", L"1/16", 211373},
    {L"N181", L"1/8", 190725},
    {L"N141", L"1/4", 164762},
    {L"N121", L"1/2", 134931},
    {L"N116dotted1", L"1/16 dotted", 199737},
    {L"N18dotted1", L"1/8 dotted", 176098},
    {L"N14dotted1", L"1/4 dotted", 147681},
    {L"N12dotted1", L"1/2 dotted", 116283},
    {L"N116triplet1", L"1/16 triplet", 220695},
    {L"N18triplet1", L"1/8 triplet", 203210},
    {L"N14triplet1", L"1/4 triplet", 180324},
    {L"N12triplet1", L"1/2 triplet", 152664},
};
