// SFML 3 sprites cannot exist without a texture. Records that get their real
// texture later start with this empty one.
#pragma once

#include <SFML/Graphics/Texture.hpp>

inline const sf::Texture& noTexture() {
    static const sf::Texture empty;
    return empty;
}
