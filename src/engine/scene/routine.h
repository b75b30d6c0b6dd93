#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace velmora {

class Routine;

// What a suspended routine waits for. The engine resumes it once the wait is over, in the routine
// phase of a frame (or in the fixed step, for `FixedStep`).
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, UnscaledTime, FixedStep, Condition, Child };

    Kind kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> condition;
    std::shared_ptr<struct RoutineState> child;
};

// One coroutine frame and what it waits for. Shared by the owner's list and by a routine that awaits it.
struct RoutineState {
    std::coroutine_handle<> handle;
    RoutineWait wait;
    bool started = false;
    bool done = false;
    std::exception_ptr failure;

    ~RoutineState() {
        if (handle) handle.destroy();
    }
};

// A stepwise routine: a C++20 coroutine that a component starts and owns. It ends when its body
// returns, when it is stopped, or when its owner is destroyed or deactivated.
//
//     Routine Blink() { while (true) { Toggle(); co_await Wait::Seconds(0.5f); } }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Owned by the `Routine` and the lists that run it; the state owns this frame in turn, so the
        // promise may not own the state.
        RoutineState* state = nullptr;

        Routine get_return_object() {
            auto shared = std::make_shared<RoutineState>();
            shared->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            state = shared.get();
            return Routine(std::move(shared));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { state->failure = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    const std::shared_ptr<RoutineState>& State() const { return state_; }

    // Awaiting another routine runs it under the same owner; the awaiting one goes on once it ends.
    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const {}

private:
    std::shared_ptr<RoutineState> state_;
};

// The waits a routine can `co_await`.
//
// g++ 12 destroys a temporary made inside a `co_await` expression twice. The timed waits hold nothing
// that minds; a condition that captures anything must be a named local:
//
//     auto ready = Wait::Until([answer] { return answer->has_value(); });
//     co_await ready;
namespace Wait {

// Trivially destructible, so that the compiler's fault above cannot touch it.
struct TimedAwaiter {
    RoutineWait::Kind kind;
    double until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
        handle.promise().state->wait = {.kind = kind, .until = until};
    }
    void await_resume() const noexcept {}
};

struct ConditionAwaiter {
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
        handle.promise().state->wait = {.kind = RoutineWait::Kind::Condition,
                                        .condition = std::move(condition)};
    }
    void await_resume() const noexcept {}
};

TimedAwaiter NextFrame();
// Scaled seconds: they stand still while the time scale is 0.
TimedAwaiter Seconds(float seconds);
TimedAwaiter RealSeconds(float seconds);
TimedAwaiter FixedStep();
ConditionAwaiter Until(std::function<bool()> condition);

}  // namespace Wait

// Runs the routines of one owner. Owners keep one each; the engine steps them once a frame.
class RoutineList {
public:
    RoutineList() = default;
    RoutineList(RoutineList&&) = default;
    RoutineList& operator=(RoutineList&&) = default;

    // Runs `routine` at once up to its first wait. Gives a handle to stop it by.
    std::weak_ptr<RoutineState> Start(Routine routine);
    void Stop(const std::weak_ptr<RoutineState>& routine);
    void StopAll() { routines_.clear(); }
    bool Empty() const { return routines_.empty(); }
    size_t Count() const { return routines_.size(); }

    // Resumes every routine whose wait has ended. A routine that throws ends; its exception is
    // handed to `onFailure`. `fixedStep` selects the routines that wait for a fixed step.
    void Step(double scaledNow, double unscaledNow, bool fixedStep,
              const std::function<void(std::exception_ptr)>& onFailure);

private:
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace velmora
