#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace quandrel::bake {

// The loudest moment of an effect is this loud, unless its peaks leave no room for that.
inline constexpr float kEffectLoudness = 0.2f;

// The finished sound of a recipe. Throws ContentError for a wrong step or a silent layer.
Samples RenderEffect(const Recipe& recipe, const RecipeBook& book);

}  // namespace quandrel::bake
