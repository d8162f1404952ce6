/*
 * Keeps a device id on disk and hands web links to a browser. DeviceId answers from memory, then
 * from the file in the data directory, and makes a new id when neither has a valid one; an id
 * given out before SetDataDirectory names a new directory is dropped. OpenURL checks the address,
 * then calls the installed opener or LaunchBrowser, which starts a child process and keeps its pid
 * until a later launch collects it.
 */
#include "engine/platform/Application.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kDeviceIdFile = "device-id";
constexpr std::size_t kDeviceIdLength = 32;

// Accepts just the form NewDeviceId writes: uppercase digits or a trailing carriage return make
// the stored id invalid.
bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewDeviceId() {
    std::random_device source;
    std::string id;
    // Four draws of 32 bits give 32 digits. The zero padding matters: 0x1f must become "0000001f",
    // or the id would be too short to pass IsDeviceId on the next run.
    for (std::size_t i = 0; i < kDeviceIdLength / 8; ++i) id += fmt::format("{:08x}", source());
    return id;
}

// Only text is lowercased, so prefix must be given in lowercase.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// An absolute http(s) address with a host (and, if given, a numeric port), free of blanks and control
// characters; the browser gets it as one argument, never through a shell.
bool IsOpenableUrl(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // As a signed char, a byte from 0x80 up would be negative and count as a blank.
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7f;
        })) {
        return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }

    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view port;
    // A bracketed IPv6 host has colons of its own, so the port is looked for after the bracket:
    // "[::1]:80" leaves ":80".
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos || close == 1) return false;
        port = authority.substr(close + 1);
        if (!port.empty() && port.front() != ':') return false;
    } else {
        const auto colon = authority.find(':');
        if (authority.empty() || colon == 0) return false;
        if (colon != std::string_view::npos) port = authority.substr(colon);
    }
    if (!port.empty()) port.remove_prefix(1);
    return std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Application& Application::Main() {
    static Application application;
    return application;
}

void Application::SetDataDirectory(const std::filesystem::path& directory) {
    // Another directory may hold another id, so the next DeviceId call has to look there.
    if (directory != m_DataDirectory) m_DeviceId.clear();
    m_DataDirectory = directory;
}

std::string Application::DeviceId() {
    if (!m_DeviceId.empty()) return m_DeviceId;
    if (m_DataDirectory.empty()) {
        m_DeviceId = NewDeviceId();
        return m_DeviceId;
    }

    const std::filesystem::path file = m_DataDirectory / kDeviceIdFile;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file);
        std::string stored;
        std::getline(in, stored);
        if (IsDeviceId(stored)) {
            m_DeviceId = stored;
            return m_DeviceId;
        }
        Log::Error("The device id in {} is unreadable; making a new one", file.string());
    }

    m_DeviceId = NewDeviceId();
    // Written beside and renamed, so a crash never leaves half an id behind.
    std::filesystem::path partial = file;
    partial += ".new";
    std::filesystem::create_directories(m_DataDirectory, error);
    {
        std::ofstream out(partial, std::ios::trunc);
        out << m_DeviceId << '\n';
        // Closing flushes, so a full disk shows in the stream state before the rename can replace
        // the old file.
        out.close();
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(partial, file, error);
    // A failed store costs only persistence: this run keeps its id, and the next one makes another
    // if no valid file is there.
    if (error) Log::Error("Cannot store the device id in {}: {}", file.string(), error.message());
    return m_DeviceId;
}

std::string Application::Identifier() const {
    return "com.armory.game";
}

std::string Application::Version() const {
    return ARMORY_VERSION;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        std::string shown(url);
        std::replace_if(
            shown.begin(), shown.end(),
            [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }, '?');
        Log::Error("Refused to open \"{}\": not an absolute http(s) address", shown);
        return false;
    }
    const std::string text(url);
    return m_UrlOpener ? m_UrlOpener(text) : LaunchBrowser(text);
}

bool Application::LaunchBrowser(const std::string& url) {
    ReapLaunched();
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument array takes mutable strings and ends with a null pointer, hence the local
    // copies.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the result, not in errno. Success means the child was started, not
    // that a page opened.
    const int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
    if (result != 0) {
        Log::Error("Cannot start {} for {}: {}", program, url, std::strerror(result));
        return false;
    }
    m_Launched.push_back(pid);
    return true;
}

void Application::ReapLaunched() {
    // waitpid gives 0 while the child still runs, so that pid stays. A collected child, or an
    // error such as no such child, drops it.
    std::erase_if(m_Launched, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
