#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace quorvel::shell {

// Pages given to a later start of the program, handed to the one already running over a
// local socket. The socket lives in the user's own runtime folder (mode 0700, and the
// socket itself is open to its owner only), so only the same user's starts reach it.
//
// The running program listens; a later start calls send() and ends once the running
// program has taken the list. Paths travel as absolute paths: the two processes need not
// share a current folder.
class PageHandOver : public QObject
{
    Q_OBJECT

public:
    explicit PageHandOver(const QString &socketPath, QObject *parent = nullptr);
    ~PageHandOver() override;

    // Starts listening. A socket left behind by a program that died is replaced: call
    // this only while holding the single-instance lock.
    bool listen();

    // Hands paths to the program listening at socketPath. True once it has confirmed that
    // it has them; false when no program answered within timeoutMs.
    static bool send(const QString &socketPath, const QStringList &paths, int timeoutMs = 10000);

    // The socket beside the single-instance lock in runtimeFolder.
    static QString socketPathIn(const QString &runtimeFolder);

Q_SIGNALS:
    void pagesArrived(const QStringList &paths);

private:
    void accept();
    void read(QLocalSocket *socket);

    QString m_socketPath;
    QLocalServer *m_server = nullptr;
};

} // namespace quorvel::shell
