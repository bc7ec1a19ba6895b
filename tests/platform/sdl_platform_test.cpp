// The SDL runtime on SDL's dummy video and audio drivers: events are pushed as the window
// system would send them and read back as the game receives them.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/png.h"
#include "platform/sdl/sdl_mixer.h"
#include "support/game_fixture.h"

namespace {

using plat::InputKind;

// Gives each test its own platform over two fresh temporary folders. The helpers only put events
// on SDL's queue. Nothing reaches a test until it calls pumpEvents or pollInput, so a test can
// line up a whole gesture and compare it in one go.
class SdlPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads the driver names when its video and audio start, so both must be in the
        // environment before create runs.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        // The language is empty unless a test has set it. A fatal failure here makes gtest skip
        // the test body, so the tests use the pointer without checking it.
        platform = plat::sdl::SdlPlatform::create({assets.path(), data.path(), language}, error);
        ASSERT_TRUE(platform) << error;
        platform->pollInput();  // whatever the window's opening sent
    }
    void TearDown() override { platform.reset(); }

    // Serves presses and releases alike, since SDL keeps both in the button member. Passing
    // SDL_TOUCH_MOUSEID as which marks the event as one SDL made up from a touch.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // Finger positions are fractions of the window, not pixels: 0.5 across 800 is x 400, and 0.25
    // down 480 is y 120.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Only the keycode is filled in and the scancode stays 0, so these tests hold only while the
    // platform goes by keycode.
    void keyEvent(Uint32 type, SDL_Keycode sym, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = Uint8(repeat);
        SDL_PushEvent(&e);
    }
    // The event carries no window id and no new size, just which change happened.
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    // Declared before the platform, so the folders outlive it: members are destroyed in reverse
    // order.
    testing_support::TempDir assets, data;
    // SetUp reads this when it creates the platform. A test that changes it has to run SetUp
    // again.
    std::string language;
    std::unique_ptr<plat::sdl::SdlPlatform> platform;
};

// Fields left out are zero and are still compared, so an event such as Quit must arrive with zero
// position and key.
struct Want {
    InputKind kind;
    double x = 0, y = 0;
    int key = 0;
};

// The size check comes first because the loop indexes both lists by the length of got. On a
// mismatch it returns from this helper only, and the calling test goes on.
void expectEvents(const std::vector<plat::InputEvent>& got, const std::vector<Want>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(int(got[i].kind), int(want[i].kind)) << "event " << i;
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "event " << i;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "event " << i;
        EXPECT_EQ(got[i].key, want[i].key) << "event " << i;
    }
}

// Six events go in and three come out. The window is taken as 800 by 480 at scale 1, so the
// release at (900, 500) is held to the last pixel, (799, 479). The release at (300, 10) is on the
// stage but has no accepted press before it, so it must give nothing.
TEST_F(SdlPlatformTest, MouseIsThePointerAndPressesOffTheStageAreDropped) {
    motion(10, 20);  // hover
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    mouse(SDL_MOUSEBUTTONUP, 900, 500);   // released off the stage: held at its edge
    mouse(SDL_MOUSEBUTTONDOWN, 900, 10);  // off the stage: dropped, and its release too
    mouse(SDL_MOUSEBUTTONUP, 300, 10);
    motion(900, 10);  // off the stage: nothing
    expectEvents(platform->pollInput(), {{InputKind::PointerMove, 10, 20},
                                         {InputKind::PointerDown, 100, 50},
                                         {InputKind::PointerUp, 799, 479}});
}

