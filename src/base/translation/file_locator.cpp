#include "base/translation/file_locator.h"

#include <algorithm>

#include "base/file_tools.h"
#include "platform/core/text.h"

TFileLocator::TFileLocator(std::wstring libraryFile) : FLibraryFile(std::move(libraryFile)) {}

bool TFileLocator::IsEmbedded(const std::wstring& fileName) {
    const std::lock_guard lock(FLock);
    return FindEmbedded(fileName) != nullptr;
}

TFileLocator::TCatalogue TFileLocator::AcquireCatalogue(const std::wstring& fileName) {
    const std::lock_guard lock(FLock);
    auto& cached = FCache[UpperCase(fileName)];
    if (TCatalogue catalogue = cached.lock()) return catalogue;

    TBytes bytes = ReadStoredBytes(fileName);
    if (ExtractFileExt(fileName) == L".emo") UnscrambleCatalogue(bytes);
    auto catalogue = std::make_shared<const TMoFile>(std::move(bytes), fileName);
    cached = catalogue;
    return catalogue;
}

void TFileLocator::ReleaseCatalogue(TCatalogue& catalogue) {
    const std::lock_guard lock(FLock);
    catalogue.reset();
    std::erase_if(FCache, [](const auto& entry) { return entry.second.expired(); });
}

const TEmbeddedFileInfo* TFileLocator::FindEmbedded(const std::wstring& fileName) {
    const std::wstring baseFolder = UpperCase(ExtractFilePath(FLibraryFile));
    const std::wstring name = UpperCase(fileName);
    if (baseFolder.empty() || !name.starts_with(baseFolder)) return nullptr;

    if (!FEmbedded) FEmbedded = ReadEmbeddedCatalogues(ReadFileBytes(FLibraryFile));
    const auto found = std::ranges::find(*FEmbedded, name.substr(baseFolder.size()),
                                         [](const TEmbeddedFileInfo& file) { return UpperCase(file.Name); });
    return found == FEmbedded->end() ? nullptr : &*found;
}

TBytes TFileLocator::ReadStoredBytes(const std::wstring& fileName) {
    const TEmbeddedFileInfo* embedded = FindEmbedded(fileName);
    if (!embedded) return ReadFileBytes(fileName);

    TFileStream library(FLibraryFile, fmOpenRead);
    library.SetPosition(static_cast<int64_t>(embedded->Offset));
    TBytes bytes(embedded->Size);
    library.ReadBuffer(bytes.data(), std::ssize(bytes));
    return bytes;
}
