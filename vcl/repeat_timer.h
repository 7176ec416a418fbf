// The rhythm of a held arrow: a first tick a while after the press, then steady ticks until
// stopped. Each due time gives exactly one tick; ticks missed on a busy machine are dropped,
// never delivered in a burst.
#pragma once

#include <QObject>

#include <chrono>

class QTimer;

class TRepeatTimer : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds FirstDelay{400};
    static constexpr std::chrono::milliseconds RepeatInterval{100};

    explicit TRepeatTimer(QObject* parent);

    // Starts over: the first tick falls FirstDelay from now.
    void Start();
    void Stop();
    bool IsActive() const;
    // The wait before the next tick: FirstDelay until the first one, RepeatInterval after.
    std::chrono::milliseconds Interval() const;

    // What happens when a tick is due; the timer calls it, and tests call it to tick at will.
    // A stopped timer does not tick.
    void Elapse();

signals:
    void Tick();

private:
    QTimer* timer_;
};
