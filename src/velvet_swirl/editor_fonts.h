// The editor's lettering, at 96 PPI. Where a face is not installed, one that we ship takes its place.
#pragma once

class TDispMetrics;
class TQuickFont;

/// Narrow capitals, for the check boxes and under the other controls.
void SetCaptionFont(TQuickFont& font);
void SetModeFont(TQuickFont& font);
void SetWaveFont(TQuickFont& font);
void SetTitleFont(TQuickFont& font);
/// For the sections' titles, which belong to no control: it comes scaled.
void SetSectionFont(TQuickFont& font, const TDispMetrics& metrics);
