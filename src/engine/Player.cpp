#include "engine/Player.h"

#include "engine/NoteChoke.h"
#include "engine/NoteStart.h"

namespace zv
{
namespace
{
constexpr int modWheelController = 1;
constexpr auto furthestPosition = juce::int64 { 1 } << 62; // leaves room to count on from whatever a host reports

/** Every message that means something here has three bytes, which a MidiMessage holds without allocating. */
std::optional<juce::MidiMessage> shortMessageOf (const juce::MidiMessageMetadata& event)
{
    return event.numBytes == 3 ? std::optional (event.getMessage()) : std::nullopt;
}
} // namespace

Player::Player (Controller& document) : controller (document)
{
    triggerAsyncUpdate();
}

Player::~Player()
{
    cancelPendingUpdate();

    if (isListening)
        for (auto* state : documentStates())
            state->removeChangeListener (this);
}

//==============================================================================
std::array<hwk::ValueTreeWrapper*, numLists + 1> Player::documentStates()
{
    return { &controller.getSampleListState(), &controller.getAmplitudeListState(), &controller.getEffectListState(),
             &controller.getFilterListState(), &controller.getPitchListState(),     &controller.getModulationState() };
}

void Player::handleAsyncUpdate()
{
    for (auto* state : documentStates())
        state->addChangeListener (this);

    isListening = true;
    rebuildSnapshots();
}

void Player::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const juce::ScopedLock lock (controller.getDocumentLock());

    for (const auto list : allLists)
        if (source == &controller.getListState (list))
            pattern.rebuildListSnapshot (list);

    // Also after a change to a list: a step route has to follow its row.
    modulator.rebuildTable (controller);
}

void Player::rebuildSnapshots()
{
    const juce::ScopedLock lock (controller.getDocumentLock());

    for (const auto list : allLists)
        pattern.rebuildListSnapshot (list);

    modulator.rebuildTable (controller);
}

void Player::prepareToPlay (double newSampleRate, int)
{
    const juce::SpinLock::ScopedLockType lock (preparation);

    // Taken up here, not by the first block: a rebuild that is under way then would have withdrawn the offer,
    // and the song's first note would find no rows.
    {
        const juce::ScopedLock documentLock (controller.getDocumentLock());
        rebuildSnapshots();
        pattern.takeUpSnapshots();
        modulator.takeUpTable();
    }

    sampleRate = limit (newSampleRate, 1000.0, 1.0e6);
    updateTickLength (0.0);

    heldNotes.clear();
    modulator.prepare (sampleRate);
    voices.prepare (sampleRate);
    effects.prepare (sampleRate);
}

//==============================================================================
void Player::reset()
{
    const juce::SpinLock::ScopedTryLockType notPreparing (preparation);

    if (! notPreparing.isLocked())
        return;

    heldNotes.clear();
    voices.stopAll();
    effects.reset();
    modulator.restartLfos();
    requestReset();
}

void Player::processBlock (juce::AudioBuffer<float>& output, const juce::MidiBuffer& midi, juce::int64 samplePosition,
                           bool playing)
{
    const juce::SpinLock::ScopedTryLockType notPreparing (preparation);

    if (! notPreparing.isLocked() || sampleRate == 0.0 || output.getNumChannels() < 2)
        return;

    const auto numSamples = output.getNumSamples();
    const auto isAutomatic = parameters.auto_machine->get();
    const auto endOfMidi = midi.cend();
    auto event = midi.findNextSamplePosition (0);

    Block block { output, limit (samplePosition, -furthestPosition, furthestPosition) };
    beginBlock (numSamples, block.position, playing);

    if (midi.isEmpty() && canRest (isAutomatic))
        return restThrough (block, playing);

    takeStrayNoteEnds (midi.cbegin(), event, block);

    while (block.now < numSamples)
    {
        const auto position = block.position + block.now;
        modulator.beginSample (playing && position == 0);

        for (; event != endOfMidi && (*event).samplePosition == block.now; ++event)
            if (const auto message = shortMessageOf (*event))
                handleMidi (*message, block);
            else if (noteChoke::isChoke (*event))
                chokeIfNoneHeld (block);

        modulator.glideControllers();

        if (clock.isStepDue (block.now, isAutomatic && ! heldNotes.isEmpty()) && isRunning)
            takeStep (block);

        modulator.endSample ((size_t) (block.now++ - block.rendered));

        if (block.now - block.rendered == (int) effects.roomInInterval())
            renderUpToNow (block);
    }

    renderUpToNow (block);
    takeStrayNoteEnds (event, endOfMidi, block);
    voices.endBlock();
    atRest = canRest (isAutomatic);
}

