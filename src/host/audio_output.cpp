/*
 * Plays blocks of samples and holds the caller back to real time. The device output copies blocks
 * into a ring of eight buffers and waits while the next one is still playing; the silent output
 * sleeps until the block would have ended. When the device does not take a block, the silent
 * output sets the pace for it instead.
 */
#include "host/audio_output.h"

// clang-format off
#include "abi/win32.h"

#include <mmsystem.h>
#include <mmreg.h>
// clang-format on

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "host/sound.h"

namespace {

class TSilentOutput : public TAudioOutput {
public:
    explicit TSilentOutput(int sampleRate) : FSampleRate(sampleRate) {}

    void Play(std::span<const float> block) override {
        // After a long hold-up it carries on from the present, instead of racing to catch up.
        constexpr auto kLongestLag = std::chrono::milliseconds(100);
        const std::chrono::duration<double> length(double(block.size() / TSound::kChannels) / FSampleRate);
        // At 48000 Hz, 480 frames move FDue on by 10 ms. If FDue is 300 ms in the past, it is
        // first brought up to 100 ms ago, so about ten blocks return at once before the sleeping
        // resumes.
        FDue = std::max(FDue, TClock::now() - kLongestLag) + duration_cast<TClock::duration>(length);
        std::this_thread::sleep_until(FDue);
    }

private:
    using TClock = std::chrono::steady_clock;

    int FSampleRate;
    TClock::time_point FDue = TClock::now();
};

class TSoundDevice : public TAudioOutput {
public:
    explicit TSoundDevice(int sampleRate) : FFallback(sampleRate) {
        constexpr WORD kFrameSize = TSound::kChannels * sizeof(float);
        const WAVEFORMATEX format{.wFormatTag = WAVE_FORMAT_IEEE_FLOAT,
                                  .nChannels = TSound::kChannels,
                                  .nSamplesPerSec = DWORD(sampleRate),
                                  .nAvgBytesPerSec = DWORD(sampleRate) * kFrameSize,
                                  .nBlockAlign = kFrameSize,
                                  .wBitsPerSample = 8 * sizeof(float)};
        if (waveOutOpen(&FDevice, WAVE_MAPPER, &format, DWORD_PTR(FBufferDone), 0, CALLBACK_EVENT) !=
            MMSYSERR_NOERROR) {
            FDevice = nullptr;
        }
    }

    ~TSoundDevice() override {
        if (FDevice) {
            // Hands back the blocks still queued; otherwise their headers could not be unprepared,
            // and the device would go on reading Samples.
            waveOutReset(FDevice);
            for (TBuffer& buffer : FBuffers) waveOutUnprepareHeader(FDevice, &buffer.Header, sizeof buffer.Header);
            waveOutClose(FDevice);
        }
        CloseHandle(FBufferDone);
    }

    bool IsOpen() const { return FDevice != nullptr; }

    void Play(std::span<const float> block) override {
        // A device that is unplugged must neither stop the audio thread nor let it race.
        if (!Queue(FBuffers[FQueued % FBuffers.size()], block)) FFallback.Play(block);
    }

private:
    /// The most blocks that wait at the device at once.
    static constexpr std::size_t kQueueLength = 8;

    struct TBuffer {
        WAVEHDR Header{};
        std::vector<float> Samples;
    };

    bool Queue(TBuffer& buffer, std::span<const float> block) {
        constexpr DWORD kPatienceMs = 500;
        WAVEHDR& header = buffer.Header;
        // The event only says that something happened at the device, so the header is asked again
        // after each wake. One that was never prepared passes straight away.
        while (waveOutUnprepareHeader(FDevice, &header, sizeof header) == WAVERR_STILLPLAYING) {
            if (WaitForSingleObject(FBufferDone, kPatienceMs) != WAIT_OBJECT_0) return false;
        }
        // Counted after the wait, so that a time-out leaves the same buffer next in turn.
        ++FQueued;
        // The device reads on after Play has returned, when the caller may reuse its block, hence
        // the copy.
        buffer.Samples.assign(block.begin(), block.end());
        header = {.lpData = reinterpret_cast<char*>(buffer.Samples.data()),
                  .dwBufferLength = DWORD(block.size_bytes())};
        return waveOutPrepareHeader(FDevice, &header, sizeof header) == MMSYSERR_NOERROR &&
               waveOutWrite(FDevice, &header, sizeof header) == MMSYSERR_NOERROR;
    }

    HANDLE FBufferDone = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HWAVEOUT FDevice = nullptr;
    std::array<TBuffer, kQueueLength> FBuffers;
    std::size_t FQueued = 0;
    TSilentOutput FFallback;
};

}  // namespace

std::unique_ptr<TAudioOutput> OpenSoundDevice(int sampleRate) {
    auto device = std::make_unique<TSoundDevice>(sampleRate);
    return device->IsOpen() ? std::move(device) : nullptr;
}

std::unique_ptr<TAudioOutput> OpenSilentOutput(int sampleRate) { return std::make_unique<TSilentOutput>(sampleRate); }
