/*
 * post() hands jobs to one thread through a queue guarded by lock_; the first post starts that
 * thread, and the destructor drops the optional jobs, wakes it and joins.
 */
#include "platform/core/WorkerThread.h"

#include <algorithm>

namespace engine {

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        closing_ = true;
        std::erase_if(jobs_, [](const Queued& q) { return !q.mustFinish; });
    }
    posted_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WorkerThread::post(Job job, bool mustFinish) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        jobs_.push_back({std::move(job), mustFinish});
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    }
    posted_.notify_one();
}

void WorkerThread::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> hold(lock_);
            posted_.wait(hold, [this] { return closing_ || !jobs_.empty(); });
            // Tests the queue, not closing_, so jobs the destructor kept still run before the
            // thread ends.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front().job);
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace engine
