#include "pagehandover.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace quorvel::shell {

namespace {

// The message: a tag and version, then the list of paths.
constexpr quint32 kTag = 0x71727670; // "qrvp"
constexpr quint32 kVersion = 1;
constexpr char kReceived = '\x01';
// A list of paths is small; anything larger is not ours.
constexpr qint64 kMaxMessage = 4 * 1024 * 1024;

QByteArray encode(const QStringList &paths)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kTag << kVersion << paths;
    return message;
}

enum class SendResult { NoListener, Received, NoAnswer };

SendResult trySend(const QString &socketPath, const QByteArray &message, const QDeadlineTimer &deadline)
{
    const auto left = [&deadline] { return int(qMax<qint64>(1, deadline.remainingTime())); };
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(qMin(left(), 1000)))
        return SendResult::NoListener;
    // Once connected the message is not sent again, so a slow program never gets it twice.
    socket.write(message);
    if (!socket.waitForBytesWritten(left()))
        return SendResult::NoAnswer;
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(left()))
            return SendResult::NoAnswer;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kReceived ? SendResult::Received : SendResult::NoAnswer;
}

} // namespace

PageHandOver::PageHandOver(const QString &socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &PageHandOver::accept);
}

PageHandOver::~PageHandOver() = default;

QString PageHandOver::socketPathIn(const QString &runtimeFolder)
{
    return QDir(runtimeFolder).filePath(QStringLiteral("quorvel.socket"));
}

bool PageHandOver::listen()
{
    if (m_server->isListening())
        return true;
    QLocalServer::removeServer(m_socketPath);
    return m_server->listen(m_socketPath);
}

void PageHandOver::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void PageHandOver::read(QLocalSocket *socket)
{
    if (socket->bytesAvailable() > kMaxMessage) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_4);
    in.startTransaction();
    quint32 tag = 0;
    quint32 version = 0;
    QStringList paths;
    in >> tag >> version;
    if (in.status() == QDataStream::Ok && (tag != kTag || version != kVersion)) {
        in.abortTransaction();
        socket->abort();
        return;
    }
    in >> paths;
    if (!in.commitTransaction())
        return; // not all of it yet (or garbage, which waits for the sender to go)
    socket->putChar(kReceived);
    socket->flush();
    socket->disconnect(this);
    // Opening pages drains the event queue, where this socket may be deleted: open them
    // from the event loop, outside the socket's own signal.
    QMetaObject::invokeMethod(this, [this, paths] { Q_EMIT pagesArrived(paths); }, Qt::QueuedConnection);
}

bool PageHandOver::send(const QString &socketPath, const QStringList &paths, int timeoutMs)
{
    const QByteArray message = encode(paths);
    // The running program may still be starting and not listen yet: try again until the
    // time is up.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        switch (trySend(socketPath, message, deadline)) {
        case SendResult::Received:
            return true;
        case SendResult::NoAnswer:
            return false;
        case SendResult::NoListener:
            break;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

} // namespace quorvel::shell
