/*
 * Drives coroutines through a list of shared states: Start runs a routine to its first wait, and
 * Step resumes those whose wait has ended. A co_await records what it waits for in the routine's
 * state, where Step reads it. An awaited child runs inside its parent's resume and reaches the
 * same list through a thread-local pointer, which Start and Step set around the resume and restore
 * afterwards.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace velmora {
namespace {

// Set while a routine of a list runs, so that an awaited child joins that list.
thread_local std::vector<std::shared_ptr<RoutineState>>* pendingChildren = nullptr;

void Resume(RoutineState& state) {
    state.started = true;
    state.handle.resume();
}

}  // namespace

void Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    RoutineState& parent = *awaiting.promise().state;
    // The parent shares ownership of the child, so it can still read the child's done flag after
    // the list has dropped it.
    parent.wait = {.kind = RoutineWait::Kind::Child, .child = state_};
    if (pendingChildren) pendingChildren->push_back(state_);
    // The child runs at once up to its first wait, as a routine started directly does.
    if (!state_->started) Resume(*state_);
}

namespace Wait {

TimedAwaiter NextFrame() {
    return {RoutineWait::Kind::NextFrame, 0};
}

TimedAwaiter Seconds(float seconds) {
    // Stored as a deadline, not a countdown: 0.5 seconds asked for at time 10 gives 10.5.
    return {RoutineWait::Kind::ScaledTime, Time::Now() + seconds};
}

TimedAwaiter RealSeconds(float seconds) {
    return {RoutineWait::Kind::UnscaledTime, Time::UnscaledNow() + seconds};
}

TimedAwaiter FixedStep() {
    return {RoutineWait::Kind::FixedStep, 0};
}

ConditionAwaiter Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

}  // namespace Wait

std::weak_ptr<RoutineState> RoutineList::Start(Routine routine) {
    std::shared_ptr<RoutineState> state = routine.State();
    if (!state || state->done) return {};
    routines_.push_back(state);
    std::vector<std::shared_ptr<RoutineState>> children;
    // The outer pointer is saved because a running routine may itself call Start, on this list or
    // another; each nested call collects its own children. An exception in the body ends up in the
    // state's failure, so the restore below is still reached.
    auto* const outerChildren = std::exchange(pendingChildren, &children);
    if (!state->started) Resume(*state);
    pendingChildren = outerChildren;
    for (auto& child : children) {
        if (!child->done) routines_.push_back(std::move(child));
    }
    if (state->failure) {
        const std::exception_ptr failure = state->failure;
        // Removed before rethrowing, so the caller gets the exception and the list keeps no
        // finished routine.
        Stop(state);
        std::rethrow_exception(failure);
    }
    return state;
}

void RoutineList::Stop(const std::weak_ptr<RoutineState>& routine) {
    // The lock keeps the state alive past the erase, so its child can still be read below.
    const std::shared_ptr<RoutineState> state = routine.lock();
    if (!state) return;
    std::erase(routines_, state);
    // A child stops with the routine that waits for it.
    if (state->wait.kind == RoutineWait::Kind::Child && state->wait.child) Stop(state->wait.child);
}

void RoutineList::Step(double scaledNow, double unscaledNow, bool fixedStep,
                       const std::function<void(std::exception_ptr)>& onFailure) {
    // Routines started during this step wait for the next one.
    const size_t count = routines_.size();
    std::vector<std::shared_ptr<RoutineState>> children;
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        // This copy keeps the coroutine frame alive if the routine stops itself while it runs;
        // destroying a running frame is undefined behaviour.
        const std::shared_ptr<RoutineState> state = routines_[i];
        if (state->done) continue;
        const RoutineWait& wait = state->wait;
        bool ready = false;
        switch (wait.kind) {
            case RoutineWait::Kind::NextFrame:
                ready = !fixedStep;
                break;
            case RoutineWait::Kind::ScaledTime:
                ready = !fixedStep && scaledNow >= wait.until;
                break;
            case RoutineWait::Kind::UnscaledTime:
                ready = !fixedStep && unscaledNow >= wait.until;
                break;
            case RoutineWait::Kind::FixedStep:
                ready = fixedStep;
                break;
            case RoutineWait::Kind::Condition:
                // An empty condition is never ready; calling it would throw.
                ready = !fixedStep && wait.condition && wait.condition();
                break;
            case RoutineWait::Kind::Child:
                // A child listed after its parent finishes after the parent's check, so the parent
                // goes on one frame step later.
                ready = !fixedStep && (!wait.child || wait.child->done);
                break;
        }
        if (!ready) continue;
        auto* const outerChildren = std::exchange(pendingChildren, &children);
        Resume(*state);
        pendingChildren = outerChildren;
        if (state->failure) {
            state->done = true;
            onFailure(state->failure);
        }
    }
    for (auto& child : children) {
        if (!child->done) routines_.push_back(std::move(child));
    }
    // Finished routines are erased after the loop, since erasing inside it would shift the
    // indices.
    std::erase_if(routines_, [](const auto& state) { return state->done; });
}

}  // namespace velmora
