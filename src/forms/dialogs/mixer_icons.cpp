/*
 * Holds the icon menu as one constant table, read from top to bottom, and hands it out as a
 * read-only span. Header rows stand among the icon rows and carry a negative marker where an icon
 * has its number, so the order of the rows is also the layout of the columns. The icon numbers
 * follow neither the row order nor a gapless sequence. Captions are no key either: "Automation"
 * and "Track routing" occur on several rows with different numbers.
 */
#include "forms/dialogs/mixer_icons.h"

namespace {

// Short names for the table below. A kColumn row starts a new column, while a kSection row goes on
// in the current one: "-Quad", "-5.1" and "-7.1" all stay in the column that "-Channel" began.
constexpr int kColumn = TMixerIcon::kColumn;
constexpr int kSection = TMixerIcon::kSection;

// clang-format off
constexpr TMixerIcon kIcons[] = {
    {kColumn, L"-Reset"},
    {0, L"None"},
    {kColumn, L"-Content"},
    {70, L"Score"}, {71, L"Melodic score"}, {72, L"Step sequence"}, {73, L"Automation"}, {74, L"Automation"},
    {75, L"Audio"}, {116, L"Master"},
    {kColumn, L"-Instr"},
    {1, L"Dry guitar"}, {2, L"Electric guitar"}, {3, L"Violin"}, {90, L"Banjo"}, {8, L"Trumpet"}, {120, L"Saxophone"},
    {4, L"Snare drum"}, {5, L"Kick drum"}, {7, L"Bongos"}, {128, L"Tambourine"}, {129, L"Shaker"},
    {111, L"Drum machine"}, {123, L"Drum pads"}, {6, L"Cymbal"}, {239, L"High Hat"},
    {kColumn, L"- "},
    {80, L"Gong"}, {79, L"Triangle"}, {78, L"Bell"}, {121, L"More cowbell"}, {89, L"Chimes"}, {81, L"Glockenspiel"},
    {12, L"Piano / keyboard"}, {9, L"Organ"}, {10, L"Pan flute"}, {91, L"Flute"}, {112, L"Whistle"}, {11, L"Harp"},
    {kColumn, L"-Solf\u00E8ge"},
    {13, L"Treble clef"}, {14, L"Bass clef"}, {15, L"Diapason"}, {109, L"Arpeggiato"},
    {kColumn, L"-Synth"},
    {16, L"Sawtooth / synthesizer"}, {17, L"Pulse / synthesizer"}, {122, L"Wobbling"}, {18, L"Sample"},
    {19, L"Sliced loop"}, {20, L"Speech"}, {21, L"Male speech"}, {22, L"Female speech"}, {23, L"Vocoder"},
    {83, L"Additive"}, {84, L"Subtractive"}, {85, L"FM"}, {86, L"Sustaining"}, {87, L"Plucked"}, {127, L"Glissa"},
    {kColumn, L"-Effect"},
    {26, L"Effect"}, {82, L"Compression"}, {114, L"Low-pass"}, {115, L"High-pass"}, {117, L"Equalizer"},
    {119, L"Reverb"}, {25, L"Movie score"}, {24, L"Nature sounds"},
    {kColumn, L"-Gear"},
    {27, L"Plugin"}, {96, L"MIDI"}, {28, L"Headphones"}, {29, L"Speakers"}, {30, L"Microphone"}, {31, L"Jack plug"},
    {32, L"CD / DVD"}, {88, L"LP"}, {124, L"Touchscreen"}, {36, L"Knob / remote control"},
    {35, L"Joystick / remote control"},
    {kColumn, L"-Misc"},
    {104, L"Gear"}, {95, L"Wrench"}, {103, L"Scissors"}, {102, L"Magnifying glass"}, {105, L"Battery"},
    {107, L"Magnet"}, {92, L"Padlock"}, {110, L"Folder"}, {93, L"Link"}, {106, L"Package"}, {113, L"Project"},
    {94, L"Patch"}, {99, L"Time"}, {125, L"Building block"}, {45, L"Star"},
    {kColumn, L"-Info"},
    {37, L"Comment"}, {100, L"Pencil"}, {41, L"?"}, {42, L"!"}, {43, L"Good"}, {44, L"Bad"}, {108, L"Ugly"},
    {97, L"Happy"}, {98, L"Sad"}, {101, L"Forbidden"}, {38, L"Visual"}, {76, L"Foreground"}, {77, L"Background"},
    {126, L"Hot"},
    {kColumn, L"-Number"},
    {59, L"One"}, {60, L"Two"}, {61, L"Three"}, {62, L"Four"}, {63, L"Five"}, {64, L"Six"}, {65, L"Seven"},
    {66, L"Eight"}, {67, L"Nine"},
    {kColumn, L"-Routing"},
    {39, L"Track routing"}, {40, L"Track routing"}, {68, L"Track routing"}, {69, L"Track routing"}, {118, L"Send"},
    {33, L"In"}, {34, L"Out"},
    {kColumn, L"-Channel"},
    {55, L"Mono"}, {56, L"Stereo"}, {57, L"Stereo left"}, {58, L"Stereo right"},
    {kSection, L"-Quad"},
    {53, L"Quad front"}, {54, L"Quad rear"},
    {kSection, L"-5.1"},
    {46, L"5.1 front"}, {47, L"5.1 rear"}, {48, L"5.1 center + sub"},
    {kSection, L"-7.1"},
    {49, L"7.1 front"}, {50, L"7.1 side"}, {51, L"7.1 rear"}, {52, L"7.1 center + sub"},
};
// clang-format on

}  // namespace

// The span views static storage, so it stays valid after the call. It includes the header rows, so
// a caller has to check for a negative Index before using a row as an icon; 0 is a real entry,
// "None".
std::span<const TMixerIcon> MixerIcons() { return kIcons; }
