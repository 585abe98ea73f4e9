// SDL2 audio output: the device, its callback and the hand-over of voices from the main thread.
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw AudioDeviceError(fmt::format("audio could not be started: {}", SDL_GetError()));
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // Only the rate may change: SDL converts anything else to the float stereo the mixer writes.
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AudioDeviceError(fmt::format("no audio output could be opened: {}", reason));
    }
    device->m_device = id;
    device->m_sampleRate = have.freq;
    device->m_mixer = std::make_unique<VoiceMixer>(have.freq);
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);  // waits for a running callback to return
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Submit(std::span<const AudioVoice> voices, double timeSeconds) {
    (void)timeSeconds;
    std::vector<AudioVoice> copy(voices.begin(), voices.end());  // copied outside the lock
    std::lock_guard lock(m_mutex);
    m_pending.swap(copy);
    m_hasPending = true;
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int length) {
    static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<float*>(stream),
                                            static_cast<size_t>(length) / sizeof(float));
}

void SdlAudioDevice::Mix(float* out, size_t samples) {
    bool fresh = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_hasPending) {
            m_incoming.swap(m_pending);
            m_hasPending = false;
            fresh = true;
        }
    }
    if (fresh) {
        m_mixer->Update(m_incoming);
    }
    m_mixer->Render(std::span<float>(out, samples));
}

}  // namespace engine
