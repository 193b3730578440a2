#pragma once

#include <chrono>
#include <functional>
#include <memory>

// Runs an action once, after a delay, on the user-interface thread, while the timer lives.
// Starting it again replaces the pending run.
class Timer {
public:
    explicit Timer(std::function<void()> action);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(std::chrono::milliseconds delay);
    void stop();
    bool isActive() const;

private:
    class Handle;
    std::unique_ptr<Handle> m_handle;
};
