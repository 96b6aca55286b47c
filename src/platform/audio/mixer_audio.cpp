#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/audio/synth.h"
#include "platform/core/string_hash.h"

namespace eng {

namespace {

constexpr int kChannels = 32;
constexpr int kMusicChannels = 4;  // reserved: effects never push the music out
// The clips' own rate and layout: where the device takes them, they play from
// the library's samples as they are, and SDL converts for a device that does not.
constexpr int kFrequency = synth::kRate;
constexpr int kDeviceChannels = 1;
constexpr int kBufferFrames = 512;  // about 23 ms, as 1024 frames at 44.1 kHz
constexpr uint64_t kLatestEffectMs = 250;

// A RIFF/WAVE image of a clip, so the mixer converts it to the device's format
// and owns the result.
std::vector<uint8_t> wave_image(const AudioClip& clip) {
  uint32_t data = uint32_t(clip.samples.size() * 2);
  std::vector<uint8_t> w(44 + data);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&w[at], &v, 4); };
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&w[at], &v, 2); };
  std::memcpy(&w[0], "RIFF", 4);
  put32(4, 36 + data);
  std::memcpy(&w[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, uint32_t(clip.sample_rate));
  put32(28, uint32_t(clip.sample_rate * 2));
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&w[36], "data", 4);
  put32(40, data);
  // WAV samples are little-endian, as on every machine the game runs on.
  std::memcpy(&w[44], clip.samples.data(), data);
  return w;
}

// The clip in the device's own layout: straight lines between samples up to the
// device's rate, the same sample on every channel. Much faster than a general
// converter, and plenty for sounds made at half the rate.
std::vector<int16_t> device_samples(const AudioClip& clip, int rate, int channels) {
  const std::vector<int16_t>& in = clip.samples;
  if (in.empty()) return {};
  size_t frames = size_t((double(in.size()) * rate) / clip.sample_rate);
  std::vector<int16_t> out(frames * size_t(channels));
  double step = double(clip.sample_rate) / rate;
  for (size_t f = 0; f < frames; ++f) {
    double x = double(f) * step;
    size_t i = size_t(x);
    double t = x - double(i);
    double a = in[i], b = i + 1 < in.size() ? in[i + 1] : in[i];
    double y = a + (b - a) * t;  // between two 16-bit values: no overflow
    auto v = int16_t(y >= 0 ? y + 0.5 : y - 0.5);
    for (int c = 0; c < channels; ++c) out[f * size_t(channels) + size_t(c)] = v;
  }
  return out;
}

}  // namespace

struct MixerAudio::Impl {
  struct Sound {
    Mix_Chunk* chunk;
    AudioChannel channel;
    // The mixer reads these in place while the chunk plays: they live as long as it.
    std::vector<int16_t> pcm;
  };
  struct Channel {
    VoiceId voice = 0;
    float volume = 0;
    AudioChannel kind = AudioChannel::Effects;
    // Held for a voice whose clip is still being made.
    bool pending = false;
    bool loop = false;
    std::string clip;
    uint64_t asked_at = 0;
  };

  explicit Impl(const ClipLibrary& library) : clips(library) {}
  ClipLibrary clips;
  bool any_pending = false;

  bool open = false;
  bool subsystem = false;
  std::string driver;
  std::unordered_map<std::string, Sound, StringHash, std::equal_to<>> sounds;
  std::array<Channel, kChannels> channels;
  float master[2] = {1, 1};
  bool heard = false;
  bool quiet = false;
  VoiceId serial = 0;

