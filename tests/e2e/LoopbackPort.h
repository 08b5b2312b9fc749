#pragma once

#include <QList>
#include <QString>

// Port 9999 of a loopback address of its own (127.0.0.2 and up) that does not serve: either it
// refuses (a socket bound to it that does not listen: the system answers a connect with a reset)
// or it is black-holed (a listening socket whose queue of connections nobody accepts is full: the
// system drops further connects unanswered). Only addresses of 127.0.0.0/8 are ever used.
class LoopbackPort {
public:
    enum class Behaviour { Refuses, BlackHole };

    explicit LoopbackPort(Behaviour behaviour);
    ~LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    // Empty when no address could be had or the port could not be made to behave.
    QString address() const { return address_; }

private:
    bool bindOn(const QString& address);
    bool fillQueue();

    int server_ = -1;
    QList<int> clients_;
    QString address_;
};
