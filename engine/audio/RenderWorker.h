#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The mixer's one background thread: runs clip renders one after another, so the main thread
// never waits for the synthesiser. The thread starts with the first job, so headless runs
// never have one.
class RenderWorker {
public:
    using Job = std::function<void()>;

    RenderWorker() = default;
    // Drops the queued jobs, lets the running one finish and joins.
    ~RenderWorker();
    RenderWorker(const RenderWorker&) = delete;
    RenderWorker& operator=(const RenderWorker&) = delete;

    void Push(Job job);
    // Forgets the jobs that have not started.
    void DropQueued();
    // While held no new job starts; for tests that need a render still to come.
    void Hold(bool held);
    // Blocks until every queued job has run. Never while held.
    void WaitIdle();

private:
    void Run();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Job> m_Jobs;
    bool m_Busy = false;
    bool m_Held = false;
    bool m_Quit = false;
    std::thread m_Thread;
};

}  // namespace engine
