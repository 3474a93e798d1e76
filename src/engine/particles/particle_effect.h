#pragma once

#include "engine/assets/sprite.h"
#include "engine/particles/particle_values.h"
#include "engine/render/graphic.h"

namespace quandrel {

// Small pictures thrown from anywhere in the object's rectangle. docs/drawing.md lists the fields
// and the ready-made effects. It takes nothing from the game's random numbers.
class ParticleEffect : public Graphic {
 public:
  // These four take in the effects under this object too, so several make one.
  OPERATION(Play) { ForAll(&ParticleEffect::Begin); }
  // Particles in the air live out their lives.
  OPERATION(Stop) { ForAll(&ParticleEffect::End); }
  OPERATION(Clear) { ForAll(&ParticleEffect::Reset); }
  // Emitting, or with particles in the air.
  bool IsPlaying() const;

  // At once, whether it is playing or not.
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Draw(Painter& painter) const override;

  FIELD(float, rate);           // particles a second
  FIELD(Event<>, onCollision);  // when a particle ends on one of the obstacles

 protected:
  void OnLoaded() override;
  void OnActivate() override;
  void OnDeactivate() override { Reset(); }

 private:
  struct Particle {
    Affine birthplace;  // the emitter's place in the world at the time
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    float age = 0;
    float life = 0;
    float zoom = 1;
    float angle = 0;
    float spin = 0;
    float phase = 0;
  };

  void Animate() override;
  void ForAll(void (ParticleEffect::*change)());
  void Begin();
  void End() { _emitting = false; }
  void Reset();
  void Advance(float seconds);
  void EmitDue(float seconds);
  void Spawn(float shareOfSpread);
  bool Collides(const Particle& particle) const;
  float Roll(Between range = {0, 1});

  FIELD(std::vector<Sprite>, _art);  // taken in turn, as the colours are
  FIELD(Dyes, _dye);
  FIELD(std::vector<Color>, _colors);
  FIELD(std::optional<Color>, _endColor);

  FIELD(bool, _autoPlay);  // whenever it is shown
  FIELD(float, _delay);
  FIELD(int, _burst);
  FIELD(float, _duration);  // of the rate; 0 is until stopped
  FIELD(bool, _prewarm);    // starts as if it had been running

  FIELD(Between, _life, 1);
  FIELD(float, _direction, 90);
  FIELD(float, _spread, 360);
  FIELD(Between, _radius);  // how far along its way a particle starts
  FIELD(Between, _speed);
  FIELD(Vec2, _gravity);
  FIELD(float, _drag);
  FIELD(float, _sway);
  FIELD(bool, _trail);  // particles stay behind in the world when the object moves
  OPTIONAL_FIELD(Refs<Object>, _obstacles);

  FIELD(Between, _zoom, 1);
  FIELD(OverLife, _grow);
  FIELD(OverLife, _fade);
  FIELD(Between, _angle);
  FIELD(Between, _spin);
  FIELD(bool, _aim);  // turns the picture's top the way it is going
  FIELD(float, _flutter);
  // Steps a second, each drawn for a while unchanged so that nothing is redrawn in between; 0 is
  // every frame. Idle fire, smoke and bubbles read as well at about ten and cost far less.
  FIELD(float, _fps);

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _burstDue = false;
  float _clock = 0;
  float _owed = 0;
  float _sinceStep = 0;
  size_t _spawned = 0;
  uint64_t _random = 0;
};

}  // namespace quandrel