// Finger 7 goes down first and owns the pointer until it lifts, so finger 8's down, move and up in
// between leave no event. Its next press, at 0.75 and 0.5, then counts as a new pointer at (600,
// 240).
TEST_F(SdlPlatformTest, OnlyTheFirstTouchIsThePointer) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);                    // a second finger: ignored
    // It lands on the same point as finger 7. If it were taken for a real mouse, the list would
    // hold a second PointerDown at (400, 120).
    mouse(SDL_MOUSEBUTTONDOWN, 400, 120, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of the touch
    finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f);  // after the first has lifted, a new pointer
    auto got = platform->pollInput();
    expectEvents(got, {{InputKind::PointerDown, 400, 120},
                       {InputKind::PointerMove, 200, 240},
                       {InputKind::PointerUp, 200, 240},
                       {InputKind::PointerDown, 600, 240}});
}

TEST_F(SdlPlatformTest, KeysAreReportedByRuntimeCodeAndEscNeverQuits) {
    // Return and keypad Enter share code 13, so the game can't tell them apart.
    const std::pair<SDL_Keycode, int> keys[] = {
        {SDLK_LEFT, 37}, {SDLK_UP, 38},     {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},   {SDLK_x, 88},
        {SDLK_z, 90},    {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},
    };
    // Built in the same loop that pushes the events, so order is checked too. Nine keys push 27
    // events, the repeats drop out, and 18 are expected.
    std::vector<Want> want;
    for (auto [sym, code] : keys) {
        keyEvent(SDL_KEYDOWN, sym);
        keyEvent(SDL_KEYDOWN, sym, 1);  // auto-repeat: not a new press
        keyEvent(SDL_KEYUP, sym);
        want.push_back({InputKind::KeyDown, 0, 0, code});
        want.push_back({InputKind::KeyUp, 0, 0, code});
    }
    keyEvent(SDL_KEYDOWN, SDLK_a);  // not a key the runtime reports
    expectEvents(platform->pollInput(), want);
    EXPECT_FALSE(platform->quitRequested());
}

TEST_F(SdlPlatformTest, ClosingTheWindowSendsQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    platform->pumpEvents();  // the loop sees it even when no frame polls
    EXPECT_TRUE(platform->quitRequested());
    // The event that pumpEvents took off SDL's queue must be kept for the next poll: both the flag
    // and the input event are expected from one SDL_QUIT.
    expectEvents(platform->pollInput(), {{InputKind::Quit}});
}

// A still scene costs nothing: the frame the window shows is not drawn again, until the window
// is uncovered, resized or restored, or the stage is scaled another way.
TEST_F(SdlPlatformTest, AFrameTheWindowShowsIsDrawnAgainOnlyWhenTheWindowNeedsIt) {
    plat::DisplayList still;
    still.background = plat::Color{10, 20, 30, 255};
    still.items.emplace_back().what =
        plat::makeShape(plat::Shape::Rect, 10, 10, 50, 50, plat::Color{200, 0, 0, 255});
    // A copy that differs by one unit in one coordinate, the smallest kind of change that has to
    // cause a redraw.
    plat::DisplayList moved = still;
    std::get<plat::ShapeItem>(moved.items[0].what).x = 11;

    // One call of present: before runs first, and drawn is the running total of frames drawn since
    // the platform was created, not the number for this step.
    struct Step {
        const char* what;
        std::function<void()> before;
        const plat::DisplayList* list;
        long drawn;
    };
    // The order matters because the totals build on each other. A repeated list keeps the count,
    // as in 1, 1, 2, 2. Each window event adds one with an unchanged list. Setting the scale mode
    // adds one the first time and none when the same mode is set again.
    const Step steps[] = {
        {"the first frame", [] {}, &still, 1},
        {"the same frame", [] {}, &still, 1},
        {"a moved rectangle", [] {}, &moved, 2},
        {"the same again", [] {}, &moved, 2},
        {"uncovered", [&] { window(SDL_WINDOWEVENT_EXPOSED); }, &moved, 3},
        {"resized", [&] { window(SDL_WINDOWEVENT_SIZE_CHANGED); }, &moved, 4},
        {"restored", [&] { window(SDL_WINDOWEVENT_RESTORED); }, &moved, 5},
        {"scaled", [&] { platform->setScaleMode(plat::ScaleMode::ShowAllTop); }, &moved, 6},
        {"the same scale", [&] { platform->setScaleMode(plat::ScaleMode::ShowAllTop); }, &moved, 6},
    };
    for (const Step& s : steps) {
        s.before();
        // Takes in the window event pushed by before, so that present already knows the window
        // needs its frame again.
        platform->pumpEvents();
        platform->present(*s.list);
        EXPECT_EQ(platform->framesDrawn(), s.drawn) << s.what;
    }
}