/** Whether a block without MIDI would be silent, and its sources and clocks all that needs to move on. */
bool Player::canRest (bool isAutomatic) const
{
    return mayRest && voices.isSilent() && ! (isAutomatic && ! heldNotes.isEmpty()) && effects.isAsleep (isRunning);
}

void Player::restThrough (Block& block, bool playing)
{
    rest (block.output.getNumSamples(), block.position, playing);
    voices.endBlock(); // the output stays as the processor has cleared it
}

void Player::rest (int numSamples, juce::int64 samplePosition, bool playing)
{
    const auto isSongStart = playing && samplePosition <= 0 && samplePosition + numSamples > 0;

    modulator.skip (numSamples, isSongStart ? std::optional ((int) -samplePosition) : std::nullopt);
    clock.skip (0, numSamples);
    effects.skip ((size_t) numSamples);
    atRest = true;
}

void Player::passRest (juce::int64 numSamples, juce::int64 samplePosition, bool playing)
{
    // As blocks would, in pieces as long as a block may be; a host that says it slept for months is taken at a few
    // days' worth.
    constexpr juce::int64 longestPiece = 1 << 30, mostPieces = 64;

    const juce::SpinLock::ScopedTryLockType notPreparing (preparation);

    if (! notPreparing.isLocked() || sampleRate == 0.0)
        return;

    auto position = limit (samplePosition, -furthestPosition, furthestPosition);

    for (auto left = limit (numSamples, juce::int64 { 0 }, mostPieces * longestPiece); left > 0 && atRest;)
    {
        const auto length = (int) std::min (left, longestPiece);
        beginBlock (length, position, playing);

        if (! canRest (parameters.auto_machine->get()))
            return;

        rest (length, position, playing);
        position = limit (position + length, -furthestPosition, furthestPosition);
        left -= length;
    }
}

void Player::updateTickLength (double gridPosition)
{
    const auto tick = StepClock::tickSamples (sampleRate, tempo, StepClock::Timing (parameters.timing->getIndex()));
    clock.beginBlock (tick, gridPosition);
    tickSeconds = clock.getTickSamples() / sampleRate;
}

/** The song's beats where the host gives them, so that steps keep to them through changes of tempo, jumps and loops;
    else the sample position, which is the processor's own count while the song stands still.
*/
double Player::gridPositionOf (juce::int64 samplePosition, bool playing) const
{
    return playing && hasPpqPosition ? ppqPosition * sampleRate * 60.0 / tempo : (double) samplePosition;
}

void Player::beginBlock (int numSamples, juce::int64 samplePosition, bool playing)
{
    if (resetRequested.exchange (false))
        pattern.restart();

    updateTickLength (gridPositionOf (samplePosition, playing));
    pattern.takeUpSnapshots();
    modulator.beginBlock (tempo, numSamples);
    effects.beginBlock (numSamples, clock.getTickSamples());

    const auto rangeDivisor = limit (3 - parameters.filter_range->getIndex(), 1, 3);
    filterOffset.beginBlock (parameters.filter_offset->get() * maxCutoff / rangeDivisor, numSamples);
}

