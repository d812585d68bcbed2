/// How long operations tell whoever listens how far they are. Handler and caption belong to the calling thread.
#pragma once

#include <string>
#include <string_view>

#include "abi/method.h"
#include "platform/core/object.h"

using TProgressHandler = TMethod<void(TObject* sender, int position, int total)>;

TProgressHandler ProgressHandler();
void SetProgressHandler(TProgressHandler handler);

std::wstring ProgressCaption();
/// Keeps the first 1024 characters.
void SetProgressCaption(std::wstring_view caption);

void ReportProgress(TObject* sender, int position, int total);
/// Sets the caption and reports; does neither without a handler.
void ReportProgressText(TObject* sender, std::wstring_view caption, int position, int total);
