/*
 * Runs each TThread's Execute on a std::thread and counts running bodies in one static registry,
 * whose destructor waits at exit until the count is zero.
 */
#include "Thread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace htmlbtns {

namespace {

struct Registry {
    std::mutex Mutex;
    std::condition_variable Idle;
    int Running = 0;

    ~Registry() { Wait(); } // at program exit

    void Wait()
    {
        std::unique_lock lock(Mutex);
        Idle.wait(lock, [this] { return Running == 0; });
    }
};

Registry& Threads()
{
    static Registry registry;
    return registry;
}

} // namespace

struct TThread::Runner {
    std::mutex Starting; // held until Thread is stored, so the body never sees it unset
    std::thread Thread;
};

TThread::TThread() = default;

TThread::~TThread()
{
    if (runner_ && runner_->Thread.joinable())
        runner_->Thread.join();
    delete runner_;
}

void TThread::Start()
{
    Registry& registry = Threads();
    {
        std::lock_guard lock(registry.Mutex);
        // Counted before the thread exists, so RunningCount and WaitForAll see it as soon as Start
        // returns.
        ++registry.Running;
    }
    runner_ = new Runner;
    // Read now: once a self-freeing body deletes the object, its members are gone.
    const bool selfFreeing = freeOnTerminate_;
    std::lock_guard starting(runner_->Starting);
    runner_->Thread = std::thread([this, selfFreeing, &registry] {
        {
            std::lock_guard started(runner_->Starting);
        }
        Execute();
        if (selfFreeing) {
            // Detached first, so the destructor that delete runs does not join the thread it runs
            // on.
            runner_->Thread.detach();
            delete this;
        }
        std::lock_guard lock(registry.Mutex);
        // Only the static registry is touched after delete, and the count drops last, so
        // WaitForAll returns after the whole body.
        if (--registry.Running == 0)
            registry.Idle.notify_all();
    });
}

void TThread::WaitFor()
{
    if (runner_ && runner_->Thread.joinable())
        runner_->Thread.join();
}

int TThread::RunningCount()
{
    std::lock_guard lock(Threads().Mutex);
    return Threads().Running;
}

void TThread::WaitForAll() { Threads().Wait(); }

} // namespace htmlbtns
