#include "repeat_timer.h"

#include <QTimer>

TRepeatTimer::TRepeatTimer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    // A coarse timer may be 5 % off, which a held arrow would show as an uneven pace.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &TRepeatTimer::Elapse);
}

void TRepeatTimer::Start() {
    timer_->start(FirstDelay);
}

void TRepeatTimer::Stop() {
    timer_->stop();
}

bool TRepeatTimer::IsActive() const {
    return timer_->isActive();
}

std::chrono::milliseconds TRepeatTimer::Interval() const {
    return timer_->intervalAsDuration();
}

void TRepeatTimer::Elapse() {
    if (!IsActive())
        return;
    if (Interval() != RepeatInterval)
        timer_->start(RepeatInterval);
    emit Tick();
}