// Losing focus and being minimised both mean inactive, and only a change of that state is
// reported. Five window events therefore give three inputs, even when all arrive in one poll.
TEST_F(SdlPlatformTest, FocusAndMinimiseGiveOneActivationChangeEach) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);  // already inactive
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);  // already active
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    expectEvents(platform->pollInput(),
                 {{InputKind::Deactivate}, {InputKind::Activate}, {InputKind::Deactivate}});
}

TEST_F(SdlPlatformTest, DeviceLanguageIsTheFirstPreferredLocaleInLowerCase) {
    // SDL takes this hint from the environment. The expected pt-br also shows the underscore
    // becoming a hyphen and the rest of the list being ignored.
    setenv("SDL_PREFERRED_LOCALES", "pt_BR,en_US", 1);
    EXPECT_EQ(platform->deviceLanguage(), "pt-br");
    // The same platform object has to see the new value, so the answer can't be fixed at creation.
    setenv("SDL_PREFERRED_LOCALES", "it", 1);
    EXPECT_EQ(platform->deviceLanguage(), "it");
    // The environment belongs to the whole process, so the value would otherwise leak into later
    // tests.
    unsetenv("SDL_PREFERRED_LOCALES");
}

TEST_F(SdlPlatformTest, LanguageGivenOnTheCommandLineWins) {
    // Without this, SetUp would create the second platform while the first was still alive,
    // because the old one goes only when the pointer is assigned.
    platform.reset();
    // In capitals to show that a given language is put in lower case as well.
    language = "FR";
    SetUp();
    setenv("SDL_PREFERRED_LOCALES", "pt_BR", 1);
    EXPECT_EQ(platform->deviceLanguage(), "fr");
    unsetenv("SDL_PREFERRED_LOCALES");
}

TEST_F(SdlPlatformTest, StorageAndLogLiveInTheDataFolder) {
    ASSERT_TRUE(platform->writeData("mySave.json", "{}"));
    EXPECT_EQ(platform->readData("mySave.json").value_or(""), "{}");
    platform->trace("a line for the log");
    // Read while the platform is still running, so trace must get its line into the file at once.
    // It must also be the first line, which means a plain start logs nothing.
    std::ifstream log(data.path() + "/swingmere.log");
    std::string line;
    std::getline(log, line);
    EXPECT_EQ(line, "a line for the log");
}

// A sound that is missing or will not decode plays nothing and is logged once, with its cause.
TEST_F(SdlPlatformTest, BrokenSoundFilesAreLoggedOnceWithTheirCause) {
    std::filesystem::create_directories(assets.path() + "/assets/sfx");
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the first play.
    std::ofstream(assets.path() + "/assets/sfx/sound-5.mp3", std::ios::binary)
        << "ID3 this is no sound at all";
    // Six calls, three for each file, may leave only two lines in the log.
    for (int i = 0; i < 3; ++i) {
        platform->playSound("assets/sfx/sound-5.mp3", false);
        platform->playSound("assets/sfx/sound-6.mp3", true);
    }
    std::ifstream log(data.path() + "/swingmere.log");
    std::vector<std::string> sounds;
    for (std::string line; std::getline(log, line);)
        if (line.rfind("sound: ", 0) == 0) sounds.push_back(line);
    ASSERT_EQ(sounds.size(), 2u);
    // Only the start is compared, which leaves the wording of the decoder's cause open.
    EXPECT_EQ(sounds[0].rfind("sound: assets/sfx/sound-5.mp3 will not decode: ", 0), 0u)
        << sounds[0];
    EXPECT_EQ(sounds[1], "sound: assets/sfx/sound-6.mp3 is missing; playing nothing");
}

