#pragma once

#include <algorithm>
#include <span>
#include <vector>

/// Stands in for the channels that a plug-in declares beyond those that its caller gives, so that the plug-in never
/// reads or writes past the caller's arrays: the inputs beyond them are silent, and what it writes to the outputs
/// beyond them is thrown away. `Prepare` runs on the owner's thread, and on another only from inside `render`; `Render`
/// runs on the audio thread and allocates nothing, unless the plug-in tells of new counts while it renders.
class TSpareChannels {
public:
    /// Room for a plug-in of these channel counts, `frames` at a time; never shrinks. Asked for from inside `render`,
    /// it is made once the plug-in has let go of the arrays that it was handed, in time for its next slice.
    void Prepare(int inputs, int outputs, int frames);

    /// Has `render`(input channels, output channels, frames) render the block for a plug-in that declares `inputs` and
    /// `outputs` channels. When the caller gives as many, its own arrays are handed on; otherwise the block is rendered
    /// in slices as long as the spare buffers, with the caller's channels first. Answers false, and renders nothing,
    /// when the counts outgrow what was prepared.
    template <class TRender>
    bool Render(std::span<float*> callerInputs, std::span<float*> callerOutputs, int inputs, int outputs, int frames,
                TRender&& render);

private:
    struct TRoom {
        int Inputs = 0;
        int Outputs = 0;
        int Frames = 0;
    };

    /// Makes the room that was asked for.
    void Grow();
    /// The plug-in no longer holds the arrays that it was handed, also when it raised: the room that it asked for
    /// meanwhile is made, and what is asked for from now on is made at once.
    void LetGo();
    /// Points `channels` at the caller's, `done` frames on, and the rest at `spare`.
    static void Point(std::vector<float*>& channels, std::span<float*> caller, int done, float* spare);

    TRoom FRoom;
    bool FIsRendering = false;

    std::vector<float*> FInputs;
    std::vector<float*> FOutputs;
    std::vector<float> FSilence;
    std::vector<float> FDiscarded;
};

template <class TRender>
bool TSpareChannels::Render(std::span<float*> callerInputs, std::span<float*> callerOutputs, int inputs, int outputs,
                            int frames, TRender&& render) {
    if (std::ssize(callerInputs) >= inputs && std::ssize(callerOutputs) >= outputs) {
        render(callerInputs, callerOutputs, frames);
        return true;
    }
    if (inputs > std::ssize(FInputs) || outputs > std::ssize(FOutputs) || FSilence.empty()) return false;
    for (int done = 0; done < frames;) {
        const int slice = std::min(frames - done, static_cast<int>(FSilence.size()));
        Point(FInputs, callerInputs, done, FSilence.data());
        Point(FOutputs, callerOutputs, done, FDiscarded.data());
        // The plug-in may have written into its inputs.
        std::fill_n(FSilence.begin(), slice, 0.0f);
        FIsRendering = true;
        try {
            render(std::span(FInputs), std::span(FOutputs), slice);
        } catch (...) {
            LetGo();
            throw;
        }
        LetGo();
        done += slice;
    }
    return true;
}
