/*
 * Gives the on-screen box of a shape or sprite, with a shorter way for unturned ones.
 */
#include "app/bounds.h"

#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Sprite.hpp>

namespace {

template <typename Picture>
sf::FloatRect boundsOfPicture(const Picture& p) {
    // Without rotation, position, origin and scale alone place the box.
    if (p.getRotation() != sf::Angle::Zero) return p.getGlobalBounds();
    return unturnedBounds(p.getLocalBounds(), p.getPosition(), p.getOrigin(), p.getScale());
}

}  // namespace

sf::FloatRect boundsOf(const sf::Shape& shape) { return boundsOfPicture(shape); }
sf::FloatRect boundsOf(const sf::Sprite& sprite) { return boundsOfPicture(sprite); }
