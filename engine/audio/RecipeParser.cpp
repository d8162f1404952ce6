/*
 * Reads a JSON sound recipe into tracks of layers and timed notes, either a one-off effect or, if
 * there is a "tempo", looping music. Parse picks the kind and hands the top object to ReadEffect
 * or ReadMusic, which wrap each nested object in Fields; that class checks keys, types and ranges
 * as values are read. Both kinds share ReadLayer for the sound and ReadSequence with AddNotes for
 * the notes, whose times end up in seconds. Whatever is wrong is thrown as a Problem with its path
 * and comes out of Parse as a failed result.
 */
#include "engine/audio/RecipeParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/NoteName.h"
#include "engine/audio/NoteSequence.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Keys = std::vector<std::string_view>;

// Thrown inside the parser only; Parse turns it into the message.
struct Problem {
    // Path from the top, such as "/layers/0/filter"; empty for the top level itself.
    std::string pointer;
    std::string what;
};

std::string Found(const Json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    std::string text = value.dump();
    // Keeps messages short: a longer value is cut to 37 characters plus three dots.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

Keys Join(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One object of the recipe: its fields by key, with every key it does not know rejected.
class Fields {
public:
    // The known keys are used only during construction, so a temporary list will do. The node is
    // kept by reference and must outlive this object.
    Fields(const Json& node, std::string pointer, const Keys& known)
        : m_Node(node), m_Pointer(std::move(pointer)) {
        if (!node.is_object()) throw Problem{m_Pointer, "expected an object, found " + Found(node)};
        // Refusing unknown keys makes a misspelt optional key an error; otherwise its default
        // would be used without a word.
        for (const auto& item : node.items())
            if (std::find(known.begin(), known.end(), item.key()) == known.end())
                throw Problem{At(item.key()), "unknown key"};
    }

    const std::string& Pointer() const { return m_Pointer; }
    std::string At(std::string_view key) const { return m_Pointer + "/" + std::string(key); }
    bool Has(std::string_view key) const { return m_Node.contains(std::string(key)); }
    const Json& Get(std::string_view key) const {
        if (!Has(key)) throw Problem{m_Pointer, "missing \"" + std::string(key) + "\""};
        return m_Node.at(std::string(key));
    }

    double Number(std::string_view key, double min, double max) const {
        const Json& value = Get(key);
        if (!value.is_number()) throw Problem{At(key), "expected a number, found " + Found(value)};
        const double number = value.get<double>();
        // Both ends of the range are allowed.
        if (!(number >= min && number <= max))
            throw Problem{At(key),
                          fmt::format("expected a number from {} to {}, found {}", min, max, number)};
        return number;
    }
    // The fallback is not checked against the range, so it may lie outside it to mark a missing
    // key. Mind the argument count: with one number less the call means the overload above, where
    // the key is required.
    double Number(std::string_view key, double fallback, double min, double max) const {
        return Has(key) ? Number(key, min, max) : fallback;
    }
    float Float(std::string_view key, double fallback, double min, double max) const {
        return static_cast<float>(Number(key, fallback, min, max));
    }
    int Integer(std::string_view key, int min, int max) const {
        // Goes through double, so 4.0 is accepted as 4 while 4.5 is refused. The range check comes
        // first, which keeps the cast below within int.
        const double number = Number(key, min, max);
        if (number != std::floor(number))
            throw Problem{At(key), "expected a whole number, found " + Found(Get(key))};
        return static_cast<int>(number);
    }
    int Integer(std::string_view key, int fallback, int min, int max) const {
        return Has(key) ? Integer(key, min, max) : fallback;
    }
    std::string String(std::string_view key) const {
        const Json& value = Get(key);
        if (!value.is_string()) throw Problem{At(key), "expected a string, found " + Found(value)};
        return value.get<std::string>();
    }
    const Json& Array(std::string_view key) const {
        const Json& value = Get(key);
        // An empty array is refused as well, so callers have at least one element to work on.
        if (!value.is_array() || value.empty())
            throw Problem{At(key), "expected a non-empty array, found " + Found(value)};
        return value;
    }
    // The nested object gets the longer path, so its own errors point at the right place.
    Fields Object(std::string_view key, const Keys& known) const { return Fields(Get(key), At(key), known); }

private:
    const Json& m_Node;
    std::string m_Pointer;
};

const Keys kLayerKeys = {"name",  "wave",    "freq",    "transpose", "width", "unison", "env",
                         "sweep", "vibrato", "tremolo", "filter",    "drive", "crush",  "gain"};
// Must stay below kLayerKeys: globals of one file are initialised in the order they are written,
// and Join reads that list here.
const Keys kEffectLayerKeys = Join(kLayerKeys, {"start", "duration", "seq", "step", "gate"});
const Keys kTrackKeys = {"name", "drum", "layers", "seq", "step", "gate", "gain"};

// Each layer must name its wave; a missing key throws in String.
Waveform ReadWave(const Fields& fields) {
    const std::string wave = fields.String("wave");
    if (wave == "sine") return Waveform::Sine;
    if (wave == "square") return Waveform::Square;
    if (wave == "saw") return Waveform::Saw;
    if (wave == "triangle") return Waveform::Triangle;
    if (wave == "noise") return Waveform::Noise;
    throw Problem{fields.At("wave"), "expected sine, square, saw, triangle or noise, found \"" + wave + "\""};
}

float ReadFrequency(const Fields& fields, std::string_view key) {
    const Json& value = fields.Get(key);
    std::optional<float> hertz;
    // A number out of range falls through with hertz still empty and meets the same error as a bad
    // note name. Text goes to PitchFrequency, so "440" in quotes works too.
    if (value.is_number() && value.get<double>() > 0.0 && value.get<double>() <= 30000.0)
        hertz = value.get<float>();
    else if (value.is_string())
        hertz = PitchFrequency(value.get<std::string>());
    if (!hertz)
        throw Problem{fields.At(key), "expected a frequency in Hz or a note like A4, found " + Found(value)};
    return *hertz;
}

// The caller sets the greatest depth, 12 for vibrato and 1 for tremolo. Either key may be left out
// and is then 0.
Wobble ReadWobble(const Fields& fields, double maxDepth) {
    return {fields.Float("rate", 0.0, 0.0, 40.0), fields.Float("depth", 0.0, 0.0, maxDepth)};
}

// Does not check for stray keys, since the Fields it is given has done so with the list that suits
// the caller: effect layers may hold timing keys, music layers may not.
SoundLayer ReadLayer(const Fields& fields) {
    SoundLayer layer;
    layer.wave = ReadWave(fields);
    // Without "freq" the frequency stays empty; whether that is allowed depends on the notes, so
    // CheckPitches decides it later.
    if (fields.Has("freq")) layer.frequency = ReadFrequency(fields, "freq");
    layer.transpose = fields.Float("transpose", 0.0, -48.0, 48.0);
    layer.pulseWidth = fields.Float("width", 0.5, 0.05, 0.95);
    layer.gain = fields.Float("gain", 1.0, 0.0, 4.0);
    layer.drive = fields.Float("drive", 0.0, 0.0, 50.0);
    if (fields.Has("unison")) {
        const Fields unison = fields.Object("unison", {"voices", "cents"});
        layer.unison = unison.Integer("voices", 1, 1, 8);
        layer.detuneCents = unison.Float("cents", 0.0, 0.0, 100.0);
    }
    // The defaults here fill gaps in an "env" that is present. Without "env" the layer keeps the
    // envelope it was constructed with, and the same goes for the other optional objects.
    if (fields.Has("env")) {
        const Fields env = fields.Object("env", {"a", "d", "s", "r"});
        layer.envelope = {env.Float("a", 0.002, 0.0, 10.0), env.Float("d", 0.0, 0.0, 10.0),
                          env.Float("s", 1.0, 0.0, 1.0), env.Float("r", 0.02, 0.0, 10.0)};
    }
    if (fields.Has("sweep")) {
        // "semitones" and "time" are required once there is a sweep; only "curve" may be left out.
        const Fields sweep = fields.Object("sweep", {"semitones", "time", "curve"});
        layer.sweep = {static_cast<float>(sweep.Number("semitones", -96.0, 96.0)),
                       static_cast<float>(sweep.Number("time", 0.001, 30.0)),
                       sweep.Float("curve", 1.0, 0.1, 10.0)};
    }
    if (fields.Has("vibrato")) layer.vibrato = ReadWobble(fields.Object("vibrato", {"rate", "depth"}), 12.0);
    if (fields.Has("tremolo")) layer.tremolo = ReadWobble(fields.Object("tremolo", {"rate", "depth"}), 1.0);
    if (fields.Has("filter")) {
        const Fields filter = fields.Object("filter", {"type", "cutoff", "to", "time", "q"});
        const std::string type = filter.String("type");
        if (type == "lowpass")
            layer.filter.type = FilterType::LowPass;
        else if (type == "highpass")
            layer.filter.type = FilterType::HighPass;
        else if (type == "bandpass")
            layer.filter.type = FilterType::BandPass;
        else
            throw Problem{filter.At("type"),
                          "expected lowpass, highpass or bandpass, found \"" + type + "\""};
        layer.filter.cutoff = static_cast<float>(filter.Number("cutoff", 20.0, 20000.0));
        // Falls back to the starting cutoff, so a filter without "to" ends where it began.
        layer.filter.cutoffEnd = filter.Float("to", layer.filter.cutoff, 20.0, 20000.0);
        layer.filter.sweepTime = filter.Float("time", 0.0, 0.0, 30.0);
        layer.filter.q = filter.Float("q", 0.707, 0.1, 20.0);
        // Either both keys or neither: a target without a time, or a time without a target, is
        // refused.
        if (filter.Has("to") != filter.Has("time"))
            throw Problem{filter.Pointer(), "a sweep needs both \"to\" and \"time\""};
    }
    if (fields.Has("crush")) {
        const Fields crush = fields.Object("crush", {"bits", "rate"});
        // The fallbacks of 0 lie outside the allowed ranges, so a 0 here can only mean that the
        // key was left out.
        layer.crush = {crush.Integer("bits", 0, 1, 16), crush.Float("rate", 0.0, 100.0, 48000.0)};
    }
    return layer;
}

// Used for music tracks, where "seq", "step" and "gate" belong to the track; kLayerKeys refuses
// them inside a layer.
std::vector<SoundLayer> ReadLayers(const Json& array, const std::string& pointer) {
    std::vector<SoundLayer> layers;
    for (std::size_t i = 0; i < array.size(); ++i)
        layers.push_back(ReadLayer(Fields(array[i], pointer + "/" + std::to_string(i), kLayerKeys)));
    return layers;
}

// The drum kit, written in the recipe language itself.
const char* DrumKit(std::string_view name) {
    // These strings go through ReadLayers like a user's layers, so a changed value must keep
    // within the same keys and ranges.
    if (name == "kick")
        return R"([{"wave": "sine", "freq": 155, "sweep": {"semitones": -26, "time": 0.1, "curve": 3},
                    "env": {"a": 0.001, "d": 0.34, "s": 0, "r": 0.03}, "drive": 1.5, "gain": 0.95},
                   {"wave": "noise", "env": {"a": 0, "d": 0.012, "s": 0, "r": 0.005},
                    "filter": {"type": "lowpass", "cutoff": 3500}, "gain": 0.3}])";
    if (name == "snare")
        return R"([{"wave": "noise", "env": {"a": 0.001, "d": 0.17, "s": 0, "r": 0.03},
                    "filter": {"type": "highpass", "cutoff": 1400}, "gain": 0.6},
                   {"wave": "triangle", "freq": 195, "sweep": {"semitones": -7, "time": 0.06},
                    "env": {"a": 0.001, "d": 0.09, "s": 0, "r": 0.02}, "gain": 0.55}])";
    if (name == "hat")
        return R"([{"wave": "noise", "env": {"a": 0.001, "d": 0.045, "s": 0, "r": 0.01},
                    "filter": {"type": "highpass", "cutoff": 8000, "q": 0.9}, "gain": 0.35}])";
    if (name == "openhat")
        return R"([{"wave": "noise", "env": {"a": 0.002, "d": 0.32, "s": 0, "r": 0.05},
                    "filter": {"type": "highpass", "cutoff": 7000, "q": 0.9}, "gain": 0.3}])";
    // Lets ReadMusic report an unknown name with the path of its track.
    return nullptr;
}

