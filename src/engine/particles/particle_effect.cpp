/*
 * Simulates particles in the emitter's own space and draws them. Animate passes time to Advance,
 * which ages and moves the particles, removes those at their end and then has EmitDue add new
 * ones. Begin sets up the clock, the burst and the first particle owed, and EmitDue works these
 * off once the delay is over. Each particle keeps the transform that the emitter had at its birth,
 * which Draw and Collides use in place of the present one if _trail is set.
 */
#include "engine/particles/particle_effect.h"

#include <utility>

#include "engine/assets/dye_names.h"
#include "engine/render/painter.h"

namespace quandrel {
namespace {

constexpr size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 1 / 30.f;
constexpr float kSwaysPerSecond = 0.7f;
// Steps of this size round a circle never bunch, so that a steady stream fills its spread evenly.
constexpr float kGoldenRatio = 0.618034f;

}  // namespace

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::OnLoaded() {
  if (_art.empty()) throw FieldError("a particle needs a picture");
  // Draw divides by the life. Rolls fall between the two ends, so checking both covers every
  // particle.
  if (std::min(_life.from, _life.to) <= 0)
    throw FieldError("a particle's life must be more than 0");
  DyeNames taken;
  for (Sprite& sprite : _art) {
    taken.AddThoseOf(sprite);
    sprite = sprite.Dyed(_dye);
  }
  taken.Require(_dye);
}

void ParticleEffect::Animate() {
  if (!_emitting && _particles.empty()) return HeldStill();
  if (_fps <= 0) return Advance(Time::Delta());
  // Saves up the time between steps: at 10 steps a second and 60 frames, each step advances by
  // about six frames' time.
  _sinceStep += Time::Delta();
  if (!Time::StepsAt(_fps) || _sinceStep <= 0) return HeldStill();
  Advance(_sinceStep);
  _sinceStep = 0;
}

void ParticleEffect::OnActivate() {
  if (_autoPlay) Play();
}

void ParticleEffect::ForAll(void (ParticleEffect::*change)()) {
  for (const Ref<ParticleEffect>& effect : GetAllInChildren<ParticleEffect>()) (*effect.*change)();
}

// Looks through this object and its children, leaving out branches switched off by an inactive
// child. Particles still in flight count as playing.
bool ParticleEffect::IsPlaying() const {
  const auto playsUnder = [](const auto& recurse, const Object& object) -> bool {
    const auto* effect = object.FindComponent<ParticleEffect>();
    if (effect && (effect->_emitting || !effect->_particles.empty())) return true;
    return std::ranges::any_of(object.Children(), [&](const Ref<Object>& child) {
      return child->IsActiveSelf() && recurse(recurse, *child);
    });
  };
  return playsUnder(playsUnder, GetObject());
}

void ParticleEffect::Begin() {
  const bool endless = rate > 0 && _duration == 0;
  // Starting an endless effect again changes nothing. One that ends by itself starts over, while
  // its old particles live on.
  if (_emitting && endless) return;
  _emitting = _burstDue = true;
  // Runs up from below zero, and EmitDue holds everything back until it gets there.
  _clock = -_delay;
  // One is owed at once, so a slow stream does not open with a gap.
  _owed = rate > 0 ? 1 : 0;
  if (!_prewarm || !_particles.empty()) return;
  // Runs the longest life ahead, so a life of 2 seconds takes about 60 steps; the cap of 30
  // seconds holds it to about 900.
  for (float time = 0; time < std::min(_life.to, 30.f); time += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleEffect::Reset() {
  _emitting = false;
  _particles.clear();
}

void ParticleEffect::Emit(int count) {
  count = std::min(count, static_cast<int>(kMostParticles));
  // Each particle gets its own slice of the spread: the first of four falls between 0.0375 and
  // 0.2125. With a count of 0 the division is not reached.
  for (int i = 0; i < count; ++i) Spawn((i + Roll({0.15f, 0.85f})) / count);
}

void ParticleEffect::Advance(float seconds) {
  if (!_emitting && _particles.empty()) return;
  // Exponential, so that two half steps slow a particle by the same factor as one whole step.
  const float slowing = std::exp(-_drag * seconds);
  // Counted now and raised at the very end, so that a listener that resets the effect does not
  // empty the list during the loop.
  int collisions = 0;
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + particle.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    if (!Collides(particle)) continue;
    // Puts it at the end of its life, so the sweep below removes it.
    particle.age = particle.life;
    ++collisions;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Comes after the movement, so new particles are first drawn at age 0, where they were born.
  if (_emitting) EmitDue(seconds);
  while (collisions-- > 0) onCollision.Raise();
}

void ParticleEffect::EmitDue(float seconds) {
  _clock += seconds;
  if (_clock < 0) return;
  if (std::exchange(_burstDue, false)) Emit(_burst);
  // Fractions carry over: a rate of 20 at 60 frames a second owes a third each frame and spawns on
  // every third. The cap limits what a long frame can owe.
  _owed = std::min(_owed + rate * seconds, static_cast<float>(kMostParticles));
  for (; _owed >= 1; --_owed)
    Spawn(std::fmod(_spawned % 1000 * kGoldenRatio + Roll({0.4f, 0.6f}), 1.f));
  if (rate <= 0 || (_duration > 0 && _clock >= _duration)) End();
}

void ParticleEffect::Spawn(float shareOfSpread) {
  if (_art.empty() || _particles.size() >= kMostParticles) return;
  // A share of 0.5 goes straight along _direction; with a spread of 90, shares 0 and 1 are 45
  // degrees to either side.
  const float heading = _direction + (shareOfSpread - 0.5f) * _spread;
  const Vec2 way = Vec2{1, 0}.Rotated(heading);
  // Things fall down the screen, however the emitter is turned.
  const Vec2 down = LocalToWorld().Inverse().Direction(_gravity).Normalized();
  // The inverse transform undoes the emitter's scale too, which is why down was normalized and
  // gets its strength back from _gravity here.
  _particles.push_back({.birthplace = LocalToWorld(),
                        .sprite = _art[_spawned % _art.size()],
                        .color = _colors.empty() ? kWhite : _colors[_spawned % _colors.size()],
                        .position = LocalRect().At({Roll(), Roll()}) + way * Roll(_radius),
                        .velocity = way * Roll(_speed),
                        .gravity = down * _gravity.Length(),
                        .life = Roll(_life),
                        .zoom = Roll(_zoom),
                        .angle = Roll(_angle),
                        .spin = Roll(_spin),
                        .phase = Roll({0, 2 * kPi})});
  ++_spawned;
}

bool ParticleEffect::Collides(const Particle& particle) const {
  return std::ranges::any_of(_obstacles, [&](const Ref<Object>& obstacle) {
    // Tests the middle of the particle; its size and the sway that Draw adds do not count.
    const Vec2 point = (_trail ? particle.birthplace : LocalToWorld()) * particle.position;
    return obstacle && obstacle->IsActiveInHierarchy() && obstacle->WorldBounds().Contains(point);
  });
}

// Seeded by name and place, so that two effects differ but a run repeats.
float ParticleEffect::Roll(Between range) {
  // Zero stands for not yet seeded, so the path and position are those at the first roll.
  if (_random == 0) {
    _random = std::hash<std::string>()(fmt::format("{} {} {}", Path(), Position().x, Position().y));
  }
  _random = _random * 6364136223846793005u + 1442695040888963407u;
  // The shift leaves 24 bits, which a float holds exactly, for a share from 0 up to just below 1.
  return Lerp(range.from, range.to, (_random >> 40) / static_cast<float>(1 << 24));
}

void ParticleEffect::Draw(Painter& painter) const {
  // With _trail a pose goes from the birthplace to the world and back into the emitter's present
  // space, so moving the emitter does not drag old particles along.
  const Affine fromWorld = _trail ? LocalToWorld().Inverse() : Affine{};
  for (const Particle& particle : _particles) {
    const float progress = particle.age / particle.life;
    const auto wave = [&](float rate) {
      return std::cos(particle.phase + particle.age * rate * 2 * kPi);
    };
    // The sway grows with progress, so a particle starts exactly where it was born.
    const Vec2 position = particle.position + Vec2{_sway * progress * wave(kSwaysPerSecond), 0};
    // A picture is taken to point up: a velocity straight up has an angle of 90 and turns it by 0.
    const float angle = particle.angle + (_aim ? particle.velocity.Angle() - 90 : 0);
    // Flutter takes the height from 1 through 0 to -1 and back, so the picture seems to turn over.
    const Vec2 scale =
        Vec2{1, _flutter > 0 ? wave(_flutter) : 1} * particle.zoom * _grow.At(progress);
    const Affine pose = Affine::From(position, angle, scale);

    Color color = _endColor ? Lerp(particle.color, *_endColor, progress) : particle.color;
    color.a *= _fade.At(progress);
    const Vec2 size = particle.sprite.Size(), corner = -size * particle.sprite.Origin();
    painter.DrawSprite(particle.sprite, {corner, corner + size},
                       _trail ? fromWorld * particle.birthplace * pose : pose, color);
  }
}

}  // namespace quandrel
