/*
 * Hands jobs from callers to a single thread through a queue. m_Mutex guards the queue and the
 * flags but is released while a job runs, so callers can push or drop meanwhile. m_Wake rouses the
 * thread, m_Idle those in WaitIdle.
 */
#include "engine/audio/RenderWorker.h"

#include <utility>

namespace engine {

RenderWorker::~RenderWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Quit = true;
        m_Jobs.clear();
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
}

void RenderWorker::Push(Job job) {
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
        if (!m_Thread.joinable()) m_Thread = std::thread(&RenderWorker::Run, this);
    }
    m_Wake.notify_one();
}

void RenderWorker::DropQueued() {
    // Swapped out so that the jobs, and whatever they hold, are destroyed after the lock is
    // released.
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_Mutex);
        dropped.swap(m_Jobs);
    }
    m_Idle.notify_all();
}

void RenderWorker::Hold(bool held) {
    {
        std::lock_guard lock(m_Mutex);
        m_Held = held;
    }
    m_Wake.notify_all();
}

void RenderWorker::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Jobs.empty() && !m_Busy; });
}

void RenderWorker::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        // m_Quit comes first, so a held worker still ends and the destructor's join returns.
        m_Wake.wait(lock, [this] { return m_Quit || (!m_Held && !m_Jobs.empty()); });
        if (m_Quit) return;
        Job job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        m_Busy = true;
        lock.unlock();
        job();
        job = nullptr;  // whatever it holds goes before the others hear it is done
        lock.lock();
        m_Busy = false;
        if (m_Jobs.empty()) m_Idle.notify_all();
    }
}

}  // namespace engine
