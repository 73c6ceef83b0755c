/*
 * Declares the memory that a CLAP host and this plugin read in each other. The host asks an Entry
 * for a Factory by id and has it make a Plugin for a Host; from then on both sides call each other
 * through function pointers, and fetch further tables by id with getExtension. A Process carries
 * one block's audio and events. The order, width and type of the data members are the contract, so
 * none may be added or moved, while static constexpr members take no space in a struct and can
 * hold ids and flags.
 */
#pragma once

#include <cstddef>
#include <cstdint>

/** As much of the CLAP 1.2 C interface as this project uses. AbiLayout.cpp holds it to the binary layout. */
namespace zv::clap::abi
{
using std::int16_t, std::int32_t, std::int64_t, std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t;

struct Version
{
    uint32_t majorNumber, minorNumber, revision;
};

constexpr Version version { 1, 2, 0 };
// These are array lengths within structs, so they count in the layout. Text has to fit with its
// closing zero, which leaves 255 and 1023 bytes.
constexpr std::size_t nameSize = 256, pathSize = 1024;
constexpr uint32_t invalidId = 0xffffffff;

//==============================================================================
constexpr uint16_t coreEventSpace = 0;

// The numbers have gaps, as CLAP knows more events than are named here. The fixed 16-bit type can
// hold those too, so a switch over it has to let unknown values pass. They mean this only in
// coreEventSpace.
enum class EventType : uint16_t
{
    noteOn = 0,
    noteOff = 1,
    noteChoke = 2,
    paramValue = 5,
    gestureBegin = 7,
    gestureEnd = 8,
    transport = 9,
    midi = 10
};

// An event begins with this, so a pointer to it can be cast to the full event once spaceId and
// type are known. The size counts the whole event, and the time is in samples from the start of
// the block.
struct EventHeader
{
    uint32_t size, time;
    uint16_t spaceId;
    EventType type;
    uint32_t flags;
};

/** In place of a note's id, port, channel or key: any of them. */
constexpr int16_t wildcard = -1;

// Serves note on, off and choke alike; header.type tells them apart. A choke with all four address
// fields at wildcard reaches every note.
struct NoteEvent
{
    EventHeader header;
    int32_t noteId;
    int16_t portIndex, channel, key;
    double velocity;
};

struct MidiEvent
{
    EventHeader header;
    uint16_t portIndex;
    uint8_t data[3];
};

struct ParamValueEvent
{
    EventHeader header;
    uint32_t paramId;
    // The pointer from ParamInfo, handed back to spare a lookup by paramId. A host may leave it
    // null, so paramId has to be enough.
    void* cookie;
    int32_t noteId;
    int16_t portIndex, channel, key;
    double value;
};

struct ParamGestureEvent
{
    EventHeader header;
    uint32_t paramId;
};

struct TransportEvent
{
    // Bits to test in flags before the matching fields are read: a playing transport with tempo
    // and beats has at least 1 + 2 + 16 = 19.
    static constexpr uint32_t hasTempo = 1, hasBeats = 2, hasSeconds = 4, isPlaying = 16;

    /** Beats and seconds are fixed-point numbers with this many steps to the unit. */
    static constexpr double timeFactor = 2147483648.0;