// Each address that opens nothing leaves a trace line with the address and the reason: a
// refused one, and a safe one on a machine with no browser launcher (PATH holds none here, so
// no browser starts).
TEST_F(SdlPlatformTest, AddressesThatOpenNothingAreTracedWithTheirReason) {
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", data.path().c_str(), 1);
    // The well-formed address must stay last: the checks below expect the refusal text for every
    // entry but the last, and the missing launcher for that one.
    const std::vector<std::string> urls = {
        "javascript:alert(1)",     "ftp://x", "http://", "https://a b", "file:///etc/passwd",
        "https://example.com/page"};
    // EXPECT rather than ASSERT, so the loop runs to its end and PATH is put back even if an
    // address opens.
    for (const std::string& url : urls) EXPECT_FALSE(platform->openUrl(url)) << url;
    setenv("PATH", path.c_str(), 1);
    std::ifstream log(data.path() + "/swingmere.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        if (line.rfind("link not opened: ", 0) == 0) lines.push_back(line);
    ASSERT_EQ(lines.size(), urls.size());
    for (size_t i = 0; i + 1 < urls.size(); ++i)
        EXPECT_EQ(lines[i], "link not opened: " + urls[i] + " (not an http or https address)");
    EXPECT_EQ(lines.back(),
              "link not opened: https://example.com/page (no browser: xdg-open is not on PATH)");
}

TEST_F(SdlPlatformTest, PicturesDecodeToStraightRgbaAndABadFileToNothing) {
    std::filesystem::create_directories(assets.path() + "/assets/graphics/1x");
    auto img = plat::Image::make(3, 2);
    // The pixel 9, 8, 7 with alpha 6 is the telling one. Multiplying by alpha and back would lose
    // it, since 9 * 6 / 255 is about 0.2 and rounds to 0.
    img->rgba = {255, 0, 0,   255, 0, 255, 0, 128, 0,  0,  0,  0,  // red, half green, clear
                 0,   0, 255, 255, 9, 8,   7, 6,   70, 60, 50, 255};
    ASSERT_TRUE(plat::writePngFile(assets.path() + "/assets/graphics/1x/sprite-1-0.png", *img));
    std::ofstream(assets.path() + "/assets/graphics/1x/sprite-2-0.png") << "not a picture";

    plat::ImagePtr got = platform->loadImage("assets/graphics/1x/sprite-1-0.png");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width, 3);
    EXPECT_EQ(got->height, 2);
    EXPECT_EQ(got->rgba, img->rgba) << "colours kept under partial transparency, rows in order";
    // The first file exists but is no PNG, the second was never written. Both must give a null
    // picture.
    EXPECT_FALSE(platform->loadImage("assets/graphics/1x/sprite-2-0.png"));
    EXPECT_FALSE(platform->loadImage("assets/graphics/1x/sprite-3-0.png"));
}

// A short WAV of silence, the format SDL_mixer reads without any decoder library.
void writeWav(const std::string& path, int ms) {
    // Mono 16-bit samples: 2000 ms gives 44100 of them, or 88200 bytes of data. The product is
    // worked out in int, so ms has to stay below about 97000.
    const int rate = 22050, samples = rate * ms / 1000;
    // Writes the number's bytes as they lie in memory, which is the order WAV wants on a
    // little-endian machine.
    auto u32 = [](std::ofstream& o, std::uint32_t v) {
        o.write(reinterpret_cast<const char*>(&v), 4);
    };
    auto u16 = [](std::ofstream& o, std::uint16_t v) {
        o.write(reinterpret_cast<const char*>(&v), 2);
    };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of WAVE, 8 + 16 for the format chunk and 8 for
    // the data header make 36, then the samples.
    u32(o, 36 + samples * 2);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, rate);
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, samples * 2);
    // Zero is the rest level of signed 16-bit sound, so zero bytes are silence.
    std::string silence(size_t(samples) * 2, '\0');
    o.write(silence.data(), std::streamsize(silence.size()));
}