void Player::handleMidi (const juce::MidiMessage& message, Block& block)
{
    if (message.isNoteOn())
        noteOn (message.getNoteNumber(), message.getVelocity(), block);
    else if (message.isPitchWheel())
        modulator.setPitchBend (limit ((float) (message.getPitchWheelValue() - 8192) / 8192.0f, -1.0f, 1.0f));
    else if (message.isControllerOfType (modWheelController))
        modulator.setModWheel (limit ((float) message.getControllerValue() / 127.0f, 0.0f, 1.0f));
    else
        takeNoteEnd (message, block);
}

void Player::takeNoteEnd (const juce::MidiMessage& message, Block& block)
{
    if (message.isNoteOff())
        heldNotes.remove (message.getNoteNumber());
    else if (message.isAllNotesOff() || message.isAllSoundOff())
        heldNotes.clear();
    else
        return;

    // All Sound Off is a host's panic button: the voices and their inserts fall silent now, not after their release.
    // The global effects ring on.
    if (message.isAllSoundOff())
        chokeIfNoneHeld (block);
    else
        releaseIfNoneHeld (block);
}

/** Events that fall on no sample of the block are not played, but a lost note end would keep the pattern running. */
void Player::takeStrayNoteEnds (juce::MidiBufferIterator event, juce::MidiBufferIterator end, Block& block)
{
    for (; event != end; ++event)
        if (const auto message = shortMessageOf (*event))
            takeNoteEnd (*message, block);
        else if (noteChoke::isChoke (*event))
            chokeIfNoneHeld (block);
}

void Player::noteOn (int note, int velocity, Block& block)
{
    renderUpToNow (block);
    isRunning = pattern.isComplete();

    if (! isRunning)
        voices.stopAll();

    latestNote = note;
    heldNotes.add (note);
    modulator.noteOn (velocity / 127.0);
    pattern.restartForNoteOn();
    clock.noteOn();
}

void Player::releaseIfNoneHeld (Block& block)
{
    if (heldNotes.isEmpty())
    {
        renderUpToNow (block);
        voices.releaseAll();
    }
}

void Player::chokeIfNoneHeld (Block& block)
{
    if (heldNotes.isEmpty())
    {
        renderUpToNow (block);
        voices.chokeAll();
    }
}

void Player::takeStep (Block& block)
{
    // No note is held when the one that caused this step has ended on the very same sample.
    const auto midiNote = heldNotes.isEmpty()
                              ? latestNote
                              : arpeggiator.nextNote (Arpeggiator::Mode (parameters.arp_mode->getIndex()),
                                                      limit (parameters.arp_oct->get(), 0, 3), heldNotes);
    const auto rows = pattern.advance();
    stepped = true;

    // Which voices are free depends on which have ended up to this sample, and so on nothing but the song.
    renderUpToNow (block);

    if (! rows || ! voices.hasFreeVoice (rows->sample.playMode))
        return;

    const StepMoment moment { sampleRate, clock.getTickSamples(), ppqPosition, block.position + block.now, midiNote };
    const auto note = makeNote (*rows, modulator, moment);

    clock.beginStep (rows->sample.length, note.stepSamples);
    effects.beginStep (note, rows->effect);
    voices.start (rows->sample.playMode, note);
    releaseIfNoneHeld (block);
}

void Player::renderUpToNow (Block& block)
{
    if (block.rendered == block.now)
        return;

    std::array<Frame, maxRunLength> storage {};
    const auto frames = std::span (storage).first ((size_t) (block.now - block.rendered));

    voices.render (frames, modulator.getRunSums(), filterOffset.next (frames.size()));
    effects.process (frames, isRunning);

    auto* left = block.output.getWritePointer (0, block.rendered);
    auto* right = block.output.getWritePointer (1, block.rendered);

    for (const auto& frame : frames)
    {
        *left++ = frame.left;
        *right++ = frame.right;
    }

    block.rendered = block.now;
}
} // namespace zv
