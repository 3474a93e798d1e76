/*
 * Plans an .ogg file for each tune and each recipe, with the rendering and encoding put off into a
 * closure that goes through Cached. The keys are hashed from versions and text, not from a file's
 * name or line. Every .sounds file is read before the first effect is planned, since a recipe may
 * use one from another file.
 */
#include "bake/sound/plan_sounds.h"

#include <fmt/core.h>

#include <memory>

#include "bake/cache.h"
#include "bake/sound/effect.h"
#include "bake/sound/ogg.h"
#include "bake/sound/tune.h"

namespace quandrel::bake {
namespace {

// Raise these when the code makes another sound from the same text.
constexpr std::string_view kEffectVersion = "effect 3";
constexpr std::string_view kTuneVersion = "tune 1";

// Checks what the player will hear, which the encoder has changed a little.
std::string EncodeAndCheck(const std::vector<Samples>& channels, SourceLine where) {
  std::string bytes = EncodeOgg(channels);
  // Each channel must pass by itself, so a stereo tune with one silent side is refused.
  for (const Samples& channel : DecodeOgg(bytes)) {
    const float peak = Peak(channel);
    if (peak < 0.02f) throw ContentError(where, "the sound is too quiet to hear");
    if (peak > 1) throw ContentError(where, "the sound clips: lower its gain");
  }
  return bytes;
}

template <class Make>
void AddCached(Plan& plan, std::string_view stem, const Hash& key, Make make) {
  // The key and `make` are captured by value, as the arguments may be gone when the step runs.
  plan.Add({fmt::format("{}.ogg", stem), key, [=] { return Cached(key, make); }});
}

void PlanTune(const Sources& sources, const std::string& path, Plan& plan) {
  const std::string abc = sources.Read(path);
  const Hash key = Hash().Add(kTuneVersion).Add(sources.Tools().sounds).Add(abc);
  // "music/hill.abc" gives the stem "music/hill", to which AddCached adds ".ogg".
  AddCached(plan, path.substr(0, path.rfind('.')), key, [abc, file = sources.Line(path)] {
    const Stereo loop = RenderTune(abc, file);
    return EncodeAndCheck({loop.left, loop.right}, file);
  });
}

void PlanEffect(std::shared_ptr<const RecipeBook> book, const std::string& stem,
                const Sources& sources, Plan& plan) {
  const Recipe& recipe = book->Recipes().at(stem);
  // FullText takes in the recipes that this one uses, so a change to one of them changes this key
  // too. It also throws here, while planning, if one is not found.
  const Hash key =
      Hash().Add(kEffectVersion).Add(sources.Tools().sounds).Add(book->FullText(recipe));
  // `recipe` refers into the book, so the closure shares ownership of the book to keep it alive.
  AddCached(plan, stem, key, [book, &recipe] {
    return EncodeAndCheck({RenderEffect(recipe, *book)}, recipe.where);
  });
}

}  // namespace

void PlanSounds(const Sources& sources, Plan& plan) {
  for (const std::string& path : sources.List(".abc")) {
    plan.Try([&] { PlanTune(sources, path, plan); });
  }
  const auto book = std::make_shared<RecipeBook>();
  for (const std::string& path : sources.List(".sounds")) {
    plan.Try([&] { book->Read(path, sources.Read(path), sources.Line(path)); });
  }
  for (const auto& [stem, recipe] : book->Recipes()) {
    plan.Try([&] { PlanEffect(book, stem, sources, plan); });
  }
}

}  // namespace quandrel::bake
