// The weapon catalogue: names, colours, and every level row's numbers and text.
#include <gtest/gtest.h>

#include <string>

#include "items/weapon_catalogue.h"

// Walks the catalogue by index and ties three things together: the position in the array, the
// numeric value of the kind, and what weaponDef returns for that kind. A definition inserted or
// moved without the matching change to WeaponKind fails here, even if its own data is right.
TEST(WeaponCatalogue, TenWeaponsInKindOrderWithNamesAndColours) {
    struct Row {
        const char* name;
        sf::Color colour;
    };
    // The position of a row is its expected kind. The array is sized by weaponCount, so surplus
    // rows do not compile, while missing ones would be filled with a null name, which the string
    // comparison below cannot take. Add a row here whenever weaponCount grows. Colours give red,
    // green and blue; alpha takes the sf::Color default of 255, so the comparison also demands
    // opaque colours.
    const Row expected[weaponCount] = {
        {"Szalik Bralt", {139, 69, 19}},         {"Piwo Bralt-owskie", {0, 255, 255}},
        {"Olowek", {200, 200, 200}},             {"Krzeslo", {129, 69, 19}},
        {"Banan", {255, 255, 0}},                {"Podrecznik do analizy", {255, 0, 0}},
        {"Kawalki stali", {128, 128, 128}},      {"Smierdzacy zapach", {0, 255, 0}},
        {"Fiolka z laboratorium", {0, 100, 255}}, {"Piorun", {255, 255, 0}},
    };
    for (std::size_t k = 0; k < weaponCount; ++k) {
        SCOPED_TRACE(k);
        const WeaponDef& w = weaponCatalogue[k];
        EXPECT_EQ(static_cast<std::size_t>(w.kind), k);
        // Wrapping one side in std::string compares the text; EXPECT_EQ on two C strings would
        // compare their addresses.
        EXPECT_EQ(std::string(w.name), expected[k].name);
        EXPECT_EQ(w.colour, expected[k].colour);
        // Compares addresses, not contents: weaponDef must hand back this very array element, so a
        // copy with equal values would fail.
        EXPECT_EQ(&weaponDef(w.kind), &w);
    }
}