// A hit without pitch needs layers that bring their own (or noise, which needs none).
void CheckPitches(const SoundTrack& track, const std::string& pointer) {
    // Frequency 0 marks a hit: an x or X in a sequence, or the single note of an effect layer with
    // "duration".
    const bool hasHit = std::any_of(track.notes.begin(), track.notes.end(),
                                    [](const SoundNote& note) { return note.frequency == 0.0f; });
    if (!hasHit) return;
    // One hit is enough to ask this of each layer: "C4 x" on a saw layer without "freq" is
    // refused, although C4 alone would pass.
    for (const SoundLayer& layer : track.layers)
        if (!layer.frequency && layer.wave != Waveform::Noise)
            throw Problem{pointer, "a layer has no pitch: give it \"freq\" or play notes with a pitch"};
}

NoteSequence ReadSequence(const Fields& fields, double step, std::optional<double> barLength) {
    LoadResult<NoteSequence> sequence = NoteSequence::Parse(fields.String("seq"), step, barLength);
    if (!sequence) throw Problem{fields.At("seq"), sequence.Error()};
    // Catches empty text and patterns made only of rests. With at least one event the length is
    // above zero, which ReadMusic relies on when it divides by it.
    if (sequence.Value().Events().empty()) throw Problem{fields.At("seq"), "no notes"};
    return std::move(sequence.Value());
}

