/*
 * Plays through SDL_mixer what the audio sources only keep time for. The mixer's onStarted event
 * puts each new playback on a waiting list; Update starts those, then brings the channels and the
 * music into line with the volume, hold and end of their sources. Effects are decoded whole and
 * share a fixed number of channels, while music has a stream of its own. The shared Playback is
 * the link: the source writes its state, and the device reads it once a frame.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/audio/audio_source.h"

namespace quandrel {
namespace {

constexpr int kChannels = 32;
constexpr int kDeclickMilliseconds = 25;
constexpr size_t kDecodedBudget = 16 << 20;

using PlaybackPtr = std::shared_ptr<const Playback>;

// A finished playback is left to ring out, as the card is a little behind the frames.
bool IsRunning(const PlaybackPtr& playback) {
  return playback && playback->state == Playback::State::Playing && playback->source;
}

int VolumeOf(const AudioSource& source) {
  // Adding 0.5 rounds to the nearest step. Volume 0.3 at 0 decibels is 0.3 * 1 * 128 + 0.5 = 38.9,
  // so 38.
  return static_cast<int>(source.Volume() * AudioMixer::Gain(source.group) * MIX_MAX_VOLUME + 0.5f);
}

int RepeatsOf(const Playback& playback) {
  // To SDL_mixer, -1 means repeat without end and 0 means play once. The source is read only while
  // the state is Playing.
  return playback.state == Playback::State::Playing && playback.source->loop ? -1 : 0;
}

// Effects are decoded when first played, and let go when they take too much room.
class DecodedEffects {
 public:
  Mix_Chunk* Get(Sound sound) {
    if (const auto found = _chunks.find(sound.FilePath()); found != _chunks.end()) {
      return found->second.get();
    }
    // Done before loading, so the new chunk is not counted and may take the total over the budget.
    DropIdleOverBudget();
    Chunk chunk(Mix_LoadWAV(sound.FilePath()), Mix_FreeChunk);
    if (!chunk) LogWarning("cannot play {}: {}", sound.FilePath(), Mix_GetError());
    // A failed load is stored as null, so the warning does not come again at every play.
    return _chunks.emplace(sound.FilePath(), std::move(chunk)).first->second.get();
  }

  void Clear() { _chunks.clear(); }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  void DropIdleOverBudget() {
    size_t bytes = 0;
    for (const auto& [path, chunk] : _chunks) bytes += chunk ? chunk->alen : 0;
    if (bytes < kDecodedBudget) return;
    // Lets go of every idle chunk, not just enough of them. SDL_mixer halts a channel when its
    // chunk is freed, so those in use must stay; a paused channel also counts as playing.
    std::erase_if(_chunks, [](const auto& entry) {
      for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry.second.get()) return false;
      }
      return true;
    });
  }

  std::map<std::string, Chunk, std::less<>> _chunks;
};

}  // namespace

class AudioOutput::Device : public Tracked {
 public:
  Device() {
    AudioMixer::Current().onStarted.Add(this, [this](PlaybackPtr p) { _waiting.push_back(p); });
  }

  ~Device() override {
    if (!_open) return;
    // Music and chunks must be freed before the mixer closes. Left to the members' own
    // destructors, they would go after it.
    _stream.reset();
    _effects.Clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Update(bool appPaused) {
    // _tried is set whatever Open returns, so a missing card is looked for just once.
    if (!std::exchange(_tried, true)) _open = Open();
    if (_open) {
      // Starting comes before following, so a sound whose source is already held is paused within
      // the same call.
      for (const PlaybackPtr& playback : _waiting) Start(playback);
      for (int channel = 0; channel < kChannels; ++channel) FollowEffect(channel, appPaused);
      FollowMusic(appPaused);
    }
    // Also without a card, or the list would grow for as long as the game runs.
    _waiting.clear();
  }

 private:
  static bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (SDL_GetNumAudioDevices(0) != 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        Mix_AllocateChannels(kChannels);
        return true;
      }
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogDebug("no sound card: the game is silent");
    return false;
  }

  void Start(const PlaybackPtr& playback) {
    // One that is already Finished still starts: a sound shorter than a frame can end before this
    // first sees it.
    if (playback->state == Playback::State::Stopped || !playback->source) return;
    playback->source->group == AudioGroup::Bgm ? StartMusic(playback) : StartEffect(playback);
  }

  // Music is streamed, one tune at a time.
  void StartMusic(const PlaybackPtr& playback) {
    // The new tune is loaded first; then the old one is freed, which also stops it.
    _stream.reset(Mix_LoadMUS(playback->sound.FilePath()));
    _music = playback;
    Mix_VolumeMusic(VolumeOf(*playback->source));
    if (!_stream || Mix_PlayMusic(_stream.get(), RepeatsOf(*playback)) != 0) {
      LogWarning("cannot play {}: {}", playback->sound.FilePath(), Mix_GetError());
    }
  }

  void StartEffect(const PlaybackPtr& playback) {
    // Copies of a sound that start together would only be one sound, too loud.
    const auto twin = std::ranges::find_if(_waiting, [&](const PlaybackPtr& other) {
      return other->sound == playback->sound && IsRunning(other);
    });
    // Of three equal effects that wait together, the first running one finds itself and plays, and
    // the other two return here. A looping one is let through, as its twin may end sooner.
    if (twin != _waiting.end() && *twin != playback && RepeatsOf(*playback) == 0) return;

    Mix_Chunk* chunk = _effects.Get(playback->sound);
    // Asks for any free channel. When all are busy this is -1, and the effect is dropped.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    Mix_Volume(channel, VolumeOf(*playback->source));
    Mix_PlayChannel(channel, chunk, RepeatsOf(*playback));
    _channels[channel] = playback;
  }

  void FollowEffect(int channel, bool appPaused) {
    PlaybackPtr& playback = _channels[channel];
    if (!playback) return;
    if (IsRunning(playback)) {
      Mix_Volume(channel, VolumeOf(*playback->source));
      const bool hold = appPaused || playback->source->IsHeld();
      // SDL_mixer is called only when the state must change.
      if (hold != (Mix_Paused(channel) != 0)) hold ? Mix_Pause(channel) : Mix_Resume(channel);
      return;
    }
    // A volume of -1 asks for the present one and sets nothing.
    if (Mix_Paused(channel) || Mix_Volume(channel, -1) == 0) {
      Mix_HaltChannel(channel);  // SDL_mixer fades neither of these
    } else {
      const bool finished = playback->state == Playback::State::Finished;
      // A finished sound may ring for up to 250 ms more; a stopped one fades out briefly, as a
      // sudden cut would click.
      finished ? Mix_ExpireChannel(channel, 250)
               : Mix_FadeOutChannel(channel, kDeclickMilliseconds);
    }
    // From here the channel ends by itself, and later calls skip it.
    playback.reset();
  }

  void FollowMusic(bool appPaused) {
    // Unlike effects, music is cut at once, whether it finished or was stopped.
    if (!IsRunning(_music)) {
      _stream.reset();
      _music.reset();
      return;
    }
    Mix_VolumeMusic(VolumeOf(*_music->source));
    const bool hold = appPaused || _music->source->IsHeld();
    if (hold != (Mix_PausedMusic() != 0)) hold ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

  bool _tried = false;
  bool _open = false;
  std::vector<PlaybackPtr> _waiting;
  DecodedEffects _effects;
  std::array<PlaybackPtr, kChannels> _channels;
  PlaybackPtr _music;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _stream{nullptr, Mix_FreeMusic};
};

AudioOutput::AudioOutput() : _device(std::make_unique<Device>()) {}
// Defined here, where Device is complete, as the unique_ptr needs that to delete it.
AudioOutput::~AudioOutput() = default;

void AudioOutput::Update(bool appPaused) { _device->Update(appPaused); }

}  // namespace quandrel