// SDL's dummy audio device, and two seconds of silence to play on it.
struct DummyAudio {
    // The members are initialised before this body runs, so the folder and the path are ready for
    // writeWav.
    DummyAudio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeWav(wav, 2000);
    }
    testing_support::TempDir dir;
    // Must stay below dir, since it is built from dir's path and members are initialised in the
    // order they are declared.
    const std::string wav = dir.path() + "/sound-1.wav";
};

TEST(SdlMixer, SameSoundManyTimesAtOnceAndStopAll) {
    DummyAudio audio;
    const std::string& wav = audio.wav;
    const testing_support::TempDir& dir = audio.dir;
    plat::sdl::SdlMixer mixer;
    std::string error;
    ASSERT_TRUE(mixer.open(error)) << error;

    for (int i = 0; i < 40; ++i) mixer.play(wav, false);
    EXPECT_GE(mixer.channels(), 40) << "the mixer did not grow past its first channels";
    // Counts all channels. The sound lasts two seconds so that the first of the forty is still
    // playing here.
    EXPECT_EQ(Mix_Playing(-1), 40);

    mixer.play(dir.path() + "/sound-404.mp3", false);  // missing: silent
    mixer.play(dir.path() + "/sound-404.mp3", true);
    EXPECT_EQ(Mix_Playing(-1), 40);

    mixer.setVolume(0.5);
    // Passing -1 asks for the master volume without changing it. Half of MIX_MAX_VOLUME, 128, is
    // 64.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    mixer.play(wav, true);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2) << "a later sound changed the volume";

    mixer.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    mixer.close();
}

TEST(SdlMixer, VolumeSetBeforeTheDeviceOpensHolds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::sdl::SdlMixer mixer;
    // No device is open yet, so the mixer has to remember the value and apply it in open.
    mixer.setVolume(0.25);
    std::string error;
    ASSERT_TRUE(mixer.open(error)) << error;
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
}

TEST(SdlMixer, ASoundAskedForWhileTheDeviceOpensBesideIsHeard) {
    DummyAudio audio;
    plat::sdl::SdlMixer mixer;
    mixer.openBeside();
    EXPECT_EQ(mixer.play(audio.wav, false), "");
    // Checked straight after play, so a sound asked for during the opening must be started, not
    // dropped.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_FALSE(mixer.takeOpenFailure(true)) << "the dummy device opens";
    mixer.close();
}

// No audio device: the start goes on in silence and the log says why once, however many sounds
// are asked for.
TEST(SdlMixer, ADeviceThatWillNotOpenIsLoggedOnce) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // This test doesn't use the fixture, whose SetUp would put the dummy audio driver back.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::TempDir assets, data;
    {
        std::string error;
        // Creation must succeed without sound. The inner block ends the platform before the log is
        // read.
        auto platform = plat::sdl::SdlPlatform::create({assets.path(), data.path(), ""}, error);
        ASSERT_TRUE(platform) << error;
        platform->playSound("assets/sfx/sound-1.mp3", false);
        platform->pumpEvents();
        platform->setVolume(0.5);
        platform->playSound("assets/sfx/sound-1.mp3", true);
    }
    // Later tests in the same process need a driver that opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream log(data.path() + "/" + plat::TraceLog::kFile);
    int said = 0;
    // The comparison adds 1 for a matching line and 0 for any other.
    for (std::string line; std::getline(log, line);)
        said += line.find("sound: no audio device, playing silent") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
