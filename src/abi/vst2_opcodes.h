// What the two sides of a VST 2.4 connection can ask of each other. The numbers are the published ones.
#pragma once

#include <cstdint>

/// From host to effect, through `AEffect::dispatcher`. Arguments are given as index, value, ptr and opt.
enum TEffectOpcode : std::int32_t {
    effOpen = 0,
    effClose = 1,       ///< the effect frees itself
    effSetProgram = 2,  ///< value
    effGetProgram = 3,
    effSetProgramName = 4,   ///< ptr: text
    effGetProgramName = 5,   ///< ptr: buffer
    effGetParamLabel = 6,    ///< index; ptr: buffer for the unit
    effGetParamDisplay = 7,  ///< index; ptr: buffer for the value
    effGetParamName = 8,     ///< index; ptr: buffer
    effSetSampleRate = 10,   ///< opt: Hz
    effSetBlockSize = 11,    ///< value: the most frames in a block
    effMainsChanged = 12,    ///< value: 1 resumes, 0 suspends
    effEditGetRect = 13,     ///< ptr: receives an ERect* that the effect owns
    effEditOpen = 14,        ///< ptr: parent window
    effEditClose = 15,
    effEditIdle = 19,
    effEditTop = 20,
    effEditSleep = 21,
    effIdentify = 22,
    effGetChunk = 23,               ///< index: 0 bank, 1 program; ptr: receives the effect's bytes; answers the size
    effSetChunk = 24,               ///< index likewise; value: size; ptr: bytes
    effProcessEvents = 25,          ///< ptr: VstEvents, valid until the end of the next block
    effCanBeAutomated = 26,         ///< index
    effString2Parameter = 27,       ///< index; ptr: text
    effGetProgramNameIndexed = 29,  ///< index; ptr: buffer
    effConnectInput = 31,           ///< index; value: 1 connected
    effConnectOutput = 32,
    effGetInputProperties = 33,  ///< index; ptr: VstPinProperties
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,  ///< value: inputs, ptr: outputs, each a VstSpeakerArrangement
    effSetBlockSizeAndSampleRate = 43,
    effSetBypass = 44,      ///< value: 1 bypassed
    effGetEffectName = 45,  ///< ptr: buffer
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,  ///< ptr: text; answers 1 yes, -1 no, 0 unknown
    effGetTailSize = 52,
    effIdle = 53,
    effGetParameterProperties = 56,  ///< index; ptr: VstParameterProperties
    effKeysRequired = 57,
    effGetVstVersion = 58,
    effEditKeyDown = 59,  ///< index: character; value: VstVirtualKey; opt: VstModifierKey bits
    effEditKeyUp = 60,
    effSetEditKnobMode = 61,
    effGetMidiProgramName = 62,
    effGetCurrentMidiProgram = 63,
    effGetMidiProgramCategory = 64,
    effHasMidiProgramsChanged = 65,
    effGetMidiKeyName = 66,  ///< index: channel; ptr: MidiKeyName
    effBeginSetProgram = 67,
    effEndSetProgram = 68,
    effGetSpeakerArrangement = 69,
    effShellGetNextPlugin = 70,  ///< ptr: buffer for the name; answers the id, 0 after the last
    effStartProcess = 71,
    effStopProcess = 72,
    effSetTotalSampleToProcess = 73,
    effSetPanLaw = 74,
    effBeginLoadBank = 75,  ///< ptr: VstPatchChunkInfo; -1 refuses
    effBeginLoadProgram = 76,
    effSetProcessPrecision = 77,  ///< value: VstProcessPrecision
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79,
};

/// From effect to host, through the callback that the effect's entry point was given.
enum THostOpcode : std::int32_t {
    audioMasterAutomate = 0,  ///< index; opt: the value that the user set
    audioMasterVersion = 1,
    audioMasterCurrentId = 2,  ///< which of its effects a shell is to make
    audioMasterIdle = 3,
    audioMasterPinConnected = 4,
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,        ///< value: the VstTimeInfoFlags wanted; answers a VstTimeInfo*, or null
    audioMasterProcessEvents = 8,  ///< ptr: VstEvents
    audioMasterTempoAt = 10,
    audioMasterIOChanged = 13,
    audioMasterNeedIdle = 14,
    audioMasterSizeWindow = 15,  ///< index: width; value: height
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetInputLatency = 18,
    audioMasterGetOutputLatency = 19,
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterGetAutomationState = 24,
    audioMasterGetVendorString = 32,  ///< ptr: buffer
    audioMasterGetProductString = 33,
    audioMasterGetVendorVersion = 34,
    audioMasterVendorSpecific = 35,
    audioMasterCanDo = 37,  ///< ptr: text; answers 1 yes, -1 no, 0 unknown
    audioMasterGetLanguage = 38,
    audioMasterGetDirectory = 41,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,  ///< index
    audioMasterEndEdit = 44,
};
