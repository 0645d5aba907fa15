// The pad: the raw buttons and axes of the common pads mapped to the game's
// controls, the presses found pass by pass, and its word in a recording.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "input/gamepad.h"
#include "input/input.h"
#include "recording/replay.h"

namespace {

// The first three vendor ids select different button layouts in the cases below. The fourth
// matches none of them and stands for a pad nobody listed, which must fall back to the first
// layout.
constexpr unsigned xbox = 0x045E, sony = 0x054C, nintendo = 0x057E, unknownVendor = 0x1234;

// Only the connection and the vendor are set; the rest keeps RawPad's defaults, which the "nothing
// held" case expects to press nothing, the trigger included.
RawPad connected(unsigned vendor) {
    RawPad pad;
    pad.connected = true;
    pad.vendorId = vendor;
    return pad;
}
// The button is a raw index, not a control: the same index means different controls on different
// vendors' pads. It must lie within RawPad::buttons, as the subscript is not checked here.
RawPad withButton(unsigned vendor, unsigned button) {
    RawPad pad = connected(vendor);
    pad.buttons[button] = true;
    return pad;
}

// Connected is put in first, so bits({}) is a pad with nothing held and differs from 0, which is
// no pad at all.
PadState bits(std::initializer_list<PadControl> controls) {
    PadState s = padBit(PadControl::Connected);
    for (const PadControl c : controls) s |= padBit(c);
    return s;
}

}  // namespace

TEST(Gamepad, TheCommonPadsFaceButtonsAndStartAndTheirSticksAndTriggers) {
    struct Case {
        const char* name;
        RawPad pad;
        PadState expected;
    };
    // Positive y is down for the stick and the D-pad alike, so (100, -100) expects Right and Up.
    // The trigger rests at -100, which is why the stick and D-pad cases pass that value rather
    // than 0.
    const auto axes = [](float x, float y, float povX, float povY, float trigger) {
        RawPad pad = connected(xbox);
        pad.stickX = x;
        pad.stickY = y;
        pad.povX = povX;
        pad.povY = povY;
        pad.trigger = trigger;
        return pad;
    };
    using C = PadControl;
    // The cases pin each threshold from both sides: the stick ignores 29 and answers at 31, the
    // trigger ignores 50 and answers at 60. Button 3 is West for two vendors but nothing in the
    // first layout, and button 7 is Start there but nothing on the second vendor's pad.
    const std::vector<Case> cases = {
        {"nothing connected, whatever it reports", [] {
             // A button is held on purpose: without a connection the result must be 0, with
             // neither South nor Connected set.
             RawPad p = withButton(xbox, 0);
             p.connected = false;
             return p;
         }(), 0},
        {"connected, nothing held", connected(xbox), bits({})},
        {"Xbox A", withButton(xbox, 0), bits({C::South})},
        {"Xbox B", withButton(xbox, 1), bits({C::East})},
        {"Xbox X", withButton(xbox, 2), bits({C::West})},
        {"Xbox Y does nothing", withButton(xbox, 3), bits({})},
        {"Xbox Start", withButton(xbox, 7), bits({C::Start})},
        {"Xbox Back does nothing", withButton(xbox, 6), bits({})},
        {"PlayStation cross", withButton(sony, 0), bits({C::South})},
        {"PlayStation circle", withButton(sony, 1), bits({C::East})},
        {"PlayStation square", withButton(sony, 3), bits({C::West})},
        {"PlayStation triangle does nothing", withButton(sony, 2), bits({})},
        {"PlayStation Options", withButton(sony, 9), bits({C::Start})},
        {"PlayStation R2's button does nothing", withButton(sony, 7), bits({})},
        {"Switch Pro Y (west)", withButton(nintendo, 3), bits({C::West})},
        {"Switch Pro plus", withButton(nintendo, 9), bits({C::Start})},
        {"another pad: the Xbox layout", withButton(unknownVendor, 7), bits({C::Start})},
        {"the stick inside the dead zone", axes(-29, 29, 0, 0, -100), bits({})},
        {"the stick past it", axes(-31, 31, 0, 0, -100), bits({C::Left, C::Down})},
        {"the stick right and up", axes(100, -100, 0, 0, -100), bits({C::Right, C::Up})},
        {"the D-pad", axes(0, 0, -100, -100, -100), bits({C::Left, C::Up})},
        {"the D-pad right and down", axes(0, 0, 100, 100, -100), bits({C::Right, C::Down})},
        {"the trigger half way", axes(0, 0, 0, 0, 50), bits({})},
        {"the trigger pressed", axes(0, 0, 0, 0, 60), bits({C::Trigger})},
        {"a trigger that rests at 0", axes(0, 0, 0, 0, 0), bits({})},
    };
    for (const Case& c : cases) EXPECT_EQ(padStateOf(c.pad), c.expected) << c.name;
}

