/*
 * Picks filter coefficients by sample rate and builds the sections from them, a single one for the
 * voicing filter and a chain of three for the feedback filter. The coefficients are fixed at
 * construction, so a new rate needs a new filter. A rate without a row uses the first one, which
 * moves the cutoff in proportion: at 32000 the 50 Hz filter cuts at about 36 Hz.
 */
#include "engines/pitch/high_pass.h"

#include "engines/pitch/engine_basics.h"

namespace {

// The row of 44100 must stay first, as RowFor falls back on it. In each row B0 + B1 + B2 is zero
// up to rounding, so a constant input dies away.
constexpr struct {
    int Rate;
    TSectionCoefficients Section;
} kVoicingRows[] = {
    {44100, {0.994975388f, -1.98995078f, 0.994975388f, -1.9899255f, 0.989975989f}},
    {22050, {0.989975989f, -1.97995198f, 0.989975989f, -1.97985148f, 0.980052531f}},
    {48000, {0.995382667f, -1.99076533f, 0.995382667f, -1.99074411f, 0.990786672f}},
    {88200, {0.997484505f, -1.99496901f, 0.997484505f, -1.99496269f, 0.994975388f}},
    {96000, {0.997688651f, -1.9953773f, 0.997688651f, -1.99537206f, 0.995382667f}},
    {192000, {0.99884367f, -1.99768734f, 0.99884367f, -1.99768603f, 0.997688651f}},
};

// Here too the first row is the fallback. Third has no B2 or A2 and is thus of first order, which
// makes 2 + 2 + 1 = 5 in all.
constexpr struct {
    int Rate;
    TSectionCoefficients First, Second, Third;
} kFeedbackRows[] = {
    {44100,
     {0.977210402f, -1.95384634f, 0.976636827f, -1.97700965f, 0.977210343f},
     {1, -2.00154066f, 1.00154161f, -1.99103129f, 0.991233408f},
     {1, -0.99904716f, 0, -0.985852957f, 0}},
    {22050,
     {0.954938769f, -1.90853119f, 0.953593135f, -1.95414507f, 0.954938769f},
     {1, -2.00053906f, 1.0005399f, -1.98174024f, 0.982545078f},
     {1, -1.0008707f, 0, -0.971903205f, 0}},
    {48000,
     {0.97904253f, -1.95750952f, 0.978467882f, -1.97887301f, 0.97904259f},
     {1, -2.00154066f, 1.00154161f, -1.99177217f, 0.991942763f},
     {1, -0.99904716f, 0, -0.986994863f, 0}},
    {88200,
     {0.988539636f, -1.97649813f, 0.987959385f, -1.98848975f, 0.988540173f},
     {1, -2.00154066f, 1.00154161f, -1.99555647f, 0.995607078f},
     {1, -0.99904716f, 0, -0.992900789f, 0}},
    {96000,
     {0.989465833f, -1.97835004f, 0.988885105f, -1.98942316f, 0.989465833f},
     {1, -2.00154066f, 1.00154161f, -1.99592042f, 0.995963156f},
     {1, -0.99904716f, 0, -0.993476391f, 0}},
    {192000,
     {0.994718969f, -1.98885322f, 0.994135141f, -1.99463773f, 0.994648457f},
     {1, -2.00154066f, 1.00154161f, -1.99795806f, 0.997968853f},
     {1, -0.99904716f, 0, -0.996814191f, 0}},
};

/// The row of this rate, or else the first.
const auto& RowFor(const auto& rows, float rate) {
    // Rounding lets 47999.6 find the row of 48000, while 47000 finds none.
    const auto row = std::ranges::find(rows, RoundAway(rate), [](const auto& r) { return r.Rate; });
    return row == std::end(rows) ? rows[0] : *row;
}

std::array<TSection<TStereo>, 3> FeedbackSections(float rate) {
    const auto& row = RowFor(kFeedbackRows, rate);
    // Each set of coefficients converts to a section whose state starts at zero; the order here is
    // the order in which Process runs them.
    return {row.First, row.Second, row.Third};
}

}  // namespace

TSection<float> VoicingHighPass(float rate) { return RowFor(kVoicingRows, rate).Section; }

TFeedbackHighPass::TFeedbackHighPass(float rate) : FSections(FeedbackSections(rate)) {}