// Every row of every weapon, level 1 to 7.
TEST(WeaponCatalogue, LevelRowsAreExact) {
    // One expected level of one weapon. The level is counted from 1, as the player sees it, and
    // the row is written in the order damage, cooldown, duration, speed, area, amount, pierce,
    // text. Scarf level 4, {20, 1, 0.4f, 0, 1.1f, 2, 100}, therefore means damage 20, area 1.1 and
    // amount 2.
    struct Case {
        WeaponKind kind;
        int level;
        WeaponLevel row;
    };
    // The numbers are totals at that level, not increments. Speed percentages compound: Banana
    // goes 600, 600 x 1.25 = 750, 750 x 1.25 = 937.5, and Textbook 600, 780, 1014. Area
    // percentages add to the starting area instead: two steps of 25% take Textbook from 1 to 1.25
    // and 1.5, not 1.5625. Only the rows listed here are checked, so a new weapon or level needs
    // its own rows; nothing ties this table's length to weaponCount.
    const Case cases[] = {
        // Scarf
        {WeaponKind::Scarf, 1, {10, 1, 0.4f, 0, 1, 1, 100, "Atakuje poziomo"}},
        {WeaponKind::Scarf, 2, {10, 1, 0.4f, 0, 1, 2, 100, "Ilosc +1 (Atakuje tyl)"}},
        {WeaponKind::Scarf, 3, {15, 1, 0.4f, 0, 1, 2, 100, "Obrazenia +5"}},
        {WeaponKind::Scarf, 4, {20, 1, 0.4f, 0, 1.1f, 2, 100, "Obrazenia +5 i Obszar 10%"}},
        {WeaponKind::Scarf, 5, {25, 1, 0.4f, 0, 1.1f, 2, 100, "Obrazenia +5"}},
        {WeaponKind::Scarf, 6, {30, 1, 0.4f, 0, 1.2f, 2, 100, "Obrazenia +5 i Obszar 10%"}},
        {WeaponKind::Scarf, 7, {35, 1, 0.4f, 0, 1.2f, 2, 100, "Obrazenia +5"}},
        // Beer
        {WeaponKind::Beer, 1, {5, 1, 1.5f, 600, 1, 1, 0, "Strzela w najblizszego wroga"}},
        {WeaponKind::Beer, 2, {5, 1, 1.5f, 600, 1, 2, 0, "Ilosc +1"}},
        {WeaponKind::Beer, 3, {5, 0.8f, 1.5f, 600, 1, 2, 0, "Szybkostrzelnosc zwiekszona \no 20%"}},
        {WeaponKind::Beer, 4, {5, 0.8f, 1.5f, 600, 1, 3, 0, "Ilosc +1"}},
        {WeaponKind::Beer, 5, {10, 0.8f, 1.5f, 600, 1, 3, 0, "Obrazenia +5"}},
        {WeaponKind::Beer, 6, {15, 0.8f, 1.5f, 600, 1, 3, 0, "Obrazenia +5"}},
        {WeaponKind::Beer, 7, {15, 0.8f, 1.5f, 600, 1, 3, 1, "Przechodzi przez \njednego wroga wiecej"}},
        // Pencil
        {WeaponKind::Pencil, 1, {3, 1, 1, 900, 1, 1, 1, "Leci w kierunku patrzenia"}},
        {WeaponKind::Pencil, 2, {3, 1, 1, 900, 1, 2, 1, "Ilosc +1"}},
        {WeaponKind::Pencil, 3, {8, 1, 1, 900, 1, 3, 1, "Ilosc +1 i obrazenia +5"}},
        {WeaponKind::Pencil, 4, {8, 1, 1, 900, 1, 3, 1, "Przechodzi przez \njednego wroga wiecej"}},
        {WeaponKind::Pencil, 5, {8, 1, 1, 900, 1, 4, 2, "Ilosc +1 przebicie +1"}},
        {WeaponKind::Pencil, 6, {13, 1, 1, 900, 1, 4, 2, "Obrazenia +5"}},
        {WeaponKind::Pencil, 7, {13, 1, 1, 900, 1, 4, 2, "Przechodzi przez \njednego wroga wiecej"}},
        // Chair
        {WeaponKind::Chair, 1, {20, 1.5f, 3, 500, 1, 1, 5, "Leci w gore po paraboli"}},
        {WeaponKind::Chair, 2, {20, 1.5f, 3, 500, 1, 2, 5, "Ilosc +1"}},
        {WeaponKind::Chair, 3, {40, 1.5f, 3, 500, 1, 2, 5, "Obrazenia +20"}},
        {WeaponKind::Chair, 4, {40, 1.5f, 3, 500, 1, 3, 5, "Ilosc +1"}},
        {WeaponKind::Chair, 5, {60, 1.5f, 3, 500, 1, 3, 5, "Obrazenia +20"}},
        {WeaponKind::Chair, 6, {80, 1.5f, 3, 500, 1, 3, 10, "Obrazenia +20 przebicie +5"}},
        {WeaponKind::Chair, 7, {80, 1.5f, 3, 500, 1.5f, 3, 10, "Obszar zwiekszony o 50%"}},
        // Banana
        {WeaponKind::Banana, 1, {5, 1, 2, 600, 1, 1, 1, "Leci i wraca jak bumerang"}},
        {WeaponKind::Banana, 2, {10, 1, 2, 600, 1, 1, 1, "Obrazenia +5"}},
        {WeaponKind::Banana, 3, {10, 1, 2, 750, 1.1f, 1, 1, "Obszar zwiekszony o 10% \ni szybkosc o 25%"}},
        {WeaponKind::Banana, 4, {10, 1, 2, 750, 1.1f, 2, 2, "Ilosc +1 przebicie +1"}},
        {WeaponKind::Banana, 5, {15, 1, 2, 750, 1.1f, 2, 2, "Obrazenia +5"}},
        {WeaponKind::Banana, 6, {15, 1, 2, 937.5f, 1.2f, 2, 2, "Obszar zwiekszony o 10% \ni szybkosc o 25%"}},
        {WeaponKind::Banana, 7, {15, 1, 2, 937.5f, 1.2f, 3, 3, "Ilosc +1 przebicie +1"}},
        // Textbook
        {WeaponKind::Textbook, 1, {10, 1, 3, 600, 1, 1, 100, "Orbituje wokol ciebie"}},
        {WeaponKind::Textbook, 2, {10, 1, 3, 600, 1, 2, 100, "Ilosc +1"}},
        {WeaponKind::Textbook, 3, {10, 1, 3, 780, 1.25f, 2, 100, "Obszar zwiekszony o 25% \ni szybkosc o 30%"}},
        {WeaponKind::Textbook, 4, {15, 1, 3, 780, 1.25f, 2, 100, "Obrazenia +5"}},
        {WeaponKind::Textbook, 5, {15, 1, 3, 780, 1.25f, 3, 100, "Ilosc +1"}},
        {WeaponKind::Textbook, 6, {15, 1, 3, 1014, 1.5f, 3, 100, "Obszar zwiekszony o 25% \ni szybkosc o 30%"}},
        {WeaponKind::Textbook, 7, {20, 1, 3, 1014, 1.5f, 3, 100, "Obrazenia +5"}},
        // SteelShards
        {WeaponKind::SteelShards, 1, {20, 1, 3, 200, 1, 3, 1, "Potezne pociski"}},
        {WeaponKind::SteelShards, 2, {30, 1, 3, 200, 1, 3, 3, "Obrazenia +10 przebicie +2"}},
        {WeaponKind::SteelShards, 3, {40, 1, 3, 200, 1, 4, 3, "Obrazenia +10 i ilosc +1"}},
        {WeaponKind::SteelShards, 4, {50, 1, 3, 240, 1, 4, 3, "Obrazenia +10 i szybkosc o 20%"}},
        {WeaponKind::SteelShards, 5, {60, 1, 3, 240, 1, 4, 5, "Obrazenia +10 przebicie +2"}},
        {WeaponKind::SteelShards, 6, {70, 1, 3, 288, 1, 4, 5, "Obrazenia +10 i szybkosc o 20%"}},
        {WeaponKind::SteelShards, 7, {80, 1, 3, 288, 1, 6, 5, "Obrazenia +10 i ilosc +2"}},
        // Stench
        {WeaponKind::Stench, 1, {5, 1, 3, 600, 1, 1, 1, "Aura raniaca wrogow"}},
        {WeaponKind::Stench, 2, {7, 1, 3, 600, 1.25f, 1, 1, "Obszar zwiekszony o 25% \ni obrazenia +2"}},
        {WeaponKind::Stench, 3, {9, 0, 3, 600, 1.25f, 1, 1, "Obrazenia +2"}},
        {WeaponKind::Stench, 4, {9, 0.8f, 3, 600, 1.25f, 1, 1, "Szybkostrzelnosc zwiekszona \no 20%"}},
        {WeaponKind::Stench, 5, {11, 0.8f, 3, 600, 1.5f, 1, 1, "Obszar zwiekszony o 25% \ni obrazenia +2"}},
        {WeaponKind::Stench, 6, {11, 0.6f, 3, 600, 1.5f, 1, 1, "Szybkostrzelnosc zwiekszona o 20%"}},
        {WeaponKind::Stench, 7, {13, 0.6f, 3, 600, 2, 1, 1, "Obszar zwiekszony o 50% \ni obrazenia +2"}},
        // Flask
        {WeaponKind::Flask, 1, {15, 0.8f, 2, 175, 1, 1, 0, "Tworzy plame"}},
        {WeaponKind::Flask, 2, {15, 0.8f, 2, 175, 1, 2, 0, "Ilosc +1"}},
        {WeaponKind::Flask, 3, {25, 0.8f, 2.5f, 175, 1, 2, 0, "Efekt trwa 0,5s dluzej \ni obrazenia +10"}},
        {WeaponKind::Flask, 4, {25, 0.8f, 2.5f, 175, 1, 3, 0, "Ilosc +1"}},
        {WeaponKind::Flask, 5, {25, 0.8f, 2.8f, 175, 1, 3, 0, "Efekt trwa 0,3s dluzej"}},
        {WeaponKind::Flask, 6, {35, 0.8f, 2.8f, 175, 1, 3, 0, "Obrazenia +10"}},
        {WeaponKind::Flask, 7, {50, 0.8f, 3.3f, 175, 1, 4, 0, "Efekt trwa 0,5s dluzej,\n ilosc +1 i obr +15"}},
        // Lightning
        {WeaponKind::Lightning, 1, {5, 1.2f, 0.2f, 0, 1, 1, 100, "Razi losowych wrogow"}},
        {WeaponKind::Lightning, 2, {7, 1.2f, 0.2f, 0, 1, 1, 100, "Obrazenia +2"}},
        {WeaponKind::Lightning, 3, {7, 1.2f, 0.2f, 0, 1, 2, 100, "Ilosc +1"}},
        {WeaponKind::Lightning, 4, {7, 1, 0.2f, 0, 1, 2, 100, "Szybkostrzelnosc zwiekszona \no 20%"}},
        {WeaponKind::Lightning, 5, {8, 1, 0.2f, 0, 1, 2, 100, "Obrazenia +1"}},
        {WeaponKind::Lightning, 6, {10, 1, 0.2f, 0, 1, 2, 100, "Obrazenia +2"}},
        {WeaponKind::Lightning, 7, {10, 1, 0.2f, 0, 1, 3, 100, "Ilosc +1"}},
    };
    for (const Case& c : cases) {
        // All rows share the same assertions, so the trace is what identifies a failing one, for
        // example "Szalik Bralt level 4". The std::string around the name makes + join text.
        SCOPED_TRACE(std::string(weaponDef(c.kind).name) + " level " + std::to_string(c.level));
        // Levels start at 1 and the array at 0: level 1 reads index 0 and level 7 reads index 6. A
        // level of 0 in the table would wrap to a huge unsigned index, so it must not occur.
        const WeaponLevel& row = weaponDef(c.kind).levels[static_cast<std::size_t>(c.level - 1)];
        // Exact float comparison: the rows hold the nearest single-precision values.
        EXPECT_EQ(row.damage, c.row.damage);
        // With no tolerance, a catalogue value reached by arithmetic rather than written as a
        // literal could miss by its last bit and fail, although it prints the same.
        EXPECT_EQ(row.cooldown, c.row.cooldown);
        EXPECT_EQ(row.duration, c.row.duration);
        EXPECT_EQ(row.speed, c.row.speed);
        EXPECT_EQ(row.area, c.row.area);
        EXPECT_EQ(row.amount, c.row.amount);
        EXPECT_EQ(row.pierce, c.row.pierce);
        // ASSERT rather than EXPECT, because building a std::string from a null pointer is
        // undefined. It leaves the whole test at the first null text, so later rows then go
        // unchecked.
        ASSERT_NE(row.upgradeText, nullptr);
        // The text must match character by character, line breaks and the spaces around them
        // included. Stench levels 4 and 6 show the difference: the same words, but only level 4
        // has a break before "o 20%". Flask level 7 has its space after the break, not before it.
        EXPECT_EQ(std::string(row.upgradeText), c.row.upgradeText);
    }
}

