#pragma once

#include <algorithm>
#include <vector>

#include "abi/plug_host.h"

/// The stream through which a plug-in saves and loads its state.
class TStateBuffer final : public IHostStream {
public:
    std::vector<std::uint8_t> Bytes;
    /// Where the next read begins; writes append.
    std::size_t Position = 0;
    /// Whether more was asked for than there is.
    bool RanDry = false;

    HRESULT Read(void* buffer, std::uint32_t size, std::uint32_t* countRead) noexcept override {
        const auto count = std::uint32_t(std::min<std::size_t>(size, Bytes.size() - Position));
        std::copy_n(Bytes.data() + Position, count, static_cast<std::uint8_t*>(buffer));
        Position += count;
        RanDry |= count < size;
        if (countRead) *countRead = count;
        return count == size ? S_OK : S_FALSE;
    }

    HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t* countWritten) noexcept override {
        const auto* first = static_cast<const std::uint8_t*>(buffer);
        Bytes.insert(Bytes.end(), first, first + size);
        if (countWritten) *countWritten = size;
        return S_OK;
    }
};
