#include "calendar/CalCtrl.h"
#include "core/IObserver.h"
#include "support/MonthShape.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reacts the way a link does: compares the id, rarely acts.
class Listener : public IObserver {
public:
    explicit Listener(NotificationId trigger)
        : m_trigger(trigger)
    {
    }
    int hits { 0 };

private:
    void dispatchNotificationEvent(const INotificationEvent& event) override
    {
        if (event.notificationId() == m_trigger)
            ++hits;
    }
    NotificationId m_trigger;
};

// One month layout (alternating between two months so that every cell text changes)
// with 120 observers on the controller.
void layout_ours(benchmark::State& state)
{
    CalCtrl calCtrl;
    calCtrl.enableNotification();
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 120; ++i) {
        listeners.push_back(std::make_unique<Listener>(CalCtrl::bttnTxtId(i % CalCtrl::cellCount + 1)));
        listeners.back()->startWatching(calCtrl);
    }
    calCtrl.setToday();
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            calCtrl.nextMonth();
        else
            calCtrl.prevMonth();
        forward = !forward;
    }
    benchmark::DoNotOptimize(listeners.front()->hits);
}

// The same layout written straight into 37 strings: no notifications, no observers.
void layout_peer(benchmark::State& state)
{
    using namespace std::chrono;
    std::array<std::string, 37> cells;
    std::string monthName, yearText;
    year_month shown = year(2026) / December;
    bool forward = true;
    for (auto _ : state) {
        shown += months(forward ? 1 : -1);
        forward = !forward;
        const MonthShape shape = MonthShape::of(shown);
        monthName = "  Month";
        yearText = std::to_string(static_cast<int>(shown.year()));
        for (int cell = 1; cell <= 37; ++cell)
            cells[static_cast<std::size_t>(cell - 1)] = shape.cellText(cell);
        benchmark::DoNotOptimize(cells);
    }
}

} // namespace

BENCHMARK(layout_ours)->Name("controller layout, 120 observers/ours");
BENCHMARK(layout_peer)->Name("controller layout, 120 observers/peer");
