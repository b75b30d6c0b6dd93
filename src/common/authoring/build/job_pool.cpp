/*
 * Shares job numbers out from one atomic counter, so a thread that finishes early takes the next
 * job, and keeps exceptions by job number until the threads are done.
 */
#include "common/authoring/build/job_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace velmora::authoring {

void RunJobs(size_t count, int threads, const std::function<void(size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                // Each number is handed out once, so no two threads write the same slot and no
                // lock is needed.
                failures[i] = std::current_exception();
            }
        }
    };
    const size_t workers = std::min(count, static_cast<size_t>(std::max(threads, 1)));
    if (workers <= 1) {
        work();
    } else {
        std::vector<std::jthread> pool;
        // The jthreads join when the pool leaves this block, so the failures are complete before
        // they are looked through.
        for (size_t i = 0; i < workers; ++i) pool.emplace_back(work);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace velmora::authoring
