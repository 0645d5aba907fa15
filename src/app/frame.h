// One frame of play.
#pragma once

#include <SFML/Window/Event.hpp>

struct Game;

// One frame of play: dt, mouse, events, one update branch, the visuals, the drawing.
void playFrame(Game& game);
// A window event during play: close, F11, Escape; the keys that play no
// action (Tab, Enter) for the focus of the overlay that is up (navOfPlayKey).
void handlePlayEvent(Game& game, const sf::Event& event);
// The pad in a frame of play: going away pauses, Start pauses and resumes,
// the east button does what Escape does while the offer or the pause is up,
// and the rest moves the overlay's focus.
void handlePlayPad(Game& game);
// The world's update, in its fixed order, the world's events drained after each step.
void advanceWorld(Game& game, float dt);
// Answer the world's events in their order (sounds, music, the end title) and empty the list.
void drainWorldEvents(Game& game);
