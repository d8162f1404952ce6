/*
 * Chooses how the program runs, by script, bot, headless loop or window, and turns the outcome
 * into an exit code. Run first fills the session options, the log and the screen size, which the
 * modes share, and then hands over to one of them. NewSession builds a session from those stored
 * options, so they have to be final before it is called. The modes without a window also set the
 * wall clock by hand before their session starts.
 */
#include "app/GameApp.h"

#include <chrono>
#include <iostream>
#include <random>

#include "app/AutoplayBot.h"
#include "app/FrameCapture.h"
#include "app/FrameRenderer.h"
#include "app/ScriptDriver.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiLocator.h"
#include "game/battle/GameScene.h"

namespace armory {

// The order of the mode checks matters: Parse sets headless for scripts and the bot too, so both
// must be tested before the plain headless run. Help and version return before any directory or
// log is touched.
int GameApp::Run(const CommandLine& commandLine) {
    if (commandLine.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (commandLine.version) {
        std::cout << "armory " << ARMORY_VERSION << "\n";
        return 0;
    }
    if (commandLine.assets) engine::AssetPaths::SetRoot(*commandLine.assets);
    m_SessionOptions.dataDir = engine::DataDirectory::Resolve(commandLine.dataDir);
    m_SessionOptions.seed = commandLine.RunSeed(std::random_device{}());
    m_SessionOptions.headless = commandLine.headless;
    m_StartScene = commandLine.scene.value_or("");
    m_StartLevel = commandLine.level;
    m_StartGun = commandLine.gun;
    GameScene::SetDevButtons(commandLine.dev);
    if (commandLine.logTarget) engine::Log::Configure(*commandLine.logTarget);
    // With "--log -" both calls run, so the log gets standard error and then the file in the data
    // directory. With --log FILE only that file is configured, and without --log only the default
    // one.
    if (!commandLine.logTarget || *commandLine.logTarget == "-")
        engine::Log::Configure((m_SessionOptions.dataDir / "armory.log").string());
    engine::Log::Info("Armory " + std::string(ARMORY_VERSION) + " starting, data in " +
                      m_SessionOptions.dataDir.string());

    engine::Screen::SetSize(commandLine.windowWidth, commandLine.windowHeight);
    if (commandLine.script) {
        StartHeadlessClock(commandLine);
        // The driver gets a way to make sessions instead of a finished one, so it decides when a
        // session starts.
        ScriptDriver driver([this] { return NewSession(); });
        if (commandLine.dump) driver.SetFinalDump(*commandLine.dump);
        driver.SetTargetLocator([](engine::SceneObject& target) { return engine::UiLocator::ScreenCentre(target); });
        driver.SetScreenshotWriter([](const std::string& file) { return FrameCapture::WritePng(file); });
        return driver.RunFile(*commandLine.script);
    }
    if (commandLine.autoplay) {
        CommandLine bot = commandLine;
        // RunAutoplay derives the seed from this flag, so it must be set in the copy that is
        // handed over.
        bot.headless = true;
        return RunAutoplay(bot, commandLine.demo ? 1 : commandLine.levels, commandLine.demo);
    }
    if (commandLine.headless) return RunHeadless(commandLine);
    if (!engine::SdlWindow::DisplayAvailable()) {
        std::cout
            << "No display is available: the bot plays the first level headless instead of the window.\n";
        // The fallback is the same as --demo: one level with screenshots, whatever --levels says.
        m_SessionOptions.headless = true;
        CommandLine demo = commandLine;
        demo.headless = true;
        return RunAutoplay(demo, 1, true);
    }
    return RunWindow(commandLine);
}

bool GameApp::WriteScreenshot(const std::string& file) {
    if (FrameCapture::WritePng(file)) return true;
    std::cerr << "Cannot write the screenshot " << file << "\n";
    return false;
}

// Scene, level and gun have to be set before Start. Null when the session does not start, which
// the callers here turn into exit code 1.
std::unique_ptr<GameSession> GameApp::NewSession() const {
    auto session = std::make_unique<GameSession>(m_SessionOptions);
    session->SetStartScene(m_StartScene);
    session->SetStartLevel(m_StartLevel, m_StartGun);
    if (!session->Start()) return nullptr;
    return session;
}

// Tested before each frame, so a limit of 0 runs none. Whichever of the limits or the game's own
// wish to quit comes first ends the run.
bool GameApp::LimitReached(const CommandLine& commandLine, GameSession& session) const {
    const engine::Time& time = session.GetEngine().GetTime();
    if (commandLine.frames && time.frameCount >= *commandLine.frames) return true;
    // Adding up steps of 1/60 s can end a hair below a whole second, and without the small
    // tolerance such a run would take one frame more than asked.
    if (commandLine.seconds && time.unscaledTime >= *commandLine.seconds - 1e-9) return true;
    return session.QuitRequested();
}

void GameApp::StartHeadlessClock(const CommandLine& commandLine) {
    engine::WallClock& clock = engine::WallClock::Main();
    clock.SetManual(true);
    // The system time's milliseconds would round whole seconds of time away differently from run
    // to run.
    clock.Set(commandLine.clock.value_or(clock.Now().TruncatedToSecond()));
}

int GameApp::RunHeadless(const CommandLine& commandLine) {
    // Before the session, so that whatever it reads from the wall clock at its start already has
    // the fixed time.
    StartHeadlessClock(commandLine);
    auto session = NewSession();
    if (!session) return 1;
    while (!LimitReached(commandLine, *session)) session->FixedFrame();
    const std::int64_t frames = session->GetEngine().GetTime().frameCount;
    // Taken before Quit, while the scene to draw still exists. Without --screenshot this counts as
    // success.
    const bool captured = !commandLine.screenshot || WriteScreenshot(*commandLine.screenshot);
    session->Quit();
    engine::Log::Info("Headless run ended after " + std::to_string(frames) + " frames");
    return captured ? 0 : 1;
}

int GameApp::RunAutoplay(const CommandLine& commandLine, int levels, bool screenshots) {
    // The bot plays headless: a fixed seed unless --seed, a clock at a whole second.
    m_SessionOptions.headless = true;
    // Needed when no display was found: Run had drawn a random seed for a window, and with
    // headless now set this replaces it by kHeadlessSeed. A seed from --seed stays as it is.
    m_SessionOptions.seed = commandLine.RunSeed(m_SessionOptions.seed);
    StartHeadlessClock(commandLine);
    auto session = NewSession();
    if (!session) return 1;
    AutoplayBot bot(*session, std::cout);
    if (screenshots)
        bot.SetScreenshots(m_SessionOptions.dataDir,
                           [](const std::filesystem::path& file) { return FrameCapture::WritePng(file); });
    // The code is kept until after Quit, so the session is closed in the same way when the bot got
    // stuck.
    const int code = bot.Run(levels);
    session->Quit();
    return code;
}

int GameApp::RunWindow(const CommandLine& commandLine) {
    engine::SdlWindow window;
    if (!window.Open("Armory", commandLine.windowWidth, commandLine.windowHeight)) return 1;
    // Without a sound device the game runs silent.
    engine::SdlAudio audio;
    audio.Open();
    auto session = NewSession();
    if (!session) return 1;
    session->GetEngine().SetPlatformEvents(&window);
    // FrameRenderer needs a current GL context, so it is created only after the window has opened.
    FrameRenderer renderer;
    session->GetEngine().SetRenderer([&window, &renderer] {
        // A redraw request means the window's picture can no longer be relied on, so the
        // remembered frame is dropped before DrawIfChanged compares against it.
        if (window.TakeRedrawRequest()) renderer.Invalidate();
        // An unchanged frame is not presented. The wait in its place keeps the loop from spinning,
        // as the loop has no pause of its own while the window is active.
        if (renderer.DrawIfChanged(window.Width(), window.Height(), window.OutputWidth(),
                                   window.OutputHeight()))
            window.Present();
        else
            window.WaitForNextFrame();
    });
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    while (!LimitReached(commandLine, *session)) {
        if (!window.IsActive()) {
            window.WaitWhileInactive(session->GetEngine());
            // Restarts the measurement, so the time spent inactive does not count as game time.
            // The loop then tests the limits again before it runs a frame.
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        // A long stall (a debugger, a dragged window) must not become one giant game step.
        const float delta = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        // Takes the real time, not the shortened step: after a stall of 2.5 s the game advances
        // 0.1 s and the remaining 2.4 s are dropped instead of being caught up later.
        last = now;
        session->Frame(delta);
    }
    // Frames per wall second, for judging the window's pace on a given machine.
    const std::int64_t frames = session->GetEngine().GetTime().frameCount;
    // Includes the time the window was inactive, so a run left in the background shows a lower
    // pace.
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    engine::Log::Info("Window run ended after {} frames in {:.1f} s", frames, seconds);
    const bool captured = !commandLine.screenshot || WriteScreenshot(*commandLine.screenshot);
    session->Quit();
    return captured ? 0 : 1;
}

}  // namespace armory
