/*
 * Hands the address that each exception's constructor returns to over to one shared tracer, which
 * StackTrace later asks for its text.
 */
#include "platform/core/exception.h"

namespace {
constinit TStackTracer stackTracer;
}

Exception::Exception(const std::string& message) : std::runtime_error(message) {
    if (stackTracer.Capture) stackTracer.Capture(__builtin_return_address(0));
}

std::wstring Exception::StackTrace() const { return stackTracer.Text ? stackTracer.Text() : std::wstring(); }

void Exception::SetStackTracer(TStackTracer tracer) { stackTracer = tracer; }
