/// Sets the display metrics and the shared settings from the monitor and the registry. UI thread only.
#pragma once

#include <string>

inline constexpr wchar_t kSharedSettingsKey[] = L"Software\\Quillon\\Shared\\General";

/// Measures the first monitor and reads the settings. Until DoneDisplayMetrics, further calls do nothing.
void InitDisplayMetrics();
void DoneDisplayMetrics();

/// These write nothing back. A value that is missing or no number leaves its setting at the default.
void ReadSharedGuiSettings();
void ReadHighVisibility();

/// Gives the process-wide metrics their pixels per inch. A value below 96 means "not chosen": `main` then follows the
/// screen, `truePPI` the monitor, and the others `main`. A scale that leaves the desktop too small is clipped.
void ApplyPPISettings(int main, int popups, int toolbars, int rounded, int truePPI);

/// Tells the user that the scale was clipped; empty when it was not.
const std::wstring& PendingScalingNotice();

/// Of the first monitor: its physical density, and the one that Windows scales it to. 96..400, or 0 when not known.
int RawMonitorPPI();
int EffectiveMonitorPPI();
