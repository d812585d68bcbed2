#pragma once

#include "platform/core/exception.h"

/// The base of the translation layer's errors.
class EGnuGettext : public Exception {
public:
    using Exception::Exception;
};

/// A file is no catalogue.
class EGGIOError : public EGnuGettext {
public:
    using EGnuGettext::EGnuGettext;
};

class EGGProgrammingError : public EGnuGettext {
public:
    using EGnuGettext::EGnuGettext;
};
