#include "engine/audio/audio_device.h"

#include "engine/audio/synthesiser.h"
#include "engine/system/quiet_terminal.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace vf {
namespace {

/// Voices heard at once. A stopped voice fades out on a channel of its own, so there are spare channels.
constexpr std::size_t kVoiceCount = 48;
constexpr std::size_t kChannelCount = kVoiceCount + 24;
constexpr float kMasterGain = 0.9f;
/// A stop fades over this long: a cut to silence in one sample is heard as a click. The library fades a change of
/// gain over one pass of its mixer, so a loopback device mixes in passes of this length.
constexpr std::size_t kFadeFrames = 661;
/// The loudspeakers are asked for passes about as long, and a fading voice is let go after several.
constexpr ALCint kRefreshRate = kSampleRate / static_cast<ALCint>(kFadeFrames);
constexpr double kLoudspeakerFadeSeconds = 0.08;
/// Seconds. Starts of one clip closer together than this pile up: the second is spread in pitch, the third on
/// are quieter, and those beyond are not heard at all. Ten stones that land at once would sound like one loud one.
constexpr double kPileSeconds = 0.06;
constexpr int kLoudCopies = 2;
constexpr int kHeardCopies = 4;
constexpr float kQuietCopyVolume = 0.5f;
/// Semitones, up and down in turn, between copies in a pile.
constexpr float kPileSpread = 0.7f;
/// Seconds. Calls this close together come from one frame of the game.
constexpr double kSameMoment = 0.001;
/// Metres. The camera watches a fight from about this far, so only what is further off fades.
constexpr float kFullVolumeDistance = 30;

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
struct DestroyContext {
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};
using DeviceHandle = std::unique_ptr<ALCdevice, CloseDevice>;
using ContextHandle = std::unique_ptr<ALCcontext, DestroyContext>;

/// The generated sounds, shared between the main thread and the one that prepares them.
class SoundBuffers {
public:
    ~SoundBuffers() {
        for (const auto& [recipe, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    }

    ALuint Get(const AudioDevice::Recipe& recipe) {
        const std::scoped_lock lock(mutex_);
        ALuint& buffer = buffers_[recipe];
        if (buffer == 0) buffer = Generate(*recipe);
        return buffer;
    }

private:
    static ALuint Generate(const SoundRecipe& recipe) {
        const std::vector<float> samples = Synthesise(recipe);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), kSampleRate);
        const std::array loop{static_cast<ALint>(recipe.loopStart * kSampleRate), static_cast<ALint>(samples.size())};
        alBufferiv(buffer, AL_LOOP_POINTS_SOFT, loop.data());
        return buffer;
    }

    std::mutex mutex_;
    std::map<AudioDevice::Recipe, ALuint> buffers_;
};

/// One overdriven effect serves every voice: a voice's distortion is the share sent through it.
class Distortion {
public:
    Distortion() {
        alGenEffects(1, &effect_);
        alEffecti(effect_, AL_EFFECT_TYPE, AL_EFFECT_DISTORTION);
        alEffectf(effect_, AL_DISTORTION_EDGE, 0.6f);
        alEffectf(effect_, AL_DISTORTION_GAIN, 0.28f);
        alEffectf(effect_, AL_DISTORTION_EQCENTER, 1100);
        alEffectf(effect_, AL_DISTORTION_EQBANDWIDTH, 2400);
        alGenAuxiliaryEffectSlots(1, &slot_);
        alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect_));
        alGenFilters(1, &filter_);
        alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    ~Distortion() {
        alDeleteAuxiliaryEffectSlots(1, &slot_);
        alDeleteEffects(1, &effect_);
        alDeleteFilters(1, &filter_);
    }

    void Apply(ALuint source, float level) const {
        const auto filter = static_cast<ALint>(filter_);
        alFilterf(filter_, AL_LOWPASS_GAIN, 1 - level / 2);
        alSourcei(source, AL_DIRECT_FILTER, filter);
        alFilterf(filter_, AL_LOWPASS_GAIN, level * level);
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, level > 0 ? static_cast<ALint>(slot_) : AL_EFFECTSLOT_NULL, 0,
                   filter);
    }

private:
    ALuint effect_ = 0;
    ALuint slot_ = 0;
    ALuint filter_ = 0;
};

/// How a copy in a pile differs from the sound as asked for.
struct Copy {
    float volume = 1;
    float pitch = 1;
};

