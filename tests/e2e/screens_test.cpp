// The whole game through its screens, over the real binary with real X input.
// Every step waits until the screen it leads to is seen; every screenshot is
// saved for people to look at.
#include <gtest/gtest.h>

#include "e2e_screens.h"
#include "e2e_support.h"

using namespace std::chrono_literals;

TEST(Screens, MenuSettingsPlayPauseAndBackToTheMenu) {
    RunningGame g("screens");
    ASSERT_NE(g.window, 0u);
    ASSERT_TRUE(g.waitFor(isMainMenu, "menu"));

    g.clickAt(960, 640);  // USTAWIENIA
    ASSERT_TRUE(g.waitFor(isSettingsHub, "settings"));
    g.clickAt(960, 490);  // GRAFIKA
    ASSERT_TRUE(g.waitFor(isGraphicsPage, "graphics"));
    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isSettingsHub, "settings_after_graphics"));
    g.clickAt(960, 690);  // DZWIEK
    ASSERT_TRUE(g.waitFor(isSoundPage, "sound"));
    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isSettingsHub, "settings_after_sound"));
    g.clickAt(960, 590);  // STEROWANIE
    ASSERT_TRUE(g.waitFor(isControlsPage, "controls"));
    g.clickAt(460, 290);  // the first jump slot opens the binding dialog
    ASSERT_TRUE(g.waitFor(isBindingDialog, "binding"));
    g.key("Escape");      // leaves the dialog, the slot unchanged
    ASSERT_TRUE(g.waitFor(isControlsPage, "controls_after_binding"));
    g.key("Escape");      // back to the hub
    ASSERT_TRUE(g.waitFor(isSettingsHub, "settings_after_controls"));
    g.key("Escape");      // back to the main menu
    ASSERT_TRUE(g.waitFor(isMainMenu, "menu_again"));

    g.clickAt(960, 540);  // GRAJ: the starting-weapon screen
    ASSERT_TRUE(g.waitFor(isWeaponSelect, "weapon_select"));
    g.clickAt(350, 300);  // the first card
    ASSERT_TRUE(g.waitFor(isPlaying, "play"));
    g.park();
    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isPaused, "pause"));
    // MENU GLOWNE polls the button: held until the main menu is seen. The main
    // menu has its exit button where MENU GLOWNE was; the menu must stay.
    ASSERT_TRUE(g.holdClickAt(960, 730, isMainMenu, "menu_after_run"));
    g.park();
    ASSERT_TRUE(g.waitFor(isMainMenu, "menu_after_run_released"));
    ASSERT_TRUE(g.stillOpen());
    g.clickAt(960, 640);  // the menu works again
    ASSERT_TRUE(g.waitFor(isSettingsHub, "settings_after_run"));

    g.close();  // on a settings page this goes back one page
    ASSERT_TRUE(g.waitFor(isMainMenu, "menu_before_closing"));
    g.close();  // on the main menu it ends the game
    EXPECT_TRUE(g.endsWithStatusZero());
}

TEST(Screens, AKeyBoundInTheControlsPageDrivesTheRun) {
    RunningGame g("binding");
    ASSERT_NE(g.window, 0u);
    ASSERT_TRUE(g.waitFor(isMainMenu, "binding_menu"));
    g.clickAt(960, 640);   // USTAWIENIA
    ASSERT_TRUE(g.waitFor(isSettingsHub, "binding_hub"));
    g.clickAt(960, 590);   // STEROWANIE
    ASSERT_TRUE(g.waitFor(isControlsPage, "binding_controls"));
    g.clickAt(1460, 590);  // the third, unbound slot of "PRAWO"
    ASSERT_TRUE(g.waitFor(isBindingDialog, "binding_dialog"));
    g.key("l");            // bound to L
    ASSERT_TRUE(g.waitFor(isControlsPage, "controls_rebound"));
    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isSettingsHub, "binding_hub_again"));
    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isMainMenu, "binding_menu_again"));
    g.clickAt(960, 540);   // GRAJ
    ASSERT_TRUE(g.waitFor(isWeaponSelect, "binding_weapon_select"));
    g.clickAt(350, 300);   // the first card
    ASSERT_TRUE(g.waitFor(isPlaying, "run_before_walking"));
    g.park();
    const sf::Image before = screenshot(g.x);
    xdotool(g.x, "keydown l sleep 1.2 keyup l");
    EXPECT_TRUE(g.waitFor(walkedSince(before), "run_after_walking"))
        << "the background did not scroll: the player did not walk";
    g.close();
    EXPECT_TRUE(g.endsWithStatusZero());
}