  bool try_open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem = true;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem = false;
    return false;
  }

  void open_device() {
    if (!try_open()) {
      std::fprintf(stderr, "siegeline: no sound device (%s); playing silently\n", SDL_GetError());
      // Whoever else holds the audio subsystem must let go for the driver to change.
      for (int i = 0; i < 8 && SDL_WasInit(SDL_INIT_AUDIO); ++i) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      bool ok = try_open();
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      if (!ok) return;
    }
    open = true;
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name ? name : "";
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);
  }

  // Into the mixer when first played: a scene loads only what it plays.
  Sound* load(std::string_view name) {
    auto it = sounds.find(name);
    if (it != sounds.end()) return it->second.chunk ? &it->second : nullptr;
    const AudioClip* clip = clips.find(name);
    Sound sound{nullptr, clip ? clip->channel : AudioChannel::Effects, {}};
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (!clip) {
    } else if (format == AUDIO_S16SYS && rate == clip->sample_rate && channels == 1) {
      // The library keeps its clips as long as the mixer lives.
      auto* samples = const_cast<int16_t*>(clip->samples.data());
      sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples), Uint32(clip->samples.size() * 2));
    } else if (format == AUDIO_S16SYS && rate > 0 && channels > 0) {
      sound.pcm = device_samples(*clip, rate, channels);
      sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.pcm.data()), Uint32(sound.pcm.size() * 2));
    } else {
      // An unusual device format: the mixer converts (slower) and owns the result.
      std::vector<uint8_t> image = wave_image(*clip);
      sound.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), int(image.size())), 1);
    }
    if (clip && !sound.chunk)
      std::fprintf(stderr, "siegeline: sound \"%s\" not loaded: %s\n", clip->name.c_str(), Mix_GetError());
    // Moving the vector keeps its buffer where the chunk points; a failure is remembered.
    auto& kept = sounds.emplace(std::string(name), std::move(sound)).first->second;
    return kept.chunk ? &kept : nullptr;
  }

  // Starts a voice whose channel was held for it.
  bool start(int ch, const Sound& sound, bool loop) {
    return Mix_PlayChannel(ch, sound.chunk, loop ? -1 : 0) == ch;
  }

  // Voices asked for before their clip was made start once it is; an effect that
  // would come too late to match what caused it is dropped instead.
  void start_pending() {
    if (!any_pending) return;
    any_pending = false;
    uint64_t now = SDL_GetTicks64();
    for (int ch = 0; ch < kChannels; ++ch) {
      Channel& c = channels[size_t(ch)];
      if (!c.pending) continue;
      if (c.kind == AudioChannel::Effects && now - c.asked_at > kLatestEffectMs) {
        c.pending = false;
        c.voice = 0;
        continue;
      }
      if (!clips.ready(c.clip)) {
        any_pending = true;
        continue;
      }
      c.pending = false;
      Sound* sound = load(c.clip);
      if (!sound || !start(ch, *sound, c.loop)) c.voice = 0;
    }
  }

  void close() {
    if (!open) return;
    Mix_HaltChannel(-1);  // nothing reads a chunk after this
    for (Channel& c : channels) c = {};
    for (auto& [name, sound] : sounds) Mix_FreeChunk(sound.chunk);
    sounds.clear();
    Mix_CloseAudio();
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
  }

  static int channel_of(VoiceId v) { return int(v & 0xFF); }

  Channel* channel_for(VoiceId v) {
    if (!v) return nullptr;
    int ch = channel_of(v);
    return ch < kChannels && channels[size_t(ch)].voice == v ? &channels[size_t(ch)] : nullptr;
  }

  void apply_volume(int ch) {
    const Channel& c = channels[size_t(ch)];
    float gain = heard && !quiet ? c.volume * master[int(c.kind)] : 0.0f;
    Mix_Volume(ch, int(std::lround(gain * MIX_MAX_VOLUME)));
  }

  // Music has the reserved channels, effects the rest; -1 when all are busy.
  int free_channel(AudioChannel kind) const {
    int from = kind == AudioChannel::Music ? 0 : kMusicChannels;
    int to = kind == AudioChannel::Music ? kMusicChannels : kChannels;
    for (int ch = from; ch < to; ++ch)
      if (!channels[size_t(ch)].pending && !Mix_Playing(ch)) return ch;
    return -1;
  }
};

MixerAudio::MixerAudio(const ClipLibrary& clips) : impl_(std::make_unique<Impl>(clips)) { impl_->open_device(); }

void MixerAudio::poll() {
  if (impl_->open) impl_->start_pending();
}

MixerAudio::~MixerAudio() { impl_->close(); }

VoiceId MixerAudio::play(const PlayRequest& r) {
  if (!impl_->open || !impl_->clips.knows(r.clip)) return 0;
  impl_->start_pending();
  const bool ready = impl_->clips.ready(r.clip) || impl_->sounds.contains(r.clip);
  const Impl::Sound* sound = ready ? impl_->load(r.clip) : nullptr;
  if (ready && !sound) return 0;
  AudioChannel kind = sound ? sound->channel : impl_->clips.channel(r.clip);
  int ch = impl_->free_channel(kind);
  if (ch < 0) return 0;
  Impl::Channel& c = impl_->channels[size_t(ch)];
  c.volume = r.volume < 0 ? 0 : (r.volume > 1 ? 1 : r.volume);
  c.kind = kind;
  impl_->apply_volume(ch);  // before it starts, so no moment is heard at the old level
  if (sound) {
    if (!impl_->start(ch, *sound, r.loop)) return 0;
  } else {
    c.pending = true;
    c.loop = r.loop;
    c.clip.assign(r.clip);
    c.asked_at = SDL_GetTicks64();
    impl_->any_pending = true;
    impl_->clips.want(r.clip);
  }
  c.voice = (++impl_->serial << 8) | VoiceId(ch);
  return c.voice;
}

void MixerAudio::stop(VoiceId voice) {
  if (Impl::Channel* c = impl_->channel_for(voice)) {
    if (!c->pending) Mix_HaltChannel(Impl::channel_of(voice));
    c->pending = false;
    c->voice = 0;
  }
}

bool MixerAudio::playing(VoiceId voice) const {
  const Impl::Channel* c = impl_->channel_for(voice);
  return c && (c->pending || Mix_Playing(Impl::channel_of(voice)));
}

void MixerAudio::set_volume(VoiceId voice, float volume) {
  if (Impl::Channel* c = impl_->channel_for(voice)) {
    c->volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    impl_->apply_volume(Impl::channel_of(voice));
  }
}

void MixerAudio::set_master_volume(AudioChannel channel, float volume) {
  volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  if (impl_->master[int(channel)] == volume) return;
  impl_->master[int(channel)] = volume;
  if (impl_->open)
    for (int ch = 0; ch < kChannels; ++ch) impl_->apply_volume(ch);
}

float MixerAudio::master_volume(AudioChannel channel) const { return impl_->master[int(channel)]; }

void MixerAudio::set_heard(bool heard) {
  if (heard == impl_->heard) return;
  impl_->heard = heard;
  if (impl_->open)
    for (int ch = 0; ch < kChannels; ++ch) impl_->apply_volume(ch);
}

bool MixerAudio::heard() const { return impl_->heard; }

void MixerAudio::set_quiet(bool quiet) {
  if (quiet == impl_->quiet) return;
  impl_->quiet = quiet;
  if (impl_->open)
    for (int ch = 0; ch < kChannels; ++ch) impl_->apply_volume(ch);
}
const std::string& MixerAudio::driver() const { return impl_->driver; }
bool MixerAudio::open() const { return impl_->open; }

}  // namespace eng
