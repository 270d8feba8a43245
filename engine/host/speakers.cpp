/*
 * Plays effects and one looping piece of music through SDL_mixer, on a device that exists only
 * between pauses. Pausing notes the music's position and destroys the device with its loaded
 * sounds; resuming opens a new one and starts the music again from there. Name, position and gain
 * are kept outside the device, so they can be set while there is none.
 */
#include "engine/host/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/content_folder.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/host/muted_terminal.h"
#include "engine/render/sdl_handle.h"

namespace pomvel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kChannels = 12;
constexpr int kMusicFadeInMilliseconds = 1500;
constexpr int kMusicResumeMilliseconds = 100;

// The half makes it round to the nearest step: a gain of 0.7 gives 89.6 + 0.5 = 90.1, so 90 of
// 128.
int VolumeOf(float gain) { return Truncate(gain * MIX_MAX_VOLUME + 0.5f); }

template <class T>
T* Load(std::string_view name, T* (*load)(const char*)) {
  const std::filesystem::path file = ContentFolder::Path() / fmt::format("Sounds/{}.wav", name);
  T* sound = load(file.c_str());
  if (!sound) Log::Warning(fmt::format("cannot read the sound {}: {}", file.string(), Mix_GetError()));
  return sound;
}

}  // namespace

/// The open sound device, with the sounds that have been loaded for it.
struct Speakers::Device {
  static std::unique_ptr<Device> Open() {
    const MutedTerminal muted;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kSamplesPerBuffer) != 0) return nullptr;
    Mix_AllocateChannels(kChannels);
    return std::make_unique<Device>();
  }

  // The sounds must be freed while the mixer is open, but members are destroyed only after this
  // body, so they are released by hand first.
  ~Device() {
    Mix_HaltMusic();
    music.reset();
    effects.clear();
    Mix_CloseAudio();
  }

  StringMap<SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects;
  SdlHandle<Mix_Music, Mix_FreeMusic> music;
};

Speakers::Speakers() {
  {
    const MutedTerminal muted;
    hasSoundSystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  SetPaused(false);
}

Speakers::~Speakers() {
  device_.reset();
  if (hasSoundSystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::PlayEffect(std::string_view name, float gain) {
  if (!device_) return;
  auto effect = device_->effects.find(name);
  // A failed load is stored as null, so later calls on this device neither read the file nor log
  // again.
  if (effect == device_->effects.end()) effect = device_->effects.emplace(name, Load(name, Mix_LoadWAV)).first;
  const int channel = Mix_GroupAvailable(-1);
  if (!effect->second || channel < 0) return;
  Mix_Volume(channel, VolumeOf(gain));
  Mix_PlayChannel(channel, effect->second.get(), 0);
}

void Speakers::LoopMusic(std::string_view name) {
  musicName_ = name;
  musicPosition_ = 0;
  StartMusic(kMusicFadeInMilliseconds);
}

void Speakers::SetMusicGain(float gain) {
  musicGain_ = gain;
  if (device_) Mix_VolumeMusic(VolumeOf(gain));
}

void Speakers::SetPaused(bool isPaused) {
  if (isPaused) {
    // SDL_mixer answers -1 when it can't tell the position, and the music then resumes from its
    // beginning.
    if (device_ && device_->music) musicPosition_ = std::max(0.0, Mix_GetMusicPosition(device_->music.get()));
    device_.reset();
  } else if (hasSoundSystem_ && !device_) {
    device_ = Device::Open();
    SetMusicGain(musicGain_);
    StartMusic(kMusicResumeMilliseconds);
  }
}

void Speakers::StartMusic(int fadeInMilliseconds) {
  if (!device_ || musicName_.empty()) return;
  device_->music.reset(Load(musicName_, Mix_LoadMUS));
  Mix_Music* const music = device_->music.get();
  // Forgetting the name keeps each later resume from trying the unreadable file again.
  if (!music) return musicName_.clear();
  // A position at the very end of the piece is refused.
  if (Mix_FadeInMusicPos(music, -1, fadeInMilliseconds, musicPosition_) != 0) {
    Mix_FadeInMusic(music, -1, fadeInMilliseconds);
  }
}

}  // namespace pomvel
