/*
 * Runs the action from a single-shot QTimer, held in a private handle that keeps Qt out of the
 * header.
 */
#include "platform/Timer.h"

#include <QTimer>

class Timer::Handle {
public:
    QTimer timer;
};

Timer::Timer(std::function<void()> action)
    : m_handle(std::make_unique<Handle>())
{
    m_handle->timer.setSingleShot(true);
    QObject::connect(&m_handle->timer, &QTimer::timeout, [action = std::move(action)] { action(); });
}

// Defaulted here, where Handle is complete: unique_ptr cannot delete an incomplete type.
Timer::~Timer() = default;

void Timer::start(std::chrono::milliseconds delay)
{
    m_handle->timer.start(delay);
}

void Timer::stop()
{
    m_handle->timer.stop();
}

bool Timer::isActive() const
{
    return m_handle->timer.isActive();
}