// Notes of a sequence, times converted to seconds by unit.
void AddNotes(SoundTrack& track, const NoteSequence& sequence, double offset, double unit, double gate) {
    // A chord becomes one note per frequency, all with the same times. The offset is already in
    // seconds; gate shortens how long a note is held, not the distance to the next. With a unit of
    // 0.5 and a gate of 0.5, an event at 2 of length 1 starts 1 s after the offset and is held for
    // 0.25 s.
    for (const NoteSequence::Event& event : sequence.Events())
        for (float frequency : event.frequencies)
            track.notes.push_back(
                {offset + event.start * unit, event.length * gate * unit, frequency, event.velocity});
}

// Adds the longest release of the layers to each note: a note at 0.5 held for 0.2, with releases
// of 0.02 and 0.3, ends at 1.0.
double EndOf(const SoundTrack& track) {
    float release = 0.0f;
    for (const SoundLayer& layer : track.layers) release = std::max(release, layer.envelope.release);
    double end = 0.0;
    for (const SoundNote& note : track.notes) end = std::max(end, note.start + note.gate + release);
    return end;
}

SoundRecipe ReadEffect(const Fields& top) {
    SoundRecipe recipe;
    recipe.gain = top.Float("gain", 1.0, 0.0, 4.0);
    const Json& layers = top.Array("layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Fields fields(layers[i], top.At("layers") + "/" + std::to_string(i), kEffectLayerKeys);
        // Each effect layer gets a track of its own, because it has its own start and notes.
        SoundTrack track;
        track.layers.push_back(ReadLayer(fields));
        const double start = fields.Number("start", 0.0, 0.0, 30.0);
        if (fields.Has("seq")) {
            if (fields.Has("duration"))
                throw Problem{fields.Pointer(), "give either \"seq\" or \"duration\""};
            // The step is in seconds here, hence the unit of 1.0 below. Passing no bar length
            // makes a "|" in an effect an error.
            const NoteSequence sequence =
                ReadSequence(fields, fields.Number("step", 0.1, 0.001, 10.0), std::nullopt);
            AddNotes(track, sequence, start, 1.0, fields.Number("gate", 1.0, 0.01, 1.0));
        } else {
            // Without a sequence these two would have no effect, so they are refused instead of
            // ignored.
            if (fields.Has("step") || fields.Has("gate"))
                throw Problem{fields.Pointer(), "\"step\" and \"gate\" go with \"seq\""};
            // One note at full velocity, with frequency 0 to leave the pitch to the layer.
            // "duration" has no fallback, so a layer needs either it or "seq".
            track.notes.push_back({start, fields.Number("duration", 0.001, 30.0), 0.0f, 1.0f});
        }
        CheckPitches(track, fields.Pointer());
        // The effect lasts until its latest track has faded. This must come before the track is
        // moved away below.
        recipe.length = std::max(recipe.length, EndOf(track));
        recipe.tracks.push_back(std::move(track));
    }
    return recipe;
}

