// Holds the declarations to the sizes and offsets that CLAP has on 64-bit Windows and Linux.

#include "formats/clap/Abi.h"

namespace zv::clap::abi
{
// A mismatch stops the build. Here and below, first members go unchecked, as they lie at offset 0
// in such structs.
static_assert (sizeof (Version) == 12 && offsetof (Version, minorNumber) == 4 && offsetof (Version, revision) == 8);

// Version takes 12 bytes, but a pointer has to start at a multiple of 8, so 4 bytes of padding put
// init at 16. Descriptor and Host begin the same way.
static_assert (sizeof (Entry) == 40 && offsetof (Entry, init) == 16 && offsetof (Entry, deinit) == 24
               && offsetof (Entry, getFactory) == 32);

// Three pointers of 8 bytes. The static id adds nothing to the size.
static_assert (sizeof (Factory) == 24 && offsetof (Factory, getDescriptor) == 8
               && offsetof (Factory, createPlugin) == 16);

// Eight strings fill 16 to 80, and features brings the size to 88.
static_assert (sizeof (Descriptor) == 88 && offsetof (Descriptor, id) == 16 && offsetof (Descriptor, name) == 24
               && offsetof (Descriptor, vendor) == 32 && offsetof (Descriptor, url) == 40
               && offsetof (Descriptor, manualUrl) == 48 && offsetof (Descriptor, supportUrl) == 56
               && offsetof (Descriptor, version) == 64 && offsetof (Descriptor, description) == 72
               && offsetof (Descriptor, features) == 80);

// Twelve pointers without gaps. A function pointer has 8 bytes whatever its signature, so these
// checks catch a moved member but not a wrong parameter or return type.
static_assert (sizeof (Plugin) == 96 && offsetof (Plugin, pluginData) == 8 && offsetof (Plugin, init) == 16
               && offsetof (Plugin, destroy) == 24 && offsetof (Plugin, activate) == 32
               && offsetof (Plugin, deactivate) == 40 && offsetof (Plugin, startProcessing) == 48
               && offsetof (Plugin, stopProcessing) == 56 && offsetof (Plugin, reset) == 64
               && offsetof (Plugin, process) == 72 && offsetof (Plugin, getExtension) == 80
               && offsetof (Plugin, onMainThread) == 88);

// The version text at 48 is a pointer, apart from the 12-byte Version at the start.
static_assert (sizeof (Host) == 88 && offsetof (Host, hostData) == 16 && offsetof (Host, name) == 24
               && offsetof (Host, vendor) == 32 && offsetof (Host, url) == 40 && offsetof (Host, version) == 48
               && offsetof (Host, getExtension) == 56 && offsetof (Host, requestRestart) == 64
               && offsetof (Host, requestProcess) == 72 && offsetof (Host, requestCallback) == 80);

// framesCount ends at 12, and the pointer after it waits until 16. The two counts share the 8
// bytes from 40, so inEvents follows at 48 without a gap.
static_assert (sizeof (Process) == 64 && offsetof (Process, framesCount) == 8 && offsetof (Process, transport) == 16
               && offsetof (Process, audioInputs) == 24 && offsetof (Process, audioOutputs) == 32
               && offsetof (Process, audioInputsCount) == 40 && offsetof (Process, audioOutputsCount) == 44
               && offsetof (Process, inEvents) == 48 && offsetof (Process, outEvents) == 56);

// Two 32-bit members side by side keep the 64-bit mask aligned at 24.
static_assert (sizeof (AudioBuffer) == 32 && offsetof (AudioBuffer, data64) == 8
               && offsetof (AudioBuffer, channelCount) == 16 && offsetof (AudioBuffer, latency) == 20
               && offsetof (AudioBuffer, constantMask) == 24);

static_assert (sizeof (InputEvents) == 24 && offsetof (InputEvents, size) == 8 && offsetof (InputEvents, get) == 16);

static_assert (sizeof (OutputEvents) == 16 && offsetof (OutputEvents, tryPush) == 8);

// This holds only while EventType is 16 bits wide: spaceId and type then fill 8 to 12. A plain
// enum class would be an int, and would move type to 12 and flags to 16.
static_assert (sizeof (EventHeader) == 16 && offsetof (EventHeader, time) == 4 && offsetof (EventHeader, spaceId) == 8
               && offsetof (EventHeader, type) == 10 && offsetof (EventHeader, flags) == 12);

// The three 16-bit fields end at 26, and the double waits until 32.
static_assert (sizeof (NoteEvent) == 40 && offsetof (NoteEvent, noteId) == 16 && offsetof (NoteEvent, portIndex) == 20
               && offsetof (NoteEvent, channel) == 22 && offsetof (NoteEvent, key) == 24
               && offsetof (NoteEvent, velocity) == 32);

// The data ends at 21. The size is rounded up to 24, a multiple of the header's 4-byte alignment.
static_assert (sizeof (MidiEvent) == 24 && offsetof (MidiEvent, portIndex) == 16 && offsetof (MidiEvent, data) == 18);

// There are two gaps: 4 bytes before the cookie, since paramId ends at 20, and 6 before the value,
// since the key ends at 42.
static_assert (sizeof (ParamValueEvent) == 56 && offsetof (ParamValueEvent, paramId) == 16
               && offsetof (ParamValueEvent, cookie) == 24 && offsetof (ParamValueEvent, noteId) == 32
               && offsetof (ParamValueEvent, portIndex) == 36 && offsetof (ParamValueEvent, channel) == 38
               && offsetof (ParamValueEvent, key) == 40 && offsetof (ParamValueEvent, value) == 48);

// Nothing in it is wider than 4 bytes, so it stays at 20 without padding at the end.
static_assert (sizeof (ParamGestureEvent) == 20 && offsetof (ParamGestureEvent, paramId) == 16);

// These flags are the transport's own, at 16, not the header's at 12. They end at 20, so the first
// 64-bit position starts at 24. The last three members fill 96 to 104 exactly.
static_assert (sizeof (TransportEvent) == 104 && offsetof (TransportEvent, flags) == 16
               && offsetof (TransportEvent, songPosBeats) == 24 && offsetof (TransportEvent, songPosSeconds) == 32
               && offsetof (TransportEvent, tempo) == 40 && offsetof (TransportEvent, tempoIncrement) == 48
               && offsetof (TransportEvent, loopStartBeats) == 56 && offsetof (TransportEvent, loopEndBeats) == 64
               && offsetof (TransportEvent, loopStartSeconds) == 72 && offsetof (TransportEvent, loopEndSeconds) == 80
               && offsetof (TransportEvent, barStart) == 88 && offsetof (TransportEvent, barNumber) == 96
               && offsetof (TransportEvent, timeSigNumerator) == 100
               && offsetof (TransportEvent, timeSigDenominator) == 102);

static_assert (sizeof (InputStream) == 16 && offsetof (InputStream, read) == 8);

static_assert (sizeof (OutputStream) == 16 && offsetof (OutputStream, write) == 8);

static_assert (sizeof (PluginAudioPorts) == 16 && offsetof (PluginAudioPorts, get) == 8);

// The name runs from 4 to 260, which ties the later offsets to nameSize. The 4 bytes after
// inPlacePair are padding, as the pointer in the struct makes its size a multiple of 8.
static_assert (sizeof (AudioPortInfo) == 288 && offsetof (AudioPortInfo, name) == 4
               && offsetof (AudioPortInfo, flags) == 260 && offsetof (AudioPortInfo, channelCount) == 264
               && offsetof (AudioPortInfo, portType) == 272 && offsetof (AudioPortInfo, inPlacePair) == 280);

static_assert (sizeof (PluginNotePorts) == 16 && offsetof (PluginNotePorts, get) == 8);

// Three 32-bit numbers and 256 characters make 268. Without a pointer or double, no rounding to 8
// takes place.
static_assert (sizeof (NotePortInfo) == 268 && offsetof (NotePortInfo, supportedDialects) == 4
               && offsetof (NotePortInfo, preferredDialect) == 8 && offsetof (NotePortInfo, name) == 12);

// Six function pointers. Swapping two of them would still compile where they are called, if their
// signatures matched, so the offsets go by name.
static_assert (sizeof (PluginParams) == 48 && offsetof (PluginParams, getInfo) == 8
               && offsetof (PluginParams, getValue) == 16 && offsetof (PluginParams, valueToText) == 24
               && offsetof (PluginParams, textToValue) == 32 && offsetof (PluginParams, flush) == 40);

// The largest struct here: name ends at 16 + 256 = 272 and module at 272 + 1024 = 1296, which is a
// multiple of 8, so the three doubles follow at once.
static_assert (sizeof (ParamInfo) == 1320 && offsetof (ParamInfo, flags) == 4 && offsetof (ParamInfo, cookie) == 8
               && offsetof (ParamInfo, name) == 16 && offsetof (ParamInfo, module) == 272
               && offsetof (ParamInfo, minValue) == 1296 && offsetof (ParamInfo, maxValue) == 1304
               && offsetof (ParamInfo, defaultValue) == 1312);

static_assert (sizeof (HostParams) == 24 && offsetof (HostParams, clear) == 8
               && offsetof (HostParams, requestFlush) == 16);

static_assert (sizeof (PluginState) == 16 && offsetof (PluginState, load) == 8);

// With a single pointer, the size is all there is to check.
static_assert (sizeof (HostState) == 8);

static_assert (sizeof (PluginTail) == 8);

static_assert (sizeof (PluginTimer) == 8);

static_assert (sizeof (HostTimer) == 16 && offsetof (HostTimer, unregisterTimer) == 8);

// The read, write and error bits are static, so onFd alone makes up the size.
static_assert (sizeof (PluginPosixFd) == 8);
static_assert (sizeof (HostPosixFd) == 24 && offsetof (HostPosixFd, modifyFd) == 8
               && offsetof (HostPosixFd, unregisterFd) == 16);

// Fifteen function pointers make 120 bytes. ResizeHints needs no check, as only its address
// crosses over.
static_assert (sizeof (PluginGui) == 120 && offsetof (PluginGui, getPreferredApi) == 8
               && offsetof (PluginGui, create) == 16 && offsetof (PluginGui, destroy) == 24
               && offsetof (PluginGui, setScale) == 32 && offsetof (PluginGui, getSize) == 40
               && offsetof (PluginGui, canResize) == 48 && offsetof (PluginGui, getResizeHints) == 56
               && offsetof (PluginGui, adjustSize) == 64 && offsetof (PluginGui, setSize) == 72
               && offsetof (PluginGui, setParent) == 80 && offsetof (PluginGui, setTransient) == 88
               && offsetof (PluginGui, suggestTitle) == 96 && offsetof (PluginGui, show) == 104
               && offsetof (PluginGui, hide) == 112);

// The handle takes 8 bytes on both systems, whether it carries an HWND or an X11 id.
static_assert (sizeof (Window) == 16 && offsetof (Window, handle) == 8);

// Five function pointers make 40 bytes, with closed as the last, at 32.
static_assert (sizeof (HostGui) == 40 && offsetof (HostGui, requestResize) == 8 && offsetof (HostGui, requestShow) == 16
               && offsetof (HostGui, requestHide) == 24 && offsetof (HostGui, closed) == 32);
} // namespace zv::clap::abi
