#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the game asks of the device and the running app: identity, network state, links, quitting.
class Application {
public:
    // Starts the program that opens a link; true if it started.
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The instance the engine and the game use.
    static Application& Main();

    bool InternetReachable() const { return m_InternetReachable; }
    void SetInternetReachable(bool reachable) { m_InternetReachable = reachable; }

    // Where the device id is kept.
    void SetDataDirectory(const std::filesystem::path& directory);
    const std::filesystem::path& DataDirectory() const { return m_DataDirectory; }
    // A random hex identifier made on the first call and kept in "device-id" in the data
    // directory, so it stays the same across runs. Without a data directory it lasts for this run.
    std::string DeviceId();

    std::string Identifier() const;
    std::string Version() const;

    // Opens an absolute http:// or https:// address in the user's browser without waiting for it.
    // Anything else is refused and logged.
    bool OpenURL(std::string_view url);
    // Replaces the browser launcher (tests must not open a browser); an empty function restores it.
    void SetUrlOpener(UrlOpener opener) { m_UrlOpener = std::move(opener); }

    void Quit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    // A relaunch in the same process starts without the last run's quit request.
    void ClearQuitRequest() { m_QuitRequested = false; }

    void SetKeepScreenAwake(bool awake) { m_KeepScreenAwake = awake; }
    bool KeepScreenAwake() const { return m_KeepScreenAwake; }

private:
    bool LaunchBrowser(const std::string& url);
    void ReapLaunched();

    bool m_InternetReachable = true;
    bool m_QuitRequested = false;
    bool m_KeepScreenAwake = false;
    std::filesystem::path m_DataDirectory;
    std::string m_DeviceId;
    UrlOpener m_UrlOpener;
    // Launcher processes not yet collected; they are reaped later so none is left a zombie.
    std::vector<pid_t> m_Launched;
};

}  // namespace engine