SoundRecipe ReadMusic(const Fields& top) {
    SoundRecipe recipe;
    recipe.loop = true;
    recipe.gain = top.Float("gain", 1.0, 0.0, 4.0);
    const double tempo = top.Number("tempo", 30.0, 300.0);
    const int beatsPerBar = top.Integer("beatsPerBar", 4, 1, 16);
    const int bars = top.Integer("bars", 1, 64);
    const double beatSeconds = 60.0 / tempo;
    const double loopBeats = static_cast<double>(bars) * beatsPerBar;
    // The length comes from the bars alone, so a release running past the end does not stretch the
    // loop. Two bars of four beats at tempo 120 give 8 * 0.5 = 4 seconds.
    recipe.length = loopBeats * beatSeconds;

    const Json& tracks = top.Array("tracks");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Fields fields(tracks[i], top.At("tracks") + "/" + std::to_string(i), kTrackKeys);
        SoundTrack track;
        track.gain = fields.Float("gain", 1.0, 0.0, 4.0);
        // Equal answers mean both keys or neither, so this one test refuses both cases.
        if (fields.Has("drum") == fields.Has("layers"))
            throw Problem{fields.Pointer(), "give either \"drum\" or \"layers\""};
        if (fields.Has("drum")) {
            const std::string drum = fields.String("drum");
            const char* kit = DrumKit(drum);
            if (!kit)
                throw Problem{fields.At("drum"),
                              "expected kick, snare, hat or openhat, found \"" + drum + "\""};
            // The parsed kit is a temporary; that is enough because ReadLayers returns layers of
            // its own and keeps nothing of the JSON.
            track.layers = ReadLayers(Json::parse(kit), fields.At("drum"));
        } else {
            track.layers = ReadLayers(fields.Array("layers"), fields.At("layers"));
        }

        // Step and bar length are both in beats, so bar lines in the pattern are checked against
        // beatsPerBar.
        const NoteSequence sequence =
            ReadSequence(fields, fields.Number("step", 1.0, 1.0 / 64.0, 64.0), beatsPerBar);
        const double repeats = loopBeats / sequence.Length();
        // The pattern must fit a whole number of times: in 8 beats, 4 gives 2 and passes, 3 gives
        // 2.67 and fails. The 0.5 test refuses a pattern so much longer than the loop that its
        // ratio would round to 0 within the tolerance.
        if (std::abs(repeats - std::round(repeats)) > 1e-6 || repeats < 0.5)
            throw Problem{fields.At("seq"),
                          fmt::format("lasts {} beats, which does not fill the {} beats of the loop evenly",
                                      sequence.Length(), loopBeats)};
        const double gate = fields.Number("gate", 1.0, 0.01, 1.0);
        // Writes the pattern out once per repeat, each shifted by the patterns before it: at tempo
        // 120 the second round of a 4-beat pattern starts at 2 seconds.
        for (int r = 0; r < static_cast<int>(std::round(repeats)); ++r)
            AddNotes(track, sequence, r * sequence.Length() * beatSeconds, beatSeconds, gate);
        // Has to follow the loop above, as it looks at the notes added there.
        CheckPitches(track, fields.Pointer());
        recipe.tracks.push_back(std::move(track));
    }
    return recipe;
}

}  // namespace