    EventHeader header;
    uint32_t flags;
    // 1.5 beats arrive as 3221225472, already too much for a signed 32-bit integer.
    int64_t songPosBeats, songPosSeconds;
    double tempo, tempoIncrement;
    int64_t loopStartBeats, loopEndBeats, loopStartSeconds, loopEndSeconds, barStart;
    int32_t barNumber;
    uint16_t timeSigNumerator, timeSigDenominator;
};

// The host's list, sorted by time. An event's pointer is good only during the call that brought
// the list.
struct InputEvents
{
    void* context;
    uint32_t (*size) (const InputEvents*);
    const EventHeader* (*get) (const InputEvents*, uint32_t index);
};

// The event is copied, so it may lie on the caller's stack. False means that the host did not take
// it.
struct OutputEvents
{
    void* context;
    bool (*tryPush) (const OutputEvents*, const EventHeader*);
};

//==============================================================================
struct AudioBuffer
{
    // Each table has one pointer per channel, and the sample width in use decides which of the two
    // is set.
    float** data32;
    double** data64;
    uint32_t channelCount, latency;
    // Bit n tells that channel n holds a single value throughout the block.
    uint64_t constantMask;
};

struct Process
{
    int64_t steadyTime;
    uint32_t framesCount;
    // Null when the host runs without a timeline.
    const TransportEvent* transport;
    const AudioBuffer* audioInputs;
    AudioBuffer* audioOutputs;
    uint32_t audioInputsCount, audioOutputsCount;
    const InputEvents* inEvents;
    const OutputEvents* outEvents;
};

enum class ProcessStatus : int32_t
{
    error = 0,
    keepGoing = 1,
    keepGoingIfNotQuiet = 2,
    tail = 3,
    sleep = 4
};

//==============================================================================
struct Host
{
    Version clapVersion;
    void* hostData;
    const char *name, *vendor, *url, *version;
    const void* (*getExtension) (const Host*, const char* id);
    void (*requestRestart) (const Host*);
    void (*requestProcess) (const Host*);
    void (*requestCallback) (const Host*);
};

// The features are an array of strings that ends with a null pointer.
struct Descriptor
{
    Version clapVersion;
    const char *id, *name, *vendor, *url, *manualUrl, *supportUrl, *version, *description;
    const char* const* features;
};

// The calls nest: init, activate, startProcessing, process for each block, then stopProcessing,
// deactivate and destroy. As C has no objects, each function gets the Plugin back, and pluginData
// leads from there to the instance.
struct Plugin
{
    const Descriptor* descriptor;
    void* pluginData;
    bool (*init) (const Plugin*);
    void (*destroy) (const Plugin*);
    bool (*activate) (const Plugin*, double sampleRate, uint32_t minFrames, uint32_t maxFrames);
    void (*deactivate) (const Plugin*);
    bool (*startProcessing) (const Plugin*);
    void (*stopProcessing) (const Plugin*);
    void (*reset) (const Plugin*);
    ProcessStatus (*process) (const Plugin*, const Process*);
    const void* (*getExtension) (const Plugin*, const char* id);
    void (*onMainThread) (const Plugin*);
};

struct Factory
{
    static constexpr auto id = "clap.plugin-factory";

    uint32_t (*getPluginCount) (const Factory*);
    const Descriptor* (*getDescriptor) (const Factory*, uint32_t index);
    const Plugin* (*createPlugin) (const Factory*, const Host*, const char* pluginId);
};

struct Entry
{
    Version clapVersion;
    bool (*init) (const char* modulePath);
    void (*deinit)();
    // The result has no type of its own: the id alone decides what it may be cast to, and an
    // unknown id gives null.
    const void* (*getFactory) (const char* factoryId);
};

//==============================================================================
struct AudioPortInfo
{
    static constexpr uint32_t isMain = 1;
    static constexpr auto stereo = "stereo";

    uint32_t id;
    char name[nameSize];
    uint32_t flags, channelCount;
    const char* portType;
    // The id of the port on the other side that may share this one's buffers, or invalidId for
    // none.
    uint32_t inPlacePair;
};

struct PluginAudioPorts
{
    static constexpr auto id = "clap.audio-ports";

    uint32_t (*count) (const Plugin*, bool isInput);
    bool (*get) (const Plugin*, uint32_t index, bool isInput, AudioPortInfo*);
};

struct NotePortInfo
{
    // Bits: a port that takes both has 3 in supportedDialects, while preferredDialect names one of
    // them.
    static constexpr uint32_t clapDialect = 1, midiDialect = 2;

    uint32_t id, supportedDialects, preferredDialect;
    char name[nameSize];
};

struct PluginNotePorts
{
    static constexpr auto id = "clap.note-ports";

    uint32_t (*count) (const Plugin*, bool isInput);
    bool (*get) (const Plugin*, uint32_t index, bool isInput, NotePortInfo*);
};

//==============================================================================
struct ParamInfo
{
    // Bits again: a stepped parameter that can be automated has 1 + 32 = 33.
    static constexpr uint32_t isStepped = 1, isAutomatable = 32;

    uint32_t id, flags;
    void* cookie;
    char name[nameSize];
    char module[pathSize];
    double minValue, maxValue, defaultValue;
};

struct PluginParams
{
    static constexpr auto id = "clap.params";

    uint32_t (*count) (const Plugin*);
    bool (*getInfo) (const Plugin*, uint32_t index, ParamInfo*);
    bool (*getValue) (const Plugin*, uint32_t paramId, double* value);
    bool (*valueToText) (const Plugin*, uint32_t paramId, double value, char* text, uint32_t capacity);
    bool (*textToValue) (const Plugin*, uint32_t paramId, const char* text, double* value);
    // Carries parameter events both ways while no process call does.
    void (*flush) (const Plugin*, const InputEvents*, const OutputEvents*);
};

struct HostParams
{
    static constexpr auto id = PluginParams::id;
    static constexpr uint32_t rescanValues = 1;

