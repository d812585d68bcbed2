// As much of VST 3's interfaces as a preset needs to reach its receiver, with the operations in their published order.
#pragma once

#include <cstdint>

#include "vsthost/formats/fuid.h"

enum TVst3Result : std::uint32_t {
    kResultOk = 0,
    kResultFalse = 1,
    kNotImplemented = 0x80004001,
    kUnexpected = 0x8000FFFF,
};

class FUnknown {
public:
    /// What it hands out carries a reference.
    virtual TVst3Result queryInterface(const TUID& id, void** object) = 0;
    /// These two answer the new count of references.
    virtual std::uint32_t addRef() = 0;
    virtual std::uint32_t release() = 0;

protected:
    ~FUnknown() = default;
};

enum TStreamSeekMode : std::int32_t { kIBSeekSet, kIBSeekCur, kIBSeekEnd };

/// The pointers that take a count or a position may be null.
class IBStream : public FUnknown {
public:
    /// C3BF6EA2-3099-4752-9B6B-F9901EE33E9B
    static constexpr TUID kId{0xA2, 0x6E, 0xBF, 0xC3, 0x99, 0x30, 0x52, 0x47,
                              0x9B, 0x6B, 0xF9, 0x90, 0x1E, 0xE3, 0x3E, 0x9B};

    virtual TVst3Result Read(void* buffer, std::int32_t numBytes, std::int32_t* numBytesRead) = 0;
    virtual TVst3Result Write(const void* buffer, std::int32_t numBytes, std::int32_t* numBytesWritten) = 0;
    virtual TVst3Result Seek(std::int64_t pos, TStreamSeekMode mode, std::int64_t* newPosition) = 0;
    virtual TVst3Result Tell(std::int64_t* pos) = 0;
};

class IPluginBase : public FUnknown {
public:
    virtual TVst3Result Initialize(FUnknown* context) = 0;
    virtual TVst3Result Terminate() = 0;
};

struct TBusInfo;
struct TRoutingInfo;

class IComponent : public IPluginBase {
public:
    virtual TVst3Result GetControllerClassId(TUID& classId) = 0;
    virtual TVst3Result SetIoMode(std::int32_t mode) = 0;
    virtual std::int32_t GetBusCount(std::int32_t mediaType, std::int32_t direction) = 0;
    virtual TVst3Result GetBusInfo(std::int32_t mediaType, std::int32_t direction, std::int32_t index,
                                   TBusInfo* info) = 0;
    virtual TVst3Result GetRoutingInfo(TRoutingInfo* inInfo, TRoutingInfo* outInfo) = 0;
    virtual TVst3Result ActivateBus(std::int32_t mediaType, std::int32_t direction, std::int32_t index, bool on) = 0;
    virtual TVst3Result SetActive(bool on) = 0;
    virtual TVst3Result SetState(IBStream* stream) = 0;
    virtual TVst3Result GetState(IBStream* stream) = 0;
};

/// Only its first two operations, which take states.
class IEditController : public IPluginBase {
public:
    virtual TVst3Result SetComponentState(IBStream* stream) = 0;
    virtual TVst3Result SetState(IBStream* stream) = 0;
};
