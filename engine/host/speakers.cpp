#include "engine/host/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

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

int VolumeOf(float gain) { return Truncate(gain * MIX_MAX_VOLUME + 0.5f); }

template <class T>
T* Load(std::string_view name, T* (*load)(const char*)) {
  const std::filesystem::path file = ContentFolder::Path() / fmt::format("Sounds/{}.wav", name);
  T* sound = load(file.c_str());
  if (!sound) Log::Warning(fmt::format("cannot read the sound {}: {}", file.string(), Mix_GetError()));
  return sound;
}

}  // namespace

struct Speakers::Device {
  StringMap<SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects;
  SdlHandle<Mix_Music, Mix_FreeMusic> music;
};

Speakers::Speakers() {
  const MutedTerminal muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kSamplesPerBuffer) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  device_ = std::make_unique<Device>();
}

Speakers::~Speakers() {
  if (!device_) return;
  Mix_HaltMusic();
  device_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::PlayEffect(std::string_view name, float gain) {
  if (!device_) return;
  auto effect = device_->effects.find(name);
  if (effect == device_->effects.end()) effect = device_->effects.emplace(name, Load(name, Mix_LoadWAV)).first;
  const int channel = Mix_GroupAvailable(-1);
  if (!effect->second || channel < 0) return;
  Mix_Volume(channel, VolumeOf(gain));
  Mix_PlayChannel(channel, effect->second.get(), 0);
}

void Speakers::LoopMusic(std::string_view name) {
  if (!device_) return;
  device_->music.reset(Load(name, Mix_LoadMUS));
  if (device_->music) Mix_FadeInMusic(device_->music.get(), -1, kMusicFadeInMilliseconds);
}

void Speakers::SetMusicGain(float gain) {
  if (device_) Mix_VolumeMusic(VolumeOf(gain));
}

void Speakers::SetPaused(bool isPaused) {
  if (device_) isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace pomvel