TEST(Gamepad, PressesAreFoundPassByPassAndALostPadOnce) {
    // One Input lives through all the steps, because a press is the difference between this pass
    // and the one before; reordering the steps changes what they expect.
    Input in;
    in.scripted = true;
    const PadState south = bits({PadControl::South});
    struct Step {
        PadState held;
        PadState pressed;
        bool lost;
    };
    // Holding south keeps Connected set too, yet the second step expects South alone, since
    // Connected was already down. The loss is reported only in the pass where Connected
    // disappears, not in the next one.
    const std::vector<Step> steps = {
        {bits({}), bits({}), false},               // plugged in: Connected itself goes down
        {south, padBit(PadControl::South), false},  // south goes down
        {south, 0, false},                          // held: no new press
        {bits({}), 0, false},                       // let go
        {south, padBit(PadControl::South), false},  // down again
        {0, 0, true},                               // the pad goes away
        {0, 0, false},                              // and stays away
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        in.pad = steps[i].held;
        startInputPass(in);
        EXPECT_EQ(in.padPressed, static_cast<PadState>(i == 0 ? bits({}) : steps[i].pressed)) << "pass " << i;
        EXPECT_EQ(in.padLost, steps[i].lost) << "pass " << i;
    }
}

TEST(Gamepad, APassesPadWordGoesThroughTheFileAndOldFilesStillRead) {
    const std::filesystem::path dir = std::filesystem::current_path() / "replays";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "pad.txt").string();
    Replay replay;
    replay.seed = 3;
    replay.startMicros = 1000;
    replay.passes.resize(2);
    replay.passes[0].micros = 8143;  // times never go back from the start
    replay.passes[1].micros = 15286;
    replay.passes[0].pad = bits({PadControl::South, PadControl::Trigger});
    replay.passes[1].pad = 0;  // no word written
    ASSERT_TRUE(saveReplay(replay, file));
    // The raw text is read as well as the loaded replay, because a word written for an empty pad
    // would still load as 0 and go unnoticed.
    std::ifstream in(file);
    std::string header, first, second;
    std::getline(in, header);
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_NE(first.find(" p"), std::string::npos);
    EXPECT_EQ(second.find(" p"), std::string::npos) << "no pad, no word";
    const std::optional<Replay> loaded = loadReplay(file);
    // These two stop the test on failure, since the lines after them dereference the optional and
    // index its passes.
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->passes.size(), 2u);
    EXPECT_EQ(loaded->passes[0].pad, replay.passes[0].pad);
    EXPECT_EQ(loaded->passes[1].pad, 0);

    const std::string head = "bralt-replay 1 7 1000000\n";
    // The lines are identical up to "k e", so only what follows decides whether the file loads.
    // 400 would fit in ten bits as a decimal number (below 1024); read as hexadecimal it is 1024,
    // one bit too far.
    const struct {
        const char* what;
        std::string line;
        bool reads;
    } lines[] = {
        {"a pass from before the pad", "1000001 1 0 0 0 0 k e\n", true},
        {"a pad word", "1000001 1 0 0 0 0 k e p3\n", true},
        {"a pad word without its number", "1000001 1 0 0 0 0 k e p\n", false},
        {"a pad word with junk", "1000001 1 0 0 0 0 k e p3z\n", false},
        {"a pad control past the last of the ten", "1000001 1 0 0 0 0 k e p400\n", false},
        {"a tenth word", "1000001 1 0 0 0 0 k e p3 p3\n", false},
    };
    for (const auto& l : lines) {
        // The temporary stream truncates the previous case's file and closes at the end of this
        // statement, so the text is on disk before loadReplay opens it. A named stream would still
        // hold it in its buffer.
        std::ofstream(file) << head << l.line;
        EXPECT_EQ(loadReplay(file).has_value(), l.reads) << l.what;
    }
}
