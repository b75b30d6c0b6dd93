#pragma once

#include <cstddef>
#include <functional>

namespace velmora::authoring {

// Runs job(0) .. job(count - 1) on up to `threads` threads. Every job runs, even after one fails;
// then the failure of the lowest-numbered job that failed is thrown, so a run with several broken
// inputs always names the same one.
void RunJobs(size_t count, int threads, const std::function<void(size_t)>& job);

}  // namespace velmora::authoring
