// A sample's loop and regions.
#include <algorithm>
#include <tuple>

#include "dsp/sample/wav_sample.h"
#include "numeric/rounding.h"

namespace {

// Only these fields count; two regions that differ in CueId alone are the same marker.
bool SameMarker(const TWAVRegion& a, const TWAVRegion& b) {
    const auto key = [](const TWAVRegion& r) {
        return std::tie(r.Start, r.End, r.TriggerNote, r.Kind, r.Name, r.Comment);
    };
    return key(a) == key(b);
}

// Of several equal regions the last one stays. The others are only marked here, and
// ValidateRegions erases them as unset.
void UnsetEarlierDuplicates(TWAVRegions& regions) {
    for (auto region = regions.begin(); region != regions.end(); ++region) {
        if (std::any_of(region + 1, regions.end(),
                        [&](const TWAVRegion& later) { return SameMarker(*region, later); })) {
            region->Start = -1;
        }
    }
}

// A positive count inserts frames at the position, a negative one deletes them. With position 100
// and count -50, a start at 120 is deleted and becomes -1, and one at 200 moves to 150.
void MoveRegion(TWAVRegion& region, int64_t position, int64_t count) {
    // For an insertion this equals the position, so nothing counts as deleted.
    const int64_t deletedEnd = position - std::min<int64_t>(count, 0);
    if (region.Start >= position) region.Start = region.Start < deletedEnd ? -1 : region.Start + count;
    if (region.End >= position && !region.IsOpen())
        region.End = region.End < deletedEnd ? position : region.End + count;
}

void ScaleRegion(TWAVRegion& region, double ratio) {
    if (!region.IsSet()) return;
    region.Start = Round64(static_cast<double>(region.Start) * ratio);
    // The end is inclusive, so the frame after it is what gets scaled. At a ratio of 0.5, 0 to 99
    // becomes 0 to 49, and a neighbour that starts at 100 still follows directly at 50.
    if (!region.IsOpen()) region.End = Round64(static_cast<double>(region.End + 1) * ratio) - 1;
}

}  // namespace

void TWAVSample::SetLoop(int64_t start, int64_t end) {
    Loop.Start = start;
    Loop.End = end;
}

TWAVRegion* TWAVSample::GetRegion(int index) {
    if (index == -1) return &Loop;
    return index >= 0 && index < std::ssize(Regions) ? &Regions[index] : nullptr;
}

// A negative index means the loop, and one past the regions means the last frame. An open region
// lasts until the next later start, which is found by looking forward only, so the regions must be
// sorted.
int64_t TWAVSample::RegionEnd(int index) const {
    if (index < 0) return Loop.End;
    if (index >= std::ssize(Regions)) return FLength - 1;
    const TWAVRegion& region = Regions[index];
    if (!region.IsOpen()) return region.End;
    // Regions with the same start are passed over: with starts 0, 100, 100 and 300, region 1 ends
    // at 299.
    const auto next = std::find_if(Regions.begin() + index, Regions.end(),
                                   [&](const TWAVRegion& later) { return later.Start > region.Start; });
    return (next == Regions.end() ? FLength : next->Start) - 1;
}

// Keeps selected on the same region while its place changes; an index outside the list is left
// alone.
void TWAVSample::SortRegions(int& selected) {
    if (selected >= 0 && selected < std::ssize(Regions)) {
        // The sort is stable, so in front of it end up those that start earlier, and its equals that already were.
        const auto chosen = Regions.begin() + selected;
        // Counted before sorting, while chosen still points at the selected region. With starts
        // 50, 20 and 50, a selection of 0 becomes 1 and one of 2 stays 2.
        selected = static_cast<int>(
            std::count_if(Regions.begin(), chosen, [&](const TWAVRegion& r) { return r.Start <= chosen->Start; }) +
            std::count_if(chosen, Regions.end(), [&](const TWAVRegion& r) { return r.Start < chosen->Start; }));
    }
    std::ranges::stable_sort(Regions, {}, &TWAVRegion::Start);
}

void TWAVSample::ValidateRegions(bool extendOpenEnds, bool removeDuplicates, TValidatedMarkers what) {
    if (what.Has(vmLoop) && Loop.IsSet()) {
        // The loop is clipped to the sample but never removed.
        const int64_t end = std::min(Loop.End, FLength - 1);
        SetLoop(std::min(Loop.Start, end), end);
    }
    if (!what.HasAny(vmRegions)) return;

    // Must come before the erasing, which takes away what this unsets.
    if (removeDuplicates) UnsetEarlierDuplicates(Regions);
    std::erase_if(Regions,
                  [this](const TWAVRegion& r) { return !r.IsSet() || r.Start >= r.End || r.Start >= FLength; });
    int selected = -1;
    // RegionEnd below needs this order. There is no selection to follow, hence the -1.
    SortRegions(selected);
    for (int i = 0; i < std::ssize(Regions); ++i) {
        if (extendOpenEnds || !Regions[i].IsOpen()) Regions[i].End = std::min(RegionEnd(i), FLength - 1);
    }
}

// Regions whose start was deleted stay in the list as unset until ValidateRegions erases them.
void TWAVSample::MoveRegions(int64_t position, int64_t count) {
    MoveRegion(Loop, position, count);
    for (TWAVRegion& region : Regions) MoveRegion(region, position, count);
}

void TWAVSample::ScaleRegions(double ratio) {
    ScaleRegion(Loop, ratio);
    for (TWAVRegion& region : Regions) ScaleRegion(region, ratio);
    // Clips to the current length, so the converted data must already be attached.
    ValidateRegions(false, false);
    LengthScale = static_cast<float>(LengthScale * ratio);
}
