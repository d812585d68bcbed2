/*
 * Wraps the plug-in's raw interface in calls that take and give ordinary values. Preparing,
 * locating, rendering and the play command hold the host's render lock, so that they cannot
 * overlap, and the host's song clock is kept in step with what the plug-in is told. Prepare comes
 * before Process, which relies on its block size and sample rate.
 */
#include "host/plug_instance.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "host/state_buffer.h"
#include "numeric/rounding.h"

namespace {
constexpr std::size_t kChannels = 2;
}

TPlugInstance::TPlugInstance(const TPlugLibrary& library, TPlugHost& host)
    : FHost(host), FPlug(library.CreatePlugInstance(host, host.Tag())) {
    if (!FPlug) throw std::runtime_error("The plug-in could not be created; is one of its libraries missing?");
}

// Parameters and state

int TPlugInstance::ValueAt(int index, double place) const {
    return FPlug->HandleParam(index, Round(place * kWholeParamRange), pfFromFraction);
}

std::string TPlugInstance::Text(TTextSection section, int index, int value) const {
    // The zeroed extra character ends the text even if the plug-in fills all of kHostTextSize, and
    // leaves it empty if nothing is written.
    char buffer[kHostTextSize + 1] = {};
    FPlug->GetText(section, index, value, buffer);
    return buffer;
}

std::optional<double> TPlugInstance::ConvertText(int index, const std::string& text) const {
    TTextConversion conversion{.Index = index, .Text = text.c_str()};
    if (!Command(TPlugCommand::ConvertText, 0, AsArgument(&conversion))) return {};
    return double{conversion.Result};
}

std::vector<std::uint8_t> TPlugInstance::SaveState() const {
    TStateBuffer buffer;
    FPlug->SaveLoadState(&buffer, TRUE);
    return buffer.Bytes;
}

bool TPlugInstance::LoadState(std::span<const std::uint8_t> state) {
    TStateBuffer buffer;
    buffer.Bytes.assign(state.begin(), state.end());
    FPlug->SaveLoadState(&buffer, FALSE);
    // A state counts as the plug-in's own only if it was read exactly to its end: of 100 bytes,
    // reading 60 or wanting 101 both mean refusal. The plug-in has already taken in what it read
    // by then.
    return !buffer.RanDry && buffer.Position == state.size();
}

// Sound

void TPlugInstance::CommandBetweenBlocks(TPlugCommand id, std::intptr_t value) {
    // The lock is recursive, so the plug-in may begin a display change on this thread during the
    // command without a deadlock.
    const std::lock_guard lock(FHost.RenderLock);
    Command(id, 0, value);
}

void TPlugInstance::Prepare(int sampleRate, int blockSize) {
    const std::lock_guard lock(FHost.RenderLock);
    FSampleRate = sampleRate;
    FBlockSize = blockSize;
    const TPlugTimeSignature commonTime;
    Command(TPlugCommand::SetBlockSize, 0, blockSize);
    Command(TPlugCommand::SetSampleRate, 0, sampleRate);
    Command(TPlugCommand::SetTimeSignature, 0, AsArgument(&commonTime));
    // This passes on the tempo that the clock already has, so that both start out agreeing.
    SetTempo(FHost.Song.Tempo);
    Command(TPlugCommand::SetActive, 0, TRUE);
}

void TPlugInstance::SetTempo(double beatsPerMinute) {
    FHost.Song.Tempo = beatsPerMinute;
    // The event carries an integer, so the float travels as its bit pattern: 120 is sent as
    // 0x42F00000.
    FPlug->HandleEvent(TPlugEvent::Tempo, std::bit_cast<std::int32_t>(float(beatsPerMinute)));
}

void TPlugInstance::SetPlaying(bool playing) {
    FHost.Song.Playing = playing;
    CommandBetweenBlocks(TPlugCommand::SetPlaying, playing);
}

void TPlugInstance::Locate(double quarterNotes) {
    const std::lock_guard lock(FHost.RenderLock);
    FHost.Song.Locate(quarterNotes);
    Command(TPlugCommand::SongPositionChanged);
}

void TPlugInstance::Process(std::span<float> samples) {
    while (samples.size() >= kChannels) {
        // The lock is taken anew for each block, which gives other threads a chance to get in
        // between.
        const std::lock_guard lock(FHost.RenderLock);
        // With a block size of 256, 1000 frames go through as 256, 256, 256 and 232. A last sample
        // without its partner is left as it was.
        const int frames = int(std::min<std::size_t>(samples.size() / kChannels, FBlockSize));
        FPlug->RenderEffect(samples.data(), samples.data(), frames);
        // The clock moves after the block, so a plug-in that asks for the position while rendering
        // hears where the block starts.
        FHost.Song.Advance(double(frames) / FSampleRate);
        samples = samples.subspan(frames * kChannels);
    }
}

// Editor

TSize TPlugInstance::EditorSize() const {
    TEditorSizeLimits limits;
    TSize steps;
    Command(TPlugCommand::GetEditorSize, AsArgument(&limits), AsArgument(&steps));
    return limits.Max;
}

TEditorPicture TPlugInstance::Snapshot() const {
    static_assert(TEditorPicture::kBytesPerPixel == TEditorSnapshot::kBytesPerPixel);
    const auto bytesOf = [](TSize size) {
        return std::size_t(size.Width) * size.Height * TEditorSnapshot::kBytesPerPixel;
    };
    TEditorSnapshot snapshot{.MaxSize = EditorSize()};
    // The picture's real size is known only after the command, so the buffer is made for the
    // largest editor and cut down afterwards.
    std::vector<std::uint8_t> pixels(bytesOf(snapshot.MaxSize));
    snapshot.Pixels = pixels.data();
    Command(TPlugCommand::TakeSnapshot, 0, AsArgument(&snapshot));
    pixels.resize(bytesOf(snapshot.Size));
    return {snapshot.Size, std::move(pixels)};
}
