#pragma once

#include <type_traits>
#include <utility>

namespace velmora {

class RunStaticBase {
public:
    // The engine calls this when a run begins and when it ends.
    static void ResetAll();

    RunStaticBase(const RunStaticBase&) = delete;
    RunStaticBase& operator=(const RunStaticBase&) = delete;

protected:
    RunStaticBase();
    ~RunStaticBase() = default;

private:
    virtual void Reset() = 0;

    RunStaticBase* next_;
};

// A static variable that goes back to its first value with every new `Engine`, so that a test can
// restart the game in one process. Use it for all mutable statics but `Ref`s, which die by themselves.
//
//     static inline RunStatic<float> width{1080};
//     static inline RunStatic<std::vector<int>> Key;      // Key->push_back(1), *Key
template <class T>
class RunStatic final : RunStaticBase {
public:
    RunStatic() = default;
    explicit RunStatic(T first) : first_(first), value_(std::move(first)) {}

    RunStatic& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void Reset() override {
        if constexpr (std::is_copy_assignable_v<T>) {
            value_ = first_;
        } else {
            value_ = T{};
        }
    }

    T first_{};
    T value_{};
};

}  // namespace velmora
