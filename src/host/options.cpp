/*
 * Turns the command line into a TOptions. Describe binds each option to a field, and ParseOptions
 * runs the parser over the arguments, then checks the tempo and decides whether listing is all
 * that is left to do. Help ends in an empty result, a bad argument in an exception.
 */
#include "host/options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <stdexcept>

#include "host/encoding.h"

namespace {

constexpr double kSlowestTempo = 10, kFastestTempo = 999;

constexpr char kExamples[] = R"(Examples:
  plughost Tonewarp voice.wav -o higher.wav --set pitch=+7 --set mix=80%
  plughost VelvetSwirl guitar.wav --editor --save-state lush.state
  plughost VelvetSwirl --load-state lush.state --list)";

CLI::Option* AddPath(CLI::App& app, const std::string& names, std::filesystem::path& path, const std::string& help) {
    // The path is held by reference and written during parsing, so the options must still exist
    // then.
    const auto store = [&path](const std::string& text) { path = PathOf(text); };
    return app.add_option_function<std::string>(names, store, help)->type_name("FILE");
}

void Describe(CLI::App& app, TOptions& options) {
    AddPath(app, "plugin", options.Plugin, "Tonewarp, VelvetSwirl, or a plug-in's DLL")->type_name("NAME")->required();
    AddPath(app, "input", options.Input, "The WAV file to play; without one, a built-in voice sings");
    AddPath(app, "-o,--output", options.Output, "Render the sound into a WAV file");
    app.add_flag("-l,--list", options.List, "List the parameters; this is done when nothing else is asked for");
    // Without the limit to one value each, "--set mix=80% voice.wav" would take the file as a
    // second setting.
    app.add_option("-s,--set", options.Settings, "Set a parameter, after any state is loaded; may be repeated")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    app.add_option("-t,--tempo", options.Tempo, "Beats per minute")->type_name("BPM")->capture_default_str();
    AddPath(app, "--load-state", options.LoadState, "Start from saved settings");
    AddPath(app, "--save-state", options.SaveState, "Save the settings at the end");
    AddPath(app, "-p,--picture", options.Picture, "Save a PNG picture of the editor at work");
    app.add_flag("-e,--editor", options.Editor, "Show the editor and play in a loop; files are written when it closes");
    // Under Wine a path may begin with a slash.
    app.allow_windows_style_options(false);
    app.footer(kExamples);
    app.get_formatter()->column_width(28);
}

}  // namespace

std::optional<TOptions> ParseOptions(std::span<wchar_t* const> arguments) {
    TOptions options;
    CLI::App app("Runs a plug-in without the workstation.", "plughost");
    Describe(app, options);

    // CLI11 takes a vector of arguments from its back, so "a b c" must be handed over as c, b, a.
    std::vector<std::string> lastFirst;
    for (const wchar_t* argument : arguments) lastFirst.insert(lastFirst.begin(), Utf8Of(argument));
    try {
        app.parse(lastFirst);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (--help tells more)");
    }

    // The negated form also refuses NaN, for which both comparisons are false.
    if (!(options.Tempo >= kSlowestTempo && options.Tempo <= kFastestTempo)) {
        throw std::runtime_error("The tempo must be from 10 to 999 beats per minute");
    }
    // A name alone, or one with just a state to load or values to set, ends in a list; an explicit
    // --list is kept beside other work.
    options.List |= options.Output.empty() && options.SaveState.empty() && options.Picture.empty() && !options.Editor;
    return options;
}
