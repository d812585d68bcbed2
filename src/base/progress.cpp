#include "base/progress.h"

#include <array>
#include <type_traits>

namespace {

constexpr std::size_t kLongestCaption = 1024;

struct TProgressState {
    TProgressHandler Handler;
    std::array<wchar_t, kLongestCaption> Caption{};
    size_t CaptionLength = 0;
};

// A destructor would run when the host's thread ends, which may be long after this library is gone.
static_assert(std::is_trivially_destructible_v<TProgressState>);
thread_local TProgressState progress;

}  // namespace

TProgressHandler ProgressHandler() { return progress.Handler; }

void SetProgressHandler(TProgressHandler handler) { progress.Handler = handler; }

std::wstring ProgressCaption() { return {progress.Caption.data(), progress.CaptionLength}; }

void SetProgressCaption(std::wstring_view caption) {
    progress.CaptionLength = caption.copy(progress.Caption.data(), progress.Caption.size());
}

void ReportProgress(TObject* sender, int position, int total) {
    if (progress.Handler) progress.Handler(sender, position, total);
}

void ReportProgressText(TObject* sender, std::wstring_view caption, int position, int total) {
    if (!progress.Handler) return;
    SetProgressCaption(caption);
    progress.Handler(sender, position, total);
}
