#include "dsp/sample/audio_clipboard.h"

#include "base/file_tools.h"
#include "platform/core/text.h"
#include "platform/ui/clipboard.h"

namespace {

TGlobalMemory ReadIntoGlobalMemory(TStream& stream) {
    const int64_t size = stream.Size();
    TGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!block) return nullptr;
    const TGlobalLock lock(block.get());
    stream.SetPosition(0);
    const bool filled = !lock.Bytes().empty() && stream.Read(lock.Bytes().data(), size) == size;
    return filled ? std::move(block) : nullptr;
}

}  // namespace

unsigned AudioFileClipboardFormat() {
    static const UINT format = RegisterClipboardFormatW(L"Audio clipboard file");
    return format;
}

bool StreamToClipboard(unsigned format, TStream& stream) {
    try {
        return Clipboard().SetAsHandle(format, ReadIntoGlobalMemory(stream).release());
    } catch (const EClipboardError&) {
        return false;
    }
}

bool WaveFileToClipboard(const THugeMemoryStream& wave) {
    const std::wstring path = GetTempFolder() + L"Audio clipboard.wav";
    try {
        wave.SaveToFile(path);
    } catch (const EStreamError&) {
        return false;
    }
    TAudioFileRecord record;
    ToSystemCodePage(path).copy(record.Path, sizeof record.Path - 1);
    TMemoryStream stream;
    stream.WriteValue(record);
    return StreamToClipboard(AudioFileClipboardFormat(), stream);
}

void CopySampleToClipboard(TWAVSample& sample, int64_t first, int64_t last, TWaveOmissions omitted) {
    THugeMemoryStream wave;
    SaveWAVToStream(sample, wave, first, last, omitted);
    if (!StreamToClipboard(CF_WAVE, wave)) WaveFileToClipboard(wave);
}
