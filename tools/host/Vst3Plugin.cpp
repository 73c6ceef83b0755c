/*
 * Runs a VST3 plug-in through a JUCE plug-in instance and adapts it to the Plugin interface. The
 * constructor gathers the parameters worth showing, and the index in the other methods counts in
 * that list, not in the instance's. States are unwrapped from JUCE's own XML on the way out and
 * wrapped again on the way in. In process(), the transport is stored first, because the instance
 * asks for it through getPosition() while it renders.
 */
#include "host/Vst3Plugin.h"

#include "host/Error.h"

namespace zv::host
{
namespace
{
// JUCE's host keeps the component's stream as text inside an XML document of its own.
constexpr auto stateTag = "VST3PluginState";
constexpr auto componentTag = "IComponent";

// Only a folder with Contents in it is scanned, and the first plug-in found is taken. The rate and
// block size are just a start, as activate() prepares the instance with the real ones.
std::unique_ptr<juce::AudioPluginInstance> createInstance (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;

    if (bundle.getChildFile ("Contents").isDirectory())
        format.findAllTypesForFile (descriptions, bundle.getFullPathName());

    if (! descriptions.isEmpty())
        if (auto instance = format.createInstanceFromDescription (*descriptions[0], 48000.0, 512))
            return instance;

    throw Error (bundle.getFullPathName() + " holds no VST3 plug-in that can be loaded");
}

/** JUCE's client ends the stream with eight zeros, data of its own, that data's size and a mark. */
juce::MemoryBlock withoutClientData (juce::MemoryBlock stream)
{
    constexpr std::string_view mark = "JUCEPrivateData";
    const std::string_view bytes (stream.begin(), stream.getSize());

    if (bytes.ends_with (mark))
    {
        const auto sizeOffset = bytes.size() - mark.size() - sizeof (juce::int64);
        // For 100 bytes of state and 20 of private data, the stream has 100 + 8 + 20 + 8 + 15 =
        // 151 bytes. The size then stands at 151 - 15 - 8 = 128, and 128 - 20 - 8 leaves the first
        // 100.
        stream.setSize (sizeOffset - juce::ByteOrder::littleEndianInt64 (&bytes[sizeOffset]) - sizeof (juce::int64));
    }

    return stream;
}
} // namespace

Vst3Plugin::Vst3Plugin (const juce::File& bundle) : instance (createInstance (bundle))
{
    instance->setPlayHead (this);

    // The format adds a bypass switch, and for each MIDI controller a parameter that cannot be automated.
    for (int i = 0; i < instance->getParameters().size(); ++i)
        if (auto* parameter = instance->getHostedParameter (i))
            if (parameter->isAutomatable() && parameter != instance->getBypassParameter())
                parameters.add (parameter);
}

std::vector<Plugin::Parameter> Vst3Plugin::getParameters() const
{
    std::vector<Parameter> list;

    // The id arrives as decimal text and is read as 64 bits, since one such as 3000000000 does not
    // fit a signed int.
    for (const auto* parameter : parameters)
        list.push_back ({ static_cast<juce::uint32> (parameter->getParameterID().getLargeIntValue()),
                          parameter->getName (128), parameter->getDefaultValue() });

    return list;
}

float Vst3Plugin::getValue (int index) const
{
    return parameters[index]->getValue();
}

juce::String Vst3Plugin::getText (int index, float value) const
{
    return parameters[index]->getText (value, 128);
}

float Vst3Plugin::getValueForText (int index, const juce::String& text) const
{
    return parameters[index]->getValueForText (text);
}

void Vst3Plugin::setValue (int index, float value)
{
    parameters[index]->setValue (value);
}

juce::MemoryBlock Vst3Plugin::getState()
{
    juce::MemoryBlock wrapped, stream;
    instance->getStateInformation (wrapped);

    const auto xml = juce::AudioProcessor::getXmlFromBinary (wrapped.getData(), static_cast<int> (wrapped.getSize()));
    // This is MemoryBlock's own text format, with the size in front, and not standard Base64;
    // setState() writes it with the matching toBase64Encoding().
    stream.fromBase64Encoding (xml->getChildElementAllSubText (componentTag, {}));

    return withoutClientData (std::move (stream));
}

// The reverse of getState(): builds the document that JUCE's host expects, with the component's
// stream alone in it.
void Vst3Plugin::setState (const juce::MemoryBlock& state)
{
    juce::XmlElement xml (stateTag);
    xml.createNewChildElement (componentTag)->addTextElement (state.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (xml, wrapped);
    instance->setStateInformation (wrapped.getData(), static_cast<int> (wrapped.getSize()));
}

bool Vst3Plugin::acceptsOutputChannels (int numChannels) const
{
    // Asks about a layout with no inputs and a single output bus, without changing the current
    // one. Two channels mean stereo.
    return instance->checkBusesLayoutSupported ({ {}, { juce::AudioChannelSet::canonicalChannelSet (numChannels) } });
}

int Vst3Plugin::getNumInputChannels() const
{
    return instance->getTotalNumInputChannels();
}

double Vst3Plugin::getTailSeconds() const
{
    return instance->getTailLengthSeconds();
}

void Vst3Plugin::activate (double sampleRate, int maxBlockSize)
{
    instance->prepareToPlay (sampleRate, maxBlockSize);
}

void Vst3Plugin::deactivate()
{
    instance->releaseResources();
}

void Vst3Plugin::process (juce::AudioBuffer<float>& block, const juce::MidiBuffer& midi, const Transport& transport)
{
    blockTransport = transport;
    blockMidi.clear();
    // A copy, because processBlock() may change the buffer it is given and midi is const. The
    // length of -1 takes all events, at their own times.
    blockMidi.addEvents (midi, 0, -1, 0);
    instance->processBlock (block, blockMidi);
}

std::unique_ptr<juce::Component> Vst3Plugin::createEditor()
{
    // The caller owns the editor and must delete it before asking for another: as long as one
    // exists, createEditorIfNeeded() returns that same one.
    return std::unique_ptr<juce::Component> (instance->createEditorIfNeeded());
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Vst3Plugin::getPosition() const
{
    PositionInfo position;
    position.setBpm (blockTransport.bpm);
    position.setIsPlaying (blockTransport.isPlaying);
    position.setTimeInSamples (blockTransport.positionSamples);
    position.setPpqPosition (blockTransport.positionBeats);
    // The default time signature is 4/4, as Transport has none.
    position.setTimeSignature (TimeSignature {});
    return position;
}
} // namespace zv::host
