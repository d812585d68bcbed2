/*
 * Records a plug-in's calls in plain vectors and answers some of them from fields that the test
 * fills in. Requests without an arranged answer, and the display change calls, go on to
 * `TPlugHost`. Exceptions collect through the `OnException` callback, and those still held at
 * destruction become test failures, so a test that expects one must take it out first.
 */
#include "support/plugin/recording_host.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/core/text.h"

namespace {

// Cuts text that is too long and always ends it: "Pitch" into 4 chars gives "Pit" and a zero.
// `size` must be at least 1, or `size - 1` wraps round.
void CopyText(std::string_view text, char* buffer, std::size_t size) { buffer[text.copy(buffer, size - 1)] = '\0'; }

}  // namespace

TRecordingHost::TRecordingHost() {
    OnException = [this](std::wstring_view message, std::wstring_view stack) {
        FExceptions.push_back({std::wstring(message), std::wstring(stack)});
    };
}

TRecordingHost::~TRecordingHost() {
    EXPECT_EQ(FOpenDisplayChanges, 0);
    for (const TReport& report : FExceptions) ADD_FAILURE() << "The plug-in raised: " << ToUtf8(report.Message);
}

std::vector<TRecordingHost::TRequest> TRecordingHost::RequestsOf(THostRequest id) const {
    std::vector<TRequest> requests = Requests;
    std::erase_if(requests, [=](const TRequest& request) { return request.Id != id; });
    return requests;
}

std::vector<TRecordingHost::TReport> TRecordingHost::TakeExceptions() { return std::exchange(FExceptions, {}); }

std::intptr_t TRecordingHost::Dispatch(TPlugTag tag, THostRequest id, std::intptr_t index,
                                       std::intptr_t value) noexcept {
    EXPECT_EQ(tag, Tag());
    // Noting song position requests too could grow the vector on the audio thread while the test's
    // thread uses it.
    if (id != THostRequest::SongPosition) Requests.push_back({id, index, value});
    switch (id) {
        // `value` picks the entry, and 0 answers any number past the last. The plug-in gets a
        // pointer into the vector, so `MenuEntries` must not change while that is in use.
        case THostRequest::ParamMenuEntry: return value < std::ssize(MenuEntries) ? AsArgument(&MenuEntries[value]) : 0;
        case THostRequest::HostText: return AsArgument(HostText);
        case THostRequest::PathManager:
            // The cast comes before the conversion to an integer because the address of this base
            // can differ from that of the whole object.
            return LanguageFolder.empty() ? 0 : AsArgument(static_cast<IHostPathManager*>(this));
        case THostRequest::Translator:
            return Translations.empty() ? 0 : AsArgument(static_cast<IHostTranslator*>(this));
        default: return TPlugHost::Dispatch(tag, id, index, value);
    }
}

void TRecordingHost::ParamChanged(TPlugTag tag, int index, int value) noexcept {
    EXPECT_EQ(tag, Tag());
    ParamChanges.push_back({index, value});
}

void TRecordingHost::ShowHint(TPlugTag tag, const char* text) noexcept {
    EXPECT_EQ(tag, Tag());
    Hints.emplace_back(text);
}

void TRecordingHost::BeginDisplayChange(TPlugTag tag) noexcept {
    EXPECT_EQ(tag, Tag());
    TPlugHost::BeginDisplayChange(tag);
    ++FOpenDisplayChanges;
    ++DisplayChanges;
}

void TRecordingHost::EndDisplayChange(TPlugTag tag) noexcept {
    // Compares the count before lowering it: an end without a beginning fails here at 0, and
    // leaves -1 behind.
    EXPECT_GT(FOpenDisplayChanges--, 0);
    TPlugHost::EndDisplayChange(tag);
}

int TRecordingHost::GetPath(THostPath id, const char*, int, int, char* buffer) noexcept {
    if (id == THostPath::LanguageFolder) CopyText(LanguageFolder, buffer, kHostPathSize);
    // Answers 1 for the language folder, and 0 for other paths, whose buffer stays untouched.
    return id == THostPath::LanguageFolder;
}

void TRecordingHost::Translate(const char* msgId, char* buffer, int bufferSize) noexcept {
    const auto found = Translations.find(msgId);
    CopyText(found == Translations.end() ? msgId : found->second.c_str(), buffer, bufferSize);
}
