#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// One thread of its own that runs jobs one after another, in the order posted, off the frame
/// path: for work that waits (a child process) and must not hold a frame up. A job touches
/// nothing of the engine; it hands its answer back to the main thread through something of its
/// own owner's, guarded by a lock.
///
/// Going away, it finishes the job in hand and every job posted as one that must be done (a
/// player's score being checked), and drops the rest.
class WorkerThread {
  public:
    using Job = std::function<void()>;

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Queues a job; the thread starts with the first.
    void post(Job job, bool mustFinish = false);

  private:
    struct Queued {
        Job job;
        bool mustFinish;
    };
    void work();

    std::mutex lock_;
    std::condition_variable posted_;
    std::deque<Queued> jobs_;
    bool closing_ = false;
    std::thread thread_;
};

}  // namespace engine
