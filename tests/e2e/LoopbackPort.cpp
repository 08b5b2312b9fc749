#include "LoopbackPort.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>

namespace {

constexpr quint16 kPort = 9999;
constexpr int kFirstOctet = 2;
constexpr int kOctets = 250;

sockaddr_in socketAddress(const QString& address) {
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(kPort);
    inet_pton(AF_INET, address.toLatin1().constData(), &in.sin_addr);
    return in;
}

// A connect that has not completed after `ms`: false when it connected or failed.
bool connectHangs(int fd, int ms) {
    pollfd p{fd, POLLOUT, 0};
    // poll returns 0 only when the timeout passed with the socket never becoming writable; an
    // error (negative) or a completed or failed connect (positive) counts as not hanging.
    return ::poll(&p, 1, ms) == 0;
}

}  // namespace

LoopbackPort::LoopbackPort(Behaviour behaviour) {
    const int start = int(QCoreApplication::applicationPid() % kOctets);
    for (int i = 0; i < kOctets && address_.isEmpty(); ++i) {
        const QString address =
            QStringLiteral("127.0.0.%1").arg(kFirstOctet + (start + i) % kOctets);
        if (bindOn(address)) address_ = address;
    }
    // For Refuses a socket that is bound but not listening is all that is needed.
    if (address_.isEmpty() || behaviour == Behaviour::Refuses) return;
    if (::listen(server_, 0) != 0 || !fillQueue()) address_.clear();
}

LoopbackPort::~LoopbackPort() {
    for (int fd : clients_) ::close(fd);
    if (server_ >= 0) ::close(server_);
}

bool LoopbackPort::bindOn(const QString& address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in in = socketAddress(address);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&in), sizeof in) == 0) {
        server_ = fd;
        return true;
    }
    if (fd >= 0) ::close(fd);
    return false;
}

// Connects until a connect hangs: the queue is full, and every further SYN is dropped.
bool LoopbackPort::fillQueue() {
    const sockaddr_in in = socketAddress(address_);
    // At most 16 connects are tried; if none hangs, false is returned and the constructor clears
    // the address.
    for (int i = 0; i < 16; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return false;
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        ::connect(fd, reinterpret_cast<const sockaddr*>(&in), sizeof in);
        // The client sockets stay open until the destructor, so the queue stays full for the whole
        // test.
        clients_ << fd;
        if (connectHangs(fd, 300)) return true;
    }
    return false;
}