LoadResult<SoundRecipe> RecipeParser::Parse(std::string_view text, const std::string& source) {
    Json document;
    try {
        // Syntax errors are caught apart from the rest, since they carry the library's own text
        // with line and column instead of a path.
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." minus the id.
        std::string what = e.what();
        if (const std::size_t id = what.find("] "); id != std::string::npos) what.erase(0, id + 2);
        return LoadResult<SoundRecipe>::Failure(source + ": " + what);
    }
    try {
        // "tempo" alone makes it music; without it, "bars" or "tracks" are reported as unknown
        // keys. Anything but an object counts as an effect here and is refused by Fields just
        // below.
        const bool music = document.is_object() && document.contains("tempo");
        // "about" is accepted in both kinds but not read, which leaves room for a note in the
        // recipe.
        const Keys keys = music ? Keys{"about", "tempo", "beatsPerBar", "bars", "gain", "tracks"}
                                : Keys{"about", "gain", "layers"};
        const Fields top(document, "", keys);
        return LoadResult<SoundRecipe>::Success(music ? ReadMusic(top) : ReadEffect(top));
    } catch (const Problem& problem) {
        // Gives source, path and reason, as in "beep: /layers/0/wave: expected a string, found 3".
        return LoadResult<SoundRecipe>::Failure(
            source + ": " + (problem.pointer.empty() ? "top level" : problem.pointer) + ": " + problem.what);
    }
}

}  // namespace engine
