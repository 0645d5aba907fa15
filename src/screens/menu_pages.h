// The menu pages, built once at start-up; they keep their state between visits.
// Every page is a loop of passes; a pass reads the mouse once, handles the
// pending events, sets the hover looks, then draws and presents the page.
#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <cstdint>
#include <functional>

#include "player/key_bindings.h"
#include "screens/focus.h"

struct AssetCatalogue;
struct ScreenContext;

// A text used as a button. The point is over it when it lies inside the text's
// global bounds (left/top edges inside, right/bottom outside). The hover look
// is a fill and an outline thickness, each with its value under the mouse.
struct MenuButton {
    sf::Text text;
    sf::Color fill;
    sf::Color hoverFill;
    float outline = 1.5f;
    float hoverOutline = 1.5f;
};

bool isOver(const MenuButton& button, sf::Vector2f point);
// Fill and outline thickness by whether the point is over the button.
void setHoverLook(MenuButton& button, sf::Vector2f point);
// Fill and outline thickness: the hover look or the normal one.
void setHoverLook(MenuButton& button, bool hovered);

struct MainMenuPage {
    sf::Text title;  // " Bralt Vuzaduzu" over the background picture
    MenuButton play;
    MenuButton settings;
    MenuButton exit;
    Focus focus;
};

struct SettingsHubPage {
    sf::Text title;
    MenuButton graphics;
    MenuButton controls;
    MenuButton sound;
    MenuButton back;
    Focus focus;
};

struct GraphicsPage {
    sf::Text title;
    MenuButton fullscreen;
    MenuButton windowed;
    MenuButton back;
    Focus focus;
};

// A bar 400 wide centred on its x and a knob that slides along it; the level
// 0..100 is given by the knob's x alone.
struct Slider {
    sf::RectangleShape bar;
    sf::RectangleShape knob;
};

inline constexpr float sliderLeft = 760;   // knob x at level 0 (both bars are centred at 960)
inline constexpr float sliderRight = 1160; // knob x at level 100

float sliderLevel(const Slider& slider);

struct SoundPage {
    sf::Text title;
    sf::Text musicLabel;
    Slider music;
    MenuButton musicPlay;
    MenuButton musicStop;
    sf::Text effectsLabel;
    Slider effects;
    MenuButton effectsPlay;
    MenuButton effectsStop;
    MenuButton reset;
    MenuButton back;
    Focus focus;
};

// One visit of the sound page: the drag flags and the knobs' x on entry.
struct SoundPageState {
    bool draggingMusic = false;
    bool draggingEffects = false;
    float musicEntryX = 0;
    float effectsEntryX = 0;
};

struct ControlsPage {
    sf::Text title;
    // [action in KeyAction order][slot 0..2]
    std::array<std::array<MenuButton, keySlots>, 4> slots;
    MenuButton reset;
    MenuButton back;
    sf::Text bindingPrompt;  // shown by the key-binding dialog
    Focus focus;
};

struct MenuPages {
    MainMenuPage mainMenu;
    SettingsHubPage settingsHub;
    GraphicsPage graphicsPage;
    SoundPage soundPage;
    ControlsPage controlsPage;
    // Called on every pass of every page (and of the key-binding dialog) after
    // drawing and before presenting: screenshots and frame checks.
    std::function<void()> beforeDisplay;
};

// Every menu page, its texts in the loaded font over the loaded pictures; the
// slot buttons labelled from the bindings.
MenuPages buildMenuPages(const AssetCatalogue& assets, const KeyBindings& keys);

// The settings pages; each returns when it is left or the window is no longer open.
void showSettingsHub(const ScreenContext& screen, MenuPages& pages);
void showGraphicsPage(const ScreenContext& screen, MenuPages& pages);
void showSoundPage(const ScreenContext& screen, MenuPages& pages);
void showControlsPage(const ScreenContext& screen, MenuPages& pages);

// One pass of each page. Each returns whether the page stays open; the main
// menu is left when GRAJ is chosen.
bool mainMenuPass(const ScreenContext& screen, MenuPages& pages);
bool settingsHubPass(const ScreenContext& screen, MenuPages& pages);
bool graphicsPagePass(const ScreenContext& screen, MenuPages& pages);
bool soundPagePass(const ScreenContext& screen, MenuPages& pages, SoundPageState& state);
bool controlsPagePass(const ScreenContext& screen, MenuPages& pages);

// The knobs' positions on entry of the sound page.
SoundPageState enterSoundPage(const SoundPage& page);

// "SKOK", "LEWO", "BIEG", "PRAWO".
const wchar_t* actionName(KeyAction action);
// The action's name and the key's description in brackets. The dialog's form
// (unboundAsUnknown) shows an unbound slot as "Unknown" instead of the window
// library's own text for scancode -1.
sf::String slotLabel(KeyAction action, std::int32_t key, bool unboundAsUnknown);
// The key-binding dialog of one slot button: does nothing unless the point is
// over the button; else waits modally for a key and relabels the button.
void bindKey(const ScreenContext& screen, MenuPages& pages, KeyAction action, int slot, sf::Vector2f mouse);
