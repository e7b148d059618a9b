#pragma once

namespace htmlbtns {

// A thread of its own that runs Execute. Started by Start(); with
// FreeOnTerminate set the object deletes itself when Execute returns. Threads
// still running when the program ends are waited for, so none is cut off or
// leaked at exit.
class TThread {
public:
    TThread();
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    void SetFreeOnTerminate(bool value) { freeOnTerminate_ = value; }
    bool FreeOnTerminate() const { return freeOnTerminate_; }
    // Runs Execute on a new thread. Call once, after the object is fully built.
    void Start();
    // Waits for a thread that does not free itself.
    void WaitFor();

    // How many threads are running now (for tests).
    static int RunningCount();
    // Blocks until no thread is running.
    static void WaitForAll();

protected:
    virtual void Execute() = 0;

private:
    struct Runner;
    bool freeOnTerminate_ = false;
    Runner* runner_ = nullptr;
};

} // namespace htmlbtns
