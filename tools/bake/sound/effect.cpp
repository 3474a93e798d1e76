/*
 * Renders a recipe to samples. In each layer the first step makes a sound, or fetches another
 * recipe's through "use", and the later steps filter it in the order written. Process then levels
 * the layer, the layers are mixed, and the finishing steps go through Process again.
 * WithoutSilentEnd trims the result unless it loops. Sources and filters report faults as
 * std::invalid_argument, to which RunStep adds the step's name and the recipe's place.
 */
#include "bake/sound/effect.h"

#include "bake/sound/arguments.h"
#include "bake/sound/filters.h"
#include "bake/sound/generators.h"
#include "bake/sound/instruments.h"
#include "bake/sound/voice.h"

namespace quandrel::bake {
namespace {

constexpr float kHighestPeak = 0.75f;  // leaves room for the encoder's overshoot
constexpr size_t kLongestEffect = SamplesIn(30);

struct Layer {
  Samples sound;
  // Kept apart from the samples until Process has levelled them, since levelling would undo a gain
  // applied earlier.
  float gain = 1;
  bool loops = false;
};

Samples Generate(std::string_view source, Arguments& in, Dice& dice) {
  if (source == "drum") return PlayDrum(in.Word());
  if (source == "recording") {
    // Arguments are read into locals first wherever a call needs several, because C++ leaves open
    // the order in which a call's arguments are evaluated, and each read moves the cursor.
    const std::string& name = in.Word();
    return PlayRecording(name, in.Seconds());
  }
  if (source == "play") {
    const std::string& instrument = in.Word();
    const float step = in.Seconds();
    return PlayNotes(instrument, step, in.Rest());
  }
  if (source == "tone") {
    const Wave wave = in.Choice<Wave>();
    const float seconds = in.Seconds();
    return Tone(wave, seconds, in.Hertz());
  }
  if (source == "voice") {
    const Speaker speaker = in.Choice<Speaker>();
    const float seconds = in.Seconds();
    const std::string& letters = in.Word();
    // A whisper takes no pitch from the recipe, and one given anyway is refused by ExpectEnd.
    return Speak(speaker, seconds, letters,
                 speaker == Speaker::Whisper ? Glide{{200}} : in.Numbers(15, 2500), dice);
  }
  if (source == "noise") return Noise(in.Seconds(), dice);
  if (source == "crackle") {
    const float seconds = in.Seconds();
    return Crackle(seconds, in.Hertz(), dice);
  }
  if (source == "ring") {
    const float seconds = in.Seconds();
    std::vector<float> partials;
    while (in.HasMore()) partials.push_back(in.Number(20, 16000));
    return Ring(seconds, partials);
  }
  if (source == "bubbles") {
    const float seconds = in.Seconds(), perSecond = in.Number(1, 1000);
    return Bubbles(seconds, perSecond, in.Numbers(50, 6000), dice);
  }
  if (source == "clatter") {
    const float seconds = in.Seconds(), perSecond = in.Number(1, 500), hertz = in.Number(50, 6000);
    return Clatter(seconds, perSecond, hertz, in.Seconds(), dice);
  }
  throw std::invalid_argument("no such source");
}

using Filter = void (*)(Layer&, Arguments&);

const std::map<std::string_view, Filter> kFilters = {
    {"at",
     [](Layer& l, Arguments& in) { l.sound.insert(l.sound.begin(), SamplesIn(in.Seconds()), 0); }},
    {"gain", [](Layer& l, Arguments& in) { l.gain *= in.Number(0.01f, 1); }},
    {"lowpass", [](Layer& l, Arguments& in) { LowPass(l.sound, in.Hertz()); }},
    {"highpass", [](Layer& l, Arguments& in) { HighPass(l.sound, in.Hertz()); }},
    {"shape", [](Layer& l, Arguments& in) { Shape(l.sound, in.Numbers(0, 1)); }},
    {"decay", [](Layer& l, Arguments&) { Decay(l.sound); }},
    {"drive", [](Layer& l, Arguments& in) { Overdrive(l.sound, in.Number(1, 50)); }},
    {"speed", [](Layer& l, Arguments& in) { Speed(l.sound, in.Numbers(0.1f, 8)); }},
    {"reverse", [](Layer& l, Arguments&) { std::ranges::reverse(l.sound); }},
    {"echo", [](Layer& l, Arguments& in) { Echo(l.sound, in.Seconds()); }},
    {"reverb",
     [](Layer& l, Arguments& in) {
       // The reflections are finished in a buffer of their own before they are mixed into the
       // sound they came from.
       MixInto(l.sound, Reflections(l.sound, in.Seconds()), 0, 0.5f);
     }},
    {"band",
     [](Layer& l, Arguments& in) {
       const Glide hertz = in.Hertz();
       BandPass(l.sound, hertz, in.Number(0.3f, 100));
     }},
    {"tremolo",
     [](Layer& l, Arguments& in) {
       const Glide hertz = in.Hertz();
       Tremolo(l.sound, hertz, in.Number(0, 1));
     }},
    {"vibrato",
     [](Layer& l, Arguments& in) {
       const float hertz = in.Number(0.1f, 200);
       Vibrato(l.sound, hertz, in.Number(0, 0.8f));
     }},
    {"repeat",
     [](Layer& l, Arguments& in) {
       // Fractions are dropped: 3.7 means 3 times.
       const int times = static_cast<int>(in.Number(2, 100));
       Repeat(l.sound, times, in.Number(0.005f, 5));
     }},
    {"cut",
     [](Layer& l, Arguments& in) {
       const float seconds = in.Seconds();
       // Only ever shortens. A cut at 2 s fades over the last 0.5 s.
       l.sound.resize(std::min(l.sound.size(), SamplesIn(seconds)));
       FadeEnds(l.sound, 0, seconds / 4);
     }},
    {"loop",
     [](Layer& l, Arguments& in) {
       // With a length, the loop is exactly that long and the tail is laid over the start. Without
       // one, the end is blended into the start, which shortens the sound.
       in.HasMore() ? FoldLoop(l.sound, SamplesIn(in.Seconds())) : CrossfadeLoop(l.sound);
       l.loops = true;
     }},
};

// Runs `use` on a step's arguments, and says where a fault lies.
template <class Use>
void RunStep(const Recipe& recipe, const Step& step, Use use) {
  try {
    Arguments arguments(step);
    use(arguments);
    arguments.ExpectEnd();
  } catch (const std::invalid_argument& fault) {
    throw ContentError(recipe.where, fmt::format("{}: {}", step[0], fault.what()));
  }
}

Samples WithoutSilentEnd(Layer layer) {
  Samples sound = std::move(layer.sound);
  // Trimming or fading a loop would break its seam.
  if (layer.loops) return sound;
  // With a peak of 0.5, a tail below 0.006 goes. Process refuses silent sounds, so the trimming
  // stops at the peak at the latest.
  const float inaudible = Peak(sound) * 0.012f;
  while (std::abs(sound.back()) < inaudible) sound.pop_back();
  // The fade-out is 8% of the length: 0.08 s for a sound of 1 s, and 0.2 s from 2.5 s upwards.
  FadeEnds(sound, 0.0005f, std::min(0.2f, 0.08f * sound.size() / kSampleRate));
  return sound;
}

// Every layer comes out equally loud, so that gains in a recipe mean what they say.
Layer Process(Samples sound, std::span<const Step> filters, const Recipe& recipe) {
  Layer layer{std::move(sound)};
  for (const Step& step : filters) {
    RunStep(recipe, step, [&](Arguments& in) {
      const auto filter = kFilters.find(step[0]);
      if (filter == kFilters.end()) throw std::invalid_argument("no such filter");
      filter->second(layer, in);
      if (layer.sound.size() > kLongestEffect) throw std::invalid_argument("longer than 30 s");
    });
  }
  const float peak = Peak(layer.sound);
  // Must come before the divisions by loudness and peak.
  if (peak < 1e-4f) throw ContentError(recipe.where, fmt::format("'{}' is silent", recipe.name));
  const float loudness = std::ranges::max(Loudnesses(layer.sound));
  // The smaller factor wins. Loudness 0.1 and peak 0.5 allow 2 and 1.5, so the sound is scaled by
  // 1.5. The "gain" filter only takes values up to 1, so the peak limit still holds afterwards.
  Scale(layer.sound, std::min(kEffectLoudness / loudness, kHighestPeak / peak) * layer.gain);
  return layer;
}

}  // namespace

Samples RenderEffect(const Recipe& recipe, const RecipeBook& book) {
  // The seed is the length of the text, so an unchanged recipe renders the same way each time.
  Dice dice(book.FullText(recipe).size());
  Samples mix;
  for (const std::vector<Step>& steps : recipe.layers) {
    const Step& source = steps.front();
    Samples sound;
    RunStep(recipe, source, [&](Arguments& in) {
      // Only samples come back, levelled already. A loop inside the used recipe does not mark this
      // layer as looping.
      sound = source[0] == "use" ? RenderEffect(book.Used(recipe, in.Word()), book)
                                 : Generate(source[0], in, dice);
    });
    const Layer layer = Process(std::move(sound), std::span(steps).subspan(1), recipe);
    // A lone layer is finished as it is: its gain and its loop hold.
    if (recipe.layers.size() == 1 && recipe.finish.empty()) return WithoutSilentEnd(layer);
    MixInto(mix, layer.sound);
  }
  // The mix starts as a new Layer, so with several layers a "loop" counts only if it stands in the
  // finish.
  return WithoutSilentEnd(Process(std::move(mix), recipe.finish, recipe));
}

}  // namespace quandrel::bake