    void (*rescan) (const Host*, uint32_t flags);
    void (*clear) (const Host*, uint32_t paramId, uint32_t flags);
    void (*requestFlush) (const Host*);
};

//==============================================================================
struct InputStream
{
    void* context;
    // May give fewer bytes than asked for, so the caller has to loop: 0 is the end and a negative
    // number an error.
    int64_t (*read) (const InputStream*, void* buffer, uint64_t size);
};

struct OutputStream
{
    void* context;
    // May take only part of the bytes, so the rest has to be offered again.
    int64_t (*write) (const OutputStream*, const void* buffer, uint64_t size);
};

struct PluginState
{
    static constexpr auto id = "clap.state";

    bool (*save) (const Plugin*, const OutputStream*);
    bool (*load) (const Plugin*, const InputStream*);
};

struct HostState
{
    static constexpr auto id = PluginState::id;

    void (*markDirty) (const Host*);
};

struct PluginTail
{
    static constexpr auto id = "clap.tail";

    uint32_t (*get) (const Plugin*);
};

struct PluginTimer
{
    static constexpr auto id = "clap.timer-support";

    void (*onTimer) (const Plugin*, uint32_t timerId);
};

struct HostTimer
{
    static constexpr auto id = PluginTimer::id;

    // The host picks the id and writes it to timerId; onTimer then brings it back, and
    // unregisterTimer needs it.
    bool (*registerTimer) (const Host*, uint32_t periodMs, uint32_t* timerId);
    bool (*unregisterTimer) (const Host*, uint32_t timerId);
};

struct PluginPosixFd
{
    static constexpr auto id = "clap.posix-fd-support";
    // Bits, so waiting to read and to write is 3.
    static constexpr uint32_t read = 1, write = 2, error = 4;

    void (*onFd) (const Plugin*, int fd, uint32_t flags);
};

struct HostPosixFd
{
    static constexpr auto id = PluginPosixFd::id;

    bool (*registerFd) (const Host*, int fd, uint32_t flags);
    bool (*modifyFd) (const Host*, int fd, uint32_t flags);
    bool (*unregisterFd) (const Host*, int fd);
};

//==============================================================================
struct Window
{
#ifdef _WIN32
    static constexpr auto nativeApi = "win32";
#else
    static constexpr auto nativeApi = "x11";
#endif

    const char* api;

    /** An HWND, or an X11 window's id, which is as wide as a pointer. */
    void* handle;
};

// Left incomplete, as only pointers to it are passed: nothing can read its members through this
// declaration.
struct ResizeHints;

// Calls come between create and destroy, apart from the two questions about the api. In adjustSize
// the width and height go both ways: the host's wish comes in, and the nearest size that fits goes
// out.
struct PluginGui
{
    static constexpr auto id = "clap.gui";

    bool (*isApiSupported) (const Plugin*, const char* api, bool isFloating);
    bool (*getPreferredApi) (const Plugin*, const char** api, bool* isFloating);
    bool (*create) (const Plugin*, const char* api, bool isFloating);
    void (*destroy) (const Plugin*);
    bool (*setScale) (const Plugin*, double scale);
    bool (*getSize) (const Plugin*, uint32_t* width, uint32_t* height);
    bool (*canResize) (const Plugin*);
    bool (*getResizeHints) (const Plugin*, ResizeHints*);
    bool (*adjustSize) (const Plugin*, uint32_t* width, uint32_t* height);
    bool (*setSize) (const Plugin*, uint32_t width, uint32_t height);
    bool (*setParent) (const Plugin*, const Window*);
    bool (*setTransient) (const Plugin*, const Window*);
    void (*suggestTitle) (const Plugin*, const char* title);
    bool (*show) (const Plugin*);
    bool (*hide) (const Plugin*);
};

struct HostGui
{
    static constexpr auto id = PluginGui::id;

    void (*resizeHintsChanged) (const Host*);
    bool (*requestResize) (const Host*, uint32_t width, uint32_t height);
    bool (*requestShow) (const Host*);
    bool (*requestHide) (const Host*);
    // With wasDestroyed true, the host answers by calling PluginGui's destroy.
    void (*closed) (const Host*, bool wasDestroyed);
};
} // namespace zv::clap::abi
