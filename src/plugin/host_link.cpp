/*
 * Turns typed calls into the host's requests, handing over texts and results as addresses. The
 * texts are local conversions that end with the call. Exceptions travel the same way, with a stack
 * trace if they are the library's own.
 */
#include "plugin/host_link.h"

#include "platform/core/exception.h"
#include "platform/core/text.h"

void THostLink::ShowHint(std::wstring_view text) const { FHost->ShowHint(FTag, ToUtf8(text).c_str()); }

double THostLink::SongPosition(TSongPositionUnit unit) const {
    double position = 0;
    Send(THostRequest::SongPosition, unit, AsArgument(&position));
    return position;
}

void THostLink::ReportException(const std::exception& error) const {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    const std::wstring message = ToWide(error.what());
    const std::wstring stack = ours ? ours->StackTrace() : std::wstring();
    Send(THostRequest::ReportException, AsArgument(message.c_str()), AsArgument(stack.c_str()));
}

void THostLink::ReportCaughtException() const noexcept {
    try {
        try {
            // Rethrowing makes the type of the current exception known again; without one, it
            // would end the process. The outer handler also takes what ReportException itself
            // raises, such as a failed conversion, so that nothing breaks the noexcept.
            throw;
        } catch (const std::exception& error) {
            ReportException(error);
        }
    } catch (...) {
        Send(THostRequest::ReportException, AsArgument(L"Unknown error"), AsArgument(L""));
    }
}

bool TStateStream::ReadBytes(void* bytes, std::uint32_t size) {
    // A stream that does not count is taken at its word.
    std::uint32_t count = size;
    return SUCCEEDED(FStream.Read(bytes, size, &count)) && count == size;
}
