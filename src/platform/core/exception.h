#pragma once

#include <stdexcept>
#include <string>

/// How exceptions learn where they were raised. Unset until a higher floor installs it.
struct TStackTracer {
    void (*Capture)(const void* raisedAt) = nullptr;  ///< runs as an exception is made
    std::wstring (*Text)() = nullptr;                 ///< describes the latest capture
};

/// The base of every error that the framework raises. The message is UTF-8.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);

    /// Empty without a tracer.
    std::wstring StackTrace() const;

    static void SetStackTracer(TStackTracer tracer);
};

/// A stream, or a block of bytes, ended early or could not be opened, read or written.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};

/// A file could not be opened, or ended before the bytes that the file routines were asked for.
class EInOutError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

/// A picture is malformed, of an unknown kind, or cannot become what was asked for.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

/// The system cannot provide a bitmap, a memory block or the like.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};
