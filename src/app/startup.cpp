/*
 * Brings the game to the point where the main loop can start: random seed, window, files, first
 * world, sounds, then the user interface. The order matters, since textures and the field width
 * feed the world and the font feeds the screens. A failed required file or sound ends it with -1,
 * while the icon and cursor are optional.
 */
#include "app/startup.h"

#include "world/clock.h"
#include "app/game.h"
#include "assets/quiet_errors.h"
#include "app/run_lifecycle.h"
#include "platform/window.h"
#include "player/movement.h"
#include "screens/menu_pages.h"
#include "screens/weapon_card.h"
#include "world/random.h"

namespace {

bool loadRows(Game& game, std::size_t first, std::size_t last) {
    // Rows count from 1 and last is included: loadRows(game, 3, 3) loads startupFiles[2] alone.
    for (std::size_t row = first; row <= last; ++row)
        if (!loadStartupFile(game.assets, startupFiles[row - 1])) return false;
    return true;
}

void loadIcon(AssetCatalogue& assets) {
    sf::Image icon;
    if (!icon.loadFromFile(iconFile)) return;
    assets.window.setIcon(icon);
    assets.icon = std::move(icon);
}

void loadCursor(AssetCatalogue& assets) {
    sf::Image picture;
    if (!picture.loadFromFile(cursorFile)) return;
    assets.cursor = sf::Cursor::createFromPixels(picture.getPixelsPtr(), picture.getSize(), {0, 0});
    // createFromPixels gives nothing on failure, and the window then keeps the cursor it has.
    if (assets.cursor) assets.window.setMouseCursor(*assets.cursor);
}

bool loadSounds(AssetCatalogue& assets) {
    for (std::size_t i = 0; i < soundCount; ++i) {
        const auto id = static_cast<SoundId>(i);
        if (!loadSoundBuffer(assets, id)) return false;
        // The jump sound's object is made together with the pickup sound's, after both buffers.
        if (id == SoundId::Jump) continue;
        if (id == SoundId::Exp) createSound(assets, SoundId::Jump);
        createSound(assets, id);
    }
    return true;
}

}  // namespace

int startUp(Game& game) {
    AssetCatalogue& assets = game.assets;
    QuietSfmlErrors quiet;

    seedWorldRand(static_cast<unsigned>(calendarSeconds()));
    createGameWindow(assets);
    loadIcon(assets);

    if (!loadRows(game, 1, 2)) return -1;
    assets.menuBackground.setTexture(texture(assets, TextureId::MainMenu), true);
    assets.worldBackground.setTexture(texture(assets, TextureId::Background), true);
    // freshWorldOn reads this width, so it is set before the first world is made.
    assets.fieldWidth = static_cast<float>(texture(assets, TextureId::Background).getSize().x);

    if (!loadRows(game, 3, 3)) return -1;
    loadCursor(assets);

    if (!loadRows(game, 4, 4)) return -1;

    if (!loadRows(game, 5, 20)) return -1;
    // Comes after the rows, since it measures the magnet texture.
    game.world = freshWorldOn(assets);
    assets.music.setLooping(true);
    assets.music.setVolume(30);

    if (!loadSounds(assets)) return -1;

    game.ui.emplace(assets.font);
    buildScreens(game);
    return 0;
}

void buildScreens(Game& game) {
    game.weaponCards = buildWeaponCards(game.assets.font);
    // Reset first, because the menu pages are built from these bindings.
    resetKeyBindings(game.keys);
    game.menus.emplace(buildMenuPages(game.assets, game.keys));
}
