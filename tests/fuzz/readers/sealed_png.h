#pragma once

#include "platform/core/stream.h"

/// A changed PNG file fails a checksum long before its pixels are looked at. This gives each whole chunk a true one.
/// Image data that do not begin as a zlib stream count as bare rows: they are cut or padded to the size that the header
/// asks for, and compressed.
TBytes SealedPng(TByteSpan file);
