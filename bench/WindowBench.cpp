// The calendar window against Qt's own QCalendarWidget, both on the same platform in the
// same process: opening until the first frame is painted, one month step with its repaint,
// and the month layout alone. A frame is painted with grab(), which draws the whole widget
// tree; an offscreen window's repaint() draws nothing until the platform has exposed it.
#include "calendar/CalCtrl.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/PictureButton.h"
#include "platform/ScrollPane.h"
#include "shell/DorvexCalendarFactoryFactory.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>

#include <memory>
#include <string>

namespace {

// Closes `calendar` and lets its deferred deletion run, outside the timing.
void closeUntimed(benchmark::State& state, Calendar& calendar)
{
    state.PauseTiming();
    calendar.close();
    Application::current().runPending();
    QApplication::processEvents();
    state.ResumeTiming();
}

void openCalendar_ours(benchmark::State& state)
{
    DorvexCalendarFactoryFactory factory(15000);
    for (auto _ : state) {
        Calendar* calendar = factory.create(); // built, wired, laid out and shown
        benchmark::DoNotOptimize(calendar->widget()->grab());
        closeUntimed(state, *calendar);
    }
}

// As --pick opens it with a prompt of state.range(0) characters: set, measured, placed and
// painted, its lines scrolled to the end and painted there.
void openCalendarWithPrompt_ours(benchmark::State& state)
{
    const std::string words = "Choose the day of the delivery; the depot is closed on Sundays. ";
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0)))
        text += words;
    text.resize(static_cast<std::size_t>(state.range(0)));
    DorvexCalendarFactoryFactory factory(15000);
    for (auto _ : state) {
        Calendar* calendar = factory.create();
        calendar->setPrompt(text);
        benchmark::DoNotOptimize(calendar->widget()->grab());
        QApplication::sendPostedEvents();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(calendar->promptPane()->widget(), &end);
        benchmark::DoNotOptimize(calendar->widget()->grab());
        closeUntimed(state, *calendar);
    }
}

void openCalendar_peer(benchmark::State& state)
{
    for (auto _ : state) {
        auto calendar = std::make_unique<QCalendarWidget>();
        calendar->setGeometry(45, 103, 295, 290);
        calendar->show();
        benchmark::DoNotOptimize(calendar->grab());
        state.PauseTiming();
        calendar.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void monthStep_ours(benchmark::State& state)
{
    DorvexCalendarFactoryFactory factory(15000);
    Calendar* calendar = factory.create();
    auto* next = static_cast<QAbstractButton*>(calendar->controls().nextMonthButton().widget());
    auto* previous = static_cast<QAbstractButton*>(calendar->controls().prevMonthButton().widget());
    bool forward = true;
    for (auto _ : state) {
        (forward ? next : previous)->click();
        benchmark::DoNotOptimize(calendar->widget()->grab());
        forward = !forward;
    }
    calendar->close();
    Application::current().runPending();
}

void monthStep_peer(benchmark::State& state)
{
    QCalendarWidget calendar;
    calendar.setGeometry(45, 103, 295, 290);
    calendar.show();
    bool forward = true;
    for (auto _ : state) {
        forward ? calendar.showNextMonth() : calendar.showPreviousMonth();
        benchmark::DoNotOptimize(calendar.grab());
        forward = !forward;
    }
}

// The controller of a calendar whose window is gone: every link is still wired and runs,
// but no control has a widget left to change.
void layout_ours(benchmark::State& state)
{
    DorvexCalendarFactoryFactory factory(15000);
    std::unique_ptr<Calendar> calendar(factory.create());
    calendar->setAutoDeleteObject(false);
    calendar->close();
    QApplication::processEvents(); // the widgets go; the object stays
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CalCtrl& calCtrl = calendar->calCtrl();
    bool forward = true;
    for (auto _ : state) {
        forward ? calCtrl.nextMonth() : calCtrl.prevMonth();
        forward = !forward;
    }
}

void layout_peer(benchmark::State& state)
{
    QCalendarWidget calendar; // never shown: no painting
    int month = 1;
    for (auto _ : state) {
        calendar.setCurrentPage(2026, month);
        month = month == 1 ? 2 : 1;
    }
}

} // namespace

BENCHMARK(openCalendar_ours)->Name("open calendar, first frame/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(openCalendar_peer)->Name("open calendar, first frame/peer")->Unit(benchmark::kMicrosecond);
BENCHMARK(openCalendarWithPrompt_ours)
    ->Name("open calendar with a prompt of n characters, first frame and its end")
    ->Arg(100)
    ->Arg(3000)
    ->Arg(131072)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(monthStep_ours)->Name("month step with repaint/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(monthStep_peer)->Name("month step with repaint/peer")->Unit(benchmark::kMicrosecond);
BENCHMARK(layout_ours)->Name("month layout, 120 links, no windows/ours");
BENCHMARK(layout_peer)->Name("month layout, 120 links, no windows/peer");