/// A place in the mix, which plays one voice after another.
struct Channel {
    Channel() {
        alGenSources(1, &source);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
    }
    ~Channel() { alDeleteSources(1, &source); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    bool IsPlaying() const {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    bool IsFading() const { return fadedAt >= 0; }

    ALuint source = 0;
    AudioDevice::Voice voice = 0;
    VoiceSettings settings;
    /// Its line in the device's history, if it keeps one.
    std::size_t played = SIZE_MAX;
    /// When its voice began to fade out; -1 while it is not fading.
    double fadedAt = -1;
    Copy copy;
    const SoundRecipe* recipe = nullptr;
    double startedAt = -1;
};

/// Copies of one clip started close together.
struct Pile {
    double since = -1;
    int copies = 0;
};

}  // namespace

class AudioDevice::Mixer {
public:
    static std::unique_ptr<AudioDevice> Open(DeviceHandle device, std::vector<ALCint> attributes, bool isLimited,
                                             bool isLoopback) {
        if (!device) return nullptr;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, isLimited ? ALC_TRUE : ALC_FALSE, 0});
        ContextHandle context(alcCreateContext(device.get(), attributes.data()));
        if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
        alListenerf(AL_GAIN, kMasterGain);
        return std::make_unique<AudioDevice>(
            std::make_unique<Mixer>(std::move(device), std::move(context), isLoopback));
    }

    Mixer(DeviceHandle openDevice, ContextHandle currentContext, bool isLoopbackDevice)
        : device(std::move(openDevice)), context(std::move(currentContext)), isLoopback(isLoopbackDevice) {}

    Channel* Find(Voice voice) {
        const auto found = std::ranges::find(channels, voice, &Channel::voice);
        return voice != 0 && found != channels.end() ? &*found : nullptr;
    }

    /// Lets go of the voices that have faded out, and finds a channel for a new one. With every voice busy, the
    /// oldest one-shot fades out to make way.
    Channel& FreeChannel() {
        std::size_t heard = 0;
        Channel* free = nullptr;
        for (Channel& channel : channels) {
            if (channel.IsFading() && Now() - channel.fadedAt >= FadeSeconds()) {
                alSourceStop(channel.source);
                channel.fadedAt = -1;
            }
            if (channel.IsFading()) continue;
            if (channel.IsPlaying()) {
                ++heard;
            } else if (!free) {
                free = &channel;
            }
        }
        if (heard >= kVoiceCount) {
            Channel& missed = *std::ranges::min_element(channels, {}, [](const Channel& channel) {
                return std::tuple(channel.IsFading() || !channel.IsPlaying(), channel.settings.loop, channel.voice);
            });
            FadeOut(missed, true);
        }
        if (free) return *free;
        // Only when more voices are fading than there are spare channels: the one that began first is cut.
        Channel& cut = *std::ranges::min_element(channels, {}, [](const Channel& channel) {
            return channel.IsFading() ? channel.fadedAt : std::numeric_limits<double>::max();
        });
        if (cut.played < history.size()) history[cut.played].isRamped = false;
        alSourceStop(cut.source);
        cut.fadedAt = -1;
        return cut;
    }

    /// Mutes the voice, which the library does over its next pass, and lets it go once that is surely over.
    void FadeOut(Channel& channel, bool isStolen) {
        if (!channel.IsPlaying()) return;
        NoteEnd(channel, isStolen, true);
        channel.voice = 0;
        // Not a sample of it has been heard yet, so there is nothing to fade: it goes as if never started.
        if (Now() - channel.startedAt < kSameMoment) {
            if (channel.played < history.size()) history[channel.played].isHeard = false;
            Pile& pile = piles[channel.recipe];
            if (std::abs(pile.since - channel.startedAt) < kSameMoment) --pile.copies;
            alSourceStop(channel.source);
            return;
        }
        alSourcef(channel.source, AL_GAIN, 0);
        channel.fadedAt = Now();
    }

    /// A clip played again on the moment that it was stopped, before even a pass has been mixed, goes on instead:
    /// a restart a few milliseconds in would sound the same, but for the click of its cut.
    Channel* Resumable(const Recipe& recipe, float time, const VoiceSettings& settings) {
        if (time > 0 || settings.loop) return nullptr;
        const auto found = std::ranges::find_if(channels, [&](const Channel& channel) {
            return channel.IsFading() && channel.recipe == recipe.get() && Now() - channel.fadedAt < kSameMoment &&
                   Now() - channel.startedAt < kPileSeconds;
        });
        if (found == channels.end()) return nullptr;
        found->fadedAt = -1;
        if (found->played < history.size()) history[found->played].end = -1;
        return &*found;
    }

    double FadeSeconds() const {
        return isLoopback ? static_cast<double>(kFadeFrames) / kSampleRate : kLoudspeakerFadeSeconds;
    }

    /// How loud and at what pitch a copy is heard when others of its clip have just started; none when not at all.
    std::optional<Copy> Spread(const Recipe& recipe, bool isLoop) {
        Pile& pile = piles[recipe.get()];
        if (Now() - pile.since > kPileSeconds) pile = {.since = Now()};
        const int copy = pile.copies++;
        if (copy >= kHeardCopies && !isLoop) return std::nullopt;
        const int steps = copy % 2 == 1 ? (copy + 1) / 2 : -copy / 2;
        return Copy{.volume = copy >= kLoudCopies ? kQuietCopyVolume : 1,
                    .pitch = std::exp2(kPileSpread * static_cast<float>(steps) / 12)};
    }

    static VoiceSettings Heard(const Channel& channel, VoiceSettings settings) {
        settings.volume *= channel.copy.volume;
        settings.pitch *= channel.copy.pitch;
        return settings;
    }

    /// Seconds of output: as far as a loopback device has rendered, or since the loudspeakers opened.
    double Now() const {
        if (isLoopback) return static_cast<double>(renderedFrames) / kSampleRate;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
    }

    /// Notes in the history how the channel's voice ends, if it was still heard.
    void NoteEnd(Channel& channel, bool isStolen, bool isRamped) {
        const std::size_t line = channel.played;
        if (line >= history.size() || !channel.IsPlaying() || history[line].end >= 0) return;
        history[line].end = Now();
        history[line].isStolen = isStolen;
        history[line].isRamped = isRamped;
    }

    void NoteStart(Channel& channel, const Recipe& recipe) {
        if (!isKeepingHistory) return;
        channel.played = history.size();
        history.push_back({.recipe = recipe, .settings = channel.settings, .start = Now()});
    }

    void Apply(Channel& channel, const VoiceSettings& settings) const {
        channel.settings = settings;
        alSourcef(channel.source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
        alSourcef(channel.source, AL_PITCH, std::max(settings.pitch, 0.01f));
        alSourcei(channel.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        // The library's space is right-handed.
        alSource3f(channel.source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);
        distortion.Apply(channel.source, std::clamp(settings.distortion, 0.0f, 1.0f));
    }

    // Each member needs those above it until it is gone.
    DeviceHandle device;
    ContextHandle context;
    SoundBuffers buffers;
    Distortion distortion;
    std::array<Channel, kChannelCount> channels;
    std::jthread preparation;
    Voice lastVoice = 0;
    bool isLoopback;
    /// A loopback device mixes ahead in whole passes, and keeps what it was not yet asked for.
    std::vector<float> mixedAhead;
    std::map<const SoundRecipe*, Pile> piles;
    std::uint64_t renderedFrames = 0;
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
    bool isKeepingHistory = false;
    std::vector<Played> history;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    const QuietTerminal quiet;
    return Mixer::Open(DeviceHandle(alcOpenDevice(nullptr)), {ALC_REFRESH, kRefreshRate}, true, false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(bool isLimited) {
    return Mixer::Open(
        DeviceHandle(alcLoopbackOpenDeviceSOFT(nullptr)),
        {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
        isLimited, true);
}

AudioDevice::AudioDevice(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Prepare(std::vector<Recipe> recipes) {
    mixer_->preparation =
        std::jthread([&buffers = mixer_->buffers, recipes = std::move(recipes)](const std::stop_token& stop) {
            for (const Recipe& recipe : recipes) {
                if (!stop.stop_requested()) buffers.Get(recipe);
            }
        });
}

AudioDevice::Voice AudioDevice::Start(const Recipe& recipe, float time, const VoiceSettings& settings) {
    if (Channel* resumed = mixer_->Resumable(recipe, time, settings)) {
        mixer_->Apply(*resumed, Mixer::Heard(*resumed, settings));
        return resumed->voice = ++mixer_->lastVoice;
    }
    const std::optional<Copy> copy = mixer_->Spread(recipe, settings.loop);
    if (!copy) return 0;
    Channel& channel = mixer_->FreeChannel();
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(mixer_->buffers.Get(recipe)));
    channel.copy = *copy;
    channel.recipe = recipe.get();
    channel.startedAt = mixer_->Now();
    mixer_->Apply(channel, Mixer::Heard(channel, settings));
    alSourcef(channel.source, AL_SEC_OFFSET, time);
    alSourcePlay(channel.source);
    mixer_->NoteStart(channel, recipe);
    return channel.voice = ++mixer_->lastVoice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    Channel* channel = mixer_->Find(voice);
    if (!channel) return;
    const VoiceSettings heard = Mixer::Heard(*channel, settings);
    if (heard != channel->settings) mixer_->Apply(*channel, heard);
}

void AudioDevice::Stop(Voice voice) {
    if (Channel* channel = mixer_->Find(voice)) mixer_->FadeOut(*channel, false);
}

void AudioDevice::SetMuted(bool muted) { alListenerf(AL_GAIN, muted ? 0 : kMasterGain); }

std::vector<float> AudioDevice::Render(float seconds) {
    const std::size_t wanted = 2 * static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<float>& ahead = mixer_->mixedAhead;
    while (ahead.size() < wanted) {
        const std::size_t end = ahead.size();
        ahead.resize(end + 2 * kFadeFrames);
        alcRenderSamplesSOFT(mixer_->device.get(), &ahead[end], static_cast<ALCsizei>(kFadeFrames));
        mixer_->renderedFrames += kFadeFrames;
    }
    std::vector<float> samples(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(wanted));
    ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(wanted));
    return samples;
}

void AudioDevice::KeepHistory() { mixer_->isKeepingHistory = true; }

std::span<const AudioDevice::Played> AudioDevice::History() const { return mixer_->history; }

}  // namespace vf
