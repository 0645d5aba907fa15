#include "platform/sound.h"

#include "assets/assets.h"

#ifdef __linux__
#include <dlfcn.h>
#endif

void playSound(AssetCatalogue& assets, SoundId id) { sound(assets, id).play(); }

void playSoundAt(AssetCatalogue& assets, SoundId id, float pitch) {
    sf::Sound& s = sound(assets, id);
    s.setPitch(pitch);
    s.play();
}

void startMusic(AssetCatalogue& assets) {
    assets.music.stop();
    assets.music.play();
}

void stopMusic(AssetCatalogue& assets) { assets.music.stop(); }

void setEffectsVolume(AssetCatalogue& assets, float level) {
    for (std::size_t i = 0; i < soundCount; ++i)
        sound(assets, static_cast<SoundId>(i)).setVolume(level * soundFiles[i].effectsFactor);
}

#ifdef __linux__
namespace {

// ALSA's error handler: (file, line, function, error, format, ...).
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void sayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceAlsa() {
    // The library stays loaded for the process: the audio library's own dlopen
    // then gets this same ALSA, with its handler already set.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(AlsaErrorHandler)>(setHandler)(sayNothing);
}
#else
void silenceAlsa() {}
#endif
